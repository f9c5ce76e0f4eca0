/*
 * Builds the progress window from twip geometry, runs the fetch through fetchAndInstall with
 * itself as the progress listener, and paints its own gradient background and download badge.
 * sbgDownload starts the clock but leaves showing the window to transferStarted, so it appears
 * only once a transfer begins; transferProgress updates the bar, the percentage and the remaining
 * time and hands on events, so a close reaches reject, which marks the download abandoned for the
 * next wait to raise.
 */
#include "download/frmDown.h"

#include "download/DownloadState.h"
#include "download/ProgressText.h"
#include "download/Waiting.h"
#include "platform/ui/Services.h"
#include "platform/win/Twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <climits>

namespace download {

namespace {

QLabel *makeLabel(QWidget *parent, const QString &text, const QRect &place, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    // Vertical centring is added to whichever horizontal alignment the caller gives; the
    // translucent background lets the painted gradient show behind the text.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

frmDown::frmDown(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(QString::fromUtf8(kUpdateWindowTitle));
    setWindowModality(Qt::ApplicationModal);
    // Sizes are in twips; at 96 dpi, 15 twips to a pixel, the window is 371 by 124 pixels.
    setFixedSize(win::twipsToPixelsSize(5565, 1860));

    Pb1 = new QProgressBar(this);
    Pb1->setGeometry(win::twipsToPixelsRect(180, 1020, 5175, 285));
    Pb1->setTextVisible(false);
    Label1 = makeLabel(this, QStringLiteral("최신 프로그램으로 UPDATE중..."), win::twipsToPixelsRect(2685, 300, 2640, 180), Qt::AlignLeft);
    lRemTime = makeLabel(this, QStringLiteral("0 초"), win::twipsToPixelsRect(180, 1455, 330, 180), Qt::AlignLeft);
    lRate = makeLabel(this, QStringLiteral("0 %"), win::twipsToPixelsRect(5040, 1455, 300, 180), Qt::AlignRight);
    lFileName = makeLabel(this, QStringLiteral("File Name"), win::twipsToPixelsRect(4470, 570, 870, 180), Qt::AlignRight);
    // The file name label is kept hidden; sbgDownload still sets its text on each download.
    lFileName->setVisible(false);
    Label1->setStyleSheet(QStringLiteral("color: black; font-weight: bold;"));
    // Passing each label its own text shrinks it to fit, and lRate keeps the right edge of its
    // designed rectangle.
    setCaption(Label1, Label1->text());
    setCaption(lRemTime, lRemTime->text());
    setCaption(lRate, lRate->text(), true);
}

void frmDown::setCaption(QLabel *label, const QString &text, bool keepRightEdge)
{
    // The captions size themselves to their text.
    const int right = label->geometry().right();
    label->setText(text);
    label->adjustSize();
    // QRect::right() is one less than x plus width, hence the +1: a label at x 336 and 20 wide has
    // right 355, and at a new width of 30 it moves to 326 so it still ends at 355.
    if (keepRightEdge)
        label->move(right - label->width() + 1, label->y());
}

DownloadOutcome frmDown::sbgDownload()
{
    const DownloadState &state = downloadState();
    lFileName->setText(state.fileName);
    // The clock starts before the request goes out, so connection time counts in the elapsed time
    // behind the remaining-time estimate.
    m_startTicks = ui::services().tickCount();
    // The guard hides the window on any exit from sbgDownload, an exception from a failed or
    // abandoned fetch included, so it is never left shown after Download returns.
    struct HideOnExit {
        QWidget &window;
        ~HideOnExit() { window.hide(); }
    } hideOnExit{*this};
    return fetchAndInstall(m_inet, state, *this);
}

void frmDown::reject()
{
    // Hidden alone, the transfer would go on with no window, and its outcome
    // would turn up later from nowhere.
    abandonDownload();
    QDialog::reject();
}

void frmDown::transferStarted(qint64 total)
{
    m_scaleShift = 0;
    // The shift grows until the total fits in int: 3 GiB (3221225472) needs a shift of 1, giving a
    // maximum of 1610612736.
    while (total > 0 && (total >> m_scaleShift) > INT_MAX)
        ++m_scaleShift;
    // An unannounced length shows a busy bar until the end.
    Pb1->setRange(0, total >= 0 ? int(total >> m_scaleShift) : 0);
    Pb1->setValue(0);
    setCaption(lRemTime, QStringLiteral("0 초"));
    setCaption(lRate, QStringLiteral("0 %"), true);

    const QSize screen = ui::services().screenSize();
    // Centred on the screen size from the services, since the window is made without a parent.
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    show();
    raise();
    // Handing on events here lets the window paint before the first bytes arrive.
    ui::services().processEvents();
}

void frmDown::transferProgress(qint64 received, qint64 total)
{
    // With an unknown total the busy bar and the captions stay as they are; only events are handed
    // on.
    if (total >= 0) {
        // The shift chosen in transferStarted is kept; a total that changes later only resizes the
        // range.
        const int maximum = int(total >> m_scaleShift);
        if (Pb1->maximum() != maximum)
            Pb1->setRange(0, maximum);
        // received is capped at total so a server sending more than announced cannot push the bar
        // past its maximum.
        Pb1->setValue(int(std::min(received, total) >> m_scaleShift));
        setCaption(lRate, percentText(received, total), true);
        // The added 0.01 s keeps elapsed above zero even when no tick has passed since the start.
        const double elapsed = (ui::services().tickCount() - m_startTicks) / 1000.0 + 0.01;
        if (const auto remaining = remainTimeText(received, total, elapsed))
            setCaption(lRemTime, *remaining);
        // Repainted at once rather than on the next pass of the event loop, so the captions change
        // even between pumps.
        lRemTime->repaint();
        lRate->repaint();
    }
    ui::services().processEvents();
}

void frmDown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the one-pixel antialiased border falls on whole pixels instead of
    // being spread over two.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(0xE8, 0xF1, 0xFB));
    sky.setColorAt(1, QColor(0xC9, 0xDC, 0xF2));
    painter.fillRect(rect(), sky);
    painter.setPen(QPen(QColor(0x5A, 0x7F, 0xAE), 1));
    painter.drawRect(area);

    // A round badge with a downward arrow into a tray, left of the caption.
    const QRectF badge(14, 10, 46, 46);
    QRadialGradient glow(badge.center(), badge.width() / 2);
    glow.setColorAt(0, QColor(0x4F, 0x9B, 0xE8));
    glow.setColorAt(1, QColor(0x1F, 0x5F, 0xB0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(badge);
    QPainterPath arrow;
    const QPointF c = badge.center();
    arrow.moveTo(c.x() - 4, c.y() - 14);
    arrow.lineTo(c.x() + 4, c.y() - 14);
    arrow.lineTo(c.x() + 4, c.y() - 2);
    arrow.lineTo(c.x() + 10, c.y() - 2);
    arrow.lineTo(c.x(), c.y() + 8);
    arrow.lineTo(c.x() - 10, c.y() - 2);
    arrow.lineTo(c.x() - 4, c.y() - 2);
    arrow.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(c.x() - 13, c.y() + 6), QPointF(c.x() - 13, c.y() + 13),
                                    QPointF(c.x() + 13, c.y() + 13), QPointF(c.x() + 13, c.y() + 6)}));
}

} // namespace download
