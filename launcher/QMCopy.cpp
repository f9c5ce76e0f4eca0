/*
 * The installer window's load step. It takes the installer's own instance lock and stops on a lock
 * refusal or when another installer is running. Otherwise it hands sbUpdateAndLaunch a callback
 * that moves its progress bar.
 */
#include "launcher/QMCopy.h"

#include "launcher/Installer.h"
#include "launcher/LauncherWindow.h"
#include "platform/ui/Services.h"
#include "platform/win/SingleInstance.h"
#include "platform/win/Twips.h"

#include <QProgressBar>

namespace launcher {

QMCopy::QMCopy(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("화일 복사중 ..........."));
    setGeometry(win::twipsToPixelsRect(2640, 2760, 4635, 375));
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    placeTwips(*m_progress, {135, 45, 4425, 240});
}

bool QMCopy::Form_Load(const LauncherSettings &settings)
{
    // The lock object lives until Form_Load returns, so the lock covers the whole refresh and
    // launch.
    const win::SingleInstance instance(QString::fromUtf8(kInstallerName));
    if (const QString refusal = instance.refusal(); !refusal.isEmpty()) {
        ui::msgBox(refusal, QStringLiteral("경고"), ui::Icon::Critical);
        return false;
    }
    // A second installer ends quietly, with no message.
    if (instance.anotherIsRunning())
        return false;
    return sbUpdateAndLaunch(settings, [this](int step) { m_progress->setValue(step); });
}

} // namespace launcher
