/*
 * Tests the registry emulation: calls with Windows names such as RegOpenKeyEx and RegQueryValueEx,
 * plus the helpers regReadString and regWriteString. The data lives in one hive file per root in
 * registryDirectory(). Each test starts from a fresh TemporaryHome, so the hives begin absent. A
 * write keeps the previous hive beside it as .bak and takes a .lock file beside it. The tests
 * cover the text round trip, damaged lines, paths that are not plain files, and hives, folders and
 * locks that others could have touched. A last test runs many processes writing at once.
 */
#include "platform/win/tests/HeldLock.h"
#include "platform/win/tests/HostileFiles.h"
#include "testing/support/TemporaryHome.h"

#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryHive.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace win;

namespace {

// The key most tests write to and read back under HKEY_LOCAL_MACHINE.
const QString kConf = QStringLiteral("SOFTWARE\\QMCONF_OSTA");

} // namespace

TEST(WinRegistry, StringRoundTripAndSizeQueries)
{
    qmtest::TemporaryHome home;
    // The write creates the key, so the open below finds it. The test expects the value to be
    // stored as UTF-8 with a closing NUL.
    ASSERT_EQ(regWriteString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("REG_HTTPLOC"), QStringLiteral("http://웹/")),
              ERROR_SUCCESS);

    HKEY key = 0;
    // Key names and value names are matched without regard to case.
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, QStringLiteral("software\\qmconf_osta"), KEY_READ, &key), ERROR_SUCCESS);
    uint32_t type = 0, size = 0;
    ASSERT_EQ(RegQueryValueEx(key, QStringLiteral("reg_httploc"), &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, uint32_t(QByteArray("http://웹/").size() + 1)); // the closing NUL counts

    QByteArray small(4, 'x');
    uint32_t smallSize = 4;
    // A 4-byte buffer is too small for 12 bytes. The call reports ERROR_MORE_DATA, writes the
    // needed size into smallSize and leaves the buffer untouched.
    EXPECT_EQ(RegQueryValueEx(key, QStringLiteral("REG_HTTPLOC"), &type, small.data(), &smallSize), ERROR_MORE_DATA);
    EXPECT_EQ(smallSize, size);
    EXPECT_EQ(small, QByteArray(4, 'x'));

    QByteArray buffer(int(size), 'x');
    ASSERT_EQ(RegQueryValueEx(key, QStringLiteral("REG_HTTPLOC"), &type, buffer.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(buffer, QByteArray("http://웹/") + '\0');
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // Once a handle is closed it is no longer known, so closing it again is refused.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    // regReadString gives the same value as a QString, without the closing NUL.
    EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("REG_HTTPLOC")), QStringLiteral("http://웹/"));
}

TEST(WinRegistry, EveryHiveWriteKeepsTheHiveAndItsBackupOwnerOnly)
{
    qmtest::TemporaryHome home;
    const QString path = registryDirectory() + QStringLiteral("/HKEY_LOCAL_MACHINE.reg");
    // Three writes in turn. After each, the hive and its backup, once one exists, must be readable
    // and writable by the owner alone (mode 0600).
    for (const char *value : {"first", "second", "third"}) {
        SCOPED_TRACE(value);
        ASSERT_EQ(regWriteString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("V"), QString::fromLatin1(value)),
                  ERROR_SUCCESS);
        for (const QString &file : {path, path + QStringLiteral(".bak")}) {
            struct stat st {};
            if (::stat(QFile::encodeName(file).constData(), &st) != 0)
                continue; // no backup before the second write
            EXPECT_EQ(st.st_mode & 0777, 0600u) << file.toStdString();
        }
    }
    // After three writes the backup must exist.
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".bak")));
}

TEST(WinRegistry, MissingKeysValuesAndRights)
{
    qmtest::TemporaryHome home;
    HKEY key = 0;
    // A failed open leaves the handle at 0, and a value in a missing key reads as an empty
    // optional.
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kConf, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, 0u);
    EXPECT_FALSE(regReadString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("REG_HTTPLOC")));

    // RegCreateKeyEx makes an empty key. A value query and a value delete in it both report
    // ERROR_FILE_NOT_FOUND, not an access or handle error.
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, kConf, &key), ERROR_SUCCESS);
    uint32_t size = 0;
    EXPECT_EQ(RegQueryValueEx(key, QStringLiteral("REG_HTTPLOC"), nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValue(key, QStringLiteral("REG_HTTPLOC")), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);

    // A key opened for reading cannot be written through.
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kConf, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueEx(key, QStringLiteral("x"), REG_SZ, "1", 2), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    // A number that no open returned is not a handle, so writing through it gives
    // ERROR_INVALID_HANDLE.
    EXPECT_EQ(RegSetValueEx(HKEY(12345678), QStringLiteral("x"), REG_SZ, "1", 2), ERROR_INVALID_HANDLE);

    // Roots are separate hives.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kConf, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST(WinRegistry, DeleteKeyTakesItsSubtree)
{
    qmtest::TemporaryHome home;
    // An empty value name sets the key's default value. Writing the CLSID subkey also brings its
    // parent QMOcx.cText into being.
    regWriteString(HKEY_CLASSES_ROOT, QStringLiteral("QMOcx.cText\\CLSID"), QString(), QStringLiteral("{1}"));
    regWriteString(HKEY_CLASSES_ROOT, QStringLiteral("QMOcx.cDate\\CLSID"), QString(), QStringLiteral("{2}"));
    // Subkeys come back as cDate then cText, although cText was written first. Only the root's
    // direct children are listed.
    EXPECT_EQ(regSubKeys(HKEY_CLASSES_ROOT, QString()),
              (QStringList{QStringLiteral("QMOcx.cDate"), QStringLiteral("QMOcx.cText")}));
    EXPECT_EQ(regReadString(HKEY_CLASSES_ROOT, QStringLiteral("qmocx.ctext\\clsid"), QString()), QStringLiteral("{1}"));

    // Deleting by another case of the name removes the key together with its CLSID child, and the
    // sibling stays.
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, QStringLiteral("QMOCX.CTEXT")), ERROR_SUCCESS);
    EXPECT_FALSE(regReadString(HKEY_CLASSES_ROOT, QStringLiteral("QMOcx.cText\\CLSID"), QString()));
    EXPECT_EQ(regSubKeys(HKEY_CLASSES_ROOT, QString()), QStringList{QStringLiteral("QMOcx.cDate")});
    // A second delete finds nothing. The root itself, named by an empty path, cannot be deleted
    // and gives ERROR_ACCESS_DENIED.
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, QStringLiteral("QMOcx.cText")), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, QString()), ERROR_ACCESS_DENIED);

    // Keys opened from an open key resolve below it.
    HKEY parent = 0, child = 0;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, QStringLiteral("QMOcx.cDate"), KEY_READ, &parent), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyEx(parent, QStringLiteral("CLSID"), KEY_READ, &child), ERROR_SUCCESS);
    RegCloseKey(child);
    RegCloseKey(parent);
}

TEST(WinRegistry, HiveTextKeepsEveryValueExactly)
{
    // Builds a hive in memory with names and data that the text form must escape. These include
    // quotes, backslashes, a newline, Korean text, data with no closing NUL, four raw bytes of a
    // number, the bytes 0x00 and 0xFF, and a name that starts with '='.
    RegistryHive hive;
    RegistryKey &k = hive.createKey(QStringLiteral("A\\B \"x\""));
    const quint32 seven = 7;
    const RegistryValue values[] = {
        {QStringLiteral("text"), 1, QByteArray("줄 \"1\"\n\\2") + '\0'},
        {QString(), 1, QByteArray("default") + '\0'},
        {QStringLiteral("no nul"), 1, QByteArray("abc")},
        {QStringLiteral("count"), 4, QByteArray(reinterpret_cast<const char *>(&seven), 4)},
        {QStringLiteral("blob"), 3, QByteArray("\x00\xff", 2)},
        {QStringLiteral("=weird\"name"), 1, QByteArray("v") + '\0'},
    };
    // values is keyed by the lowercased name, while each RegistryValue keeps the name as written.
    // The round trip must keep both.
    for (const auto &v : values)
        k.values[v.name.toLower()] = v;

    const RegistryHive back = RegistryHive::parse(hive.serialize());
    EXPECT_TRUE(back.damagedLines().empty());
    // Key lookup ignores case, but the key keeps its path as first written.
    const RegistryKey *rk = back.key(QStringLiteral("a\\b \"X\""));
    ASSERT_TRUE(rk);
    EXPECT_EQ(rk->path, QStringLiteral("A\\B \"x\""));
    for (const auto &v : values) {
        const auto it = rk->values.find(v.name.toLower());
        ASSERT_NE(it, rk->values.end()) << v.name.toStdString();
        EXPECT_EQ(it->second.name, v.name);
        EXPECT_EQ(it->second.type, v.type);
        EXPECT_EQ(it->second.data, v.data) << v.name.toStdString();
    }
    // The parent of a nested key counts as present, although only A\B was created.
    EXPECT_TRUE(back.hasKey(QStringLiteral("A")));
}

TEST(WinRegistry, DamagedLinesAreSkippedKeptAsideAndSurviveAWrite)
{
    qmtest::TemporaryHome home;
    const QString path = registryDirectory() + QStringLiteral("/HKEY_LOCAL_MACHINE.reg");
    // Four lines are damaged: an unclosed quote, a dword that is not a number, a key header with
    // no closing bracket, and a value under that broken header, whose key is therefore unknown.
    // The last key uses CRLF endings and still reads.
    const QByteArray damaged = "[SOFTWARE\\QMCONF_OSTA]\n"
                               "\"REG_HTTPLOC\"=sz:\"http://web/\"\n"
                               "\"REG_BROKEN\"=sz:\"no closing quote\n"
                               "\"Count\"=dword:seven\n"
                               "[HKCR\\half a key\n"
                               "\"Orphan\"=sz:\"whose key is unknown\"\n"
                               "[SOFTWARE\\Classes\\QMdown.VelDownload]\r\n"
                               "\"\"=sz:\"{CF3A49FD}\"\r\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    // Reading skips only the damaged lines. The good value before them and the key after them are
    // found; the broken value is not.
    EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("REG_HTTPLOC")), QStringLiteral("http://web/"));
    EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Classes\\QMdown.VelDownload"), {}),
              QStringLiteral("{CF3A49FD}"));
    EXPECT_FALSE(regReadString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("REG_BROKEN")));

    // A write keeps every value it read, the lines it could not, and the previous hive beside it.
    ASSERT_EQ(regWriteString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("new"), QStringLiteral("value")), ERROR_SUCCESS);
    EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("REG_HTTPLOC")), QStringLiteral("http://web/"));
    EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("new")), QStringLiteral("value"));
    EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Classes\\QMdown.VelDownload"), {}),
              QStringLiteral("{CF3A49FD}"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    // The damaged lines are written back byte for byte. The .bak holds the hive exactly as it was
    // before the write.
    for (const char *line : {"\"REG_BROKEN\"=sz:\"no closing quote\n", "\"Count\"=dword:seven\n",
                             "[HKCR\\half a key\n", "\"Orphan\"=sz:\"whose key is unknown\"\n"})
        EXPECT_TRUE(text.contains(line)) << line;
    QFile backup(path + QStringLiteral(".bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), damaged);

    // Parsing the written text finds the same four damaged lines, and serializing it again gives
    // the same bytes. So repeated writes neither lose those lines nor multiply them.
    const RegistryHive again = RegistryHive::parse(text);
    EXPECT_EQ(again.damagedLines().size(), 4u);
    EXPECT_EQ(again.serialize(), text) << "a second write changes nothing it could not read";
}

TEST(WinRegistry, HiveThatIsNotAFileIsNeitherWaitedOnNorWrittenOver)
{
    qmtest::TemporaryHome home;
    const QString path = registryDirectory() + QStringLiteral("/HKEY_LOCAL_MACHINE.reg");
    // For each hostile kind from the test support, the hive path is replaced by it. A read must
    // yield nothing and a write must fail.
    for (const wintest::Hostile kind : wintest::kHostileFiles) {
        SCOPED_TRACE(wintest::hostileName(kind));
        QFile::remove(path);
        ASSERT_TRUE(wintest::makeHostile(kind, path));
        EXPECT_FALSE(regReadString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("REG_HTTPLOC")));
        EXPECT_NE(regWriteString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("a"), QStringLiteral("b")), ERROR_SUCCESS);
        // The path must still be what was planted there: a link, something other than a plain
        // file, or a file larger than 1 << 30 bytes (1 GiB).
        EXPECT_TRUE(QFileInfo(path).isSymLink() || !QFileInfo(path).isFile() || QFileInfo(path).size() > (1 << 30))
            << "the file was written over";
    }
    QFile::remove(path);
}

// A key nested thousands deep is one line on disk, but a write puts each of its
// parents on a line of its own, with its whole path: the hive would grow past
// what the reader takes, and every value in it would read as missing.
TEST(WinRegistry, WriteTheReaderWouldRefuseLeavesTheHiveAsItWas)
{
    qmtest::TemporaryHome home;
    const QString path = registryDirectory() + QStringLiteral("/HKEY_LOCAL_MACHINE.reg");
    QStringList levels;
    // 5000 levels of "k" joined by backslashes make a single header of 9999 characters.
    for (int i = 0; i < 5000; ++i)
        levels << QStringLiteral("k");
    const QString deep = levels.join(u'\\');
    const QByteArray hive = "[SOFTWARE\\QMCONF_OSTA]\n"
                            "\"REG_HTTPLOC\"=sz:\"http://web/\"\n"
                            "["
                            + deep.toUtf8() + "]\n\"Deep\"=sz:\"bottom\"\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(hive);
    }

    // Written back, the ancestor at level n would get a header of 2n-1 characters, so the 5000
    // levels would come to about 25 million characters in all. The write is refused with
    // ERROR_NOT_ENOUGH_QUOTA instead.
    EXPECT_EQ(regWriteString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("new"), QStringLiteral("value")),
              ERROR_NOT_ENOUGH_QUOTA);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A refused write leaves the hive byte for byte and makes no backup. Both the old value and
    // the deep one still read.
    EXPECT_TRUE(written.readAll() == hive) << "the hive was written over";
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".bak")));
    EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("REG_HTTPLOC")), QStringLiteral("http://web/"));
    EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, deep, QStringLiteral("Deep")), QStringLiteral("bottom"));
    EXPECT_FALSE(regReadString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("new")));
}

// The hives name the libraries the programs load: a hive, or a registry folder,
// another user could have put there or changed is neither read nor written
// over, and the customer is told which and why. A folder an older run left open
// to others is made the user's alone again.
TEST(WinRegistry, AHiveNotTheUsersAloneIsNeitherReadNorWrittenOver)
{
    const bool canActAsOther = wintest::canGiveAway();
    const auto native = [](const QString &path) { return QFile::encodeName(path); };
    const QString kClassKey = QStringLiteral("CLSID\\{0}\\InprocServer32");
    // make tampers with the new hive or with its folder. refusal is the reason line expected in
    // the message. refusesFolder marks the cases where the folder, not the hive file, is named.
    struct Case {
        const char *name;
        bool needsOther;
        std::function<bool(const QString &folder, const QString &hive)> make;
        const char *refusal; // empty: the hive is used
        bool refusesFolder = false;
    } cases[] = {
        {"a hive others can write", false,
         [&](const QString &, const QString &hive) { return ::chmod(native(hive).constData(), 0646) == 0; },
         "다른 사용자도 쓸 수 있습니다."},
        {"another user's hive", true, [](const QString &, const QString &hive) { return wintest::giveAway(hive); },
         "다른 사용자의 파일입니다."},
        {"another user's registry folder", true,
         [](const QString &folder, const QString &) { return wintest::giveAway(folder); }, "다른 사용자의 폴더입니다.",
         true},
        {"a registry folder an older run left open", false,
         [&](const QString &folder, const QString &) { return ::chmod(native(folder).constData(), 0777) == 0; }, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cases that must give a file to another user are skipped without the rights to do so, and
        // the skip is reported after the loop.
        if (c.needsOther && !canActAsOther)
            continue;
        qmtest::TemporaryHome home;
        const QString folder = home.filePath(QStringLiteral("registry"));
        const QString hive = folder + QStringLiteral("/HKEY_CLASSES_ROOT.reg");
        // The first write creates the registry folder and a hive that holds a library path. The
        // backup is then removed, so any .bak seen later could only have come from the refused
        // write.
        ASSERT_EQ(regWriteString(HKEY_CLASSES_ROOT, kClassKey, {}, QStringLiteral("/opt/planted.so")), ERROR_SUCCESS);
        QFile::remove(hive + QStringLiteral(".bak"));
        ASSERT_TRUE(c.make(folder, hive));
        QFile file(hive);
        // The hive's bytes are kept so the test can check below that a refused write changed
        // nothing.
        const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.close();

        const std::optional<QString> library = regReadString(HKEY_CLASSES_ROOT, kClassKey, {});
        // With the folder opened to everyone, the read still succeeds, no refusal is set, and the
        // folder is put back to 0700.
        if (*c.refusal == '\0') {
            EXPECT_EQ(library, QStringLiteral("/opt/planted.so"));
            EXPECT_EQ(settingsRefusal(), QString());
            struct stat st {};
            ::stat(native(folder).constData(), &st);
            EXPECT_EQ(st.st_mode & 0777, 0700u);
            continue;
        }
        // A refused hive is not read, so the library path is not returned.
        EXPECT_FALSE(library) << "read from " << library->toStdString();
        EXPECT_NE(regWriteString(HKEY_CLASSES_ROOT, kClassKey, {}, QStringLiteral("/opt/other.so")), ERROR_SUCCESS);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == before) << "the hive was written over";
        EXPECT_FALSE(QFileInfo::exists(hive + QStringLiteral(".bak")));
        // The extra advice text follows only a refused hive file. A refused folder's message ends
        // with the reason.
        const QString mend =
            c.refusesFolder ? QString()
                            : QStringLiteral("\n설정 파일은 본인 소유여야 하고 다른 사용자가 쓸 수 없어야 합니다. 본인 "
                                             "계정으로 다시 저장하거나 다른 사용자의 쓰기 권한을 없앤 뒤 다시 실행해 "
                                             "주십시오.");
        const QString said = c.refusesFolder ? QStringLiteral("설정 폴더를 사용할 수 없습니다.\n") + folder
                                             : QStringLiteral("설정 파일을 사용할 수 없습니다.\n") + hive;
        // The expected message is a first line with the folder or hive path, then the reason, then
        // the advice for files.
        EXPECT_EQ(settingsRefusal(), said + u'\n' + QString::fromUtf8(c.refusal) + mend);
    }
    if (!canActAsOther)
        GTEST_SKIP() << "another user's hives need the rights to give a file away";
}

// The lock beside a hive is made when missing: a link standing in its place
// must not make the program create a file where the link leads.
TEST(WinRegistry, ALinkInPlaceOfTheLockMakesNoFileElsewhere)
{
    qmtest::TemporaryHome home;
    // The lock sits beside the hive as HKEY_LOCAL_MACHINE.reg.lock. Here it is a link to a path
    // that does not exist yet.
    const QString lock = registryDirectory() + QStringLiteral("/HKEY_LOCAL_MACHINE.reg.lock");
    const QString elsewhere = home.filePath(QStringLiteral("made-elsewhere"));
    ASSERT_TRUE(QFile::link(elsewhere, lock));

    // The write fails, and nothing is created at the link's target.
    EXPECT_NE(regWriteString(HKEY_LOCAL_MACHINE, kConf, QStringLiteral("v"), QStringLiteral("1")), ERROR_SUCCESS);
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
}

// A hive's lock another process holds, one of another user's among them (a
// registry folder once open to others lets that user make and keep it), must
// not stop the programs for good: a lock that is no lock of the user's is
// refused at once and named to the customer, and a lock of the user's own that
// another process keeps is waited for a while only. Either way the write
// fails, nothing is written, and the next write goes through once the lock is free.
TEST(WinRegistry, AHiveLockAnotherProcessHoldsFailsTheWriteWithoutEndlessWait)
{
    const QString kKey = QStringLiteral("SOFTWARE\\QMdown\\Installed");
    struct Case {
        const char *name;
        mode_t mode;
        bool asOther;
        long result;
        const char *refusal; // empty: a lock of the user's, told nowhere
    } const cases[] = {
        {"another user's lock, held by that user", 0644, true, ERROR_ACCESS_DENIED, "다른 사용자의 파일입니다."},
        {"a lock others can write, held by another process", 0666, false, ERROR_ACCESS_DENIED,
         "다른 사용자도 쓸 수 있습니다."},
        {"the user's own lock, kept by a process that hung", 0600, false, ERROR_LOCK_VIOLATION, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asOther && !wintest::canGiveAway())
            continue;
        qmtest::TemporaryHome home;
        // The first write makes the registry folder and the value "before", which the held lock
        // must keep unchanged.
        ASSERT_EQ(regWriteString(HKEY_CURRENT_USER, kKey, QStringLiteral("v"), QStringLiteral("before")),
                  ERROR_SUCCESS);
        const QString folder = home.filePath(QStringLiteral("registry"));
        // The folder is opened to everyone so that a lock of another user, or one with loose
        // rights, can be planted in it.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        const QString lock = folder + QStringLiteral("/HKEY_CURRENT_USER.reg.lock");
        wintest::HeldLock held(lock, c.mode, c.asOther);
        ASSERT_TRUE(held.holding());

        // The write runs on another thread so that the test can limit how long it waits.
        auto write = std::async(std::launch::async, [&] {
            return regWriteString(HKEY_CURRENT_USER, kKey, QStringLiteral("v"), QStringLiteral("after"));
        });
        // Far beyond the longest wait the write may make; past it, it waits for the holder.
        if (write.wait_for(std::chrono::minutes(1)) == std::future_status::timeout) {
            // Releasing the lock lets a write stuck on it finish, so get() below does not hang the
            // test.
            held.release();
            ADD_FAILURE() << "the write waited for the lock without end";
        }
        // A lock that another user owns, or that others can write, gives ERROR_ACCESS_DENIED. The
        // user's own held lock gives ERROR_LOCK_VIOLATION. Either way the value stays "before".
        EXPECT_EQ(write.get(), c.result);
        EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, QStringLiteral("v")), QStringLiteral("before"));
        const QString said = *c.refusal == '\0' ? QString()
                                                : QStringLiteral("잠금 파일을 사용할 수 없습니다.\n") + lock + u'\n' +
                                                      QString::fromUtf8(c.refusal) +
                                                      QStringLiteral("\n이 파일을 지운 뒤 다시 실행해 주십시오.");
        EXPECT_EQ(settingsRefusal(), said);

        held.release();
        // Only a refused lock is deleted before the retry, as its message asks the customer to do.
        // The user's own lock only needs releasing.
        if (*c.refusal != '\0') {
            ASSERT_TRUE(QFile::remove(lock)) << "the customer can take it away";
        }
        EXPECT_EQ(regWriteString(HKEY_CURRENT_USER, kKey, QStringLiteral("v"), QStringLiteral("after")), ERROR_SUCCESS);
        // A write that succeeds clears the refusal left by the failed one.
        EXPECT_EQ(settingsRefusal(), QString());
    }
    if (!wintest::canGiveAway())
        GTEST_SKIP() << "another user's lock needs the rights to give a file away";
}

// Programs of the user's writing one key at once each get every write
// through, however long the others keep the hive's lock between them: only a
// holder that hangs is given up on.
TEST(WinRegistry, ConcurrentWritersLoseNothing)
{
    qmtest::TemporaryHome home;
    // 8 writers of 150 values each make 1200 distinct names, from v0_0 to v7_149.
    constexpr int writers = 8, each = 150;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int w = 0; w < writers; ++w) {
        QProcess &child = *children.emplace_back(std::make_unique<QProcess>());
        // Each child gets the key, its own prefix and a count, the three arguments that
        // hive_writer.cpp reads.
        child.start(QStringLiteral(QM_HIVE_WRITER), {kConf, QStringLiteral("v%1_").arg(w), QString::number(each)});
        ASSERT_TRUE(child.waitForStarted());
    }
    for (const auto &child : children) {
        // A guard against a hang only: the writers take turns as long as they need.
        ASSERT_TRUE(child->waitForFinished(int(std::chrono::milliseconds(std::chrono::minutes(5)).count())));
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        // The exit code is the number of failed writes, and each failure is printed with its
        // result, so 0 means all 150 writes went through.
        EXPECT_EQ(child->exitCode(), 0) << "failed writes:\n" << child->readAllStandardOutput().toStdString();
    }

    QFile file(registryFilePath(QStringLiteral("HKEY_LOCAL_MACHINE.reg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The hive is parsed straight from its file, so the check sees exactly what was stored.
    const RegistryHive hive = RegistryHive::parse(file.readAll());
    const RegistryKey *key = hive.key(kConf);
    ASSERT_NE(key, nullptr);
    QStringList missing;
    for (int w = 0; w < writers; ++w)
        for (int i = 0; i < each; ++i)
            if (const QString name = QStringLiteral("v%1_%2").arg(w).arg(i); !key->values.count(name.toLower()))
                missing << name;
    EXPECT_EQ(missing, QStringList());
    // Exactly 1200 values means that no write was lost and nothing extra appeared.
    EXPECT_EQ(key->values.size(), size_t(writers * each));
}
