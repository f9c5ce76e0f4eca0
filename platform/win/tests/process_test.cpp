#include "testing/support/TemporaryHome.h"

#include "platform/win/Files.h"
#include "platform/win/OwnProgram.h"
#include "platform/win/Paths.h"
#include "platform/win/Process.h"
#include "platform/win/SingleInstance.h"
#include "platform/win/tests/HeldLock.h"
#include "platform/win/tests/HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace win;

namespace {

// Detached children finish on their own time; wait for what they leave behind.
bool waitForFile(const QString &path)
{
    for (int i = 0; i < 500 && !QFileInfo(path).size(); ++i)
        QThread::msleep(10);
    return QFileInfo(path).size() > 0;
}

// A copy of a system program in the home's program folder, as the programs
// are started from there alone.
QString ownCopy(const QString &system, const QString &name)
{
    const QString path = QDir(programDirectory()).filePath(name);
    return QFile::copy(system, path) &&
                   QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
               ? path
               : QString();
}

} // namespace

TEST(WinProcess, RecordingStarterStandsInAndRestores)
{
    qmtest::TemporaryHome home;
    const QString helper = QDir(systemDirectory()).filePath(QStringLiteral("regsvr32"));
    ASSERT_TRUE(writeOwnerOnlyFile(helper, "#!/bin/sh\n"));
    const QString program = ownCopy(QStringLiteral("/bin/true"), QStringLiteral("QmMain_CUST.EXE"));
    ASSERT_FALSE(program.isEmpty());
    RecordingProcessStarter recorder;
    {
        ScopedProcessStarter scope(recorder);
        EXPECT_TRUE(startOwnProgram(OwnFolder::System, QStringLiteral("regsvr32"),
                                    {QStringLiteral("/s"), QStringLiteral("/opt/qm/QMOCX.OCX")}, WindowStyle::Minimized)
                        .started);
        recorder.result = false;
        EXPECT_FALSE(
            startOwnProgram(OwnFolder::Program, QStringLiteral("QmMain_CUST.EXE"), {}, WindowStyle::Normal).started);
    }
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[0].program, helper);
    EXPECT_EQ(recorder.calls[0].arguments, (QStringList{QStringLiteral("/s"), QStringLiteral("/opt/qm/QMOCX.OCX")}));
    EXPECT_EQ(recorder.calls[0].style, WindowStyle::Minimized);
    EXPECT_EQ(recorder.calls[1].program, program);
    EXPECT_EQ(recorder.calls[1].style, WindowStyle::Normal);
    // Put back: the program starts for real, unrecorded.
    EXPECT_TRUE(
        startOwnProgram(OwnFolder::Program, QStringLiteral("QmMain_CUST.EXE"), {}, WindowStyle::Normal).started);
    EXPECT_EQ(recorder.calls.size(), 2u);
}

// Arguments reach the program as they are: no shell sees them.
TEST(WinProcess, ArgumentsAreNeverInterpretedByAShell)
{
    qmtest::TemporaryHome home;
    const QString source = home.filePath(QStringLiteral("source"));
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    ASSERT_FALSE(ownCopy(QStringLiteral("/bin/cp"), QStringLiteral("cp")).isEmpty());
    const QString target = home.filePath(QStringLiteral("copy; touch pwned $(id)"));
    ASSERT_TRUE(
        startOwnProgram(OwnFolder::Program, QStringLiteral("cp"), {source, target}, WindowStyle::Normal).started);
    EXPECT_TRUE(waitForFile(target));
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));

    EXPECT_FALSE(
        startOwnProgram(OwnFolder::Program, QStringLiteral("no-such-program"), {}, WindowStyle::Normal).started);
}

TEST(WinProcess, WindowStyleReachesTheChild)
{
    qmtest::TemporaryHome home;
    ASSERT_FALSE(ownCopy(QStringLiteral("/bin/sh"), QStringLiteral("sh")).isEmpty());
    const struct { WindowStyle style; const char *name; } cases[] = {
        {WindowStyle::Normal, "normal"}, {WindowStyle::Minimized, "minimized"}, {WindowStyle::Hidden, "hidden"},
    };
    for (const auto &c : cases) {
        const QString out = home.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(startOwnProgram(
                        OwnFolder::Program, QStringLiteral("sh"),
                        {QStringLiteral("-c"), QStringLiteral("printf %s \"$QM_WINDOW_STYLE\" > \"$0\""), out}, c.style)
                        .started);
        ASSERT_TRUE(waitForFile(out)) << c.name;
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(c.name));
        qputenv("QM_WINDOW_STYLE", c.name);
        EXPECT_EQ(requestedWindowStyle(), c.style);
    }
    qunsetenv("QM_WINDOW_STYLE");
    EXPECT_EQ(requestedWindowStyle(), WindowStyle::Normal);
}

TEST(WinSingleInstance, SecondCopySeesTheFirstUntilItEnds)
{
    qmtest::TemporaryHome home;
    auto first = std::make_unique<SingleInstance>(QStringLiteral("큐엠현황(거래처)"));
    EXPECT_FALSE(first->anotherIsRunning());
    EXPECT_TRUE(first->lockPath().startsWith(home.runtimePath()));
    {
        SingleInstance second(QStringLiteral("큐엠현황(거래처)"));
        EXPECT_TRUE(second.anotherIsRunning());
        SingleInstance other(QStringLiteral("QmMain_CUST"));
        EXPECT_FALSE(other.anotherIsRunning());
    }
    first.reset();
    SingleInstance third(QStringLiteral("큐엠현황(거래처)"));
    EXPECT_FALSE(third.anotherIsRunning());

    // A name cannot lead the lock out of the runtime folder.
    SingleInstance odd(QStringLiteral("../../etc/x"));
    EXPECT_EQ(QFileInfo(odd.lockPath()).absolutePath(), QFileInfo(home.runtimePath()).absoluteFilePath());
}

// Without a runtime folder of the session the lock goes into a folder of the
// user's own under /tmp, where anyone may make a folder of that name first:
// one left open to others is taken back before a lock is put in it.
TEST(WinSingleInstance, TheFallbackFolderIsTheUsersAlone)
{
    qmtest::TemporaryHome home;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString fallback = QStringLiteral("/tmp/qmsale-%1").arg(::getuid());
    const QByteArray native = QFile::encodeName(fallback);
    ::mkdir(native.constData(), 0700);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        qputenv("XDG_RUNTIME_DIR", runtime);
        GTEST_SKIP() << qPrintable(fallback) << " is not this user's folder";
    }
    ::chmod(native.constData(), 0777);
    {
        SingleInstance first(QStringLiteral("QmMain_CUST-fallback-test"));
        EXPECT_EQ(QFileInfo(first.lockPath()).absolutePath(), fallback);
        ::lstat(native.constData(), &st);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_TRUE(SingleInstance(QStringLiteral("QmMain_CUST-fallback-test")).anotherIsRunning());
    }
    QFile::remove(fallback + QStringLiteral("/qmsale-QmMain_CUST-fallback-test.lock"));
    qputenv("XDG_RUNTIME_DIR", runtime);
}

// A lock file another user left while the folder was open to others is no
// lock of this user's: held by that user, it is not taken for another copy
// running, which would keep the program from running for good without a
// word (the program tells the customer about the file instead).
TEST(WinSingleInstance, ALockFileOfAnotherUserIsNoLock)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs the rights to";
    qmtest::TemporaryHome home;
    const QString name = QStringLiteral("QmMain_CUST");
    const QString planted =
        QDir(SingleInstance::runtimeDirectory()).filePath(QStringLiteral("qmsale-QmMain_CUST.lock"));
    const QByteArray native = QFile::encodeName(planted);
    const int held = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::fchown(held, 65534, 65534), 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    EXPECT_FALSE(SingleInstance(name).anotherIsRunning());
    ::close(held);
}

// A lock file the program cannot count on to keep a second copy out is told
// by name, with what to do, so that the program can say so and end; one of
// the user's own that another copy holds is the other copy running.
TEST(WinSingleInstance, ALockFileNotTheUsersAloneIsToldByName)
{
    struct Case {
        const char *name;
        mode_t mode;
        bool asOther;
        const char *refusal; // empty: the lock is the user's
        bool anotherRuns;
    } const cases[] = {
        {"another user's, held by that user", 0644, true, "다른 사용자의 파일입니다.", false},
        {"others can write it, held by another process", 0666, false, "다른 사용자도 쓸 수 있습니다.", false},
        {"the user's own, held by another copy", 0600, false, "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asOther && !wintest::canGiveAway())
            continue;
        qmtest::TemporaryHome home;
        const QString lock =
            QDir(SingleInstance::runtimeDirectory()).filePath(QStringLiteral("qmsale-QMsale_cust.lock"));
        wintest::HeldLock held(lock, c.mode, c.asOther);
        ASSERT_TRUE(held.holding());

        const SingleInstance instance(QStringLiteral("QMsale_cust"));
        EXPECT_EQ(instance.anotherIsRunning(), c.anotherRuns);
        const QString said = *c.refusal == '\0' ? QString()
                                                : QStringLiteral("잠금 파일을 사용할 수 없습니다.\n") + lock + u'\n' +
                                                      QString::fromUtf8(c.refusal) +
                                                      QStringLiteral("\n이 파일을 지운 뒤 다시 실행해 주십시오.");
        EXPECT_EQ(instance.refusal(), said);
    }
    if (!wintest::canGiveAway())
        GTEST_SKIP() << "another user's lock needs the rights to give a file away";
}
