// QMsale_cust: the customer inquiry program, started by the launcher with one argument.
#include "app/frame/Program.h"
#include "app/grid/graph/FrmSSGraph.h"
#include "platform/ui/Application.h"
#include "platform/ui/KoreanStartup.h"

int main(int argc, char *argv[])
{
    ui::Application application(argc, argv);
    ui::prepareKoreanApplication();
    // Every sheet's graph button opens the one graph window.
    gridkit::installGraphWindow();
    frame::Program program;
    if (!program.Main(application.arguments().mid(1)))
        return 1;
    return application.exec();
}
