#include "platform/ui/Exits.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>

#include <utility>

namespace ui::exits {

namespace {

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

// The mark for key (none: a button's) kept on marked, if any. A mark is known
// by its own class, which Qt's look-up of children by class cannot tell
// from any other object's.
const CloseMark *markOn(const QObject &marked, QKeyCombination key)
{
    for (const QObject *child : marked.children())
        if (const auto *mark = dynamic_cast<const CloseMark *>(child); mark && mark->key == key)
            return mark;
    return nullptr;
}

// The widget a click was given to: the receiver itself, or the one at the
// click's place when the click reaches its window first. A pop-up holds the
// pointer while it is up, and so takes clicks made outside it, and as it
// closes, some that follow: what the click lies on is what is under it.
QWidget *clickedWidget(QObject *receiver, const QMouseEvent &click)
{
    if (auto *widget = qobject_cast<QWidget *>(receiver))
        return widget;
    if (auto *window = qobject_cast<QWindow *>(receiver); window && window->type() == Qt::Popup)
        return QApplication::widgetAt(click.globalPosition().toPoint());
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->windowHandle() == receiver) {
            QWidget *child = window->childAt(click.position().toPoint());
            return child ? child : window;
        }
    return nullptr;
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
    // The maximised one's buttons take the menu bar's corner.
    auto *bar = clicked ? qobject_cast<QMenuBar *>(clicked->parentWidget()) : nullptr;
    if (!bar || bar->cornerWidget(Qt::TopRightCorner) != clicked)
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
        if (const CloseMark *mark = markOn(*w, given))
            return mark->window();
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w); sub && sub->systemMenu())
            for (const QAction *action : sub->systemMenu()->actions())
                if (isWindowMenuClose(*sub, action) && action->shortcuts().contains(QKeySequence(given)))
                    return sub;
    }
    return nullptr;
}

// The exit the press of the click under way was made on, if any.
QPointer<QObject> g_pressedExit;

// Whether a modal window keeps the user's clicks from window.
bool blockedByModal(const QWidget *window)
{
    const QWindow *modal = QGuiApplication::modalWindow();
    return modal && modal != window->windowHandle();
}

} // namespace

void markItem(QAction &item)
{
    item.setProperty(kClosesWindow, true);
}

void markButton(QAbstractButton &button, std::function<QObject *()> window)
{
    new CloseMark(button, {}, std::move(window));
}

void markKey(QWidget &scope, QKeyCombination key, std::function<QObject *()> window)
{
    new CloseMark(scope, key, std::move(window));
}

bool isLeft(const QEvent &event)
{
    return static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton;
}

QAbstractButton *buttonOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return button;
    return nullptr;
}

Exit exitUnder(QObject *receiver, const QMouseEvent &click)
{
    QWidget *clicked = clickedWidget(receiver, click);
    const QPoint global = click.globalPosition().toPoint();
    if (QAction *item = closingItemAt(clicked, global))
        return {item, [window = QPointer<QObject>(clicked->window())] { return window.data(); }};
    if (QAbstractButton *button = buttonOf(clicked);
        button && button->isEnabled() && button->rect().contains(button->mapFromGlobal(global)))
        if (const CloseMark *mark = markOn(*button, {}))
            return {button, mark->window};
    if (QMdiSubWindow *sub = closeBoxOwner(clicked, global))
        return {sub, [window = QPointer<QObject>(sub)] { return window.data(); }};
    return {};
}

QObject *windowClosedByKey(QObject *receiver, const QEvent &event)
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
    default:
        return nullptr;
    }
}

Click::Click(QObject *receiver, const QEvent &event)
{
    const QEvent::Type type = event.type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) || !isLeft(event))
        return;
    const auto &click = static_cast<const QMouseEvent &>(event);
    const Arrival arrival{type, click.globalPosition()};
    if (qobject_cast<QWindow *>(receiver))
        m_atWindow.emplace(s_atWindow, arrival);
    else if (s_atWindow == arrival)
        return;
    const Exit under = exitUnder(receiver, click);
    auto *popup = qobject_cast<QWindow *>(receiver);
    m_throughPopup = type == QEvent::MouseButtonPress && popup && popup->type() == Qt::Popup &&
                     qobject_cast<QAction *>(under.control);
    if (type == QEvent::MouseButtonPress)
        g_pressedExit = m_throughPopup ? nullptr : under.control; // carried out at once, if so
    if (m_throughPopup ||
        (type == QEvent::MouseButtonRelease && std::exchange(g_pressedExit, nullptr) == under.control && under.control))
        m_exit = under;
}

bool pressOnExitItem(QAction &item, const std::function<QObject *()> &window, const std::function<bool()> &deliver)
{
    auto *barWindow = qobject_cast<QWidget *>(window());
    if (!barWindow || blockedByModal(barWindow))
        return deliver();
    item.trigger();
    return true;
}

bool releaseOnExitItem(QAction &item, const std::function<QObject *()> &window, const std::function<bool()> &deliver)
{
    const QPointer<QAction> alive(&item);
    bool carriedOut = false;
    bool done = false;
    {
        const QObject watch;
        QObject::connect(&item, &QAction::triggered, &watch, [&carriedOut] { carriedOut = true; });
        done = deliver();
    }
    auto *barWindow = qobject_cast<QWidget *>(window());
    if (alive && !carriedOut && barWindow && !blockedByModal(barWindow))
        alive->trigger();
    return done;
}

} // namespace ui::exits
