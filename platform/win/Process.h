#pragma once
// Starting another program: detached, with an argument list, never through a
// shell, so no text that reaches an argument can change what is run.
#include <QString>
#include <QStringList>
#include <vector>

namespace win {

// How the child's first window should appear; passed to it in the environment
// variable QM_WINDOW_STYLE ("normal", "minimized", "hidden").
enum class WindowStyle { Normal, Minimized, Hidden };

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual bool start(const QString &program, const QStringList &arguments, WindowStyle style) = 0;
};

// The starter in use: the real one unless a test installed another.
ProcessStarter &processStarter();

// Starts through processStarter(); false when the program could not be started.
bool startProcess(const QString &program, const QStringList &arguments = {},
                  WindowStyle style = WindowStyle::Normal);

QString windowStyleName(WindowStyle style);
// The style this process was started with (QM_WINDOW_STYLE), Normal by default.
WindowStyle requestedWindowStyle();

// Records what would be started instead of starting it.
class RecordingProcessStarter : public ProcessStarter {
public:
    struct Call {
        QString program;
        QStringList arguments;
        WindowStyle style;
    };
    bool start(const QString &program, const QStringList &arguments, WindowStyle style) override;

    std::vector<Call> calls;
    bool result = true; // what start() answers
};

// Installs a starter for its lifetime and puts the previous one back.
class ScopedProcessStarter {
public:
    explicit ScopedProcessStarter(ProcessStarter &starter);
    ~ScopedProcessStarter();
    ScopedProcessStarter(const ScopedProcessStarter &) = delete;
    ScopedProcessStarter &operator=(const ScopedProcessStarter &) = delete;

private:
    ProcessStarter *m_previous;
};

} // namespace win
