// The test programs' QM_HOME: a test's own folder is in force while it lives,
// and what was in force before, the program's folder included, comes back.
#include "testing/support/TemporaryHome.h"

#include <QDir>
#include <gtest/gtest.h>

using qmtest::TemporaryHome;

namespace {

QString home()
{
    return qEnvironmentVariable("QM_HOME");
}

} // namespace

TEST(TemporaryHome, GivesBackWhatWasInForce)
{
    qunsetenv("QM_HOME");
    {
        const TemporaryHome own;
        ASSERT_TRUE(own.isValid());
        EXPECT_EQ(home(), own.path());
        EXPECT_TRUE(QDir(home()).exists());
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("QM_HOME"));

    qputenv("QM_HOME", "/before");
    {
        const TemporaryHome outer;
        {
            const TemporaryHome inner;
            EXPECT_EQ(home(), inner.path());
        }
        EXPECT_EQ(home(), outer.path());
    }
    EXPECT_EQ(home(), QStringLiteral("/before"));
    qunsetenv("QM_HOME");
}

TEST(TemporaryHome, ProgramHomeMadeDuringATestComesAfterIt)
{
    qunsetenv("QM_HOME");
    qmtest::setProgramHome(QStringLiteral("/program"));
    EXPECT_EQ(home(), QStringLiteral("/program"));
    {
        const TemporaryHome outer;
        {
            const TemporaryHome inner;
            qmtest::setProgramHome(QStringLiteral("/program2"));
            EXPECT_EQ(home(), inner.path()) << "the test's own folder stays in force";
        }
        EXPECT_EQ(home(), outer.path());
    }
    EXPECT_EQ(home(), QStringLiteral("/program2"));
    qunsetenv("QM_HOME");
}
