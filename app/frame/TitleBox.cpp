/*
 * Draws the toolbar's title plate and keeps its caption label centred on it. The constructor fixes
 * both sizes from twips, so layouts cannot stretch the plate. resizeEvent re-centres the label,
 * and paintEvent draws a rounded gradient plate with a blue accent bar at the left end and a grey
 * outline. setCaption and setFontSize touch only the label.
 */
#include "app/frame/TitleBox.h"

#include "platform/win/Twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace frame {

namespace {

// Plate 4515 × 525 twips, label 4200 × 450 twips.
constexpr int kPlateWidthTwips = 4515;
constexpr int kPlateHeightTwips = 525;
constexpr int kLabelWidthTwips = 4200;
constexpr int kLabelHeightTwips = 450;

} // namespace

TitleBox::TitleBox(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("picBackImg"));
    // The twips sizes are converted to pixels with win::twipsToPixels, so plate and label keep
    // their proportions to each other whatever the pixel scale.
    setFixedSize(win::twipsToPixels(kPlateWidthTwips), win::twipsToPixels(kPlateHeightTwips));
    m_title->setObjectName(QStringLiteral("SpnTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    // Transparent label background, so the plate's gradient shows behind the caption.
    m_title->setAttribute(Qt::WA_TranslucentBackground);
    m_title->setFixedSize(win::twipsToPixels(kLabelWidthTwips), win::twipsToPixels(kLabelHeightTwips));
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    m_title->setPalette(palette);
    QFont font(QStringLiteral("굴림"));
    font.setBold(true);
    font.setPointSize(16);
    m_title->setFont(font);
}

void TitleBox::setCaption(const QString &caption)
{
    m_title->setText(caption);
}

void TitleBox::setFontSize(int points)
{
    QFont font = m_title->font();
    font.setPointSize(points);
    m_title->setFont(font);
}

void TitleBox::resizeEvent(QResizeEvent *)
{
    // Centres the label: with a 4515-twip plate and a 4200-twip label, the label sits about 157
    // twips in from each side, using integer division in pixels.
    m_title->move((width() - m_title->width()) / 2, (height() - m_title->height()) / 2);
}

void TitleBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the one-pixel outline lands on whole pixels instead of being half
    // clipped at the widget's edges.
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(plate, 6, 6);

    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0.0, QColor(0xFB, 0xFC, 0xFE));
    fill.setColorAt(0.55, QColor(0xE9, 0xEE, 0xF5));
    fill.setColorAt(1.0, QColor(0xD9, 0xE1, 0xEC));
    painter.fillPath(outline, fill);

    // A thin accent along the left end, and a soft outline.
    QPainterPath accent;
    // The accent is inset 5 pixels from the left and 7 from top and bottom, and is 4 pixels wide.
    accent.addRoundedRect(QRectF(plate.left() + 5, plate.top() + 7, 4, plate.height() - 14), 2, 2);
    painter.fillPath(accent, QColor(0x3B, 0x6E, 0xA8));
    painter.setPen(QPen(QColor(0xA9, 0xB6, 0xC7), 1));
    painter.drawPath(outline);
}

} // namespace frame
