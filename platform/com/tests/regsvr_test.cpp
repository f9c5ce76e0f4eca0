/*
 * Tests regsvr32 both as its own process and through runRegSvr inside the test. runProgram starts
 * the built program with QM_HOME set to the test's temporary home, so the program and registered()
 * use the same home. It also captures stderr, where silent runs print their failures. The cases of
 * one test run in order and share that home, so each expected registration state follows from the
 * cases before it.
 */
#include "platform/com/RegSvr.h"
#include "testing/support/TemporaryHome.h"
#include "platform/win/Registry.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace com;

namespace {

class RegSvrTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_home.isValid()); }

    // Runs the real program with the test's home.
    int runProgram(const QStringList &arguments)
    {
        QProcess process;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("QM_HOME", m_home.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QM_REGSVR32), arguments);
        // A crash or failed wait gives -1, which is no RegSvrExit code, so the case fails.
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        m_stderr = QString::fromLocal8Bit(process.readAllStandardError());
        return process.exitCode();
    }

    bool registered() const
    {
        return win::regReadString(win::HKEY_CLASSES_ROOT, "QmTest.Greeter\\CLSID", {}).has_value();
    }

    qmtest::TemporaryHome m_home;
    QString m_stderr;
};

} // namespace

TEST_F(RegSvrTest, ProgramExitCodesTellEachKindOfFailure)
{
    // For example, "missing file" still expects true from the quoted-path case before it. The last
    // case unregisters the component after the plain library fails, yet exits with 4.
    const struct { const char *what; QStringList arguments; int exitCode; bool registeredAfter; } cases[] = {
        {"register", {"/s", QM_TEST_COMPONENT}, RegSvrSucceeded, true},
        {"unregister, switches in any case", {"/U", "-S", QM_TEST_COMPONENT}, RegSvrSucceeded, false},
        {"quoted path", {"/s", "\"" QM_TEST_COMPONENT "\""}, RegSvrSucceeded, true},
        {"missing file", {"/s", m_home.filePath("gone.so")}, RegSvrLoadFailed, true},
        {"no entry point", {"/s", "/u", QM_TEST_PLAIN}, RegSvrEntryPointMissing, true},
        {"unknown switch", {"/s", "/x", QM_TEST_COMPONENT}, RegSvrBadArguments, true},
        {"no library", {"/s"}, RegSvrBadArguments, true},
        {"first failure wins, the rest still run", {"/s", "/u", QM_TEST_PLAIN, QM_TEST_COMPONENT},
         RegSvrEntryPointMissing, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(runProgram(c.arguments), c.exitCode) << c.what;
        EXPECT_EQ(registered(), c.registeredAfter) << c.what;
    }
}

TEST_F(RegSvrTest, RegistrationThatCannotBeWrittenFails)
{
    // A file where the registry folder should be: nothing can be stored.
    QFile blocker(m_home.filePath("registry"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // With a file named registry in the home, the keys cannot be stored, so DllRegisterServer
    // fails, and the program exits with RegSvrCallFailed and prints the code in hex.
    EXPECT_EQ(runProgram({"/s", QM_TEST_COMPONENT}), RegSvrCallFailed);
    EXPECT_TRUE(m_stderr.contains("0x80040201")) << m_stderr.toStdString();
}

TEST_F(RegSvrTest, OutcomesAreReportedOncePerLibrary)
{
    std::vector<std::pair<QString, bool>> reports;
    const auto record = [&](const QString &text, bool failed) { reports.emplace_back(text, failed); };
    const QString gone = m_home.filePath("gone.so");
    // Called in this process with a recording callback: the component registers first, then gone
    // fails to load, and the exit code is that first failure, 3.
    EXPECT_EQ(runRegSvr(parseRegSvrArguments({QM_TEST_COMPONENT, gone}), record), RegSvrLoadFailed);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, QStringLiteral("DllRegisterServer in %1 succeeded.").arg(QM_TEST_COMPONENT));
    EXPECT_FALSE(reports[0].second);
    EXPECT_TRUE(reports[1].first.startsWith(QStringLiteral("The module \"%1\" failed to load.").arg(gone)));
    EXPECT_TRUE(reports[1].second);
    // Switches may come in any order before a library and leave no error.
    EXPECT_FALSE(parseRegSvrArguments({"/u", "/s", "a.so"}).error.size());
}
