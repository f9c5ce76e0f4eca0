// Registers the component named on its command line as a download does, from
// wherever it was copied to: a test puts it into the program folder, where the
// launcher's update runs from. Prints each message the customer would have
// been shown, each followed by a line of its own that says so.
#include "download/ComponentRegistration.h"
#include "platform/ui/ScriptedServices.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    ui::ScriptedServices services;
    ui::ScopedServices scope(services);
    download::runRegsvr32(QString::fromLocal8Bit(argv[1]), false);
    for (const ui::RecordedMessage &message : services.messages())
        std::printf("%s\n-- told\n", message.text.toUtf8().constData());
    return 0;
}
