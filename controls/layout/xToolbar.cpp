/*
 * Builds a row of auto-raise picture buttons from the toolbarPositions table, leaving gaps where a
 * position has no picture, and reports a click as BtnClick with the command index found from the
 * button's key. Buttons are kept by table position in m_positions; button() maps a command index
 * to a 1-based position through toolbarPositionOfIndex, and BtnEnabled and its put go through it.
 * On resize the button strip is placed inside the frame that xToolbarGeometry computes from the
 * twips size. Painting draws a gradient face, then grooves at the same x steps the constructor
 * used, and the border only for style 1.
 */
#include "controls/layout/xToolbar.h"

#include "controls/layout/Artwork.h"
#include "controls/layout/SkinLayout.h"
#include "controls/layout/ToolbarIndex.h"

#include "controls/entry/MemberTable.h"

#include "platform/com/PropertyBag.h"
#include "platform/win/Twips.h"

#include <QPainter>
#include <QToolButton>

namespace QMOcx {

namespace {

// Pixel sizes of a button and of a separator gap.
constexpr int buttonWidth = 41, buttonHeight = 40, separatorWidth = 8;

// Each icon holds normal, hot and disabled pictures at 1x and 2x, so both the state and the
// screen's pixel ratio find a matching pixmap.
QIcon commandIcon(int picture)
{
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(toolbarPicture(picture, ToolbarTone::Normal, ratio), QIcon::Normal);
        icon.addPixmap(toolbarPicture(picture, ToolbarTone::Hot, ratio), QIcon::Active);
        icon.addPixmap(toolbarPicture(picture, ToolbarTone::Disabled, ratio), QIcon::Disabled);
    }
    return icon;
}

// Converts a twips rectangle to a pixel rectangle.
QRect pixels(const QRectF &twips) { return win::twipsToPixelsRect(twips.left(), twips.top(), twips.width(), twips.height()); }

} // namespace

xToolbar::xToolbar(QWidget *parent) : Control(QStringLiteral("xToolbar"), parent), m_bar(new QWidget(this))
{
    // x advances 41 per button and 8 per separator; a button, a separator and a button put the
    // second button at x = 49.
    int x = 0;
    const auto &positions = toolbarPositions();
    for (size_t i = 0; i < positions.size(); ++i) {
        const ToolbarPosition &pos = positions[i];
        // A picture of 0 marks a separator; its slot in m_positions stays null.
        if (pos.picture == 0) {
            x += separatorWidth;
            continue;
        }
        auto *b = new QToolButton(m_bar);
        b->setObjectName(QLatin1String(pos.key));
        b->setIcon(commandIcon(pos.picture));
        b->setIconSize(QSize(34, 34));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(QString::fromUtf8(pos.tooltip));
        b->setGeometry(x, 0, buttonWidth, buttonHeight);
        const QString key = QLatin1String(pos.key);
        // The key is captured by value, so each lambda reports its own button.
        connect(b, &QToolButton::clicked, this, [this, key] { buttonClicked(key); });
        // Slot i is table position i, so the table can have at most the array's 14 positions.
        m_positions[i] = b;
        x += buttonWidth;
    }
    resizeTwips(9240, 660);
    registerMembers();
}

xToolbar::~xToolbar() = default;

QSize xToolbar::sizeHint() const { return win::twipsToPixelsSize(9240, 660); }

void xToolbar::buttonClicked(const QString &key)
{
    // A negative index means the key has no command, and no signal is raised.
    int16_t index = int16_t(toolbarIndexOfKey(key));
    if (index >= 0)
        emit BtnClick(index);
}

QToolButton *xToolbar::button(int16_t index) const
{
    const int position = toolbarPositionOfIndex(index);
    // A position of 0 means no command, otherwise it is 1-based: position 3 reads slot 2.
    return position ? m_positions[size_t(position - 1)] : nullptr;
}

bool xToolbar::BtnEnabled(int16_t index) const
{
    const QToolButton *b = button(index);
    // WA_ForceDisabled is set only by the button's own setEnabled(false), so a button disabled
    // just through a disabled toolbar still reads as enabled.
    return b && !b->testAttribute(Qt::WA_ForceDisabled);
}

void xToolbar::putBtnEnabled(int16_t index, bool enabled)
{
    if (QToolButton *b = button(index))
        b->setEnabled(enabled);
}

void xToolbar::putBorderStyle(int16_t v)
{
    keep(m_borderStyle, v, "BorderStyle");
    update();
}

void xToolbar::Refresh() { update(); }

void xToolbar::resizeEvent(QResizeEvent *)
{
    // The bar rectangle is relative to the frame, hence the shift by the frame's top-left corner.
    const ToolbarGeometry g = xToolbarGeometry(QSizeF(twipsWidth(), twipsHeight()));
    m_bar->setGeometry(pixels(g.bar.translated(g.frame.topLeft())));
    // The strip is hidden when the geometry leaves it no width.
    m_bar->setVisible(g.bar.width() > 0);
}

void xToolbar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect frame = pixels(xToolbarGeometry(QSizeF(twipsWidth(), twipsHeight())).frame);
    QLinearGradient face(0, 0, 0, height());
    face.setColorAt(0, QColor(0xfb, 0xfc, 0xfd));
    face.setColorAt(1, QColor(0xe9, 0xed, 0xf1));
    p.fillRect(rect(), face);
    // Separators: a soft groove between the groups.
    p.setPen(QColor(0xc9, 0xd0, 0xd7));
    // Grooves are placed from the strip's current position, which resizeEvent sets.
    const QPoint barOrigin = m_bar->pos();
    int x = 0;
    for (const ToolbarPosition &pos : toolbarPositions()) {
        if (pos.picture) {
            x += buttonWidth;
            continue;
        }
        // A groove sits in the middle of its 8-px gap, 6 px in from top and bottom: a gap starting
        // at x = 41 gets a line at strip x + 45 from strip y + 6 to y + 34.
        const int gx = barOrigin.x() + x + separatorWidth / 2;
        p.drawLine(gx, barOrigin.y() + 6, gx, barOrigin.y() + buttonHeight - 6);
        x += separatorWidth;
    }
    // Only style 1 draws a border; shrinking by one pixel keeps the rectangle inside the widget.
    if (m_borderStyle == 1) {
        p.setPen(QColor(0xa9, 0xb3, 0xbd));
        p.drawRect(frame.adjusted(0, 0, -1, -1));
    }
}

void xToolbar::registerMembers()
{
    using com::Args;
    using com::Variant;
    MemberTable t(this, members());
    t.property(QStringLiteral("BorderStyle"), 0x68030001, &xToolbar::BorderStyle, &xToolbar::putBorderStyle);
    t.action(QStringLiteral("Refresh"), 0x60030002, &xToolbar::Refresh);
    // The command index is the call's first argument, or -1 when there is none.
    auto indexOf = [](const Args &a) { return a.empty() ? int16_t(-1) : a[0].toInteger(); };
    // BtnEnabled takes an index, so it is registered with handlers that read the raw arguments.
    t.object().property(QStringLiteral("BtnEnabled"), 0x68030000,
                        [this, indexOf](Args &a) { return Variant(BtnEnabled(indexOf(a))); },
                        [this, indexOf](Args &a, const Variant &v) { putBtnEnabled(indexOf(a), v.toBool()); });
}

void xToolbar::ReadProperties(const com::PropertyBag &bag)
{
    LoadScope loading(*this);
    // Going through putBorderStyle also schedules a repaint; a missing value means style 1.
    putBorderStyle(bag.read(QStringLiteral("BorderStyle"), int16_t(1)).toInteger());
}

void xToolbar::WriteProperties(com::PropertyBag &bag) const
{
    // The default 1 matches the one ReadProperties reads with.
    bag.write(QStringLiteral("BorderStyle"), m_borderStyle, int16_t(1));
}

} // namespace QMOcx
