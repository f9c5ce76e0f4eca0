/*
 * Builds the fill's progress window from twip geometry and drives it through open, step and close.
 * Each of the three goes through the private show, which records the whole percentage shown and
 * restarts the timer that step uses to throttle redraws.
 */
#include "controls/grid/FrmMsg.h"

#include "controls/entry/cFloat.h"
#include "platform/win/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <cmath>

namespace QMOcx {

using win::twipsToPixelsRect;

FrmMsg::FrmMsg()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_bar(new QProgressBar(this)), m_rate(new cFloat(this))
{
    setWindowTitle(QStringLiteral("자료검색"));
    setFixedSize(twipsToPixelsRect(0, 0, 6285, 1020).size());
    m_bar->setGeometry(twipsToPixelsRect(270, 240, 5775, 255));
    m_bar->setTextVisible(false);
    m_rate->setGeometry(twipsToPixelsRect(2550, 570, 705, 285));
    QFont rateFont(QStringLiteral("굴림"));
    rateFont.setPointSize(9);
    m_rate->putFont(rateFont);
    m_rate->putValue(com::Variant(0.0));
    auto *label = new QLabel(QStringLiteral("%진행"), this);
    QFont labelFont(QStringLiteral("굴림체"));
    labelFont.setPointSize(9);
    labelFont.setBold(true);
    label->setFont(labelFont);
    label->move(twipsToPixelsRect(3360, 630, 0, 0).topLeft());
    label->adjustSize();
}

void FrmMsg::open(double maximum)
{
    // A negative maximum is clamped to 0, so the bar's range is never reversed.
    m_bar->setRange(0, int(std::max(0.0, maximum)));
    m_shownPercent = -1;
    // show(0, 0) resets the bar and the rate and starts the timer before the window first appears.
    show(0, 0);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    QWidget::show();
}

void FrmMsg::step(double value, double percent)
{
    // Both conditions must hold: a new whole percentage, and at least 100 ms since the last
    // redraw. For example, 42.3 followed by 42.9 never redraws.
    if (int(percent) != m_shownPercent && m_sinceShown.elapsed() >= 100)
        show(value, percent);
}

void FrmMsg::close(double total)
{
    // Forces 100%, bypassing the throttle, before the window hides.
    show(total, 100);
    hide();
}

void FrmMsg::show(double value, double percent)
{
    m_shownPercent = int(percent);
    // The value is capped at the bar's maximum, so an overshooting count shows a full bar rather
    // than an out-of-range value.
    m_bar->setValue(int(std::min<double>(value, m_bar->maximum())));
    m_rate->putValue(com::Variant(std::floor(percent)));
    // A synchronous repaint, so the window updates while the fill keeps the event loop busy.
    if (isVisible())
        repaint();
    m_sinceShown.start();
}

} // namespace QMOcx
