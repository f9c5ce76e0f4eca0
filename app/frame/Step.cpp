#include "app/frame/Step.h"

#include "app/frame/FrameView.h"
#include "app/frame/Globals.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

#include <QObject>

#include <exception>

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

// The messages of the outermost holder alive.
std::vector<HeldFigureMessages::Message> *g_held = nullptr;

void showFigureMessage(const QString &text, const QString &title)
{
    ui::msgBox(text, title, ui::Icon::Exclamation);
}

void reportHeldOrNow(int error, const QString &text, const QString &title)
{
    if (!g_held) {
        showFigureMessage(text, title);
        return;
    }
    for (const HeldFigureMessages::Message &held : *g_held)
        if (held.error == error)
            return;
    g_held->push_back({error, text, title});
}

// The runtime's text of the error, then where in the grid: figure names the
// column as %1 and the row as %2.
void reportFigure(int error, const QString &figure, const QString &column, int row)
{
    reportHeldOrNow(error,
                    vb::standardDescription(error) + QStringLiteral("\r\n") + figure.arg(column, QString::number(row)),
                    activeScreenTitle());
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

HeldFigureMessages::HeldFigureMessages() : m_outermost(g_held == nullptr), m_exceptions(std::uncaught_exceptions())
{
    if (m_outermost)
        g_held = &m_messages;
}

HeldFigureMessages::~HeldFigureMessages()
{
    if (!m_outermost)
        return;
    g_held = nullptr;
    // Leaving by an error, the messages would come up in the middle of it.
    if (std::uncaught_exceptions() != m_exceptions)
        return;
    for (const Message &message : m_messages)
        showFigureMessage(message.text, message.title);
}

} // namespace frame
