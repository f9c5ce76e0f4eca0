/*
 * Draws a framed panel whose head band has rounded top corners, a vertical gradient and a caption
 * at the top left, and exposes BackColor, ForeColor, Enabled, Font, Caption and Refresh as named,
 * numbered members. Each colour, font and caption setter stores its value through keep under the
 * member's name, then schedules a repaint; Refresh repaints at once. ReadProperties loads the five
 * values from a property bag under a LoadScope, and WriteProperties stores them against the same
 * defaults. Sizes are kept in twips and turned into pixels only when painting.
 */
#include "controls/layout/xPanel.h"

#include "controls/layout/SkinLayout.h"

#include "controls/entry/FontObject.h"
#include "controls/entry/MemberTable.h"

#include "platform/com/PropertyBag.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QPainter>
#include <QPainterPath>

namespace QMOcx {

// The caption font starts as the widget's own font; ReadProperties replaces it from the bag or the
// ambient font.
xPanel::xPanel(QWidget *parent) : Control(QStringLiteral("xPanel"), parent), m_captionFont(font())
{
    // The minimum is whatever xPanelSize gives for an empty content size.
    setMinimumTwips(xPanelSize(QSizeF(0, 0)));
    // The starting size equals sizeHint's 3345 x 2745 twips.
    resizeTwips(3345, 2745);
    registerMembers();
}

xPanel::~xPanel() = default;

QSize xPanel::sizeHint() const { return win::twipsToPixelsSize(3345, 2745); }

void xPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The head band's pixel height is xPanelHeadHeight twips divided by the twips per pixel.
    const double head = xPanelHeadHeight / win::twipsPerPixel;
    // Insetting by half a pixel puts the 1-pixel outline on pixel centres, so antialiasing keeps
    // it sharp.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    constexpr double radius = 5;
    QPainterPath shape;
    // The outline starts bottom-left, runs up, curves around the top-left corner with radius 5,
    // along the top, around the top-right corner, down, and closes along the bottom, so only the
    // top corners are rounded.
    shape.moveTo(outer.left(), outer.bottom());
    shape.lineTo(outer.left(), outer.top() + radius);
    shape.quadTo(outer.topLeft(), QPointF(outer.left() + radius, outer.top()));
    shape.lineTo(outer.right() - radius, outer.top());
    shape.quadTo(outer.topRight(), QPointF(outer.right(), outer.top() + radius));
    shape.lineTo(outer.bottomRight());
    shape.closeSubpath();

    // Inside: the panel's own colour; the margin and grey line frame it.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(shape);
    // The grey fill starts 3 px in from the sides and bottom, and the back colour is filled 1 px
    // further in, leaving a 1-pixel grey line; at width 200 grey spans x 3..197 and the back
    // colour x 4..196.
    p.fillRect(QRectF(3, head, width() - 6, height() - head - 3), QColor(0x9c, 0x9c, 0x9c));
    p.fillRect(QRectF(4, head, width() - 8, height() - head - 4), win::fromOleColor(m_backColor));

    QPainterPath band;
    band.addRect(QRectF(0, 0, width(), head));
    // Intersecting with the outline gives the band the same rounded top corners.
    band = band.intersected(shape);
    // Gradient stops are fractions of the head height, so the shading scales with it.
    QLinearGradient g(0, 0, 0, head);
    g.setColorAt(0, QColor(0x2b, 0x2f, 0x33));
    g.setColorAt(0.07, QColor(0xf4, 0xf4, 0xf4));
    g.setColorAt(0.16, QColor(0xc1, 0xc1, 0xc1));
    g.setColorAt(0.94, Qt::white);
    g.setColorAt(1, QColor(0x9c, 0x9c, 0x9c));
    p.setBrush(g);
    p.drawPath(band);

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // The outline is stroked last so it lies over both fills.
    p.drawPath(shape);

    p.setFont(m_captionFont);
    // A disabled panel takes the palette's disabled text colour instead of ForeColor.
    p.setPen(isEnabled() ? win::fromOleColor(m_foreColor) : palette().color(QPalette::Disabled, QPalette::WindowText));
    // The caption's position comes from twips; its box is as tall as the band and stops 4 px
    // before the right edge.
    const QPointF at = xPanelCaptionPos / win::twipsPerPixel;
    p.drawText(QRectF(at.x(), at.y(), width() - at.x() - 4, head), Qt::AlignLeft | Qt::AlignTop, m_caption);
}

void xPanel::putBackColor(uint32_t ole)
{
    keep(m_backColor, ole, "BackColor");
    update();
}

void xPanel::putForeColor(uint32_t ole)
{
    keep(m_foreColor, ole, "ForeColor");
    update();
}

void xPanel::putEnabled(bool v)
{
    // Enabled goes straight to the widget's enabled state rather than through keep, so the change
    // is marked by name on the next line.
    setEnabled(v);
    markChanged(QStringLiteral("Enabled"));
}

void xPanel::putFont(const QFont &f)
{
    keep(m_captionFont, f, "Font");
    update();
}

// Refresh repaints synchronously, unlike the setters' deferred update.
void xPanel::Refresh() { repaint(); }

void xPanel::putCaption(const QString &text)
{
    keep(m_caption, text, "Caption");
    update();
}

void xPanel::registerMembers()
{
    // Each property is registered with its getter, setter and dispatch number; Font uses the
    // platform's standard font number.
    MemberTable t(this, members());
    t.property(QStringLiteral("BackColor"), 0x68030003, &xPanel::BackColor, &xPanel::putBackColor);
    t.property(QStringLiteral("ForeColor"), 0x68030002, &xPanel::ForeColor, &xPanel::putForeColor);
    t.property(QStringLiteral("Enabled"), 0x68030001, &xPanel::Enabled, &xPanel::putEnabled);
    t.property(QStringLiteral("Font"), com::DISPID_FONT, &xPanel::Font, &xPanel::putFont);
    t.action(QStringLiteral("Refresh"), 0x60030004, &xPanel::Refresh);
    t.property(QStringLiteral("Caption"), 0x68030000, &xPanel::Caption, &xPanel::putCaption);
}

void xPanel::ReadProperties(const com::PropertyBag &bag)
{
    // The LoadScope lives until the method returns, around all the reads.
    LoadScope loading(*this);
    // Each read uses the same default that WriteProperties passes for that value.
    m_backColor = oleFrom(bag.read(QStringLiteral("BackColor"), int32_t(0x00FFFFFF)));
    m_foreColor = oleFrom(bag.read(QStringLiteral("ForeColor"), int32_t(0x00404040)));
    setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    m_captionFont = FontObject::read(bag, QStringLiteral("Font"), ambientFont());
    m_caption = bag.read(QStringLiteral("Caption"), QStringLiteral("Caption")).toString();
    update();
}

void xPanel::WriteProperties(com::PropertyBag &bag) const
{
    // The third argument is the default, matching the one ReadProperties reads with.
    bag.write(QStringLiteral("BackColor"), oleVariant(m_backColor), int32_t(0x00FFFFFF));
    bag.write(QStringLiteral("ForeColor"), oleVariant(m_foreColor), int32_t(0x00404040));
    bag.write(QStringLiteral("Enabled"), Enabled(), true);
    // The font is written against the ambient font, the same fallback ReadProperties uses.
    FontObject::write(bag, QStringLiteral("Font"), m_captionFont, ambientFont());
    bag.write(QStringLiteral("Caption"), m_caption, QStringLiteral("Caption"));
}

} // namespace QMOcx
