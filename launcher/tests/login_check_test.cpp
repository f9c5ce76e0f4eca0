// Sign-in against the demo database: what the check accepts, what it tells
// the user, and the settings record it leaves after every attempt.
#include "app/record/DatRecord.h"
#include "demo/DemoDatabase.h"
#include "launcher/LauncherSession.h"
#include "launcher/tests/LauncherFixture.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ConnectionString.h"
#include "testing/support/HeldDatabase.h"
#include "platform/vb/Strings.h"

#include <QDir>

namespace launcher::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The three refusal messages the check can show. Tests compare whole Message values, so the text,
// the title and the exclamation icon must all match.
const Message kWrongId{text::wrongId, QStringLiteral("에러"), ui::Icon::Exclamation};
const Message kWrongPassword{text::wrongPassword, QStringLiteral("에러"), ui::Icon::Exclamation};
const Message kUnreachable{text::dbUnreachable, QStringLiteral("에러"), ui::Icon::Exclamation};

// Pads a value with blanks to frame::DAT_FIELD_WIDTH. The true argument also cuts anything longer,
// so every field takes exactly that width; "C300", for example, becomes "C300" followed by width
// minus four blanks.
QString field(const QString &value) { return value.leftJustified(frame::DAT_FIELD_WIDTH, u' ', true); }

// The plain record exactly as the inquiry program expects it.
QString expectedRecord(ConnectionMode mode, const QString &userId, const QString &comCode)
{
    // The mode decides three parts of the record at once: the leading digit ('1' inside, '2'
    // outside), the database host and the web base.
    const bool internal = mode == ConnectionMode::Internal;
    // Field order is the mode digit, the host with ",14580", the database user, the database
    // password, the catalog, the signed-in id, a field that stays empty, the web base ending in
    // "/", and the company code. Empty id and code give the record expected after a refused check.
    return QString(internal ? u'1' : u'2') + field((internal ? kInternalHost : kExternalHost) + ",14580")
           + field("TEMO") + field(kDbPassword) + field("QMDB_OSTA") + field(userId) + field("")
           + field((internal ? kInternalWeb : kExternalWeb) + "/") + field(comCode);
}

// The database gets three logins: one with an upper-case password, one with a lower-case password
// and one with a NULL password. Each has its own company code, so the record shows which row was
// matched.
class LoginCheckTest : public LauncherHome {
protected:
    void SetUp() override
    {
        LauncherHome::SetUp();
        putLogin("UPPER", QStringLiteral("SECRET"), "C300");
        putLogin("LOWER", QStringLiteral("secret"), "C100");
        putLogin("NULLPW", std::nullopt, "C200");
        // Built after the logins with the fixture's settings. Tests that need other settings
        // replace m_session with a session of their own.
        m_session = std::make_unique<LauncherSession>(settings());
    }

    // Follows the login button's order: mode first, then the login server, so the open reaches the
    // host that mode selects. A failed open returns Failed without running the check, and so
    // writes no record.
    LoginCheck signIn(ConnectionMode mode, const QString &id, const QString &password)
    {
        m_session->setMode(mode);
        m_session->useLoginServer();
        if (!m_session->fnDbOpen())
            return LoginCheck::Failed;
        return m_session->fnLoginCheck(id, password);
    }

    std::unique_ptr<LauncherSession> m_session;
};

TEST_F(LoginCheckTest, EveryDemoLoginSignsInWithItsOwnCompanyCode)
{
    // Every demo id is typed with a blank on each side and every password lower-cased. The check
    // must still accept it, keep the id without the blanks, take that row's company code and write
    // the matching record.
    for (const demo::DemoLogin &login : demo::demoLogins()) {
        SCOPED_TRACE(login.id.toStdString());
        EXPECT_EQ(signIn(ConnectionMode::External, u' ' + login.id + u' ', login.password.toLower()),
                  LoginCheck::Accepted);
        EXPECT_EQ(m_session->loginId(), login.id);
        EXPECT_EQ(m_session->comCode(), login.comCode);
        EXPECT_EQ(writtenRecord(), expectedRecord(ConnectionMode::External, login.id, login.comCode));
    }
    // Checked once after the loop: no login may have shown any message.
    EXPECT_THAT(messagesOf(m_ui), IsEmpty());
}

// One row of the rule table. `why` is printed by SCOPED_TRACE when the row fails.
struct CheckCase {
    const char *id;
    const char *password;
    LoginCheck result;
    const char *why;
};

TEST_F(LoginCheckTest, TypedIdAndPasswordFollowOneRule)
{
    // Covers trimming and case on both sides, a stored lower-case password and a NULL password
    // that matches neither "" nor "NULL". It also covers empty, blank and unknown ids, and an id
    // holding quote syntax that must find no row.
    const CheckCase cases[] = {
        {"  UPPER  ", "secret", LoginCheck::Accepted, "id trimmed, password upper-cased"},
        {"UPPER", "SECRET", LoginCheck::Accepted, "exact"},
        {"UPPER", "Secret", LoginCheck::Accepted, "mixed case upper-cased"},
        {"UPPER", "secret ", LoginCheck::Accepted, "blank after the password dropped, as the change stores it"},
        {"UPPER", " secret", LoginCheck::Accepted, "blank before the password dropped"},
        {"UPPER", "", LoginCheck::WrongPassword, "empty password"},
        {"LOWER", "secret", LoginCheck::Accepted, "a stored lower-case password matches as typed"},
        {"LOWER", "SECRET", LoginCheck::WrongPassword, "but not in another case"},
        {"NULLPW", "", LoginCheck::WrongPassword, "NULL never matches, not even an empty text"},
        {"NULLPW", "NULL", LoginCheck::WrongPassword, "NULL is not the text NULL"},
        {"", "secret", LoginCheck::UnknownId, "empty id"},
        {"   ", "secret", LoginCheck::UnknownId, "blank id"},
        {"NOBODY", "secret", LoginCheck::UnknownId, "unknown id"},
        {"UPPER' OR '1'='1", "x", LoginCheck::UnknownId, "the id is a value, not statement text"},
    };
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.why);
        // Fresh messages and a fresh session for each row, so one row's message or signed-in
        // values cannot carry into the next row's checks.
        m_ui = {};
        m_session = std::make_unique<LauncherSession>(settings());
        const LoginCheck result = signIn(ConnectionMode::External, c.id, c.password);
        EXPECT_EQ(result, c.result);
        // Accepted rows show nothing and record the trimmed id. Both kinds of refusal show exactly
        // one message and write the record with an empty id and company code.
        switch (c.result) {
        case LoginCheck::Accepted:
            EXPECT_THAT(messagesOf(m_ui), IsEmpty());
            // vb::Trim of "  UPPER  " gives "UPPER". Only the LOWER row maps to C100; every other
            // accepted row is UPPER, which maps to C300.
            EXPECT_EQ(writtenRecord(), expectedRecord(ConnectionMode::External, vb::Trim(QString::fromUtf8(c.id)),
                                                      c.id == std::string_view("LOWER") ? "C100" : "C300"));
            break;
        case LoginCheck::WrongPassword:
            EXPECT_THAT(messagesOf(m_ui), ElementsAre(kWrongPassword));
            EXPECT_EQ(writtenRecord(), expectedRecord(ConnectionMode::External, "", ""));
            break;
        // UnknownId is the only other outcome the table uses.
        default:
            EXPECT_THAT(messagesOf(m_ui), ElementsAre(kWrongId));
            EXPECT_EQ(writtenRecord(), expectedRecord(ConnectionMode::External, "", ""));
        }
    }
}

TEST_F(LoginCheckTest, RecordFollowsTheOptionAtEachCheckNotTheOutcome)
{
    // Removed first, so the record checked below can only come from this test's sign-ins.
    QFile::remove(frame::datFilePath());
    ASSERT_EQ(signIn(ConnectionMode::Internal, "UPPER", "secret"), LoginCheck::Accepted);
    EXPECT_EQ(writtenRecord(), expectedRecord(ConnectionMode::Internal, "UPPER", "C300"));
    // Inside the network, the download address is the internal web base followed by "/download/".
    EXPECT_EQ(m_session->downloadAddress(), kInternalWeb + "/download/");

    // A failed check afterwards keeps the signed-in values and takes the new option.
    ASSERT_EQ(signIn(ConnectionMode::External, "UPPER", "wrong"), LoginCheck::WrongPassword);
    // After the refused check, the record still holds UPPER and C300 from the earlier success, but
    // it takes mode '2' and the outside web base.
    EXPECT_EQ(writtenRecord(), expectedRecord(ConnectionMode::External, "UPPER", "C300"));
    EXPECT_EQ(frame::fnGetDatInfo(frame::datMode), "2");
    EXPECT_EQ(frame::fnGetDatInfo(frame::datWebBase), kExternalWeb + "/");
    // The record is written with owner read and write permission only.
    EXPECT_EQ(fileMode(frame::datFilePath()), 0600);
}

TEST_F(LoginCheckTest, DatabaseFailureDuringTheCheckIsReportedAndTheRecordStillWritten)
{
    // The open still succeeds; only the query fails, because its table is gone.
    database()->execute(QStringLiteral("DROP TABLE TCFUSER_CUST"));
    EXPECT_EQ(signIn(ConnectionMode::Internal, "UPPER", "secret"), LoginCheck::Failed);
    ASSERT_EQ(m_ui.messages().size(), 1u);
    EXPECT_EQ(m_ui.messages()[0].title, "에러");
    // The message carries the driver's own error text in parentheses after the fixed sentence.
    EXPECT_EQ(m_ui.messages()[0].text, "데이터베이스에 없는 테이블입니다 (no such table: TCFUSER_CUST).");
    // Even on this failure, the record is written with an empty id and company code.
    EXPECT_EQ(writtenRecord(), expectedRecord(ConnectionMode::Internal, "", ""));
}

TEST_F(LoginCheckTest, RecordThatCannotBeWrittenFailsTheSignIn)
{
    QFile::remove(frame::datFilePath());
    // The write of the record fails, so the sign-in fails with one message naming the path, even
    // though the password was right.
    ASSERT_TRUE(QDir().mkpath(frame::datFilePath())); // a folder where the file should go
    EXPECT_EQ(signIn(ConnectionMode::External, "UPPER", "secret"), LoginCheck::Failed);
    ASSERT_EQ(m_ui.messages().size(), 1u);
    EXPECT_EQ(m_ui.messages()[0].title, "에러");
    EXPECT_EQ(m_ui.messages()[0].text,
              QStringLiteral("같은 이름의 폴더가 있어 파일을 쓸 수 없습니다.\r\n") + frame::datFilePath());
}

TEST_F(LoginCheckTest, UnreachableServerIsReportedOnceAndNothingIsChecked)
{
    LauncherSettings unreachable = settings();
    // Points the outside server at an alias that the lines below add.
    unreachable.externalServer = QStringLiteral("no-such-host-alias");
    QDir(home()).mkpath("empty");
    QFile aliases(home() + "/config/datasources.ini");
    ASSERT_TRUE(aliases.open(QIODevice::Append));
    // The alias names a sqlite folder with no database in it. The open must report this with the
    // unreachable message.
    aliases.write(QStringLiteral("[no-such-host-alias]\ndriver=sqlite\nfolder=%1/empty\n").arg(home()).toUtf8());
    aliases.close();

    m_session = std::make_unique<LauncherSession>(unreachable);
    EXPECT_EQ(signIn(ConnectionMode::External, "UPPER", "secret"), LoginCheck::Failed);
    EXPECT_THAT(messagesOf(m_ui), ElementsAre(kUnreachable));
    // A failed open leaves no connection object. Because the check never runs, no record file
    // appears either.
    EXPECT_EQ(m_session->connection(), nullptr);
    EXPECT_FALSE(QFile::exists(frame::datFilePath()));
}

TEST_F(LoginCheckTest, ADatabaseAnotherUserHoldsIsToldAsInUseNotAsTheNetwork)
{
    qmtest::OtherUser other(databasePath());
    // Another user holds the database file, and the open must report the in-use text rather than
    // the unreachable message.
    other.hold();
    EXPECT_EQ(signIn(ConnectionMode::External, "UPPER", "secret"), LoginCheck::Failed);
    EXPECT_THAT(messagesOf(m_ui), ElementsAre(Message{ado::kInUseText, QStringLiteral("에러"), ui::Icon::Exclamation}));
}

TEST_F(LoginCheckTest, EachOpenReplacesTheConnection)
{
    m_session->useLoginServer();
    ASSERT_TRUE(m_session->fnDbOpen());
    const auto first = m_session->connection();
    ASSERT_TRUE(m_session->fnDbOpen());
    // A second open leaves connection() returning the same object, and that object is open.
    EXPECT_EQ(m_session->connection(), first) << "one connection object for the whole run";
    EXPECT_EQ(first->state(), ado::adStateOpen);
    // The connection string read back from the open connection must not contain the database
    // password.
    EXPECT_FALSE(first->connectionString().contains(kDbPassword)) << "the password is never read back";
}

TEST_F(LoginCheckTest, SettingLongerThanItsRecordFieldIsRefusedAtSignIn)
{
    // Each fits the alias table, but not the record once ",14580" or "/" is added.
    struct Case { QString LauncherSettings::*field; QString value; const char *named; };
    // Each row names a LauncherSettings member by member pointer, so one loop can override either.
    // `named` is the label the refusal message must contain.
    const Case cases[] = {
        {&LauncherSettings::externalWeb, QStringLiteral("http://outside.example.co.kr/x"), "웹 주소"},
        {&LauncherSettings::dbPassword, QString(31, u'p'), "데이터베이스 암호"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.named);
        QFile::remove(frame::datFilePath());
        LauncherSettings s = settings();
        // Assigns through the member pointer to a copy of the fixture's settings.
        s.*c.field = c.value;
        m_session = std::make_unique<LauncherSession>(s);
        // m_ui is not cleared between rows, so only the growth in messages is counted.
        const size_t before = m_ui.messages().size();
        EXPECT_EQ(signIn(ConnectionMode::External, "UPPER", "secret"), LoginCheck::Failed);
        ASSERT_EQ(m_ui.messages().size(), before + 1);
        EXPECT_TRUE(m_ui.messages().back().text.contains(QString::fromUtf8(c.named)))
            << m_ui.messages().back().text.toStdString();
        // The file was removed at the start of the row, so a leftover record cannot make this
        // pass.
        EXPECT_FALSE(QFile::exists(frame::datFilePath())) << "no record with a cut value";
    }
}

TEST_F(LoginCheckTest, DatabasePasswordWithConnectionStringSyntaxStillSignsIn)
{
    // A host that opens nothing: a password that leaks a "Data Source" key would land there.
    QDir(home()).mkpath("empty");
    QFile aliases(home() + "/config/datasources.ini");
    ASSERT_TRUE(aliases.open(QIODevice::Append));
    // The alias leads to a folder with no database. A password that slipped a Data Source key into
    // the open would fail there.
    aliases.write(QStringLiteral("[elsewhere]\ndriver=sqlite\nfolder=%1/empty\n").arg(home()).toUtf8());
    aliases.close();

    // Passwords with separators, both kinds of quote, braces and embedded key syntax.
    for (const char *password : {"ab;cd", "x;Data Source=elsewhere", "\"quoted\"", "'single", "{brace}",
                                 "a\"b;Initial Catalog=other"}) {
        SCOPED_TRACE(password);
        LauncherSettings s = settings();
        s.dbPassword = QString::fromUtf8(password);
        m_session = std::make_unique<LauncherSession>(s);
        const size_t before = m_ui.messages().size();
        // Each must sign in with no message, which shows the password did not change where the
        // open went.
        EXPECT_EQ(signIn(ConnectionMode::External, "UPPER", "secret"), LoginCheck::Accepted);
        EXPECT_EQ(m_ui.messages().size(), before) << "no message";
        // Builds the string from the same parts and parses it back. Every key must return exactly
        // what was passed in, so the password's separators and quotes are escaped rather than read
        // as new keys.
        const ado::ConnectionString opened(ado::sqlServerConnectionString(kExternalHost + ",14580", "QMDB_OSTA",
                                                                          "TEMO", s.dbPassword));
        EXPECT_EQ(opened.value("Password"), s.dbPassword);
        EXPECT_EQ(opened.value("Data Source"), kExternalHost + ",14580");
        EXPECT_EQ(opened.value("Initial Catalog"), "QMDB_OSTA");
    }
}

} // namespace
} // namespace launcher::testing
