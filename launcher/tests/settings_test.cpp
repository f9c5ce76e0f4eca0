// The launcher's settings file: what it holds, how it is read, who may read it.
#include "LauncherFixture.h"
#include "launcher/LauncherSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace launcher {
namespace {

using testing::fileMode;

class SettingsTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("launcher.ini"); }
    void write(const QByteArray &text)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir m_dir;
};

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
    EXPECT_EQ(fileMode(path()), 0600);
}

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

TEST_F(SettingsTest, MissingFileReadsEmpty)
{
    const LauncherSettings s = LauncherSettings::load(path());
    EXPECT_TRUE(s.externalServer.isEmpty());
    EXPECT_TRUE(s.dbPassword.isEmpty());
    EXPECT_TRUE(s.verifyKey.isEmpty());
}

} // namespace
} // namespace launcher
