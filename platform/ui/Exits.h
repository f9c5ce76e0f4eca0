#pragma once
// The exits the application object knows in the user's input: a menu bar's
// item, a button or a key marked as closing a window, and a sub window's own
// close box and close key. Given while work runs, an exit is the one input
// that is not lost: its window closes once the work has ended.
#include <QEvent>
#include <QKeyCombination>
#include <QPointF>
#include <QScopedValueRollback>

#include <functional>
#include <optional>

class QAbstractButton;
class QAction;
class QMouseEvent;
class QObject;
class QWidget;

namespace ui::exits {

void markItem(QAction &item);
void markButton(QAbstractButton &button, std::function<QObject *()> window);
void markKey(QWidget &scope, QKeyCombination key, std::function<QObject *()> window);

// An exit that a click lies on: what is clicked (a menu bar's item, a
// marked button, a sub window by its close box) and the window it closes,
// asked for only when it is to close.
struct Exit {
    QObject *control = nullptr;
    std::function<QObject *()> window;
};
// The exit under a left click's press or release, if any. A click is one only when its
// press and its release lie on the same control.
Exit exitUnder(QObject *receiver, const QMouseEvent &click);

// The window that a key given at a turn of work asks to close, if any.
QObject *windowClosedByKey(QObject *receiver, const QEvent &event);

bool isLeft(const QEvent &event);
// The button, if any, that a click on widget goes to.
QAbstractButton *buttonOf(QWidget *widget);

// A left click as it reaches the application: its press and its release
// each arrive first at a window (or at a widget a test gives them to), and
// the window hands a copy on to the widget under the pointer. Followed where
// each first arrives, the click knows the exit it was pressed on, and its
// release whether it ends on that same exit: only then is it a click on it,
// as a button knows one outside work. A press a pop-up's window takes on a
// menu bar's exit item is the click whole (see pressOnExitItem).
class Click {
public:
    Click(QObject *receiver, const QEvent &event);

    // The exit the click is given on, by its release or by its press through
    // a pop-up; none for any other input.
    const Exit &exit() const { return m_exit; }
    bool throughPopup() const { return m_throughPopup; }

private:
    struct Arrival {
        QEvent::Type type;
        QPointF global;
        bool operator==(const Arrival &) const = default;
    };
    // The press or release a window is handing on.
    static inline std::optional<Arrival> s_atWindow;
    std::optional<QScopedValueRollback<std::optional<Arrival>>> m_atWindow;
    Exit m_exit;
    bool m_throughPopup = false;
};

// A click on a menu bar's item that closes its window, given while one of
// the bar's menus is down. The menu's pop-up holds the pointer until it
// closes, and the pointer's move onto the item closes it: as that move and
// the click race, the window system gives the press and the release to the
// pop-up or to the bar, or one to each, and the release may reach nobody
// once the hold has ended between the two. The pop-up takes a press made
// outside it for its own close and hands it on to nobody, and the bar
// carries out only a click it took whole. So a press the pop-up's window
// takes on the item is carried out at once and goes no further; a release
// on it that ends a press made there is carried out unless the bar did. A
// window that is modal over the bar's keeps the click from it.
bool pressOnExitItem(QAction &item, const std::function<QObject *()> &window, const std::function<bool()> &deliver);
bool releaseOnExitItem(QAction &item, const std::function<QObject *()> &window, const std::function<bool()> &deliver);

} // namespace ui::exits
