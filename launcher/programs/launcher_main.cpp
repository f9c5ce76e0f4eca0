// The login launcher: sign-in, then the start window, then the end.
#include "launcher/LauncherSession.h"
#include "launcher/frmInit.h"
#include "launcher/frmLogin.h"
#include "platform/ui/Activation.h"
#include "platform/ui/Application.h"
#include "platform/ui/KoreanStartup.h"
#include "platform/ui/Services.h"
#include "platform/win/Paths.h"

#include <QApplication>
#include <memory>

int main(int argc, char **argv)
{
    ui::Application app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ui::prepareKoreanApplication();

    if (const QString refusal = win::settingsRefusal(); !refusal.isEmpty()) {
        ui::msgBox(refusal, QStringLiteral("경고"), ui::Icon::Critical);
        return 1;
    }
    launcher::LauncherSession session(launcher::LauncherSettings::load());
    // Before the login window, as the installer and the inquiry program tell
    // theirs: a sign-in that comes to nothing would waste the customer's time.
    if (const QString refusal = session.instanceLockRefusal(); !refusal.isEmpty()) {
        ui::msgBox(refusal, QStringLiteral("경고"), ui::Icon::Critical);
        return 1;
    }
    launcher::frmLogin login(session);
    std::unique_ptr<launcher::frmInit> start;

    QObject::connect(&login, &launcher::frmLogin::exitRequested, &app, &QApplication::quit);
    QObject::connect(&login, &launcher::frmLogin::signedIn, &app, [&] {
        start = std::make_unique<launcher::frmInit>(session);
        if (!start->Form_Load()) {
            app.quit();
            return;
        }
        QObject::connect(start.get(), &launcher::frmInit::finished, &app, &QApplication::quit);
        start->show();
    });

    ui::showActive(login);
    return app.exec();
}
