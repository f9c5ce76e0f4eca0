// The graph window as the user sees it, as a line, bar and pie chart of the
// demo sheet: pictures for review, which scripts/looks writes.
#include "app/grid/graph/tests/GraphFixture.h"

#include "testing/support/LookPath.h"

using namespace graphtest;

TEST_F(GraphTest, LookAsLineBarAndPie)
{
    QM_LOOK_ONLY();
    open(kYarnCol, kQtyCol, QStringLiteral("원사 입고 현황"));
    struct Shot {
        int type;
        const char *file;
    } shots[] = {{1, "graph_bar.png"}, {0, "graph_line.png"}, {2, "graph_pie.png"}};
    for (const Shot &s : shots) {
        choose(s.type);
        if (s.type != 2) {
            // The cross-hair over the third point, as a user reads a value.
            const QPoint at = window->chtGraph->pointPosition(2);
            emit window->chtGraph->MouseMove(0, at.x() + 3, at.y() + 12);
        }
        settle();
        qmtest::keepLook(*window, QString::fromUtf8(s.file));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window->chtGraph->viewport(), &leave);
    }
}
