#pragma once
// The installer's window. It is never shown: the installer does its work
// while the window loads and ends; only the download's own progress window
// can be seen meanwhile.
#include <QWidget>

class QProgressBar;

namespace launcher {

struct LauncherSettings;

class QMCopy : public QWidget {
    Q_OBJECT
public:
    explicit QMCopy(QWidget *parent = nullptr);

    // Ends at once when another installer runs, or with a message when its
    // lock file is no lock of the user's; otherwise refreshes (when
    // switched on) and starts the launcher. True when the launcher was started.
    bool Form_Load(const LauncherSettings &settings);

    QProgressBar *ProgBar() const { return m_progress; }

private:
    QProgressBar *m_progress;
};

} // namespace launcher
