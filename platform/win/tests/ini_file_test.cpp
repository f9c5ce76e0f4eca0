/*
 * Tests IniFile, which turns INI text into lookups by section and key. parse works on a string and
 * read on a path; both give an IniFile that is queried through value and hasSection. Lookups
 * ignore case and give an empty string for anything absent. The file tests work in a QTemporaryDir
 * and expect read to give an empty result for a missing file and for each hostile kind from the
 * test support.
 */
#include "platform/win/IniFile.h"
#include "platform/win/tests/HostileFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


using win::IniFile;

TEST(IniFile, SectionsKeysAndValues)
{
    // Names and values are trimmed of spaces and of the CR of a CRLF ending, so "[ Server ]"
    // answers to "server". Lines starting with # or ;, even after spaces, are comments. A line
    // with no '=' or with an empty name is dropped.
    const IniFile ini = IniFile::parse(QStringLiteral("top=above any section\n"
                                                      "# comment=no\n"
                                                      "  ; comment=no\n"
                                                      "[ Server ]\r\n"
                                                      "  Internal =  10.0.0.5  \r\n"
                                                      "password=a=b;c#d\n"
                                                      "no equals sign\n"
                                                      "=nameless\n"
                                                      "internal=later wins\n"
                                                      "[empty]\n"
                                                      "[web]\n"
                                                      "external=\n"));
    const struct {
        const char *section, *key, *expected;
    } cases[] = {
        {"server", "internal", "later wins"},
        {"SERVER", "INTERNAL", "later wins"},
        {"server", "password", "a=b;c#d"},
        {"", "top", "above any section"},
        {"", "# comment", ""},
        {"", "; comment", ""},
        {"server", "no equals sign", ""},
        {"server", "", ""},
        {"web", "external", ""},
        {"missing", "internal", ""},
    };
    // Only the first '=' splits a line, so "a=b;c#d" is kept whole. A repeated key takes the later
    // value. A key set to nothing and a missing section both read as empty.
    for (const auto &c : cases)
        EXPECT_EQ(ini.value(QString::fromLatin1(c.section), QString::fromLatin1(c.key)), QString::fromLatin1(c.expected))
            << c.section << "/" << c.key;
    EXPECT_TRUE(ini.hasSection(QStringLiteral("Server")));
    EXPECT_TRUE(ini.hasSection(QStringLiteral("web")));
    EXPECT_FALSE(ini.hasSection(QStringLiteral("empty"))) << "a section counts once it holds a key";
}

TEST(IniFile, FileIsReadAsUtf8AndAMissingOneIsEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    // Before the file exists, read gives an empty IniFile rather than an error.
    EXPECT_FALSE(IniFile::read(path).hasSection(QStringLiteral("database")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[database]\npassword=비밀 번호\n").toUtf8());
    file.close();
    EXPECT_EQ(IniFile::read(path).value(QStringLiteral("database"), QStringLiteral("password")), QStringLiteral("비밀 번호"));
}

TEST(IniFile, PipesDevicesAndHugeFilesReadAsEmptyWithoutWaiting)
{
    // What the launcher settings and the data-source aliases meet in place of their file.
    QTemporaryDir dir;
    // Each hostile kind gets its own file name. read must give back no sections and must not block
    // on the file.
    for (const wintest::Hostile kind : wintest::kHostileFiles) {
        const QString path = dir.filePath(QStringLiteral("settings%1.ini").arg(int(kind)));
        ASSERT_TRUE(wintest::makeHostile(kind, path));
        EXPECT_FALSE(IniFile::read(path).hasSection(QStringLiteral("database"))) << wintest::hostileName(kind);
    }
}
