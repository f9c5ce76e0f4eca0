/*
 * Draws the toolbar's command pictures and the button's icons with QPainter on transparent
 * pixmaps, so no image files are needed. toolbarPicture looks up the colours for a tone and draws
 * one motif in a 32-unit box, inset by one unit inside a 34-unit pixmap. buttonIcon paints a white
 * square with a grey border and then one icon in the 19-unit box. The drawing helpers work in
 * logical units and set their own pen and brush before each shape, so the order of calls between
 * them does not matter. An unknown picture or icon number draws nothing, which leaves a blank
 * transparent picture or a bordered white icon.
 */
#include "controls/layout/Artwork.h"

#include "controls/entry/Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace QMOcx {

namespace {

// The colours one treatment draws with.
struct Tone {
    QColor ink;     // outlines
    QColor body;    // light fills
    QColor accent;  // the motif's colour
    QColor accent2; // a second colour
};

// Normal breaks out of the switch into the final return, so any value outside Hot and Disabled
// also gets the Normal colours.
Tone toneOf(ToolbarTone t)
{
    switch (t) {
    case ToolbarTone::Hot: return {QColor(0x2b, 0x3a, 0x4a), QColor(0xff, 0xff, 0xff), QColor(0x2f, 0x80, 0xd1), QColor(0xe8, 0x8a, 0x1a)};
    case ToolbarTone::Disabled: return {QColor(0xb9, 0xbe, 0xc3), QColor(0xee, 0xf0, 0xf2), QColor(0xc9, 0xcd, 0xd1), QColor(0xd2, 0xd5, 0xd8)};
    case ToolbarTone::Normal: break;
    }
    return {QColor(0x33, 0x38, 0x3d), QColor(0xfb, 0xfb, 0xfb), QColor(0x6e, 0x75, 0x7c), QColor(0x9a, 0xa0, 0xa6)};
}

// Round caps and joins keep the short strokes of these small pictures from ending in square
// corners; most callers pass their own width instead of the 1.6 default.
QPen pen(const QColor &c, double w = 1.6) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Everything below draws in a 32 x 32 box.
void arrow(QPainter &p, const Tone &t, bool left, bool bar)
{
    // The two paths mirror each other about x = 16, with the tip at x 7 for left and x 25 for
    // right; the tail is 8 units tall and the head 18.
    QPainterPath a;
    if (left) {
        a.moveTo(7, 16); a.lineTo(17, 7); a.lineTo(17, 12); a.lineTo(26, 12);
        a.lineTo(26, 20); a.lineTo(17, 20); a.lineTo(17, 25); a.closeSubpath();
    } else {
        a.moveTo(25, 16); a.lineTo(15, 7); a.lineTo(15, 12); a.lineTo(6, 12);
        a.lineTo(6, 20); a.lineTo(15, 20); a.lineTo(15, 25); a.closeSubpath();
    }
    // With a bar, the arrow moves 2 units away from it so they do not touch; for example, a left
    // arrow's tip moves from x 7 to 9, while the bar spans x 4 to 7.
    if (bar)
        a.translate(left ? 2 : -2, 0);
    p.setPen(pen(t.ink, 1.4));
    p.setBrush(t.accent);
    p.drawPath(a);
    if (bar) {
        p.setBrush(t.ink);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(left ? QRectF(4, 7, 3, 18) : QRectF(25, 7, 3, 18), 1, 1);
    }
}

void magnifier(QPainter &p, const Tone &t, const QRectF &box)
{
    // The lens fill is the accent lightened to 185 percent, so even the Normal tone gets a pale
    // glass.
    drawMagnifier(p, box, t.ink, t.accent.lighter(185));
}

void book(QPainter &p, const Tone &t)
{
    p.setPen(pen(t.ink, 1.3));
    p.setBrush(t.body);
    QPainterPath left, right;
    // Two pages meet at a spine at x = 16, and each page's top edge curves up towards the spine.
    left.moveTo(16, 10); left.cubicTo(12, 7, 7, 7, 3, 8); left.lineTo(3, 24); left.cubicTo(7, 23, 12, 23, 16, 26);
    left.closeSubpath();
    right.moveTo(16, 10); right.cubicTo(20, 7, 25, 7, 29, 8); right.lineTo(29, 24); right.cubicTo(25, 23, 20, 23, 16, 26);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(pen(t.accent2, 1));
    // Text strokes go only on the left page, each rising one unit, so the magnifier in picture 1
    // can cover the right page.
    for (int y : {12, 15, 18})
        p.drawLine(QPointF(6, y), QPointF(13, y + 1));
}

void page(QPainter &p, const Tone &t, const QRectF &r)
{
    // The top-right corner is cut diagonally by 5 units in each direction, giving a folded page
    // corner.
    QPainterPath s;
    s.moveTo(r.left(), r.top());
    s.lineTo(r.right() - 5, r.top());
    s.lineTo(r.right(), r.top() + 5);
    s.lineTo(r.right(), r.bottom());
    s.lineTo(r.left(), r.bottom());
    s.closeSubpath();
    p.setPen(pen(t.ink, 1.3));
    p.setBrush(t.body);
    p.drawPath(s);
}

void quillPage(QPainter &p, const Tone &t)
{
    page(p, t, QRectF(5, 4, 18, 24));
    p.setPen(pen(t.accent2, 1.2));
    // The lines at y 11, 15 and 19 run to x 19; the last one at y 23 stops at x 14, like the short
    // last line of a paragraph.
    for (int y : {11, 15, 19, 23})
        p.drawLine(QPointF(8, y), QPointF(y < 20 ? 19 : 14, y));
    QPainterPath quill;
    // Two curves run from the tip at (28, 4) down to (16, 22) and back on different bows, which
    // closes a leaf-shaped nib that takes the accent fill.
    quill.moveTo(28, 4); quill.cubicTo(22, 6, 18, 14, 16, 22); quill.cubicTo(21, 17, 26, 12, 28, 4);
    p.setPen(pen(t.ink, 1));
    p.setBrush(t.accent);
    p.drawPath(quill);
}

void diskette(QPainter &p, const Tone &t, const QRectF &r)
{
    p.setPen(pen(t.ink, 1.3));
    p.setBrush(t.accent);
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(t.body);
    // Every part is a fraction of r, so the same drawing works at 22 units on the toolbar and at
    // 10 units for the button icon.
    const double w = r.width(), h = r.height();
    p.drawRect(QRectF(r.left() + w * 0.2, r.top(), w * 0.55, h * 0.34));
    p.setBrush(t.body);
    p.drawRect(QRectF(r.left() + w * 0.16, r.top() + h * 0.52, w * 0.68, h * 0.48));
    p.setPen(pen(t.accent2, 1));
    // This line sits at 58 percent of the width, inside the top shutter, which spans 20 to 75
    // percent of the width and the top 34 percent of the height.
    p.drawLine(QPointF(r.left() + w * 0.58, r.top() + h * 0.06), QPointF(r.left() + w * 0.58, r.top() + h * 0.26));
}

void bin(QPainter &p, const Tone &t)
{
    p.setPen(pen(t.ink, 1.3));
    p.setBrush(t.body);
    // The can narrows from 16 units at the top to 12 at the bottom; the lid and handle are drawn
    // over it afterwards.
    QPolygonF can{{8, 10}, {24, 10}, {22, 28}, {10, 28}};
    p.drawPolygon(can);
    p.setBrush(t.accent);
    p.drawRoundedRect(QRectF(6, 7, 20, 3.5), 1, 1);
    p.drawRoundedRect(QRectF(13, 4, 6, 3), 1, 1);
    p.setPen(pen(t.accent2, 1.2));
    for (double x : {13.0, 16.0, 19.0})
        p.drawLine(QPointF(x, 13), QPointF(x, 25));
}

void printer(QPainter &p, const Tone &t, double scale = 1.0)
{
    // save and restore keep the scale from leaking into the caller's painter; the button icon
    // passes 19/32 so the 32-unit drawing fits its 19-unit box.
    p.save();
    p.scale(scale, scale);
    p.setPen(pen(t.ink, 1.3));
    p.setBrush(t.body);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(t.accent);
    p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
    p.setBrush(t.body);
    p.drawRect(QRectF(9, 19, 14, 9));
    p.setPen(pen(t.accent2, 1));
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 25.5), QPointF(18, 25.5));
    p.setPen(Qt::NoPen);
    p.setBrush(t.accent2.lighter(130));
    p.drawEllipse(QPointF(24.5, 15.5), 1.2, 1.2);
    p.restore();
}

void door(QPainter &p, const Tone &t)
{
    p.setPen(pen(t.ink, 1.3));
    p.setBrush(t.body);
    p.drawRect(QRectF(14, 4, 14, 24));
    p.setBrush(t.accent2);
    // The open leaf's bottom corner reaches y 30, below the frame's bottom at 28, so the door
    // looks swung towards the viewer.
    QPolygonF leaf{{14, 4}, {22, 7}, {22, 30}, {14, 28}};
    p.drawPolygon(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(t.ink);
    p.drawEllipse(QPointF(20, 17), 1, 1);
    QPainterPath a;
    // An arrow points from the left into the doorway.
    a.moveTo(3, 14); a.lineTo(9, 14); a.lineTo(9, 10); a.lineTo(15, 16.5); a.lineTo(9, 23); a.lineTo(9, 19);
    a.lineTo(3, 19); a.closeSubpath();
    p.setPen(pen(t.ink, 1.1));
    p.setBrush(t.accent);
    p.drawPath(a);
}

// Pictures 3 and 6 are arrows with a bar and 4 and 5 are arrows without one, pointing left for 3
// and 4 and right for 5 and 6; any number outside 1..11 draws nothing.
void drawToolbarMotif(QPainter &p, int picture, const Tone &t)
{
    switch (picture) {
    case 1:
        book(p, t);
        magnifier(p, t, QRectF(14, 12, 17, 17));
        break;
    case 2: magnifier(p, t, QRectF(3, 3, 26, 26)); break;
    case 3: arrow(p, t, true, true); break;
    case 4: arrow(p, t, true, false); break;
    case 5: arrow(p, t, false, false); break;
    case 6: arrow(p, t, false, true); break;
    case 7: quillPage(p, t); break;
    case 8: diskette(p, t, QRectF(5, 5, 22, 22)); break;
    case 9: bin(p, t); break;
    case 10: printer(p, t); break;
    case 11: door(p, t); break;
    default: break;
    }
}

// Button icons draw in a 19 x 19 box, inside the one-pixel grey border.
const Tone iconTone{QColor(0x4a, 0x50, 0x56), QColor(0xff, 0xff, 0xff), QColor(0x3f, 0x9a, 0x4f), QColor(0x9a, 0xa0, 0xa6)};

// The header fills the top quarter of r. Lines are drawn at each quarter of the height, with one
// column line at half the width. For r = (3, 3, 13, 13), the header is 3.25 tall, the row lines
// fall at y 6.25, 9.5 and 12.75, and the column line at x 9.5.
void sheet(QPainter &p, const QRectF &r, const QColor &header)
{
    p.setPen(pen(iconTone.ink, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(header);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() / 4));
    p.setPen(pen(header.darker(120), 0.6));
    for (int i = 1; i < 4; ++i) {
        const double y = r.top() + r.height() * i / 4;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    const double x = r.left() + r.width() / 2;
    p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
}

void selection(QPainter &p, bool dotted)
{
    // The dotted form draws an empty grey frame, and the solid form draws an amber frame with a
    // yellow fill; both put a white pointer over the frame's lower right.
    QPen frame(dotted ? QColor(0x55, 0x5b, 0x61) : QColor(0xd9, 0xa4, 0x00), 1, dotted ? Qt::DotLine : Qt::SolidLine);
    p.setPen(frame);
    p.setBrush(dotted ? Qt::NoBrush : QBrush(QColor(0xff, 0xe0, 0x66)));
    p.drawRect(QRectF(3, 3, 10, 8));
    QPolygonF pointer{{9, 8}, {9, 17}, {11.5, 14.5}, {13.5, 18}, {15, 17}, {13, 13.8}, {16, 13.8}};
    p.setPen(pen(Qt::black, 0.8));
    p.setBrush(Qt::white);
    p.drawPolygon(pointer);
}

void won(QPainter &p, bool crossed)
{
    p.setPen(pen(QColor(0x2e, 0x6b, 0x3a), 1.4));
    // A zigzag with two cross bars; when crossed is set, a red diagonal is drawn over it.
    p.drawPolyline(QPolygonF{{4, 4}, {6.8, 15}, {9.5, 6}, {12.2, 15}, {15, 4}});
    p.drawLine(QPointF(3, 8.5), QPointF(16, 8.5));
    p.drawLine(QPointF(3, 11), QPointF(16, 11));
    if (crossed) {
        p.setPen(pen(QColor(0xd0, 0x30, 0x30), 1.6));
        p.drawLine(QPointF(3, 16), QPointF(16, 3));
    }
}

// Types 1..18 draw one icon each, and any other type draws nothing over the white box and border.
void drawButtonIcon(QPainter &p, int type)
{
    const QColor pink(0xe0, 0x4f, 0x8c), green(0x2f, 0x9a, 0x48), red(0xd0, 0x30, 0x30), yellow(0xf2, 0xb7, 0x05);
    switch (type) {
    case 1: sheet(p, QRectF(3, 3, 13, 13), green); break;
    case 2: {
        p.setPen(pen(iconTone.ink, 0.9));
        p.drawPolyline(QPolygonF{{3, 3}, {3, 16}, {16, 16}});
        QPolygonF area{{4, 15}, {4, 11}, {7.5, 8}, {10.5, 11}, {15, 5}, {15, 15}};
        p.setPen(pen(QColor(0x2f, 0x80, 0xd1), 0.8));
        p.setBrush(QColor(0x8c, 0xc1, 0xf0));
        p.drawPolygon(area);
        break;
    }
    case 3: printer(p, {iconTone.ink, Qt::white, QColor(0xb8, 0xc4, 0xd0), iconTone.accent2}, 19.0 / 32); break;
    case 4:
        p.setPen(pen(pink, 2.6));
        p.drawLine(QPointF(5, 5), QPointF(14, 14));
        p.drawLine(QPointF(14, 5), QPointF(5, 14));
        break;
    case 5:
        p.setPen(pen(pink, 2.6));
        p.drawPolyline(QPolygonF{{4, 10}, {8, 14}, {15, 5}});
        break;
    case 6: {
        QPolygonF a{{7, 3}, {12, 3}, {12, 8}, {15, 8}, {9.5, 13.5}, {4, 8}, {7, 8}};
        p.setPen(pen(QColor(0xa8, 0x7c, 0x00), 0.8));
        p.setBrush(yellow);
        p.drawPolygon(a);
        p.setPen(Qt::NoPen);
        p.setBrush(iconTone.ink);
        p.drawRect(QRectF(3, 14.5, 13, 2));
        break;
    }
    case 7:
        sheet(p, QRectF(3, 3, 10, 12), QColor(0xb8, 0xc4, 0xd0));
        p.setPen(pen(green, 2));
        p.drawLine(QPointF(10, 10), QPointF(16, 16));
        p.drawLine(QPointF(16, 10), QPointF(10, 16));
        break;
    case 8: {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(red);
        // The letter is centred in the whole 19-unit box, not in the area inside the border.
        p.drawText(QRectF(0, 0, 19, 19), Qt::AlignCenter, QStringLiteral("P"));
        break;
    }
    case 9: selection(p, false); break;
    case 10: selection(p, true); break;
    case 11: {
        const Tone disk{iconTone.ink, Qt::white, QColor(0x55, 0x7a, 0xa6), iconTone.accent2};
        diskette(p, disk, QRectF(2, 5, 10, 10));
        diskette(p, disk, QRectF(6, 8, 10, 10));
        QPainterPath star;
        // Ten points alternate between outer radius 3.6 and inner radius 1.6, starting straight up
        // and stepping 36 degrees, around (14, 5). The y offset is subtracted because y grows
        // downward, so i = 0 gives the top point (14, 1.4).
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 1.6 : 3.6, a = M_PI / 2 + i * M_PI / 5;
            const QPointF pt(14 + r * std::cos(a), 5 - r * std::sin(a));
            // The first point starts the path and the later ones extend it; closeSubpath then
            // joins the tenth point back to the first.
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawPath(star);
        break;
    }
    case 12:
        p.setPen(pen(iconTone.ink, 1));
        p.setBrush(QColor(0xe8, 0xee, 0xf4));
        p.drawEllipse(QPointF(9.5, 10), 6.5, 6.5);
        p.setPen(pen(red, 1.4));
        p.drawLine(QPointF(9.5, 10), QPointF(13, 6.5));
        p.setPen(pen(iconTone.ink, 0.8));
        for (int i = 0; i < 5; ++i) {
            // Five ticks at 0.9π, 0.7π, 0.5π, 0.3π and 0.1π run from radius 5 to 6.3 across the
            // dial's upper half.
            const double a = M_PI * (0.9 - 0.2 * i);
            p.drawLine(QPointF(9.5 + 5 * std::cos(a), 10 - 5 * std::sin(a)),
                       QPointF(9.5 + 6.3 * std::cos(a), 10 - 6.3 * std::sin(a)));
        }
        break;
    case 13:
        p.setPen(pen(QColor(0x9a, 0x73, 0x10), 1.2));
        p.setBrush(QColor(0xf3, 0xc8, 0x4b));
        p.drawEllipse(QPointF(6, 9.5), 3.5, 3.5);
        p.drawLine(QPointF(9.5, 9.5), QPointF(16, 9.5));
        p.drawLine(QPointF(14, 9.5), QPointF(14, 12.5));
        p.drawLine(QPointF(16, 9.5), QPointF(16, 12));
        break;
    case 14: drawMagnifier(p, QRectF(2.5, 2.5, 14, 14), iconTone.ink, QColor(0xd6, 0xe9, 0xfa)); break;
    case 15: won(p, false); break;
    case 16: won(p, true); break;
    case 17:
        p.setPen(pen(QColor(0x8a, 0x5a, 0x2b), 2));
        p.drawLine(QPointF(15, 3), QPointF(9, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2f, 0x80, 0xd1));
        p.drawEllipse(QRectF(3.5, 9.5, 7, 7));
        break;
    case 18: {
        p.setPen(pen(iconTone.ink, 0.9));
        p.setBrush(QColor(0xe2, 0xc2, 0x8e));
        p.drawRect(QRectF(8, 10, 8, 6));
        QPainterPath bend;
        bend.moveTo(3, 3);
        bend.lineTo(3, 7);
        // The blue line turns a rounded corner, and the triangle below caps its end at x 11,
        // pointing right towards the box.
        bend.quadTo(3, 9, 6, 9);
        bend.lineTo(11, 9);
        p.setPen(pen(QColor(0x2f, 0x80, 0xd1), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bend);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2f, 0x80, 0xd1));
        p.drawPolygon(QPolygonF{{10, 6.5}, {14, 9}, {10, 11.5}});
        break;
    }
    default: break;
    }
}

QPixmap canvas(int size, qreal ratio)
{
    // The pixel count is size times ratio, rounded up, and the ratio is then set on the pixmap so
    // callers still paint in logical units; for example, size 19 at ratio 1.5 gives 28.5, so the
    // pixmap is 29 pixels square.
    QPixmap pm(int(std::ceil(size * ratio)), int(std::ceil(size * ratio)));
    pm.setDevicePixelRatio(ratio);
    // The transparent fill lets anything the motif leaves unpainted show the toolbar behind it.
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QPixmap toolbarPicture(int picture, ToolbarTone tone, qreal devicePixelRatio)
{
    QPixmap pm = canvas(34, devicePixelRatio);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The one-unit shift centres the 32-unit drawing in the 34-unit pixmap, leaving a margin so
    // antialiased edges are not clipped.
    p.translate(1, 1);
    drawToolbarMotif(p, picture, toneOf(tone));
    return pm;
}

QPixmap buttonIcon(int imageType, qreal devicePixelRatio)
{
    QPixmap pm = canvas(19, devicePixelRatio);
    QPainter p(&pm);
    p.fillRect(QRectF(0, 0, 19, 19), Qt::white);
    p.setPen(QColor(0x9c, 0x9c, 0x9c));
    // The half-unit offset puts the one-pixel line on pixel centres; antialiasing is turned on
    // only afterwards, so the border stays sharp while the icon is smoothed.
    p.drawRect(QRectF(0.5, 0.5, 18, 18));
    p.setRenderHint(QPainter::Antialiasing);
    drawButtonIcon(p, imageType);
    return pm;
}

} // namespace QMOcx
