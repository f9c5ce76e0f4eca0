#pragma once
// Starting a program that lies in one of the home's folders: the system
// folder's registration helper, the programs of the program folder. It is
// looked for there alone and started only when the file rule of Paths.h lets
// it be, so that nothing another user put in place or could have changed
// runs as the customer, and no other place stands in for a refused one.
#include "platform/win/Process.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace win {

enum class OwnFolder { System, Program };

// A run that is waited for: up to limitMs, with meanwhile called between short
// waits (to keep the caller's windows alive); one that runs longer is ended.
struct AwaitedRun {
    int limitMs = 0;
    std::function<void()> meanwhile;
};

struct OwnProgramStart {
    bool started = false;
    // Why the file rule refused the program, with its path, in the words the
    // customer is told; empty when it was started, missing or would not start.
    QString refusal;
};

// Starts the program `name` of the folder with the arguments, its first window
// in the given style: detached (through the starter a ScopedProcessStarter
// installed, if any), or, given awaited, waited for. The one way the programs
// start another.
OwnProgramStart startOwnProgram(OwnFolder folder, const QString &name, const QStringList &arguments, WindowStyle style,
                                const std::optional<AwaitedRun> &awaited = std::nullopt);

} // namespace win
