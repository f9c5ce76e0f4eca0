#include "app/frame/Step.h"

#include "app/frame/FrameView.h"
#include "app/frame/Globals.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

#include <QObject>

namespace frame {

bool step(const std::function<void()> &body) { return ui::tryStep(body, gMsgTitle); }

namespace {

QString activeScreenTitle()
{
    if (FrameView *view = installedFrameView())
        if (QObject *screen = view->activeScreen())
            return screen->property("windowTitle").toString();
    return gMsgTitle;
}

// The runtime's text of the error, then where in the grid: figure names the
// column as %1 and the row as %2.
void reportFigure(int error, const QString &figure, const QString &column, int row)
{
    ui::msgBox(vb::standardDescription(error) + QStringLiteral("\r\n") + figure.arg(column, QString::number(row)),
               activeScreenTitle(), ui::Icon::Exclamation);
}

} // namespace

void reportBadNumber(const QString &column, int row)
{
    reportFigure(vb::errTypeMismatch, QStringLiteral("'%1' 열 %2행에 숫자가 아닌 값이 있습니다."), column, row);
}

void reportUnshowableFigure(const QString &column, int row)
{
    reportFigure(vb::errOverflow, QStringLiteral("'%1' 열 %2행의 값이 너무 커서 표시할 수 없습니다."), column, row);
}

} // namespace frame
