// The installer the user's shortcut starts.
#include "launcher/LauncherSettings.h"
#include "launcher/QMCopy.h"
#include "platform/ui/Application.h"
#include "platform/ui/KoreanStartup.h"

int main(int argc, char **argv)
{
    ui::Application app(argc, argv);
    ui::prepareKoreanApplication();
    launcher::QMCopy window;
    window.Form_Load(launcher::LauncherSettings::load());
    return 0;
}
