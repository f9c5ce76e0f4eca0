#pragma once
// Where the system keeps its files on this machine. Everything lives under one
// home folder (QM_HOME) so that a test or a second installation is isolated.
#include <QString>

namespace win {

// QM_HOME when set, else $XDG_DATA_HOME/qmsale (~/.local/share/qmsale).
QString qmHome();

// The folders below the home; each is created on first use.
QString systemDirectory();  // the settings record and the components
QString programDirectory(); // the installer's, launcher's and inquiry program's folder

// The folders the programs read their settings from are owner-only (0700),
// and a file there is used only when it is the user's own and no one else can
// write it: what they hold says where the programs connect, which libraries
// they load and which key an update is checked with. A folder that cannot be
// the user's alone (another user's folder, or a link to one) gives an empty
// path, and so does a file another user could have put there or changed, so
// that nothing is read from it or written over it.

// The registry hives.
QString registryDirectory();
QString registryFilePath(const QString &name);
// Launcher settings and data-source aliases.
QString configDirectory();
// What the customer is told when configDirectory() is empty: the folder and
// why; empty when the folder is usable.
QString configDirectoryRefusal();
QString configFilePath(const QString &name);

// What the customer is told when a program cannot trust its settings: the
// first folder or settings file of those above that is not the user's alone,
// and why; empty when all are usable. A program shows it and ends.
QString settingsRefusal();

} // namespace win
