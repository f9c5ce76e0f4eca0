#pragma once
// The progress window: borderless, centred, off the task bar, shown modally
// only while a file's bytes arrive; it shows the progress, the percentage and
// the remaining time.
#include "download/FileDownload.h"
#include "platform/inet/Inet.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace download {

inline constexpr const char *kUpdateWindowTitle = "Torvane 자동 업데이트 프로그램";

class frmDown : public QDialog, public ProgressListener {
    Q_OBJECT
public:
    explicit frmDown(QWidget *parent = nullptr);

    // The download itself, with this window's own transfer control.
    DownloadOutcome sbgDownload();

    QProgressBar *Pb1;
    QLabel *Label1;
    QLabel *lRemTime;
    QLabel *lRate;
    QLabel *lFileName;

    // The window's own transfer control, for a look at what it held.
    const inet::Inet &transfer() const { return m_inet; }

    void transferStarted(qint64 total) override;
    void transferProgress(qint64 received, qint64 total) override;

    // Closed by the user (its close box, Alt+F4 or Esc): the download is abandoned.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setCaption(QLabel *label, const QString &text, bool keepRightEdge = false);

    inet::Inet m_inet;
    quint32 m_startTicks = 0;
    int m_scaleShift = 0; // the progress bar counts in int, so large files are counted in 2^n bytes
};

} // namespace download
