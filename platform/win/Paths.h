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
QString configDirectory();   // launcher settings, data-source aliases; owner-only (0700)
QString registryDirectory(); // the registry hives

} // namespace win
