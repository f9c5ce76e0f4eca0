// QMsale_cust: the customer inquiry program, started by the launcher with one argument.
#include "app/frame/Program.h"
#include "platform/ui/Services.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ui::installKoreanFontSubstitutes();
    frame::Program program;
    if (!program.Main(application.arguments().mid(1)))
        return 1;
    return application.exec();
}
