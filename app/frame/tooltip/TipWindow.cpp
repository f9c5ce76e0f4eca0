/*
 * Shows a plain or balloon tip for one rectangle of an owner widget once the mouse rests inside
 * it. addTool stores the rectangle and text. On its first call it also turns on mouse tracking and
 * installs this object as event filter on the owner and its non-window descendants. eventFilter
 * starts the 500 ms delay on a move inside the rectangle and hides the tip on leaving, clicks,
 * wheel or keys. The delay's timeout calls popUp, which sizes and places the tip within the
 * screen, sets the tail and mask, shows it and starts the 10 s auto-hide. While the tip is shown,
 * PopupWatch filters the whole application so that any pop-up menu hides it.
 */
#include "app/frame/tooltip/TipWindow.h"

#include "platform/win/OleColor.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolTip>
#include <algorithm>

namespace frame {

namespace {

constexpr int kMargin = 8;
constexpr int kTail = 12;     // the balloon's tail height
constexpr int kIconSize = 16;
constexpr int kRadius = 8;

QFont titleFont(const QFont &base)
{
    QFont f = base;
    f.setBold(true);
    return f;
}

void paintTitleIcon(QPainter &p, const QRect &r, int icon)
{
    // Only icons 1, 2 and 3 are painted; index 0 of the tables below is never reached.
    if (icon < 1 || icon > 3)
        return;
    static const QColor colors[] = {{}, QColor(40, 110, 200), QColor(230, 150, 20), QColor(205, 40, 40)};
    static const char *const marks[] = {"", "i", "!", "×"};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colors[icon].darker(130));
    p.setBrush(colors[icon]);
    // Icon 2 is a triangle; its mark is moved 3 px down, into the triangle's wider lower part.
    if (icon == 2) {
        QPainterPath tri;
        tri.moveTo(r.center().x() + 0.5, r.top());
        tri.lineTo(r.right() + 1, r.bottom() + 1);
        tri.lineTo(r.left(), r.bottom() + 1);
        tri.closeSubpath();
        p.drawPath(tri);
    } else {
        p.drawEllipse(r);
    }
    QFont f = p.font();
    f.setBold(true);
    // The mark is three quarters of the icon height: 12 px for the 16 px icon.
    f.setPixelSize(r.height() * 3 / 4);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r.adjusted(0, icon == 2 ? 3 : 0, 0, 0), Qt::AlignCenter, QString::fromUtf8(marks[icon]));
    p.restore();
}

// Hides a shown tip when a pop-up menu opens, whoever opens it: the menu of
// the tip's own tool opens under the mouse, where the tip stands.
class PopupWatch : public QObject {
public:
    // Parented to the tip, so it is deleted with it and the reference never outlives the widget.
    explicit PopupWatch(QWidget &tip) : QObject(&tip), m_tip(tip) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->windowType() == Qt::Popup)
            m_tip.hide();
        // Always false: the filter only watches, and the pop-up still shows.
        return false;
    }

private:
    QWidget &m_tip;
};

} // namespace

TipWindow::TipWindow(QWidget *owner, uint32_t style)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_owner(owner)
    , m_style(style)
{
    setObjectName(QStringLiteral("tooltips_class32"));
    // Nothing is painted outside the outline, so the corners and the band beside the tail stay
    // see-through where a compositor draws translucency.
    setAttribute(Qt::WA_TranslucentBackground);
    // The tip shows without taking focus from the owner.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QToolTip::font());
    m_delay.setSingleShot(true);
    m_delay.setInterval(500);
    m_autoPop.setSingleShot(true);
    m_autoPop.setInterval(10000);
    // On timeout the tip pops at the last in-tool position that eventFilter recorded.
    connect(&m_delay, &QTimer::timeout, this, [this] { popUp(m_lastPos); });
    connect(&m_autoPop, &QTimer::timeout, this, &QWidget::hide);
    m_popupWatch = new PopupWatch(*this);
}

TipWindow::~TipWindow()
{
    // The QPointer list turns deleted parts into null, so filters are removed only from parts
    // still alive.
    for (QWidget *w : m_watched)
        if (w)
            w->removeEventFilter(this);
}

QList<QPointer<QWidget>> TipWindow::watched() const
{
    // The owner first, then every descendant that is not a window of its own; findChildren
    // searches recursively, so nested viewports are included.
    QList<QPointer<QWidget>> out{m_owner};
    for (QWidget *child : m_owner->findChildren<QWidget *>())
        if (!child->isWindow())
            out << child;
    return out;
}

void TipWindow::addTool(const QRect &rect, const QString &text, bool centred)
{
    m_toolRect = rect;
    m_text = text;
    m_centred = centred;
    // Filters are installed only on the first tool; later calls replace the rectangle and text but
    // keep the parts found then.
    if (!m_hasTool && m_owner) {
        // A grid's mouse moves go to its viewport, so the parts are watched too.
        m_watched = watched();
        for (QWidget *w : m_watched) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
    m_hasTool = true;
    update();
}

void TipWindow::setTitle(int32_t icon, const QString &title)
{
    m_icon = icon;
    m_title = title;
    // The title row changes the height, so the size is recomputed from sizeHint.
    adjustSize();
    update();
}

void TipWindow::setTipTextColor(uint32_t ole)
{
    m_textColor = ole;
    update();
}

void TipWindow::setTipBkColor(uint32_t ole)
{
    m_backColor = ole;
    update();
}

void TipWindow::updateTipText(const QString &text)
{
    m_text = text;
    adjustSize();
    update();
}

QColor TipWindow::textColor() const
{
    // With no colour set, the palette's tooltip colour is used; a set value is converted as an OLE
    // colour.
    return m_textColor ? win::fromOleColor(*m_textColor) : palette().color(QPalette::ToolTipText);
}

QColor TipWindow::backColor() const
{
    return m_backColor ? win::fromOleColor(*m_backColor) : palette().color(QPalette::ToolTipBase);
}

QStringList TipWindow::lines() const
{
    QString t = m_text;
    // CRLF becomes LF before splitting, so no line keeps a trailing CR. An empty text still gives
    // one empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(u'\n');
}

QSize TipWindow::sizeHint() const
{
    const QFontMetrics fm(font());
    const QFontMetrics tm(titleFont(font()));
    int w = 0;
    int h = 0;
    for (const QString &line : lines()) {
        w = std::max(w, fm.horizontalAdvance(line));
        h += fm.lineSpacing();
    }
    if (!m_title.isEmpty() || m_icon != 0) {
        const int iconPart = m_icon != 0 ? kIconSize + 6 : 0;
        w = std::max(w, iconPart + tm.horizontalAdvance(m_title));
        h += std::max(kIconSize, tm.lineSpacing()) + 4;
    }
    return {w + 2 * kMargin, h + 2 * kMargin + (isBalloon() ? kTail : 0)};
}

QRect TipWindow::contentRect() const
{
    // The right and bottom edges become the last pixel inside the widget. For a balloon, the kTail
    // strip on the tail's side is taken off: the bottom when the tip is above, the top when below.
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (isBalloon() && m_above)
        r.setBottom(r.bottom() - kTail);
    else if (isBalloon())
        r.setTop(r.top() + kTail);
    return r;
}

void TipWindow::popUp(const QPoint &pos)
{
    // Nor does a tip come up over a pop-up menu.
    if (!m_owner || !m_hasTool || QApplication::activePopupWidget())
        return;
    // Resized first, so width() and height() below are the final size.
    resize(sizeHint());
    // Below the anchor as a rule; above it (tail down) where the screen ends
    // first, as over a total grid at the foot of a maximised window.
    QPoint anchor;
    int aboveY;
    if (m_centred) {
        anchor = m_owner->mapToGlobal(QPoint(m_toolRect.center().x(), m_toolRect.bottom()));
        aboveY = m_owner->mapToGlobal(m_toolRect.topLeft()).y();
    } else {
        const QPoint mouse = m_owner->mapToGlobal(pos);
        anchor = mouse + QPoint(0, 16);
        aboveY = mouse.y() - 4;
    }
    // A centred tip is placed half its width left of the anchor; otherwise the anchor sits min(24,
    // width/4) px in from the left, where outline puts the tail by default.
    int left = m_centred ? anchor.x() - width() / 2 : anchor.x() - std::min(24, width() / 4);
    int top = anchor.y();
    m_above = false;
    const QScreen *screen = QGuiApplication::screenAt(anchor);
    if (!screen)
        screen = m_owner->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // The std::max keeps the upper bound from falling below the lower one, so a tip wider than
        // the screen is pinned to the screen's left edge.
        left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - width()));
        const int roomBelow = area.bottom() + 1 - anchor.y();
        const int roomAbove = aboveY - area.top();
        // The tip flips only when it does not fit below and there is more room above. For example,
        // with 40 px below, 300 above and a 60 px tip, top becomes aboveY - 60.
        if (roomBelow < height() && roomAbove > roomBelow) {
            m_above = true;
            top = aboveY - height();
        }
        top = std::clamp(top, area.top(), std::max(area.top(), area.bottom() + 1 - height()));
    }
    // Tail position in tip coordinates, kept at least kRadius + kTail, 20 px, from either edge,
    // clear of the rounded corners. For a tip 100 wide whose anchor is 5 px in, it is 20.
    m_tailX = std::clamp(anchor.x() - left, kRadius + kTail, std::max(kRadius + kTail, width() - kRadius - kTail));
    move(left, top);
    applyShape();
    show();
    raise();
    m_autoPop.start();
}

void TipWindow::showEvent(QShowEvent *)
{
    // The application-wide filter is in place only while the tip is shown.
    qApp->installEventFilter(m_popupWatch);
}

void TipWindow::hideEvent(QHideEvent *)
{
    qApp->removeEventFilter(m_popupWatch);
}

bool TipWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *part = qobject_cast<QWidget *>(watched);
    // Only events on the owner or its descendants are acted on, and the base call lets every event
    // through.
    if (part && m_owner && (part == m_owner || m_owner->isAncestorOf(part))) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            // Moves arrive at child parts too, so the position is mapped into owner coordinates,
            // where m_toolRect lies.
            const QPoint pos = part->mapTo(m_owner, static_cast<QMouseEvent *>(event)->position().toPoint());
            if (m_toolRect.contains(pos)) {
                m_lastPos = pos;
                // The delay starts only while hidden, and starting it again restarts the wait.
                // Each move before the timeout therefore postpones the tip, while moves over a
                // shown tip leave it in place.
                if (!isVisible())
                    m_delay.start();
            } else {
                m_delay.stop();
                hide();
            }
            break;
        }
        case QEvent::Leave:
        case QEvent::Hide:
            // Moving onto one of the owner's parts is no leaving.
            if (part != m_owner)
                break;
            m_delay.stop();
            hide();
            break;
        // Any click, wheel turn or key on the owner or its parts dismisses the tip and cancels a
        // pending one.
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            m_delay.stop();
            hide();
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QPainterPath TipWindow::outline() const
{
    // Moved half a pixel so that the 1 px antialiased pen falls on pixel centres.
    const QRectF body = QRectF(contentRect()).adjusted(0.5, 0.5, 0, 0);
    QPainterPath shape;
    if (isBalloon()) {
        shape.addRoundedRect(body, kRadius, kRadius);
        QPainterPath tail;
        // m_tailX stays 0 until popUp sets it; until then, the same default as popUp's left
        // offset.
        const qreal x = m_tailX ? m_tailX : std::min<qreal>(24, body.width() / 4);
        // The tail's point is on the window's bottom edge when the tip is above and its top edge
        // when below. Its base reaches 1 px into the body, so the union has no seam.
        if (m_above) {
            tail.moveTo(x, height() - 0.5);
            tail.lineTo(x + kTail, body.bottom() - 1);
            tail.lineTo(x - 2, body.bottom() - 1);
        } else {
            tail.moveTo(x, 0.5);
            tail.lineTo(x + kTail, body.top() + 1);
            tail.lineTo(x - 2, body.top() + 1);
        }
        tail.closeSubpath();
        shape = shape.united(tail);
    } else {
        shape.addRect(body);
    }
    return shape;
}

void TipWindow::applyShape()
{
    // Where no compositor draws translucency, what the tip leaves unpainted
    // shows black (the band beside the tail, the rounded corners): the window
    // takes the shape it paints, border included, which a compositor shows alike.
    QPainterPathStroker border;
    border.setWidth(1);
    // The 1 px stroke is united in so that the mask keeps the border pixels lying half outside the
    // fill.
    const QPainterPath painted = outline().united(border.createStroke(outline()));
    setMask(QRegion(painted.toFillPolygon().toPolygon(), Qt::WindingFill));
}

void TipWindow::resizeEvent(QResizeEvent *)
{
    // Any new size changes the outline, so the mask is set again.
    applyShape();
}

void TipWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = outline();
    // A light grey border when the text colour's lightness is above 0.5, a darker grey otherwise.
    p.setPen(QPen(textColor().lightnessF() > 0.5 ? QColor(200, 200, 200) : QColor(118, 118, 118), 1));
    p.setBrush(backColor());
    p.drawPath(shape);

    QRect inner = contentRect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    p.setPen(textColor());
    if (!m_title.isEmpty() || m_icon != 0) {
        const QFontMetrics tm(titleFont(font()));
        const int rowHeight = std::max(kIconSize, tm.lineSpacing());
        int x = inner.left();
        if (m_icon != 0) {
            paintTitleIcon(p, QRect(x, inner.top() + (rowHeight - kIconSize) / 2, kIconSize, kIconSize), m_icon);
            x += kIconSize + 6;
        }
        p.setFont(titleFont(font()));
        p.drawText(QRect(x, inner.top(), inner.right() - x + 1, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, m_title);
        // Body text starts below the title row and a 4 px gap, the same sum that sizeHint adds.
        inner.setTop(inner.top() + rowHeight + 4);
    }
    p.setFont(font());
    const QFontMetrics fm(font());
    int y = inner.top();
    for (const QString &line : lines()) {
        p.drawText(QRect(inner.left(), y, inner.width(), fm.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += fm.lineSpacing();
    }
}

} // namespace frame
