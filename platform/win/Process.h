#pragma once
// How another program is started: detached, with an argument list, never
// through a shell, so no text that reaches an argument can change what is run.
// A program is started only through startOwnProgram (OwnProgram.h), which
// holds it to the file rule first; what is here lets a test stand in for the
// start.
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

// Installs a starter for startOwnProgram's detached starts for its lifetime
// and puts the previous one back.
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
