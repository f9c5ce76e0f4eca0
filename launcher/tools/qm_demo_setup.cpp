// qm_demo_setup: the demo's launcher settings and installer switch.
//   qm_demo_setup --server ALIAS --web URL --verify-key BASE64 [--db-password TEXT] [--switch TEXT]
// Writes QM_HOME/config/launcher.ini (owner-only) with both connection modes
// and the password change pointing at ALIAS and URL, and, with --switch, sets
// REG_HTTPLOC so that the installer refreshes the components first.
#include "launcher/InstallerRegistry.h"
#include "launcher/LauncherSettings.h"
#include "platform/win/Registry.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

// Exit codes: 2 when a required option is missing, 1 when the settings file or the registry value
// cannot be written, and 0 otherwise.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the demo's launcher settings and installer switch."));
    parser.addHelpOption();
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Database host or alias."),
                                    QStringLiteral("ALIAS"));
    const QCommandLineOption web(QStringLiteral("web"), QStringLiteral("Web base address, no trailing /."),
                                 QStringLiteral("URL"));
    const QCommandLineOption key(QStringLiteral("verify-key"), QStringLiteral("Public signing key (base64)."),
                                 QStringLiteral("BASE64"));
    const QCommandLineOption password(QStringLiteral("db-password"), QStringLiteral("Database password."),
                                      QStringLiteral("TEXT"));
    const QCommandLineOption refresh(QStringLiteral("switch"), QStringLiteral("REG_HTTPLOC value."),
                                     QStringLiteral("TEXT"));
    parser.addOptions({server, web, key, password, refresh});
    // process itself handles --help and unknown options before the checks below run.
    parser.process(app);
    // --db-password and --switch are optional. Without --db-password, value() returns an empty
    // string, so the password is saved empty.
    if (!parser.isSet(server) || !parser.isSet(web) || !parser.isSet(key)) {
        std::fputs("qm_demo_setup: --server, --web and --verify-key are needed\n", stderr);
        return 2;
    }

    launcher::LauncherSettings settings;
    // The chained assignment gives both connection modes and the password change the same alias.
    settings.internalServer = settings.externalServer = settings.passwordChangeInternalServer = parser.value(server);
    settings.internalWeb = settings.externalWeb = parser.value(web);
    settings.verifyKey = parser.value(key);
    settings.dbPassword = parser.value(password);
    // save() with no argument writes to defaultPath(), which is why that path is the one named in
    // the message.
    if (!settings.save()) {
        std::fprintf(stderr, "qm_demo_setup: cannot write %s\n", qPrintable(launcher::LauncherSettings::defaultPath()));
        return 1;
    }
    // The registry is touched only after the settings are saved, and only when --switch is given.
    // The value name comes from fnRegName(kRegHttpLoc) under kConfKey, and any result other than
    // ERROR_SUCCESS counts as failure.
    if (parser.isSet(refresh)
        && win::regWriteString(win::HKEY_LOCAL_MACHINE, QString::fromLatin1(launcher::kConfKey),
                               launcher::fnRegName(launcher::kRegHttpLoc), parser.value(refresh))
               != win::ERROR_SUCCESS) {
        std::fputs("qm_demo_setup: cannot set the installer's switch\n", stderr);
        return 1;
    }
    return 0;
}
