#pragma once
// The installer's work: refresh the components and the launcher when the
// registry switch asks for it, then start the launcher once.
#include "launcher/DownRun.h"

namespace launcher {

struct LauncherSettings;

inline constexpr const char *kInstallerName = "큐엠현황(거래처)";

// The web folder of the last sign-in's connection (settings record field 7)
// followed by "DOWNLOAD/"; empty when there is no record yet.
QString installerDownloadAddress();

// Refreshes when REG_HTTPLOC is set and a record says where from, then starts
// the launcher, unless the user closed the download window, which ends the
// installer. True when the launcher was started.
bool sbUpdateAndLaunch(const LauncherSettings &settings, const ProgressFn &progress);

} // namespace launcher
