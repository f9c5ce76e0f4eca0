#pragma once
// The launcher's last window: shows progress while the components, the
// background picture and the inquiry program are brought up to date, starts
// the inquiry program and ends the launcher.
#include <QWidget>

class QProgressBar;

namespace launcher {

class LauncherSession;

class frmInit : public QWidget {
    Q_OBJECT
public:
    explicit frmInit(LauncherSession &session, QWidget *parent = nullptr);
    ~frmInit() override;

    // False when another launcher is running, or, with a message, when the
    // launcher's lock file is no lock of the user's: this one ends.
    bool Form_Load();
    // Runs the steps once, then asks for the end of the launcher. Closed by
    // the user before or during the steps, it ends the update where it stands
    // and starts nothing.
    void Form_Activate();

    QProgressBar *ProgBar() const { return m_progress; }
    // What the inquiry program receives: this window's handle in decimal.
    QString launchArgument() const;

signals:
    void finished();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    LauncherSession &m_session;
    QProgressBar *m_progress;
    bool m_activated = false;
    bool m_running = false;
    bool m_closed = false;
};

} // namespace launcher
