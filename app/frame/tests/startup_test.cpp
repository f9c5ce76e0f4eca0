/*
 * Drives Program::Main through its start-up paths and checks, for each path, the one message the
 * scripted UI services recorded and whether gMainForm and gDataInit were left set. The fixture
 * gives every test its own temporary home and runtime folder. A test writes a settings record with
 * sbDatWrite when it needs one, then calls start, which builds a fresh Program each time. Tests
 * that loop over cases reset the scripted services first, so expectOnlyMessage sees only that
 * case's messages. The successful start is followed by rights lookups and an update on the shared
 * connection, which show that lookUpRights reads the live table.
 */
#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/MdiWorkspace.h"
#include "app/frame/Permissions.h"
#include "app/frame/Program.h"
#include "app/frame/SharedConnection.h"
#include "app/record/DatRecord.h"
#include "controls/layout/xToolbar.h"
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/win/SingleInstance.h"
#include "platform/win/tests/HeldLock.h"
#include "platform/win/tests/HostileFiles.h"
#include "testing/support/TemporaryHome.h"
#include "testing/support/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace frame;
using qmtest::app;

namespace {

// The text expected whenever the settings record is absent or cannot be read; both settings-record
// tests compare against it.
const QString kInitFailure =
    QStringLiteral("프로그램 초기화에 실패하여 강제종료됩니다.\n프로그램 종료후 다시 시도해 주십시요.");

class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Called first, ahead of anything in the test that needs the application object.
        app();
        ASSERT_TRUE(home.isValid() && runtime.isValid());
        // Points XDG_RUNTIME_DIR at the private temporary folder, under which the lock-file test
        // builds the lock path, so test runs never share a lock with another copy.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        // A fixed clock in the scripted services, the same day given to the demo database, so
        // anything dated during start-up sees one day.
        services.setNow(QDateTime(QDate(2024, 6, 30), QTime(9, 30)));
    }
    void TearDown() override
    {
        // The Program is destroyed here, while XDG_RUNTIME_DIR still names the runtime folder,
        // rather than later with the other members.
        program.reset();
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // The demo database behind the "demo" alias, and a settings record for a login.
    void writeDemoRecord(const QString &userId, const QString &comCode)
    {
        const QString folder = home.filePath(QStringLiteral("demo"));
        // The database goes into home/demo with the numbers shown. The alias "demo" is then
        // recorded to point at that folder, and the record names that alias as its server.
        demo::createDemoDatabase(folder + QStringLiteral("/QMSALE.db"), {60, 11, QDate(2024, 6, 30)});
        demo::recordSqliteAlias(QStringLiteral("demo"), folder);
        DatRecordValues values;
        values.server = QStringLiteral("demo");
        values.dbLogin = QStringLiteral("TEMO");
        values.dbPassword = QStringLiteral("secret");
        values.dbName = QStringLiteral("QMSALE");
        values.userId = userId;
        values.webBase = QStringLiteral("http://127.0.0.1/");
        values.comCode = comCode;
        // Stores the record where start-up reads it; a test that skips this call gets the
        // initialisation message.
        sbDatWrite(values);
    }

    bool start(const QStringList &arguments)
    {
        // A new Program on every call, so an earlier attempt in a loop leaves no state in the one
        // being checked; assigning destroys the old one.
        program = std::make_unique<Program>();
        return program->Main(arguments);
    }

    void expectOnlyMessage(const QString &text, const QString &title, ui::Icon icon)
    {
        // ASSERT_EQ returns from this helper only, not from the test: a wrong count skips the
        // field checks, but the caller goes on.
        ASSERT_EQ(services.messages().size(), 1u);
        EXPECT_EQ(services.messages()[0].text, text);
        EXPECT_EQ(services.messages()[0].title, title);
        EXPECT_EQ(services.messages()[0].icon, icon);
    }

    qmtest::TemporaryHome home;
    QTemporaryDir runtime;
    ui::ScriptedServices services;
    // Declared after services, so it is built after and destroyed before the object it refers to.
    ui::ScopedServices scoped{services};
    std::unique_ptr<Program> program;
};

} // namespace

TEST_F(StartUp, AnEmptyArgumentEndsTheProgram)
{
    // Three lists: no argument, one blank argument, and an empty plus a blank one. Each must make
    // Main return false with a critical error and leave both globals unset.
    for (const QStringList &arguments : {QStringList{}, QStringList{QStringLiteral("   ")},
                                         QStringList{QString(), QStringLiteral(" ")}}) {
        // A fresh ScriptedServices clears the messages of the previous round.
        services = ui::ScriptedServices();
        EXPECT_FALSE(start(arguments));
        expectOnlyMessage(QStringLiteral("정상적으로 프로그램이 실행되지 않았습니다.\n다시 실행해 주십시요."),
                          QStringLiteral("에러"), ui::Icon::Critical);
        // Both globals still null shows the program stopped before making the main window or the
        // data layer.
        EXPECT_EQ(gMainForm, nullptr);
        EXPECT_EQ(gDataInit, nullptr);
    }
}

// A lock file that cannot keep a second copy out (another user's, held by
// that user, or one others can write) ends the program with its name and
// what to do, before anything is opened.
TEST_F(StartUp, ALockFileNotTheUsersAloneEndsTheProgramWithItsName)
{
    const struct {
        const char *name;
        mode_t mode;
        bool asOther;
        const char *reason;
    } cases[] = {
        {"another user's, held by that user", 0644, true, "다른 사용자의 파일입니다."},
        {"others can write it", 0666, false, "다른 사용자도 쓸 수 있습니다."},
    };
    writeDemoRecord(QStringLiteral("demo1"), QStringLiteral("C001"));
    // The path the program is expected to lock: "qmsale-", the program name and ".lock" under the
    // runtime folder.
    const QString lock = runtime.filePath(QStringLiteral("qmsale-") + kProgramName + QStringLiteral(".lock"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Handing a file to another user needs rights the run may not have; such a case is
        // skipped, not failed.
        if (c.asOther && !wintest::canGiveAway())
            continue;
        services = ui::ScriptedServices();
        // Removes the previous case's lock so that HeldLock creates it afresh with this case's
        // mode and owner.
        QFile::remove(lock);
        wintest::HeldLock held(lock, c.mode, c.asOther);
        ASSERT_TRUE(held.holding());
        // Any non-blank argument gets past the argument check, so the lock check is what stops
        // this start.
        EXPECT_FALSE(start({QStringLiteral("4242")}));
        // The expected text is the fixed heading, the lock path, this case's reason and the fixed
        // instruction, joined by newlines.
        expectOnlyMessage(QStringLiteral("잠금 파일을 사용할 수 없습니다.\n") + lock + u'\n' +
                              QString::fromUtf8(c.reason) + QStringLiteral("\n이 파일을 지운 뒤 다시 실행해 주십시오."),
                          QStringLiteral("경고"), ui::Icon::Critical);
        EXPECT_EQ(gMainForm, nullptr);
        EXPECT_EQ(gDataInit, nullptr);
    }
}

TEST_F(StartUp, ASecondCopyEndsWithoutTouchingTheFirst)
{
    writeDemoRecord(QStringLiteral("demo1"), QStringLiteral("C001"));
    // first takes the single-instance claim under kProgramName in this process, as a running copy
    // would; anotherIsRunning being false shows it found no holder before itself.
    win::SingleInstance first(kProgramName);
    ASSERT_FALSE(first.anotherIsRunning());
    EXPECT_FALSE(start({QStringLiteral("4242")}));
    expectOnlyMessage(QStringLiteral("프로그램이 이미 실행중입니다."), QStringLiteral("경고"), ui::Icon::Information);
    EXPECT_EQ(gMainForm, nullptr);
    // Checked again after the refused start: the second attempt must not have taken or broken the
    // first's claim.
    EXPECT_FALSE(first.anotherIsRunning());
}

// The config folder holds the data sources and passwords: one that is not the
// user's alone is not read, and the customer learns which folder and why.
TEST_F(StartUp, AConfigFolderOfAnotherUserEndsTheProgramWithItsName)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs the rights to";
    writeDemoRecord(QStringLiteral("demo1"), QStringLiteral("C001"));
    const QString config = home.filePath(QStringLiteral("config"));
    // The new owner is given by number; gid_t(-1) leaves the group as it is.
    ASSERT_EQ(::chown(QFile::encodeName(config).constData(), 65534, gid_t(-1)), 0);
    EXPECT_FALSE(start({QStringLiteral("4242")}));
    expectOnlyMessage(QStringLiteral("설정 폴더를 사용할 수 없습니다.\n") + config +
                          QStringLiteral("\n다른 사용자의 폴더입니다."),
                      QStringLiteral("경고"), ui::Icon::Critical);
    EXPECT_EQ(gMainForm, nullptr);
    EXPECT_EQ(gDataInit, nullptr);
}

// The data-source aliases say where the program connects and which library it
// loads for that: a file another user could have put there or changed ends
// the program before it is read, and the customer learns which file and why.
TEST_F(StartUp, ADataSourcesFileNotTheUsersAloneEndsTheProgramWithItsName)
{
    const struct {
        const char *name;
        bool needsOther;
        // Puts the aliases file into this case's bad state and returns whether that worked, which
        // the loop asserts.
        bool (*make)(const QString &path);
        const char *reason;
    } cases[] = {
        {"others can write it", false,
         [](const QString &path) { return QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOther); },
         "다른 사용자도 쓸 수 있습니다."},
        {"saved anew under a umask that lets its group write", false,
         [](const QString &path) {
             QFile file(path);
             const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
             file.close();
             // With umask 002 the file written anew gets group write. The old umask is put back
             // whether or not the save worked.
             const mode_t umask = ::umask(002);
             const bool saved = file.remove() && file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
             file.close();
             ::umask(umask);
             return saved;
         },
         "다른 사용자도 쓸 수 있습니다."},
        {"another user's", true, wintest::giveAway, "다른 사용자의 파일입니다."},
    };
    writeDemoRecord(QStringLiteral("demo1"), QStringLiteral("C001"));
    const QString aliases = home.filePath(QStringLiteral("config/datasources.ini"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsOther && !wintest::canGiveAway())
            continue;
        services = ui::ScriptedServices();
        // Each case starts from owner read and write only, so a previous case's change does not
        // carry over.
        ASSERT_TRUE(QFile::setPermissions(aliases, QFile::ReadOwner | QFile::WriteOwner));
        ASSERT_TRUE(c.make(aliases));
        EXPECT_FALSE(start({QStringLiteral("4242")}));
        // What the file must be, so that the customer knows how to mend it.
        expectOnlyMessage(QStringLiteral("설정 파일을 사용할 수 없습니다.\n") + aliases + u'\n' +
                              QString::fromUtf8(c.reason) +
                              QStringLiteral("\n설정 파일은 본인 소유여야 하고 다른 사용자가 쓸 수 없어야 합니다. "
                                             "본인 계정으로 다시 저장하거나 다른 사용자의 쓰기 권한을 없앤 뒤 다시 "
                                             "실행해 주십시오."),
                          QStringLiteral("경고"), ui::Icon::Critical);
        EXPECT_EQ(gMainForm, nullptr);
        EXPECT_EQ(gDataInit, nullptr);
    }
}

TEST_F(StartUp, AMissingSettingsRecordEndsWithTheInitialisationMessage)
{
    // No record was written into the fresh home, so none exists.
    EXPECT_FALSE(start({QStringLiteral("4242")}));
    expectOnlyMessage(kInitFailure, QStringLiteral("에러"), ui::Icon::Exclamation);
    EXPECT_EQ(gMainForm, nullptr);
}

TEST_F(StartUp, ADamagedSettingsRecordEndsWithTheInitialisationMessage)
{
    // An empty file, one short line, and 400 bytes of 0x9c; each must be treated as no usable
    // record.
    for (const QByteArray &damaged : {QByteArray(), QByteArray("2short record\r\n"), QByteArray(400, '\x9c')}) {
        services = ui::ScriptedServices();
        QFile file(datFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        EXPECT_FALSE(start({QStringLiteral("4242")}));
        expectOnlyMessage(kInitFailure, QStringLiteral("에러"), ui::Icon::Exclamation);
        EXPECT_EQ(gMainForm, nullptr);
    }
}

TEST_F(StartUp, ARefusedConnectionIsReportedAndTheWindowStillOpens)
{
    // A record of blank fields: no server to reach.
    sbDatWrite(DatRecordValues{});
    // A login id set beforehand, which the failed connection must clear, as the check on gLoginId
    // shows.
    gLoginId = QStringLiteral("stale");
    // Main still returns true: the refused connection is reported, not fatal.
    EXPECT_TRUE(start({QStringLiteral("4242")}));
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, QStringLiteral("작업중 서버와의 연결에 실패했습니다."));
    EXPECT_EQ(services.messages()[0].title, QStringLiteral("자료 관리"));
    ASSERT_NE(gMainForm, nullptr);
    EXPECT_TRUE(gMainForm->isVisible());
    EXPECT_EQ(gLoginId, QString());
    EXPECT_EQ(gComCode, QString());
}

TEST_F(StartUp, StartsOnTheDemoDatabaseWithTheRecordsValues)
{
    writeDemoRecord(QStringLiteral("demo1"), QStringLiteral("C001"));
    // The background picture from the program folder.
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("program"))));
    // A 64 by 32 picture at the background path; the workspace's background must come back at that
    // size.
    ASSERT_TRUE(picture.save(home.filePath(QStringLiteral("program/MainBack.jpg"))));

    ASSERT_TRUE(start({QStringLiteral("4242")}));
    EXPECT_TRUE(services.messages().empty());
    ASSERT_EQ(gMainForm, program->mainWindow());
    EXPECT_TRUE(gMainForm->isVisible());
    EXPECT_EQ(gMainForm->workspace()->backgroundPicture().size(), QSize(64, 32));
    EXPECT_EQ(gSettings.server, QStringLiteral("demo"));
    EXPECT_EQ(gSettings.dbLogin, QStringLiteral("TEMO"));
    EXPECT_EQ(gSettings.dbPassword, QStringLiteral("secret"));
    EXPECT_EQ(gSettings.dbName, QStringLiteral("QMSALE"));
    EXPECT_EQ(gLoginId, QStringLiteral("demo1"));
    EXPECT_EQ(gLoginName, QStringLiteral("demo1"));
    EXPECT_EQ(gComCode, QStringLiteral("C001"));
    // Key-table entries from the demo database: index 0 and index 10, the ends of the range the
    // button checks below cover.
    EXPECT_EQ(gBtnKey[0], QStringLiteral("113"));
    EXPECT_EQ(gBtnKey[10], QStringLiteral("88"));
    // The main window's load ran after the key table: only exit is on.
    for (int i = 0; i <= 9; ++i)
        EXPECT_FALSE(gBtnOn[i]) << i;
    EXPECT_TRUE(gBtnOn[10]);
    // Panel 3 must show the login id and panel 4 the main form's name.
    EXPECT_EQ(gMainForm->panelText(3), QStringLiteral("demo1"));
    EXPECT_EQ(gMainForm->panelText(4), QStringLiteral("FCFMAIN"));

    // Rights come from the rights table on the shared connection.
    const struct { const char *emp; const char *prg; bool found; } cases[] = {
        {"demo1", "FKVQ0203", true},
        {"demo2", "FKVQ0118", true},
        {"nobody", "FKVQ0203", false},
        {"demo1", "NOSCREEN", false},
    };
    for (const auto &c : cases) {
        const auto rights = lookUpRights(QString::fromLatin1(c.emp), QString::fromLatin1(c.prg));
        EXPECT_EQ(rights.has_value(), c.found) << c.emp << " " << c.prg;
        if (rights) {
            EXPECT_EQ(rights->pmsQry, QStringLiteral("1"));
            EXPECT_EQ(rights->pmsPrint, QStringLiteral("1"));
        }
    }
    // The update runs through a query bound to the same connection. The next lookup sees it at
    // once, so lookUpRights reads the table on each call.
    auto query = newBoundQuery();
    ASSERT_TRUE(query->Execute(QStringLiteral("UPDATE tcfpms SET pms_qry = '0', pms_save = '' "
                                              "WHERE emp_code = 'demo1' AND prg_code = 'FKVQ0203'")));
    const auto changed = lookUpRights(QStringLiteral("demo1"), QStringLiteral("FKVQ0203"));
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->pmsQry, QStringLiteral("0"));
    // pms_save set to '' reads back as an empty QString.
    EXPECT_EQ(changed->pmsSave, QString());
    EXPECT_TRUE(services.messages().empty());
}

TEST_F(StartUp, APictureThatCannotBeLoadedIsReportedAndTheWindowOpens)
{
    writeDemoRecord(QStringLiteral("demo1"), QStringLiteral("C001"));
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("program"))));
    // Bytes that are not an image, at the path the background is loaded from.
    QFile broken(home.filePath(QStringLiteral("program/MainBack.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    ASSERT_TRUE(start({QStringLiteral("4242")}));
    // The bad picture is reported with no title and an exclamation icon; the window still opens,
    // with a null background.
    expectOnlyMessage(QStringLiteral("그림이 잘못되었습니다."), QString(), ui::Icon::Exclamation);
    EXPECT_TRUE(gMainForm->isVisible());
    EXPECT_TRUE(gMainForm->workspace()->backgroundPicture().isNull());
}
