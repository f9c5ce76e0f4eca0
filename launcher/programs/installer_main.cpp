// The installer the user's shortcut starts.
#include "launcher/LauncherSettings.h"
#include "launcher/QMCopy.h"
#include "platform/ui/Application.h"
#include "platform/ui/KoreanStartup.h"
#include "platform/ui/Services.h"
#include "platform/win/Paths.h"

int main(int argc, char **argv)
{
    ui::Application app(argc, argv);
    ui::prepareKoreanApplication();
    // A non-empty refusal is shown and ends the installer with 1 before any window is made.
    if (const QString refusal = win::settingsRefusal(); !refusal.isEmpty()) {
        ui::msgBox(refusal, QStringLiteral("경고"), ui::Icon::Critical);
        return 1;
    }
    launcher::QMCopy window;
    // The result is not used: the exit code is 0 either way, and no event loop follows.
    window.Form_Load(launcher::LauncherSettings::load());
    return 0;
}
