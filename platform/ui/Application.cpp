#include "platform/ui/Application.h"

#include "platform/ui/LongWork.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>

#include <optional>
#include <utility>

namespace ui {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::Close:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

constexpr char kClosesWindow[] = "qmClosesWindow";

// A button or key marked as closing a window, kept on what it marks.
class CloseMark : public QObject {
public:
    CloseMark(QObject &marked, QKeyCombination key, std::function<QObject *()> window)
        : QObject(&marked)
        , key(key)
        , window(std::move(window))
    {}

    const QKeyCombination key; // none on a button
    const std::function<QObject *()> window;
};

// The button or scroll bar the user holds down, and whether with a key.
struct Held {
    QPointer<QWidget> control;
    bool byKey = false;
};

Held g_held;
// An item marked as closing its window that a click closing a pop-up lay on.
QPointer<QAction> g_throughPopup;
// Set while a release made up here ends a press.
bool g_lettingGo = false;

bool isLeft(const QEvent &event)
{
    return static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton;
}

// A key that holds a button down, as Space does; its own repeats aside.
bool holdsButton(const QEvent &event)
{
    const auto &key = static_cast<const QKeyEvent &>(event);
    return (key.key() == Qt::Key_Space || key.key() == Qt::Key_Select) && !key.isAutoRepeat();
}

// The widget a click was given to: the receiver itself, or the one at the
// click's place when the click reaches its window first.
QWidget *clickedWidget(QObject *receiver, const QMouseEvent &click)
{
    if (auto *widget = qobject_cast<QWidget *>(receiver))
        return widget;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->windowHandle() == receiver) {
            QWidget *child = window->childAt(click.position().toPoint());
            return child ? child : window;
        }
    return nullptr;
}

// The button, if any, that a click on widget goes to.
QAbstractButton *buttonOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return button;
    return nullptr;
}

void noteHeld(QObject *receiver, const QEvent &event)
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget)
        return; // the press reaches its widget next
    if (event.type() == QEvent::MouseButtonPress && isLeft(event)) {
        auto *slider = qobject_cast<QAbstractSlider *>(widget);
        g_held = {slider ? static_cast<QWidget *>(slider) : buttonOf(widget), false};
    } else if (event.type() == QEvent::KeyPress && holdsButton(event)) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            g_held = {button, true};
    }
}

// What the user holds lets go, without the click its release would run: a
// repeat the press began must not outlive it. A button goes up and says it
// was released, as when the mouse is dragged off it; a scroll bar takes a
// release, which only ends its press.
void letGo()
{
    QPointer<QWidget> control = std::exchange(g_held.control, nullptr);
    if (auto *button = qobject_cast<QAbstractButton *>(control.data())) {
        if (button->isDown()) {
            button->setDown(false);
            emit button->released();
        }
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(control.data())) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), slider->mapToGlobal(QPointF(-1, -1)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        const QScopedValueRollback passing(g_lettingGo, true);
        QCoreApplication::sendEvent(slider, &release);
    }
}

// A window that is blocked by a modal one or loses the activation takes no
// release any more: what is held on it lets go now.
void windowLost(QObject *window)
{
    if (QWidget *control = g_held.control;
        control && (window == control->window() || window == control->window()->windowHandle()))
        letGo();
}

// An item of a menu bar, marked as closing its window, under a point.
QAction *closingItemAt(QWidget *clicked, const QPoint &global)
{
    auto *bar = qobject_cast<QMenuBar *>(clicked);
    if (!bar)
        return nullptr;
    QAction *item = bar->actionAt(bar->mapFromGlobal(global));
    return item && item->isEnabled() && item->property(kClosesWindow).toBool() ? item : nullptr;
}

// The sub window shown maximised in window, whose box shows on the menu bar.
QMdiSubWindow *maximisedIn(QWidget *window)
{
    for (QMdiArea *area : window->findChildren<QMdiArea *>())
        if (QMdiSubWindow *sub = area->currentSubWindow(); sub && sub->isMaximized())
            return sub;
    return nullptr;
}

// The sub window whose close box lies at global on clicked: on its title
// bar, or among the maximised one's buttons on the menu bar. The boxes are
// drawn by the style, not widgets of their own; they are found as the sub
// window finds them.
QMdiSubWindow *closeBoxOwner(QWidget *clicked, const QPoint &global)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(clicked)) {
        if (sub->isMaximized())
            return nullptr;
        QStyleOptionTitleBar bar;
        bar.initFrom(sub);
        bar.subControls = QStyle::SC_All;
        bar.titleBarFlags = sub->windowFlags();
        bar.titleBarState = sub->windowState();
        QStyle *style = sub->style();
        const int border = style->styleHint(QStyle::SH_TitleBar_NoBorder, &bar, sub) ? 0 : 4;
        bar.rect =
            QRect(border, border, sub->width() - 2 * border, style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub));
        const QPoint at = sub->mapFromGlobal(global);
        return style->hitTestComplexControl(QStyle::CC_TitleBar, &bar, at, sub) == QStyle::SC_TitleBarCloseButton
                   ? sub
                   : nullptr;
    }
    // The buttons' own class is Qt's private one, known by its name only.
    if (!clicked || qstrcmp(clicked->metaObject()->className(), "QMdi::ControllerWidget") != 0)
        return nullptr;
    QMdiSubWindow *sub = maximisedIn(clicked->window());
    if (!sub)
        return nullptr;
    QStyleOptionComplex buttons;
    buttons.initFrom(clicked);
    const Qt::WindowFlags flags = sub->windowFlags();
    buttons.subControls = QStyle::SC_None;
    if (flags & Qt::WindowMinimizeButtonHint)
        buttons.subControls |= QStyle::SC_MdiMinButton;
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        buttons.subControls |= QStyle::SC_MdiNormalButton;
    if (flags & Qt::WindowSystemMenuHint)
        buttons.subControls |= QStyle::SC_MdiCloseButton;
    const QPoint at = clicked->mapFromGlobal(global);
    return clicked->style()->hitTestComplexControl(QStyle::CC_MdiControls, &buttons, at, clicked) ==
                   QStyle::SC_MdiCloseButton
               ? sub
               : nullptr;
}

// Whether action is a sub window's own close, the window menu's item that
// its close key gives.
bool isWindowMenuClose(const QMdiSubWindow &sub, const QAction *action)
{
    const QMenu *menu = sub.systemMenu();
    return menu && menu->actions().contains(action) &&
           action->shortcuts() == QKeySequence::keyBindings(QKeySequence::Close);
}

// The window a key given at focus closes: a key marked so on focus's window
// or on a widget it lies in, or a sub window's close key. A window of its own
// (a dialog a screen opened) takes no key its owner marked.
QObject *closedByKey(QObject *focus, const QKeyEvent &key)
{
    const QKeyCombination given(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    for (auto *w = qobject_cast<QWidget *>(focus); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        for (const CloseMark *mark : w->findChildren<CloseMark *>(Qt::FindDirectChildrenOnly))
            if (mark->key == given)
                return mark->window();
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w); sub && sub->systemMenu())
            for (const QAction *action : sub->systemMenu()->actions())
                if (isWindowMenuClose(*sub, action) && action->shortcuts().contains(QKeySequence(given)))
                    return sub;
    }
    return nullptr;
}

// The window that an input given at a turn of work asks to close, if any.
QObject *windowToClose(QObject *receiver, const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress: {
        // A key reaches the window first, then its focus.
        auto *window = qobject_cast<QWindow *>(receiver);
        return closedByKey(window ? window->focusObject() : receiver, static_cast<const QKeyEvent &>(event));
    }
    case QEvent::Shortcut: {
        auto *action = qobject_cast<QAction *>(receiver);
        for (QObject *o = action ? action->parent() : nullptr; o; o = o->parent())
            if (auto *sub = qobject_cast<QMdiSubWindow *>(o))
                return isWindowMenuClose(*sub, action) ? sub : nullptr;
        return nullptr;
    }
    case QEvent::MouseButtonRelease: {
        if (!isLeft(event))
            return nullptr;
        const auto &release = static_cast<const QMouseEvent &>(event);
        QWidget *clicked = clickedWidget(receiver, release);
        const QPoint global = release.globalPosition().toPoint();
        if (closingItemAt(clicked, global))
            return clicked->window();
        if (QAbstractButton *button = buttonOf(clicked);
            button && button->isEnabled() && button->rect().contains(button->mapFromGlobal(global)))
            if (const auto *mark = button->findChild<CloseMark *>(QString(), Qt::FindDirectChildrenOnly))
                return mark->window();
        return closeBoxOwner(clicked, global);
    }
    default:
        return nullptr;
    }
}

// What is left of the user's input given at a turn of the loop inside work:
// nothing runs, but a close, and what asks for one, is carried out once the
// work has ended (lost, the user's wish to close would be ignored; carried
// out in the middle, it would pull a screen from under the work), and a
// press that ends lets go.
void drop(QObject *receiver, QEvent &event)
{
    if (event.type() == QEvent::Close) {
        LongWork::closeWhenIdle(receiver);
        event.ignore();
        return;
    }
    if (QObject *window = windowToClose(receiver, event))
        LongWork::closeWhenIdle(window);
    if ((event.type() == QEvent::MouseButtonRelease && isLeft(event) && !g_held.byKey) ||
        (event.type() == QEvent::KeyRelease && holdsButton(event) && g_held.byKey))
        letGo();
}

} // namespace

void Application::markClosesWindow(QAction &item)
{
    item.setProperty(kClosesWindow, true);
}

void Application::markClosesWindow(QAbstractButton &button, std::function<QObject *()> window)
{
    new CloseMark(button, {}, std::move(window));
}

void Application::markClosesWindow(QWidget &scope, QKeyCombination key, std::function<QObject *()> window)
{
    new CloseMark(scope, key, std::move(window));
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowBlocked || type == QEvent::WindowDeactivate)
        windowLost(receiver);
    if (g_lettingGo || !isUserInput(type))
        return QApplication::notify(receiver, event);
    if (LongWork::running() && LongWork::turning()) {
        drop(receiver, *event);
        return true;
    }
    noteHeld(receiver, *event);

    // A click on a menu bar's item that closes the window, given as the
    // pointer leaves a menu's pop-up, reaches the pop-up the pointer's move
    // has just closed, not the bar: the window system held the pointer for
    // the pop-up. It is carried out all the same, as on the desktop.
    const bool leftClick = (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && isLeft(*event);
    auto *popup = leftClick ? qobject_cast<QWindow *>(receiver) : nullptr;
    if (popup && popup->type() != Qt::Popup)
        popup = nullptr;
    const QPoint global = leftClick ? static_cast<QMouseEvent *>(event)->globalPosition().toPoint() : QPoint();
    if (leftClick && type == QEvent::MouseButtonPress && qobject_cast<QWindow *>(receiver))
        g_throughPopup = popup ? closingItemAt(QApplication::widgetAt(global), global) : nullptr;
    else if (leftClick && type == QEvent::MouseButtonRelease && qobject_cast<QMenuBar *>(receiver))
        g_throughPopup = nullptr; // the bar takes its own click

    // A close given outside work is carried out at once.
    std::optional<LongWork> work;
    if (!LongWork::running())
        work.emplace(type == QEvent::Close ? LongWork::Kind::Closing : LongWork::Kind::UserInput);
    const bool done = QApplication::notify(receiver, event);
    if (popup && type == QEvent::MouseButtonRelease) {
        QPointer<QAction> item = std::exchange(g_throughPopup, nullptr);
        if (item && closingItemAt(QApplication::widgetAt(global), global) == item)
            item->trigger();
    }
    return done;
}

} // namespace ui
