/*
 * Paints the login picture into a pixmap of the requested size. It draws a diagonal blue gradient,
 * then wavy horizontal threads and slanted lines over the lower half, then a title and subtitle.
 * Positions, line spacing and font sizes are fractions of the size, so the picture scales with the
 * label it fills.
 */
#include "launcher/LoginPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace launcher {

QPixmap loginPicture(const QSize &size)
{
    QPixmap picture(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));

    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, QColor(0x1f, 0x3b, 0x5c));
    sky.setColorAt(1, QColor(0x4f, 0x86, 0xa8));
    p.fillRect(area, sky);

    // A loose weave: warp and weft threads crossing, fading to the right.
    for (int i = 0; i < 14; ++i) {
        // The 14 threads start at 52% of the height and lie 3.5% apart, so the last one is at
        // 97.5%. Their alpha runs from 70 down to 18.
        const double y = area.height() * (0.52 + i * 0.035);
        QPainterPath thread;
        thread.moveTo(0, y);
        for (double x = 0; x <= area.width(); x += 12)
            thread.lineTo(x, y + ((int(x / 12) + i) % 2 ? 2.5 : -2.5));
        p.setPen(QPen(QColor(255, 255, 255, 70 - i * 4), 1.4));
        p.drawPath(thread);
    }
    for (int i = 0; i < 18; ++i) {
        // The 18 lines start at 5% of the width and lie 5.5% apart, so the last one is at 98.5%.
        // Each slants 6 px right from half height to the bottom.
        const double x = area.width() * (0.05 + i * 0.055);
        p.setPen(QPen(QColor(255, 255, 255, 30), 1));
        p.drawLine(QPointF(x, area.height() * 0.5), QPointF(x + 6, area.height()));
    }

    QFont title(QStringLiteral("굴림"));
    // The title's pixel size is 20% of the height; a 169 px tall picture gives 33 px.
    title.setPixelSize(int(area.height() * 0.2));
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(area.adjusted(16, 14, -12, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("QM 현황"));

    QFont subtitle(QStringLiteral("굴림"));
    subtitle.setPixelSize(int(area.height() * 0.085));
    p.setFont(subtitle);
    p.setPen(QColor(0xdc, 0xe8, 0xf2));
    p.drawText(area.adjusted(18, area.height() * 0.3, -12, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("거래처 조회 시스템"));
    return picture;
}

} // namespace launcher
