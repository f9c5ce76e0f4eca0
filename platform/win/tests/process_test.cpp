#include "testing/support/TemporaryHome.h"

#include "platform/win/Process.h"
#include "platform/win/SingleInstance.h"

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

} // namespace

TEST(WinProcess, RecordingStarterStandsInAndRestores)
{
    RecordingProcessStarter recorder;
    {
        ScopedProcessStarter scope(recorder);
        EXPECT_TRUE(startProcess(QStringLiteral("/opt/qm/regsvr32"),
                                 {QStringLiteral("/s"), QStringLiteral("/opt/qm/QMOCX.OCX")}, WindowStyle::Minimized));
        recorder.result = false;
        EXPECT_FALSE(startProcess(QStringLiteral("QmMain_CUST.EXE")));
    }
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[0].program, QStringLiteral("/opt/qm/regsvr32"));
    EXPECT_EQ(recorder.calls[0].arguments, (QStringList{QStringLiteral("/s"), QStringLiteral("/opt/qm/QMOCX.OCX")}));
    EXPECT_EQ(recorder.calls[0].style, WindowStyle::Minimized);
    EXPECT_EQ(recorder.calls[1].style, WindowStyle::Normal);
    EXPECT_NE(&processStarter(), &recorder);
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
    const QString target = home.filePath(QStringLiteral("copy; touch pwned $(id)"));
    ASSERT_TRUE(startProcess(QStringLiteral("/bin/cp"), {source, target}));
    EXPECT_TRUE(waitForFile(target));
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));

    EXPECT_FALSE(startProcess(home.filePath(QStringLiteral("no-such-program"))));
}

TEST(WinProcess, WindowStyleReachesTheChild)
{
    qmtest::TemporaryHome home;
    const struct { WindowStyle style; const char *name; } cases[] = {
        {WindowStyle::Normal, "normal"}, {WindowStyle::Minimized, "minimized"}, {WindowStyle::Hidden, "hidden"},
    };
    for (const auto &c : cases) {
        const QString out = home.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(startProcess(QStringLiteral("/bin/sh"),
                                 {QStringLiteral("-c"), QStringLiteral("printf %s \"$QM_WINDOW_STYLE\" > \"$0\""), out},
                                 c.style));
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
// lock of this user's: held by that user, it must not keep the program from
// running for good.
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
