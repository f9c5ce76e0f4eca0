// The launcher's settings file: what it holds, how it is read, who may read it.
#include "demo/DemoAlias.h"
#include "launcher/LauncherSettings.h"
#include "launcher/tests/LauncherFixture.h"
#include "platform/win/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace launcher {
namespace {

using testing::fileMode;

// Each test gets its own temporary directory, so a settings file written by one test never reaches
// another, and the directory goes away with the fixture.
class SettingsTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("launcher.ini"); }
    // Writes raw text, as a person editing by hand would, instead of going through save. A failed
    // ASSERT_TRUE inside this void helper ends only the helper, not the calling test.
    void write(const QByteArray &text)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir m_dir;
};

// Round trip through save and load for every text field. It also checks that save leaves the file
// readable and writable by its owner alone.
TEST_F(SettingsTest, SavedSettingsReadBackOwnerOnly)
{
    LauncherSettings s;
    s.internalServer = "10.0.0.5";
    s.externalServer = "db.example.com";
    s.passwordChangeInternalServer = "10.0.0.6";
    s.internalWeb = "http://10.0.0.5";
    s.externalWeb = "http://db.example.com:8080";
    s.dbPassword = "p;w=d,\"x\" #1"; // characters an ini reader likes to eat
    s.verifyKey = "q83vEjRWeJq83vEjRWeJq83vEjRWeJq83vEjRWeJq8A=";
    ASSERT_TRUE(s.save(path()));

    const LauncherSettings back = LauncherSettings::load(path());
    EXPECT_EQ(back.internalServer, s.internalServer);
    EXPECT_EQ(back.externalServer, s.externalServer);
    EXPECT_EQ(back.passwordChangeInternalServer, s.passwordChangeInternalServer);
    EXPECT_EQ(back.internalWeb, s.internalWeb);
    EXPECT_EQ(back.externalWeb, s.externalWeb);
    EXPECT_EQ(back.dbPassword, s.dbPassword);
    EXPECT_EQ(back.verifyKey, s.verifyKey);
    // Octal 0600 means read and write for the owner, and nothing for group or others.
    EXPECT_EQ(fileMode(path()), 0600);
}

// Section and key names match without regard to case and surrounding spaces are trimmed. Lines
// starting with # or ; are skipped, and a key absent from the file reads as an empty string.
TEST_F(SettingsTest, HandWrittenFileWithCommentsAndAnyCaseKeys)
{
    write("# written by hand\n"
          "[Server]\n"
          "  External = db.example.com  \n"
          "; internal left out\n"
          "[database]\n"
          "PASSWORD=abcde\n"
          "[web]\n"
          "external=http://db.example.com\n"
          "password=not the database's\n");
    const LauncherSettings s = LauncherSettings::load(path());
    EXPECT_EQ(s.externalServer, "db.example.com");
    EXPECT_EQ(s.internalServer, "");
    EXPECT_EQ(s.dbPassword, "abcde") << "a key counts only in its own section";
    EXPECT_EQ(s.externalWeb, "http://db.example.com");
}

// A missing file is not an error: load still returns settings, and the fields checked here come
// back empty.
TEST_F(SettingsTest, MissingFileReadsEmpty)
{
    const LauncherSettings s = LauncherSettings::load(path());
    EXPECT_TRUE(s.externalServer.isEmpty());
    EXPECT_TRUE(s.dbPassword.isEmpty());
    EXPECT_TRUE(s.verifyKey.isEmpty());
}

class ConfigFolderTest : public testing::LauncherHome {};

// Saving the settings and recording a demo alias must leave exactly launcher.ini and
// datasources.ini in the folder. QDir::Hidden lists hidden files too, so any extra hidden file
// fails the match. The folder must be 0700 and each file 0600.
TEST_F(ConfigFolderTest, FolderAndEveryFileTheSystemWritesThereAreOwnerOnly)
{
    ASSERT_TRUE(settings().save());
    demo::recordSqliteAlias(QStringLiteral("demo"), home() + QStringLiteral("/db"));
    EXPECT_EQ(fileMode(win::configDirectory()), 0700);
    const QDir config(win::configDirectory());
    const QStringList files = config.entryList(QDir::Files | QDir::Hidden);
    EXPECT_THAT(files, ::testing::UnorderedElementsAre("launcher.ini", "datasources.ini"));
    for (const QString &name : files)
        EXPECT_EQ(fileMode(config.filePath(name)), 0600) << name.toStdString();
}

// The settings hold the key updates are checked with: a file others can write
// could hand the launcher a key of their own, so nothing is read from it, and
// it is not written over either.
TEST_F(ConfigFolderTest, SettingsOthersCanWriteAreNeitherReadNorWrittenOver)
{
    ASSERT_TRUE(settings().save());
    const QString path = LauncherSettings::defaultPath();
    const QByteArray planted = "[download]\nverify_key=planted\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(planted);
    file.close();
    // Write access for others is the only change made, and it is what marks the file as untrusted.
    // Its contents stay exactly as planted.
    ASSERT_TRUE(file.setPermissions(file.permissions() | QFile::WriteOther));

    // The planted key must not come through; the key reads back empty.
    EXPECT_EQ(LauncherSettings::load().verifyKey, QString());
    // save refuses and returns false. The read-back below proves it wrote nothing, because the
    // planted bytes are still intact.
    EXPECT_FALSE(settings().save());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), planted);
}

// max_bytes and stall_bytes_per_second are taken as written. A negative number (-3) and a
// non-number ("soon") each leave the default in place. The last two checks set floors on the
// defaults: at least 512 MiB (512 << 20 bytes) per file and a deadline of at least 600 seconds.
TEST_F(SettingsTest, TransferLimitsAreGenerousUnlessSet)
{
    write("[download]\nmax_bytes=5000\nstall_bytes_per_second=10\nstall_seconds=-3\ndeadline_seconds=soon\n");
    const download::DownloadLimits set = LauncherSettings::load(path()).downloadLimits();
    const download::DownloadLimits defaults;
    EXPECT_EQ(set.maxFileBytes, 5000);
    EXPECT_EQ(set.transfer.stallBytesPerSecond, 10);
    EXPECT_EQ(set.transfer.stallSeconds, defaults.transfer.stallSeconds) << "unusable values keep the default";
    EXPECT_EQ(set.transfer.deadlineSeconds, defaults.transfer.deadlineSeconds);
    EXPECT_GE(defaults.maxFileBytes, qint64(512) << 20);
    EXPECT_GE(defaults.transfer.deadlineSeconds, 600);
}

} // namespace
} // namespace launcher
