/*
 * The launcher's start window shows a picture, a caption and a progress bar. Form_Load refuses to
 * go on when the instance lock is refused or another launcher is running. Once the window is
 * shown, a zero timer runs runStartSequence, after which the window closes and emits finished.
 * m_activated keeps the sequence to one run, and m_running and m_closed let a close during the run
 * abandon the download.
 */
#include "launcher/frmInit.h"

#include "download/Waiting.h"
#include "launcher/DownRun.h"
#include "launcher/LauncherSession.h"
#include "launcher/LauncherWindow.h"
#include "launcher/LoginPicture.h"
#include "platform/ui/Services.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace launcher {

namespace {

QFrame *addPanel(QWidget &parent, const QRect &twips)
{
    auto *panel = new QFrame(&parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    placeTwips(*panel, twips);
    return panel;
}

} // namespace

frmInit::frmInit(LauncherSession &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
{
    setUpLauncherWindow(*this, 3810, 3420, QStringLiteral("Form1"));

    QFrame *picturePanel = addPanel(*this, {60, 60, 3690, 2685});
    auto *image = new QLabel(picturePanel);
    placeTwips(*image, {75, 75, 3540, 2535});
    // placeTwips has already sized the label, so the picture is drawn to exactly the label's size.
    image->setPixmap(loginPicture(image->size()));

    QFrame *captionPanel = addPanel(*this, {60, 2775, 3690, 330});
    auto *caption = new QLabel(QStringLiteral("프로그램 구동을 위해 버젼체크 중입니다."), captionPanel);
    caption->setAlignment(Qt::AlignCenter);
    placeTwips(*caption, {0, 0, 3690, 330});

    m_progress = new QProgressBar(this);
    // The callback sets the bar's value directly; the text is hidden, so no percentage shows.
    m_progress->setRange(0, 5);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    placeTwips(*m_progress, {60, 3120, 3690, 210});
}

frmInit::~frmInit() = default;

bool frmInit::Form_Load()
{
    if (const QString refusal = m_session.instanceLockRefusal(); !refusal.isEmpty()) {
        ui::msgBox(refusal, QStringLiteral("경고"), ui::Icon::Critical);
        return false;
    }
    return !m_session.anotherLauncherRunning();
}

QString frmInit::launchArgument() const
{
    // The window's native id, as decimal text, is the argument given to the started program.
    return QString::number(quint64(winId()));
}

void frmInit::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Once the window is on screen, so that its progress can be seen.
    if (!m_activated)
        QTimer::singleShot(0, this, &frmInit::Form_Activate);
}

void frmInit::closeEvent(QCloseEvent *event)
{
    // The steps run from a timer, so a close is carried out at once; without
    // a word to the download the update would go on with no window.
    m_closed = true;
    if (m_running)
        download::abandonDownload();
    QWidget::closeEvent(event);
}

void frmInit::Form_Activate()
{
    if (m_activated)
        return;
    m_activated = true;
    // A window closed before activation skips the sequence but still closes and emits finished, so
    // a caller waiting on finished always hears back.
    if (!m_closed) {
        m_running = true;
        // runStartSequence returns only when it is done. m_running brackets the call so that
        // closeEvent knows whether to abandon the download.
        runStartSequence(
            m_session.downloadAddress(), m_session.settings().verifyKey, launchArgument(),
            [this](int step) { m_progress->setValue(step); }, m_session.settings().downloadLimits());
        m_running = false;
    }
    close();
    emit finished();
}

} // namespace launcher
