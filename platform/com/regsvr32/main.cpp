// regsvr32: registers or unregisters component libraries, for the installer
// and the download component. Without /s every outcome shows in a box.
#include "platform/com/RegSvr.h"
#include "platform/ui/Services.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const com::RegSvrCommand command = com::parseRegSvrArguments(arguments);

    if (command.silent) {
        // Silent runs are started unattended; a failure still leaves a trace
        // for whoever reads the output.
        return com::runRegSvr(command, [](const QString &text, bool failed) {
            if (failed)
                std::fprintf(stderr, "regsvr32: %s\n", qPrintable(text));
        });
    }
    QApplication app(argc, argv);
    return com::runRegSvr(command, [](const QString &text, bool failed) {
        ui::msgBox(text, QStringLiteral("RegSvr32"), failed ? ui::Icon::Critical : ui::Icon::Information);
    });
}
