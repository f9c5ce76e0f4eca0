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

} // namespace

void reportBadNumber(const QString &column, int row)
{
    ui::msgBox(QStringLiteral("%1\r\n'%2' 열 %3행에 숫자가 아닌 값이 있습니다.")
                   .arg(vb::standardDescription(vb::errTypeMismatch), column)
                   .arg(row),
               activeScreenTitle(), ui::Icon::Exclamation);
}

} // namespace frame
