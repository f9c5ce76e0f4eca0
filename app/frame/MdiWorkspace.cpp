#include "app/frame/MdiWorkspace.h"

#include "platform/win/OleColor.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <memory>
#include <utility>

namespace frame {

namespace {

// The system's application-workspace colour.
constexpr uint32_t kAppWorkspace = 0x8000000Cu;

QList<QMdiSubWindow *> visibleWindows(const QMdiArea &area, bool minimised)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *w : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isHidden() && w->isMinimized() == minimised)
            windows << w;
    }
    return windows;
}

} // namespace

MdiWorkspace::MdiWorkspace(QWidget *parent)
    : QMdiArea(parent)
{
    setBackground(win::fromOleColor(kAppWorkspace));
    // The screen that comes forward when the one in front closes is the one
    // the customer used before it, as in a multiple-document window.
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
}

bool MdiWorkspace::eventFilter(QObject *watched, QEvent *event)
{
    // A window leaving the maximised or minimised state hides itself while it
    // changes its size, and the keys move on to the next control in the main
    // window; the customer gets them back where he left them. The change
    // sends itself further changes of state on its way: the keys are taken
    // where they were before the first.
    auto *window = qobject_cast<QMdiSubWindow *>(watched);
    if (window && event->type() == QEvent::WindowStateChange &&
        static_cast<QWindowStateChangeEvent *>(event)->oldState() != window->windowState() &&
        m_stateChange.window != window) {
        QWidget *focus = QApplication::focusWidget();
        m_stateChange = {window, focus && window->isAncestorOf(focus) ? focus : nullptr};
        connect(window, &QMdiSubWindow::windowStateChanged, this, &MdiWorkspace::focusBackAfterStateChange,
                Qt::UniqueConnection);
    }
    return QMdiArea::eventFilter(watched, event);
}

void MdiWorkspace::focusBackAfterStateChange()
{
    auto *window = qobject_cast<QMdiSubWindow *>(sender());
    if (!window || window != m_stateChange.window)
        return;
    QWidget *focus = std::exchange(m_stateChange, {}).focus;
    // A window put back as another comes forward leaves the keys to that one.
    if (focus && currentSubWindow() == window && focus->isVisible() && focus->isEnabled() &&
        QApplication::focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void MdiWorkspace::setBackgroundPicture(const QPixmap &picture)
{
    m_picture = picture;
    viewport()->update();
}

void MdiWorkspace::paintEvent(QPaintEvent *event)
{
    QMdiArea::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    const QSize size = m_picture.deviceIndependentSize().toSize();
    painter.drawPixmap(QRect(QPoint(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2), size),
                       m_picture);
}

void MdiWorkspace::tileVertically()
{
    tile(Qt::Horizontal);
}

void MdiWorkspace::tileHorizontally()
{
    tile(Qt::Vertical);
}

void MdiWorkspace::tile(Qt::Orientation orientation)
{
    const QList<QMdiSubWindow *> windows = visibleWindows(*this, false);
    if (windows.isEmpty())
        return;
    const QRect area = viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow *w = windows[i];
        if (w->isMaximized())
            w->showNormal();
        QRect cell;
        if (orientation == Qt::Horizontal) {
            const int left = area.width() * i / count;
            cell = QRect(left, 0, area.width() * (i + 1) / count - left, area.height());
        } else {
            const int top = area.height() * i / count;
            cell = QRect(0, top, area.width(), area.height() * (i + 1) / count - top);
        }
        w->setGeometry(cell);
    }
}

void MdiWorkspace::cascade()
{
    // The area's own cascade gives a screen that has only ever been shown
    // maximised the normal size it never had: a bare title bar.
    const QList<QMdiSubWindow *> windows = visibleWindows(*this, false);
    if (windows.isEmpty())
        return;
    const QRect area = viewport()->rect();
    const int count = int(windows.size());
    const int step = std::max(16, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()));
    const int width = std::max(area.width() - step * (count - 1), area.width() * 2 / 3);
    const int height = std::max(area.height() - step * (count - 1), area.height() * 2 / 3);
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow *w = windows[i];
        if (w->isMaximized())
            w->showNormal();
        // Past the room for offsets the cascade starts again at the corner.
        const int room = std::max(1, std::min(area.width() - width, area.height() - height) / step + 1);
        const int offset = step * (i % room);
        w->setGeometry(QRect(offset, offset, width, height));
    }
}

void MdiWorkspace::setNormalSize(QMdiSubWindow *window, const QSize &size)
{
    // The last normal place given, so that one the customer chose since is kept.
    auto given = std::make_shared<QRect>();
    const auto place = [this, window, size, given] {
        *given = QRect(QPoint(0, 0), size.boundedTo(viewport()->size()));
        window->setGeometry(*given);
    };
    place();
    // The area may have changed its size since: the window is fitted to it as
    // it is when the window leaves the maximised state, by whichever way.
    connect(window, &QMdiSubWindow::windowStateChanged, this,
            [window, given, place](Qt::WindowStates before, Qt::WindowStates now) {
                if ((before & Qt::WindowMaximized) && !(now & (Qt::WindowMinimized | Qt::WindowMaximized)) &&
                    window->geometry() == *given)
                    place();
            });
}

QIcon MdiWorkspace::screenIcon()
{
    QPixmap glyph(16, 16);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x3B, 0x6E, 0xA8), 1));
    painter.setBrush(QColor(0xF4, 0xF7, 0xFB));
    painter.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 1.5, 1.5);
    painter.fillRect(QRectF(2, 3, 12, 3), QColor(0x3B, 0x6E, 0xA8));
    painter.setPen(QPen(QColor(0x9F, 0xB3, 0xCC), 1));
    for (double y : {8.5, 11.0})
        painter.drawLine(QPointF(2.5, y), QPointF(13.5, y));
    painter.drawLine(QPointF(6.5, 6), QPointF(6.5, 13));
    painter.end();
    return QIcon(glyph);
}

void MdiWorkspace::arrangeIcons()
{
    int left = 0;
    for (QMdiSubWindow *w : visibleWindows(*this, true)) {
        const QSize size = w->size();
        w->move(left, viewport()->height() - size.height());
        left += size.width();
    }
}

} // namespace frame
