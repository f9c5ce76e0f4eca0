#pragma once
// Where the system keeps its files on this machine. Everything lives under one
// home folder (QM_HOME) so that a test or a second installation is isolated.
#include <QString>

namespace win {

// QM_HOME when set, else $XDG_DATA_HOME/qmsale (~/.local/share/qmsale).
QString qmHome();

// The folders below the home; each is created on first use.
QString systemDirectory();   // the settings record and the components
QString programDirectory();  // the installer's, launcher's and inquiry program's folder
QString registryDirectory(); // the registry hives

// Launcher settings and data-source aliases: owner-only (0700). Empty when the
// folder there cannot be the user's alone (another user's folder, or a link
// to one), so that nothing is read from or written to it.
QString configDirectory();
// What the customer is told when configDirectory() is empty: the folder and
// why; empty when the folder is usable.
QString configDirectoryRefusal();
// A file of that folder by name; empty with the folder.
QString configFilePath(const QString &name);

} // namespace win
