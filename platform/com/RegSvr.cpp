/*
 * Turns a regsvr32-style argument list into a RegSvrCommand and then runs it: each named library
 * is loaded, its register or unregister entry point is looked up by name and called.
 * parseRegSvrArguments does not fail; it records the first problem in command.error, and runRegSvr
 * checks that field before it touches any library. The two are therefore called in that order.
 * Each library's outcome goes to the caller's report callback exactly once, with the failed flag
 * set on every error path.
 */
#include "platform/com/RegSvr.h"

#include "platform/com/Library.h"

namespace com {

namespace {

// A switch is exactly two characters, a slash or dash and then a letter, so "/su" or "/1" count as
// library names.
bool isSwitch(const QString &arg)
{
    return arg.size() == 2 && (arg[0] == u'/' || arg[0] == u'-') && arg[1].isLetter();
}

QString usage()
{
    return QStringLiteral("Usage: regsvr32 [/u] [/s] library...\n"
                          "/u - unregister the library\n"
                          "/s - silent; show no message boxes");
}

// Returns one RegSvrExit code for one library and reports once on whichever path it ends: load
// failure, missing entry point, a result other than S_OK, or success.
int runOne(const QString &path, bool unregister, const std::function<void(const QString &, bool)> &report)
{
    const char *name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    QString error;
    void *library = loadLibrary(path, &error);
    if (!library) {
        report(QStringLiteral("The module \"%1\" failed to load.\n\n%2").arg(path, error), true);
        return RegSvrLoadFailed;
    }
    // Both entry points share the RegisterEntry signature, so the same cast serves registering and
    // unregistering.
    auto entry = reinterpret_cast<RegisterEntry>(entryPoint(library, name));
    if (!entry) {
        report(QStringLiteral("The module \"%1\" was loaded but the entry point %2 was not found.")
                   .arg(path, QLatin1String(name)),
               true);
        return RegSvrEntryPointMissing;
    }
    const HRESULT hr = entry();
    if (hr != S_OK) {
        report(QStringLiteral("The module \"%1\" was loaded but the call to %2 failed with error code 0x%3.")
                   .arg(path, QLatin1String(name))
                   .arg(quint32(hr), 8, 16, QLatin1Char('0')),
               true);
        return RegSvrCallFailed;
    }
    report(QStringLiteral("%1 in %2 succeeded.").arg(QLatin1String(name), path), false);
    return RegSvrSucceeded;
}

} // namespace

RegSvrCommand parseRegSvrArguments(const QStringList &arguments)
{
    RegSvrCommand command;
    for (const QString &arg : arguments) {
        if (isSwitch(arg)) {
            // Flags match in any case, so "/S" and "-s" both set silent.
            const QChar flag = arg[1].toLower();
            if (flag == u's')
                command.silent = true;
            else if (flag == u'u')
                command.unregister = true;
            else if (command.error.isEmpty())
                command.error = QStringLiteral("Unrecognized flag: %1\n\n%2").arg(arg, usage());
            continue;
        }
        QString path = arg;
        // Quotes are stripped only when they stand at both ends; a lone '"' fails the size test
        // and stays a path, while '""' becomes empty and is dropped below.
        if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
            path = path.mid(1, path.size() - 2);
        if (!path.isEmpty())
            command.libraries << path;
    }
    // A flag error takes precedence over the no-library message, because this one is set only when
    // no error came first.
    if (command.error.isEmpty() && command.libraries.isEmpty())
        command.error = QStringLiteral("No library was named.\n\n%1").arg(usage());
    return command;
}

int runRegSvr(const RegSvrCommand &command, const std::function<void(const QString &, bool)> &report)
{
    if (!command.error.isEmpty()) {
        report(command.error, true);
        return RegSvrBadArguments;
    }
    int exitCode = RegSvrSucceeded;
    for (const QString &path : command.libraries) {
        const int rc = runOne(path, command.unregister, report);
        // exitCode is replaced only while it still equals RegSvrSucceeded, so the first failure
        // sticks but later libraries still run; codes 4 then 0 give 4.
        if (exitCode == RegSvrSucceeded)
            exitCode = rc;
    }
    return exitCode;
}

} // namespace com
