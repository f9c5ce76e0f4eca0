// The registration helper a download starts: the system folder's, under the
// file rule, and never one found elsewhere. The launcher's update runs from
// the program folder, where a folder once open to others can still hold a
// program of that name that another user left.
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/tests/HostileFiles.h"
#include "testing/support/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// None places no helper at all; Own gives mode 0700, so only the owner can touch it;
// OthersCanWrite gives 0770, so the group may also write; AnotherUsers gives 0755 and then hands
// the file to a different owner with wintest::giveAway.
enum class Helper { None, Own, OthersCanWrite, AnotherUsers };

// A stand-in regsvr32 that notes its mark in the log when it runs.
bool placeHelper(const QString &path, Helper helper, const QByteArray &mark)
{
    // A case without a helper counts as placed, so the caller's ASSERT_TRUE passes and the path
    // simply stays absent.
    if (helper == Helper::None)
        return true;
    // The script appends its mark to the file named by QM_TEST_HELPER_LOG, so the log holds one
    // line per helper that ran, in the order they ran. The file is written owner-only first, and
    // the switch below then sets the mode the case asks for.
    if (!win::writeOwnerOnlyFile(path, "#!/bin/sh\necho " + mark + " >> \"$QM_TEST_HELPER_LOG\"\n"))
        return false;
    switch (helper) {
    // None has already returned above; this label only keeps the switch covering every enumerator.
    case Helper::None:
        break;
    case Helper::Own:
        return wintest::setMode(path, 0700);
    case Helper::OthersCanWrite:
        return wintest::setMode(path, 0770);
    case Helper::AnotherUsers:
        // Both steps must succeed. The && skips giveAway when setting the mode fails, and the
        // caller's ASSERT then stops the case.
        return wintest::setMode(path, 0755) && wintest::giveAway(path);
    }
    return true;
}

// A log that was never written reads as empty, which is exactly what a case expecting no helper to
// run compares against.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ComponentRegistration, OnlyTheSystemFoldersHelperTheRuleAllowsIsStarted)
{
    struct Case {
        const char *name;
        Helper system; // the system folder's regsvr32
        Helper beside; // a regsvr32 in the program folder, beside the running program
        // ran is the exact log the case expects, and refusalTold says whether the probe must print
        // the refusal message for the system folder's helper.
        const char *ran;
        bool refusalTold;
    } const cases[] = {
        {"the system folder's own helper, another user's beside", Helper::Own, Helper::AnotherUsers, "system\n", false},
        {"no helper in the system folder, another user's beside", Helper::None, Helper::AnotherUsers, "", false},
        {"the system folder's helper others can write, another user's beside", Helper::OthersCanWrite,
         Helper::AnotherUsers, "", true},
        {"no helper in the system folder, the user's own beside", Helper::None, Helper::Own, "", false},
    };
    // Asked once for the whole test. Cases that need another user's file are skipped when this is
    // false, and the test then ends in GTEST_SKIP, so a partial run is reported as skipped rather
    // than passed.
    const bool canActAsOther = wintest::canGiveAway();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if ((c.system == Helper::AnotherUsers || c.beside == Helper::AnotherUsers) && !canActAsOther)
            continue;
        // Each case gets its own TemporaryHome, made before systemDirectory and programDirectory
        // are read, so no helper or log carries over from an earlier case.
        qmtest::TemporaryHome home;
        const QString system = win::systemDirectory();
        const QString program = win::programDirectory();
        const QString helper = system + "/regsvr32";
        ASSERT_TRUE(placeHelper(helper, c.system, "system"));
        ASSERT_TRUE(placeHelper(program + "/regsvr32", c.beside, "beside"));
        const QString probe = program + "/register_probe";
        // The probe is copied into the program folder so the registration starts from the same
        // folder as the beside helper.
        ASSERT_TRUE(QFile::copy(QStringLiteral(QM_REGISTER_PROBE), probe));
        ASSERT_TRUE(wintest::setMode(probe, 0700));
        const QString log = home.filePath("helpers.log");
        // Set in this process's environment before start, so the probe, and through it the helper,
        // inherit it. It is removed once the probe ends so it cannot reach the next case.
        qputenv("QM_TEST_HELPER_LOG", QFile::encodeName(log));

        QProcess run;
        run.start(probe, {system + "/QMOCX.OCX"});
        // -1 waits with no time limit.
        ASSERT_TRUE(run.waitForFinished(-1));
        qunsetenv("QM_TEST_HELPER_LOG");
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        // The beside helper's mark never appears in any case; only the system folder's owner-only
        // helper may write "system".
        EXPECT_EQ(readAll(log), QByteArray(c.ran));
        const QString told = QString::fromUtf8(run.readAllStandardOutput());
        if (c.refusalTold) {
            // The expected text is built from the same reason ownFileRefusal gives for the 0770
            // helper. An empty reason would mean the rule found nothing wrong with it.
            const QString why = win::ownFileRefusal(helper);
            ASSERT_FALSE(why.isEmpty());
            EXPECT_EQ(told, QStringLiteral("프로그램을 실행할 수 없습니다.\n%1\n%2\n"
                                           "프로그램 파일은 본인 소유여야 하고 다른 사용자가 쓸 수 없어야 "
                                           "합니다. 본인 계정으로 다시 설치하거나 다른 사용자의 쓰기 권한을 "
                                           "없앤 뒤 다시 실행해 주십시오.\n-- told\n")
                                .arg(helper, why));
        } else {
            // With nothing refused, including when no helper exists at all, the probe prints
            // nothing.
            EXPECT_EQ(told, QString());
        }
    }
    if (!canActAsOther)
        GTEST_SKIP() << "another user's helper needs the rights to give a file away";
}
