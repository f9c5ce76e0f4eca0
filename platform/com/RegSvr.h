#pragma once
// The work of the regsvr32 program, apart from its window so that it can be
// tested: load each library named, call its (un)registration entry point and
// say how it went.
#include <QString>
#include <QStringList>
#include <functional>

namespace com {

// Exit codes, one per kind of failure.
enum RegSvrExit : int {
    RegSvrSucceeded = 0,
    RegSvrBadArguments = 1,
    RegSvrLoadFailed = 3,
    RegSvrEntryPointMissing = 4,
    RegSvrCallFailed = 5,
};

struct RegSvrCommand {
    bool silent = false;     // /s: no message boxes
    bool unregister = false; // /u
    QStringList libraries;
    QString error;           // set when the arguments make no command
};

// Switches are "/s", "/u" (or with "-"), in any case and any place; every
// other argument names a library. A name wrapped in double quotes loses them,
// as a Windows command line would.
RegSvrCommand parseRegSvrArguments(const QStringList &arguments);

// Runs the command over every library named, telling `report` each outcome
// (its text, and whether it failed). The exit code is that of the first
// failure, or RegSvrSucceeded.
int runRegSvr(const RegSvrCommand &command, const std::function<void(const QString &text, bool failed)> &report);

} // namespace com
