/*
 * Draws the message window's pictures with QPainter, each on a transparent pixmap of the size
 * asked for, and paints the frame skin, the text box skin and the bar into rectangles the caller
 * has already laid out. Kinds 1 to 4 get their colour from kindColor, which the icon and the word
 * picture both use, so changing one colour changes both. A kind outside 1 to 4 gives an empty
 * transparent pixmap. Button faces draw a ring or a cross before the caption, and pressed and hot
 * states only change the gradient and the caption's offset.
 */
#include "app/frame/message/MsgScrArt.h"

#include "app/frame/message/MsgScrRules.h"
#include "platform/win/OleColor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace frame {

namespace {

QPixmap blank(QSize size)
{
    QPixmap pm(size);
    // Transparent, so every pixel not drawn shows what lies beneath the widget.
    pm.fill(Qt::transparent);
    return pm;
}

QColor kindColor(int kind)
{
    switch (kind) {
    case 1: return QColor(40, 110, 200);
    case 2: return QColor(30, 140, 120);
    case 3: return QColor(230, 150, 20);
    case 4: return QColor(205, 40, 40);
    // Kind 0 and unknown kinds fall to grey, though both picture functions return before asking
    // for them.
    default: return Qt::gray;
    }
}

QFont pictureFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("굴림"));
    // Sizes are fractions of the picture height and can round to 0, so they are held to at least
    // 1. A 2-px height times 2/5 gives 0, which draws at 1.
    f.setPixelSize(qMax(1, pixelSize));
    f.setBold(bold);
    return f;
}

void ring(QPainter &p, QRectF r, QColor c)
{
    // The stroke is a sixth of the mark's width, at least 1.5 px, so a 24-px mark draws a 4-px
    // ring.
    p.setPen(QPen(c, qMax(1.5, r.width() / 6)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
}

void cross(QPainter &p, QRectF r, QColor c)
{
    p.setPen(QPen(c, qMax(1.5, r.width() / 6), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

} // namespace

QPixmap msgIconPicture(int kind, QSize size)
{
    QPixmap pm = blank(size);
    if (kind < 1 || kind > 4)
        return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A 3-px inset keeps the 1.5-px outline and its antialiasing inside the pixmap.
    const QRectF r = QRectF(pm.rect()).adjusted(3, 3, -3, -3);
    const QColor c = kindColor(kind);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c.darker(115));
    p.setPen(QPen(c.darker(140), 1.5));
    p.setBrush(g);
    // Warning is drawn as a triangle and the other kinds as circles.
    if (kind == 3) {
        QPainterPath tri;
        tri.moveTo(r.center().x(), r.top());
        tri.lineTo(r.right(), r.bottom());
        tri.lineTo(r.left(), r.bottom());
        tri.closeSubpath();
        p.drawPath(tri);
    } else {
        p.drawEllipse(r);
    }
    // Entry 0 only keeps the table in step with the kind numbers; the range test above means it is
    // never drawn.
    static const char *const marks[] = {"", "i", "?", "!", "×"};
    p.setPen(Qt::white);
    // The triangle gets a smaller font and text pushed down a quarter of the height, where it is
    // wide enough. On a 48-px picture r is 42 high, so the font is 21 px against 26 for circles,
    // and the text box starts 10.5 px lower.
    p.setFont(pictureFont(int(r.height() * (kind == 3 ? 0.5 : 0.62)), true));
    QRectF text = r;
    if (kind == 3)
        text.setTop(r.top() + r.height() * 0.25);
    p.drawText(text, Qt::AlignCenter, QString::fromUtf8(marks[kind]));
    return pm;
}

QPixmap msgWordPicture(int kind, QSize size)
{
    QPixmap pm = blank(size);
    if (kind < 1 || kind > 4)
        return pm;
    const MsgKind &k = msgKind(kind);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor c = kindColor(kind).darker(120);
    p.setPen(c);
    // The word takes the top three fifths in a font two fifths of the height, and the English line
    // takes the rest in a font one fifth of it. A 45-px picture gives a 27-px band with an 18-px
    // font, then a 9-px font below.
    p.setFont(pictureFont(size.height() * 2 / 5, true));
    p.drawText(QRect(0, 0, size.width(), size.height() * 3 / 5), Qt::AlignCenter, QString::fromUtf8(k.word));
    p.setFont(pictureFont(size.height() / 5, false));
    p.drawText(QRect(0, size.height() * 3 / 5, size.width(), size.height() * 2 / 5), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromUtf8(k.english));
    return pm;
}

QPixmap msgButtonFace(int button, QSize size, bool pressed, bool hot)
{
    static const char *const captions[] = {"확인", "닫기", "예", "아니오"};
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A half-pixel inset puts the 1-px outline on whole pixels.
    const QRectF r = QRectF(pm.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const QColor top = hot ? QColor(250, 252, 255) : QColor(246, 246, 246);
    const QColor bottom = hot ? QColor(200, 216, 236) : QColor(206, 206, 206);
    // Pressed swaps the gradient's ends so the face looks sunken, and hot only changes the
    // colours.
    g.setColorAt(0, pressed ? bottom : top);
    g.setColorAt(1, pressed ? top : bottom);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    // Buttons 0 and 2 get the ring; every other index, even an out-of-range one, gets the cross.
    const bool agrees = button == 0 || button == 2;
    const qreal mark = size.height() * 0.42;
    // The mark is a square 42% of the height, starting at 16% of the width and centred vertically.
    // The caption is centred in the space right of it.
    const QRectF markRect(size.width() * 0.16, (size.height() - mark) / 2, mark, mark);
    if (agrees)
        ring(p, markRect, QColor(40, 90, 190));
    else
        cross(p, markRect, QColor(200, 50, 50));
    p.setPen(Qt::black);
    p.setFont(pictureFont(size.height() * 2 / 5, true));
    QRectF text = r;
    text.setLeft(markRect.right() + 2);
    if (pressed)
        text.translate(1, 1);
    // qBound keeps an out-of-range index inside the caption table.
    p.drawText(text, Qt::AlignCenter, QString::fromUtf8(captions[qBound(0, button, 3)]));
    return pm;
}

QPixmap msgLogoPicture(QSize size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The plate fills the middle 70% of the width and 60% of the height.
    const QRectF r = QRectF(pm.rect()).adjusted(size.width() * 0.15, size.height() * 0.2, -size.width() * 0.15,
                                                 -size.height() * 0.2);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(236, 236, 236));
    p.drawRoundedRect(r, 5, 5);
    p.setPen(QColor(110, 110, 110));
    p.setFont(pictureFont(int(r.height() * 0.6), true));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("QM"));
    return pm;
}

void paintFrameSkin(QPainter &p, const SkinRects &pieces)
{
    // The whole area is the union of the top-left and bottom-right pieces, so the pieces must form
    // a grid with those two at opposite corners.
    const QRect all = pieces[0][0].united(pieces[2][2]);
    p.fillRect(all, win::fromOleColor(0x00E0E0E0));
    // Title band across the top row.
    const QRect band = pieces[0][0].united(pieces[0][2]);
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, QColor(92, 122, 170));
    g.setColorAt(1, QColor(60, 88, 138));
    p.fillRect(band, g);
    // Button band across the bottom row.
    const QRect foot = pieces[2][0].united(pieces[2][2]);
    QLinearGradient f(foot.topLeft(), foot.bottomLeft());
    f.setColorAt(0, QColor(214, 214, 214));
    f.setColorAt(1, QColor(196, 196, 196));
    p.fillRect(foot, f);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(foot.topLeft(), foot.topRight());
    // Side rails.
    p.fillRect(pieces[1][0], QColor(204, 204, 204));
    p.fillRect(pieces[1][2], QColor(204, 204, 204));
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so the outline's right and bottom edges fall inside the area.
    p.drawRect(all.adjusted(0, 0, -1, -1));
}

void paintTextBoxSkin(QPainter &p, const SkinRects &pieces)
{
    const QRect box = pieces[0][0].united(pieces[2][2]);
    p.fillRect(box, QColor(252, 252, 252));
    p.setPen(QColor(150, 150, 150));
    // Dark top and left edges with light bottom and right edges make the box look sunken.
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(QColor(255, 255, 255));
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());
    p.setPen(QColor(200, 200, 200));
    p.drawRect(box.adjusted(1, 1, -2, -2));
}

void paintProgressBar(QPainter &p, const std::array<QRect, 3> &parts)
{
    const QRect bar = parts[0].united(parts[2]);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0, QColor(130, 190, 250));
    g.setColorAt(0.5, QColor(50, 120, 210));
    g.setColorAt(1, QColor(90, 160, 235));
    // The gradient runs top to bottom over the bar's height and fills only the middle part; the
    // caps are painted flat over their own rectangles.
    p.fillRect(parts[1], g);
    for (const QRect &cap : {parts[0], parts[2]})
        p.fillRect(cap, QColor(40, 90, 170));
}

} // namespace frame
