// Every test program runs in a home of its own (cmake/test_env.cpp): what its
// cases write under their home, the folders of a program started without a
// QM_HOME included, reaches a temporary folder, never the user's home.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

TEST(TestHome, IsAFolderOfTheProgramsOwn)
{
    const passwd *user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const QString users = QFile::decodeName(user->pw_dir);
    const QString home = QDir::homePath();
    ASSERT_NE(home, users);
    ASSERT_TRUE(QFileInfo(home).isDir()) << qPrintable(home);
    // A user's home that does not exist has no real path to compare.
    if (QFileInfo::exists(users)) {
        ASSERT_NE(QFileInfo(home).canonicalFilePath(), QFileInfo(users).canonicalFilePath());
    }
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "QM_HOME"}) {
        if (qEnvironmentVariableIsSet(variable)) {
            EXPECT_TRUE(qEnvironmentVariable(variable).startsWith(home + u'/')) << variable;
        }
    }

    // Where a program started without a QM_HOME keeps its folders.
    const QString program =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("qmsale/program");
    EXPECT_TRUE(program.startsWith(home + u'/')) << qPrintable(program);
    EXPECT_TRUE(QDir().mkpath(program));
}
