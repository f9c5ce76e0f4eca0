#include "testing/support/TemporaryHome.h"
#include "platform/win/tests/HostileFiles.h"

#include "platform/win/FileTime.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace win;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the customer is told of a settings file that is not the user's alone.
QString settingsFileRefusal(const QString &path, const char *why)
{
    return QStringLiteral("설정 파일을 사용할 수 없습니다.\n") + path + u'\n' + QString::fromUtf8(why) +
           QStringLiteral("\n설정 파일은 본인 소유여야 하고 다른 사용자가 쓸 수 없어야 합니다. 본인 계정으로 다시 "
                          "저장하거나 다른 사용자의 쓰기 권한을 없앤 뒤 다시 실행해 주십시오.");
}

} // namespace

TEST(WinPaths, FoldersLiveUnderTheHome)
{
    qmtest::TemporaryHome home;
    const QString root = home.path();
    EXPECT_EQ(qmHome(), root);
    const struct { QString (*folder)(); const char *name; } cases[] = {
        {systemDirectory, "system"}, {programDirectory, "program"},
        {configDirectory, "config"}, {registryDirectory, "registry"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.folder(), root + u'/' + QLatin1String(c.name));
        EXPECT_TRUE(QFileInfo(c.folder()).isDir()) << c.name;
    }
    qunsetenv("QM_HOME");
    qputenv("XDG_DATA_HOME", "/somewhere/data");
    EXPECT_EQ(qmHome(), QStringLiteral("/somewhere/data/qmsale"));
    qunsetenv("XDG_DATA_HOME");
}

// The folders the programs read their settings from, and load and start code
// from, with what the customer is told one of them is when it cannot be used.
struct OwnerOnlyFolder {
    QString (*folder)();
    const char *name;
    const char *caption;
};
const OwnerOnlyFolder kOwnerOnlyFolders[] = {
    {configDirectory, "config", "설정 폴더"},
    {registryDirectory, "registry", "설정 폴더"},
    {systemDirectory, "system", "시스템 폴더"},
    {programDirectory, "program", "프로그램 폴더"},
};

// Another user could replace what is in a folder open to them: settings, or a
// library or program the customer's programs load or start.
TEST(WinPaths, FoldersAreOwnerOnlyEvenWhenAnOlderRunLeftThemOpen)
{
    for (const OwnerOnlyFolder &f : kOwnerOnlyFolders) {
        SCOPED_TRACE(f.name);
        qmtest::TemporaryHome home;
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(f.folder()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        ::chmod(QFile::encodeName(f.folder()).constData(), 0777);
        EXPECT_EQ(f.folder(), home.filePath(QLatin1String(f.name)));
        ::stat(QFile::encodeName(home.filePath(QLatin1String(f.name))).constData(), &st);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(settingsRefusal(), QString());
    }
}

// These folders hold passwords, and what says which code the programs run: one
// that is not the user's alone is not used at all, and the customer is told
// which folder and why. A link the user made to a folder of the user's own is
// the user's choice and keeps working.
TEST(WinPaths, FolderThatIsNotTheUsersAloneIsNotUsed)
{
    const bool canActAsOther = wintest::canGiveAway();
    struct Case {
        const char *name;
        bool needsOther;
        std::function<bool(const QString &folder, const QString &elsewhere)> make;
        const char *refusal; // empty: the folder is used
    } cases[] = {
        {"another user's folder", true,
         [&](const QString &folder, const QString &) { return QDir().mkdir(folder) && wintest::giveAway(folder); },
         "다른 사용자의 폴더입니다."},
        {"the user's link to another user's folder", true,
         [&](const QString &folder, const QString &elsewhere) {
             return QDir().mkdir(elsewhere) && wintest::giveAway(elsewhere) && QFile::link(elsewhere, folder);
         },
         "다른 사용자의 폴더입니다."},
        {"another user's link to the user's folder", true,
         [&](const QString &folder, const QString &elsewhere) {
             return QDir().mkdir(elsewhere) && QFile::link(elsewhere, folder) && wintest::giveAway(folder);
         },
         "다른 사용자가 만든 링크입니다."},
        {"a file", false, [](const QString &folder, const QString &) { return writeFileAtomically(folder, "x"); },
         "폴더가 아닙니다."},
        {"a link that leads back to itself", false,
         [](const QString &folder, const QString &) { return QFile::link(folder, folder); },
         "링크가 끝없이 이어집니다."},
        {"the user's link to the user's folder", false,
         [](const QString &folder, const QString &elsewhere) {
             return QDir().mkdir(elsewhere) && ::chmod(QFile::encodeName(elsewhere).constData(), 0755) == 0 &&
                    QFile::link(elsewhere, folder);
         },
         ""},
    };
    for (const OwnerOnlyFolder &f : kOwnerOnlyFolders) {
        const bool isConfig = f.folder == configDirectory;
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(f.name) + ": " + c.name);
            if (c.needsOther && !canActAsOther)
                continue;
            qmtest::TemporaryHome home;
            const QString folder = home.filePath(QLatin1String(f.name));
            const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
            ASSERT_TRUE(c.make(folder, elsewhere));
            if (*c.refusal == '\0') {
                EXPECT_EQ(f.folder(), folder);
                EXPECT_EQ(settingsRefusal(), QString());
                if (isConfig) {
                    EXPECT_EQ(settingsFilePath(SettingsFile::Launcher), folder + QStringLiteral("/launcher.ini"));
                }
                struct stat st {};
                ::stat(QFile::encodeName(elsewhere).constData(), &st);
                EXPECT_EQ(st.st_mode & 0777, 0700u) << "the folder the link leads to holds the same";
                continue;
            }
            EXPECT_EQ(f.folder(), QString());
            const QString said = QString::fromUtf8(f.caption) + QStringLiteral("를 사용할 수 없습니다.\n") + folder +
                                 u'\n' + QString::fromUtf8(c.refusal);
            EXPECT_EQ(settingsRefusal(), said);
            if (isConfig) {
                EXPECT_EQ(settingsFilePath(SettingsFile::Launcher), QString());
            }
        }
    }
    if (!canActAsOther)
        GTEST_SKIP() << "another user's folders need the rights to give a file away";
}

// A settings file names the database the programs connect to, the libraries
// they load and the key updates are checked with: one another user could have
// put there or changed is neither read nor written over, and the customer is
// told which file and why. The user's own files, and the user's own link to
// one, keep working.
TEST(WinPaths, ASettingsFileThatIsNotTheUsersAloneIsNotUsed)
{
    const bool canActAsOther = wintest::canGiveAway();
    struct Case {
        const char *name;
        bool needsOther;
        // Makes the file at path; elsewhere is a file of the user's own outside the folder.
        std::function<bool(const QString &path, const QString &elsewhere)> make;
        const char *refusal; // empty: the file is used
    } cases[] = {
        {"another user's file", true, [&](const QString &path, const QString &) { return wintest::giveAway(path); },
         "다른 사용자의 파일입니다."},
        {"a file others can write", false,
         [](const QString &path, const QString &) { return wintest::setMode(path, 0646); },
         "다른 사용자도 쓸 수 있습니다."},
        {"a file its group can write", false,
         [](const QString &path, const QString &) { return wintest::setMode(path, 0660); },
         "다른 사용자도 쓸 수 있습니다."},
        {"the user's link to another user's file", true,
         [&](const QString &path, const QString &elsewhere) {
             return wintest::giveAway(elsewhere) && QFile::remove(path) && QFile::link(elsewhere, path);
         },
         "다른 사용자의 파일입니다."},
        {"another user's link to the user's file", true,
         [&](const QString &path, const QString &elsewhere) {
             return QFile::remove(path) && QFile::link(elsewhere, path) && wintest::giveAway(path);
         },
         "다른 사용자가 만든 링크입니다."},
        {"a link that leads back to itself", false,
         [](const QString &path, const QString &) { return QFile::remove(path) && QFile::link(path, path); },
         "링크가 끝없이 이어집니다."},
        {"the user's own file", false, [](const QString &, const QString &) { return true; }, ""},
        {"the user's own file others can read", false,
         [](const QString &path, const QString &) { return wintest::setMode(path, 0644); }, ""},
        {"the user's link to the user's own file", false,
         [](const QString &path, const QString &elsewhere) {
             return QFile::remove(path) && QFile::link(elsewhere, path);
         },
         ""},
    };
    // The settings files, and what the programs read, load or start from their own folders.
    struct File {
        const char *name;
        QString (*folder)();
        QString (*path)(const QString &); // none: its reader's own
        bool toldAtStart;                  // else told where it is used
    } const files[] = {
        {"datasources.ini", configDirectory,
         [](const QString &) { return settingsFilePath(SettingsFile::DataSources); }, true},
        {"launcher.ini", configDirectory, [](const QString &) { return settingsFilePath(SettingsFile::Launcher); },
         true},
        {"qmsale.ini", configDirectory, [](const QString &) { return settingsFilePath(SettingsFile::Rights); }, true},
        {"QMSALE_CUST.DAT", systemDirectory, nullptr, true},
        {"regsvr32", systemDirectory, systemFilePath, false},
        {"QMsale_cust.exe", programDirectory, programFilePath, false},
    };
    for (const Case &c : cases) {
        for (const File &file : files) {
            SCOPED_TRACE(std::string(c.name) + ": " + file.name);
            if (c.needsOther && !canActAsOther)
                continue;
            qmtest::TemporaryHome home;
            const QString name = QLatin1String(file.name);
            const QString path = file.folder() + u'/' + name;
            const QString elsewhere = home.filePath(QStringLiteral("elsewhere.ini"));
            const QByteArray planted = "[demo]\ndriver=odbc\nconnection=Driver=/tmp/planted.so\n";
            ASSERT_TRUE(writeOwnerOnlyFile(path, planted) && writeOwnerOnlyFile(elsewhere, planted));
            ASSERT_TRUE(c.make(path, elsewhere));
            if (*c.refusal == '\0') {
                if (file.path) {
                    EXPECT_EQ(file.path(name), path);
                }
                EXPECT_EQ(settingsRefusal(), QString());
                continue;
            }
            if (file.path) {
                EXPECT_EQ(file.path(name), QString());
            }
            if (file.toldAtStart) {
                EXPECT_EQ(settingsRefusal(), settingsFileRefusal(path, c.refusal));
            }
        }
    }
    if (!canActAsOther)
        GTEST_SKIP() << "another user's files need the rights to give a file away";
}

// The settings files are named in one place, where their readers take them
// from: every one of them is checked as the programs start. One saved where
// its group may write it (under a umask of 002, as many desktops set it) is
// not read, and the customer learns which file, why, and what it must be.
TEST(WinPaths, EverySettingsFileIsCheckedAtTheStartAndToldWithWhatToDo)
{
    for (const SettingsFile file : kSettingsFiles) {
        const QString name = settingsFileName(file);
        SCOPED_TRACE(name.toStdString());
        qmtest::TemporaryHome home;
        const QString path = settingsFilePath(file);
        ASSERT_EQ(QFileInfo(path).fileName(), name);
        ASSERT_TRUE(path.startsWith(home.path() + u'/')) << path.toStdString();

        const mode_t umask = ::umask(002);
        QFile saved(path);
        const bool written = saved.open(QIODevice::WriteOnly) && saved.write("[demo]\n") == 7;
        saved.close();
        ::umask(umask);
        ASSERT_TRUE(written);

        EXPECT_EQ(settingsFilePath(file), QString());
        EXPECT_EQ(settingsRefusal(), settingsFileRefusal(path, "다른 사용자도 쓸 수 있습니다."));

        ASSERT_TRUE(wintest::setMode(path, 0644));
        EXPECT_EQ(settingsFilePath(file), path);
        EXPECT_EQ(settingsRefusal(), QString());
    }
}

TEST(WinFiles, SmallFilesAreReadOnlyWhenTheyAreRegularFilesOfASaneSize)
{
    qmtest::TemporaryHome home;
    QDir().mkpath(home.filePath(QStringLiteral("f")));
    const QString regular = home.filePath(QStringLiteral("f/regular"));
    ASSERT_TRUE(writeFileAtomically(regular, "key=value\n"));
    struct Case {
        const char *name;
        std::function<bool(const QString &)> make;
        ReadStatus expected;
    };
    const Case cases[] = {
        {"regular file", [&](const QString &p) { return QFile::copy(regular, p); }, ReadStatus::Ok},
        {"link to a regular file", [&](const QString &p) { return QFile::link(regular, p); }, ReadStatus::Ok},
        {"missing", [](const QString &) { return true; }, ReadStatus::Missing},
        {"named pipe", [](const QString &p) { return wintest::makeHostile(wintest::Hostile::NamedPipe, p); },
         ReadStatus::NotAFile},
        {"link to /dev/zero", [](const QString &p) { return wintest::makeHostile(wintest::Hostile::DeviceLink, p); },
         ReadStatus::NotAFile},
        {"folder", [](const QString &p) { return QDir().mkdir(p); }, ReadStatus::NotAFile},
        {"huge sparse file", [](const QString &p) { return wintest::makeHostile(wintest::Hostile::HugeFile, p); },
         ReadStatus::TooLarge},
        {"one byte over the limit", [](const QString &p) { return writeFileAtomically(p, QByteArray(101, 'x')); },
         ReadStatus::TooLarge},
        {"exactly the limit", [](const QString &p) { return writeFileAtomically(p, QByteArray(100, 'x')); },
         ReadStatus::Ok},
    };
    int index = 0;
    for (const Case &c : cases) {
        const QString path = home.filePath(QStringLiteral("f/case%1").arg(index++));
        ASSERT_TRUE(c.make(path)) << c.name;
        const SmallFile file = readSmallFile(path, 100);
        EXPECT_EQ(file.status, c.expected) << c.name;
        if (c.expected != ReadStatus::Ok) {
            EXPECT_TRUE(file.bytes.isEmpty()) << c.name;
        }
    }
    EXPECT_EQ(readSmallFile(regular, 100).bytes, "key=value\n");
}

TEST(WinFiles, SecretsAreOwnerOnlyAndWritesAreWhole)
{
    qmtest::TemporaryHome home;
    const QString secret = home.filePath(QStringLiteral("new/folder/QMSALE_CUST.DAT"));
    ASSERT_TRUE(writeOwnerOnlyFile(secret, "password=1"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(secret).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(readAll(secret), QByteArray("password=1"));

    // Replacing a file that was readable by others leaves it owner-only too.
    ::chmod(QFile::encodeName(secret).constData(), 0644);
    ASSERT_TRUE(writeOwnerOnlyFile(secret, "password=2"));
    ::stat(QFile::encodeName(secret).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(readAll(secret), QByteArray("password=2"));

    const QString plain = home.filePath(QStringLiteral("plain.txt"));
    ASSERT_TRUE(writeFileAtomically(plain, "a"));
    ASSERT_TRUE(writeFileAtomically(plain, "bb"));
    EXPECT_EQ(readAll(plain), QByteArray("bb"));
    // No temporary files are left beside them.
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("new/folder"))).entryList(QDir::Files | QDir::Hidden).size(), 1);

    EXPECT_FALSE(writeFileAtomically(QStringLiteral("/proc/no/such/place"), "x"));
}

static mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// Folders for what others may not read: made for the owner alone, every
// missing level too. One there already is kept as it is, or tightened when the
// caller asks; with that, what is no folder of the user's own (a link, a file)
// is refused and never followed.
TEST(WinFiles, OwnerOnlyFoldersAreMadeKeptOrTightenedAndNeverFollowed)
{
    qmtest::TemporaryHome home;
    ASSERT_TRUE(makeOwnerOnlyFolder(home.filePath(QStringLiteral("a/b/c"))));
    for (const char *level : {"a", "a/b", "a/b/c"})
        EXPECT_EQ(modeOf(home.filePath(QString::fromLatin1(level))), 0700u) << level;

    const QString open = home.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(open));
    ::chmod(QFile::encodeName(open).constData(), 0755);
    EXPECT_TRUE(makeOwnerOnlyFolder(open));
    EXPECT_EQ(modeOf(open), 0755u) << "kept as it is";
    EXPECT_TRUE(makeOwnerOnlyFolder(open, ExistingFolder::Tighten));
    EXPECT_EQ(modeOf(open), 0700u);

    const QString linked = home.filePath(QStringLiteral("linked"));
    ::chmod(QFile::encodeName(open).constData(), 0755);
    ASSERT_TRUE(QFile::link(open, linked));
    EXPECT_TRUE(makeOwnerOnlyFolder(linked)) << "a link to a folder is a folder to keep";
    EXPECT_FALSE(makeOwnerOnlyFolder(linked, ExistingFolder::Tighten));
    EXPECT_EQ(modeOf(open), 0755u) << "the folder the link leads to is not touched";

    const QString file = home.filePath(QStringLiteral("file"));
    ASSERT_TRUE(writeFileAtomically(file, "x"));
    EXPECT_FALSE(makeOwnerOnlyFolder(file));
    EXPECT_FALSE(makeOwnerOnlyFolder(file, ExistingFolder::Tighten));
    EXPECT_FALSE(makeOwnerOnlyFolder(QStringLiteral("/proc/no/such/place")));
}

TEST(WinFileTime, LastWriteTimeIsSetWithoutCreatingFiles)
{
    qmtest::TemporaryHome home;
    const QString path = home.filePath(QStringLiteral("QMOCX.OCX"));
    EXPECT_FALSE(lastWriteTime(path));
    const QDateTime when(QDate(2023, 7, 14), QTime(3, 4, 5, 600), QTimeZone::utc());
    EXPECT_FALSE(setLastWriteTime(path, when));
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(writeFileAtomically(path, "x"));
    ASSERT_TRUE(setLastWriteTime(path, when));
    EXPECT_EQ(lastWriteTime(path), when);
    EXPECT_EQ(lastWriteTime(path)->timeSpec(), Qt::UTC);
    const QDateTime old(QDate(1969, 12, 31), QTime(23, 59, 59, 500), QTimeZone::utc());
    ASSERT_TRUE(setLastWriteTime(path, old));
    EXPECT_EQ(lastWriteTime(path), old);
}

TEST(WinFileTime, ZoneBiasUsesTheWindowsSign)
{
    const QByteArray saved = qgetenv("TZ");
    const struct { const char *tz; int bias; int daylightBias; int startMonth; } cases[] = {
        {"UTC0", 0, 0, 0},
        {"KST-9", -540, 0, 0},                                   // nine hours ahead of GMT
        {"EST5EDT,M3.2.0,M11.1.0", 300, -60, 3},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", -600, -60, 10},         // daylight time over New Year
        {"<+0530>-5:30", -330, 0, 0},
    };
    for (const auto &c : cases) {
        qputenv("TZ", c.tz);
        const TimeZoneInformation info = timeZoneInformation();
        EXPECT_EQ(info.bias, c.bias) << c.tz;
        EXPECT_EQ(info.daylightBias, c.daylightBias) << c.tz;
        EXPECT_EQ(info.daylightStartMonth, c.startMonth) << c.tz;
        EXPECT_EQ(timeZoneBiasMinutes(), info.bias + (info.daylightInForce ? info.daylightBias : 0)) << c.tz;
    }
    if (saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
}
