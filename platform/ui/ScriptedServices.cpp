/*
 * Test double for the ui service. Each modal call records what the program asked and answers from
 * a queue the test filled, with a fixed fallback when the queue is empty. The clock and tick count
 * move only through the setters, advance, or processEvents. processEvents runs one event-loop turn
 * through LongWork, with the test's act run first. ScopedServices swaps the process-wide service
 * for the length of a scope.
 */
#include "platform/ui/ScriptedServices.h"

#include "platform/ui/LongWork.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {
// Empty queue = the user cancelled.
template <class T>
std::optional<T> takeFront(std::deque<std::optional<T>> &queue)
{
    // An empty queue and a queued nullopt both give nullopt, which callers read as a cancel.
    if (queue.empty())
        return std::nullopt;
    std::optional<T> value;
    // The value is swapped out before pop_front, which destroys the front element.
    value.swap(queue.front());
    queue.pop_front();
    return value;
}
} // namespace

ScriptedServices::ScriptedServices()
    : m_now(QDate(2024, 1, 15), QTime(9, 0, 0))
{
}

void ScriptedServices::advance(qint64 ms)
{
    m_now = m_now.addMSecs(ms);
    // The tick count wraps as a quint32. With ticks at 100, advance(-50) adds 4294967246 and wraps
    // round to 50, so it still steps back with the clock.
    m_ticks += quint32(ms);
}

int ScriptedServices::messageBox(const QString &text, const QString &title, Icon icon, Buttons buttons,
                                 int defaultButton)
{
    // This is worked out before the queue is read, so an empty queue gives what Enter would. For
    // YesNo with defaultButton 2 that is vbNo.
    int answer = defaultAnswer(buttons, defaultButton);
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
        const auto offered = answersOf(buttons);
        if (std::find(offered.begin(), offered.end(), answer) == offered.end())
            throw std::logic_error("scripted answer " + std::to_string(answer)
                                   + " is not a button of the box \"" + text.toStdString() + "\"");
    }
    // Recording comes after the check, so a box that threw is not in messages(), though its answer
    // was already used up.
    m_messages.push_back({text, title, icon, buttons, defaultButton, answer});
    return answer;
}

std::optional<QString> ScriptedServices::saveFileName(const SaveFileRequest &request)
{
    m_saveRequests.push_back(request);
    return takeFront(m_savePaths);
}

std::optional<QColor> ScriptedServices::chooseColor(const QColor &, const QString &title)
{
    m_colorTitles.push_back(title);
    return takeFront(m_colors);
}

QAction *ScriptedServices::execMenu(QMenu &menu, const QPoint &)
{
    if (m_menuHandlers.empty())
        return nullptr;
    // The handler is taken out and popped before it runs, so a handler that queues another with
    // onMenu does not touch the element being run.
    auto handler = std::move(m_menuHandlers.front());
    m_menuHandlers.pop_front();
    return handler(menu);
}

int ScriptedServices::execDialog(QDialog &dialog)
{
    m_dialogs.push_back(dialog.windowTitle());
    int result = QDialog::Rejected;
    if (!m_dialogHandlers.empty()) {
        auto handler = std::move(m_dialogHandlers.front());
        m_dialogHandlers.pop_front();
        result = handler(dialog);
    }
    // The same code is set on the dialog, so callers reading dialog.result() see what is returned.
    dialog.setResult(result);
    return result;
}

Qt::MouseButtons ScriptedServices::mouseButtons()
{
    // Held buttons are added to Qt's real state, never in place of it.
    return m_buttonsHeld | Services::mouseButtons();
}

void ScriptedServices::processEvents()
{
    ++m_processEventsCalls;
    if (m_advancePerEvents)
        advance(m_advancePerEvents);
    LongWork::turnWith([this](QEventLoop::ProcessEventsFlags flags) {
        // The flag stops an act that itself calls processEvents from running the act again.
        if (m_duringTurns && !m_inTurnAct) {
            m_inTurnAct = true;
            const auto done = qScopeGuard([this] { m_inTurnAct = false; });
            // A copy: the act may give the service another one.
            const auto act = m_duringTurns;
            act();
        }
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(flags);
    });
}

// setServices gives back the previous service, which the destructor puts back.
ScopedServices::ScopedServices(Services &s)
    : m_previous(setServices(&s))
{
}

ScopedServices::~ScopedServices()
{
    setServices(m_previous);
}

} // namespace ui
