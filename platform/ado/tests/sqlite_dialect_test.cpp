// The server's dialect on the embedded engine: functions, procedures, the
// states its failures report, and waits for another user's lock.
#include "platform/ado/Command.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SqliteFunctions.h"
#include "platform/ado/tests/AdoFixture.h"
#include "testing/support/HeldDatabase.h"
#include "testing/support/TestApplication.h"

#include <QRegularExpression>
#include <QTimer>

using namespace ado;
using adotest::TempDatabase;

namespace {

// sys_procedures holds procedure bodies by a name that compares without case; ?1 and ?2 in a body
// are the call's arguments by position. P_TWO returns them swapped. P_MULTI builds a temporary
// table, gives two SELECT results and drops the table. Row 1's name ends in two spaces for len and
// rtrim.
const char *kScript =
    "CREATE TABLE sys_procedures (name TEXT PRIMARY KEY COLLATE NOCASE, body TEXT);"
    "CREATE TABLE t (id INT PRIMARY KEY, name VARCHAR(20), d CHAR(10));"
    "INSERT INTO t VALUES (1, 'one  ', '2024/03/05'), (2, NULL, '2024/04/01');"
    "INSERT INTO sys_procedures VALUES ('P_TWO', 'SELECT ?2 AS b, ?1 AS a');"
    "INSERT INTO sys_procedures VALUES ('P_MULTI', "
    "  'CREATE TEMP TABLE w AS SELECT id FROM t WHERE d >= ?1; SELECT count(*) FROM w; "
    "   SELECT id, isnull(name, ''-'') FROM t ORDER BY id; DROP TABLE w');";

class SqliteDialectTest : public testing::Test {
protected:
    TempDatabase db{kScript};
    std::shared_ptr<Connection> c = db.open();

    // Returns the text of the first field of the first row.
    QString scalar(const QString &sql, const std::vector<com::Variant> &values = {})
    {
        return c->execute(sql, values)->fieldText(0);
    }
};

} // namespace

TEST_F(SqliteDialectTest, ServerFunctions)
{
    // Style 111 gives yyyy/mm/dd and drops the time, and 112 gives yyyymmdd. 102 gives dots,
    // padded with spaces to the 12 of CHAR(12). VARCHAR(3) cuts the text to 3 characters, and INT
    // cuts 12.9 to 12. NUMERIC(10,1) turns the exactly stored 2.25 into 2.3. len does not count
    // trailing spaces, so 'one  ' is 3. substring starts at 1.
    const std::pair<const char *, const char *> cases[] = {
        {"SELECT CONVERT(CHAR(10), '2024-03-05 13:14:15.123', 111)", "2024/03/05"},
        {"SELECT convert(varchar(8), '2024-03-05', 112)", "20240305"},
        {"SELECT CONVERT(CHAR(12), '2024/03/05', 102)", "2024.03.05  "},
        {"SELECT CONVERT(VARCHAR(3), 'abcdef')", "abc"},
        {"SELECT CONVERT(INT, 12.9)", "12"},
        {"SELECT CONVERT(NUMERIC(10,1), 2.25)", "2.3"},
        {"SELECT CONVERT(varchar(10), NULL, 111) IS NULL", "1"},
        {"SELECT ISNULL(name, 'none') FROM t WHERE id = 2", "none"},
        {"SELECT len(name) FROM t WHERE id = 1", "3"},
        {"SELECT len('') ", "0"},
        {"SELECT rtrim(name) || '|' FROM t WHERE id = 1", "one|"},
        {"SELECT ltrim('  x')", "x"},
        {"SELECT upper(substring('abcdef', 2, 3))", "BCD"},
    };
    for (const auto &[sql, expected] : cases)
        EXPECT_EQ(scalar(QString::fromUtf8(sql)), QString::fromUtf8(expected)) << sql;
    // GETDATE changes, so only the shape of the text is checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}/\d{2}/\d{2}$)"))
                    .match(scalar(QStringLiteral("SELECT CONVERT(CHAR(10), GETDATE(), 111)")))
                    .hasMatch());
    // Called directly, style 108 keeps only the time.
    EXPECT_EQ(convertText(QStringLiteral("2024-03-05 01:02:03"), QStringLiteral("varchar(8)"), 108),
              QStringLiteral("01:02:03"));
}

TEST_F(SqliteDialectTest, ProceduresRunInEveryCallForm)
{
    const std::vector<com::Variant> values{com::Variant("first"), com::Variant("second")};
    // The bare name, exec with a lower-case name, and EXECUTE with brackets and a semicolon all
    // reach P_TWO. Because ?2 comes first, field 0 shows the second value.
    for (const char *call : {"P_TWO ?, ?", "exec p_two ?,?", "EXECUTE [P_TWO] ?, ?;"}) {
        auto rs = c->execute(QString::fromUtf8(call), values);
        EXPECT_EQ(rs->fieldText(0), QStringLiteral("second")) << call;
        EXPECT_EQ(rs->fieldText(1), QStringLiteral("first")) << call;
    }
    // A literal and a placeholder mix: ?1 is the unquoted it's.
    EXPECT_EQ(c->execute(QStringLiteral("exec P_TWO 'it''s', ?"), {com::Variant(int32_t(5))})->fieldText(1),
              QStringLiteral("it's"));

    Command cmd;
    cmd.setActiveConnection(c);
    cmd.setCommandText(QStringLiteral("P_TWO"));
    // As a stored-procedure command, the bare name takes the appended values as its arguments.
    cmd.setCommandType(adCmdStoredProc);
    cmd.appendValues(values);
    EXPECT_EQ(cmd.execute()->fieldText(0), QStringLiteral("second"));
}

TEST_F(SqliteDialectTest, ABodyWithSeveralSelectsGivesSeveralResults)
{
    // Only id 2 has a d of at least 2024/04/01 as text, so the count is 1. The second result lists
    // both rows, and the NULL name of id 2 shows '-'. The final DROP gives no further result.
    auto rs = c->execute(QStringLiteral("P_MULTI ?"), {com::Variant("2024/04/01")});
    EXPECT_EQ(rs->fieldText(0), QStringLiteral("1"));
    auto second = rs->nextRecordset();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->recordCount(), 2);
    second->moveLast();
    EXPECT_EQ(second->fieldText(1), QStringLiteral("-"));
    EXPECT_EQ(second->nextRecordset(), nullptr);
}

TEST_F(SqliteDialectTest, FailuresReportTheNearestServerState)
{
    const std::pair<const char *, const char *> cases[] = {
        {"SELECT nope FROM t", "S0022"},
        {"SELECT * FROM nowhere", "S0002"},
        {"SELEC 1", "37000"},
        {"INSERT INTO t VALUES (1, 'dup', NULL)", "23000"},
        {"INSERT INTO t (id, name) VALUES (5)", "21S01"},
        {"exec NO_SUCH_PROC ?", "37000"},
        {"P_TWO ?", "07002"}, // the body wants two arguments
        {"SELECT ?, ?", "07002"},
    };
    for (const auto &[sql, state] : cases) {
        // Every statement gets one bound value, even without a ? mark. The duplicate id 1 breaks
        // the primary key, and a row of one value for two columns mismatches. P_TWO and SELECT ?,
        // ? need a second value they do not get, which gives 07002.
        EXPECT_THROW(c->execute(QString::fromUtf8(sql), {com::Variant("x")}), ProviderError) << sql;
        ASSERT_EQ(c->errors().count(), 1) << sql;
        EXPECT_EQ(c->errors().item(0).sqlState, QString::fromLatin1(state)) << sql;
    }
}

TEST_F(SqliteDialectTest, TheEnginesTextFollowsTheSystemsOwnMessage)
{
    const std::pair<const char *, const char *> cases[] = {
        {"SELECT * FROM TCFUSER_CUST", "데이터베이스에 없는 테이블입니다 (no such table: TCFUSER_CUST)."},
        {"SELECT nope FROM t", "테이블에 없는 열입니다 (no such column: nope)."},
        {"SELECT FROM t", "데이터베이스 오류입니다 (near \"FROM\": syntax error)."},
    };
    for (const auto &[sql, text] : cases) {
        try {
            c->execute(QString::fromUtf8(sql));
            ADD_FAILURE() << sql;
        } catch (const ProviderError &e) {
            // The description is the system's own message for that kind of failure, followed by
            // the engine's text in parentheses and a period. The connection's error entry holds
            // the same text.
            EXPECT_EQ(e.description(), QString::fromUtf8(text)) << sql;
            EXPECT_EQ(c->errors().item(0).description, QString::fromUtf8(text)) << sql;
        }
    }
}

TEST(SqliteSumTest, AddsOnlyTheValuesThatAreNumbers)
{
    // The v column is NUMERIC, so ' 3 ' and '2' are read as numbers, while '1e400x', 'abc' and
    // '-1e400 kg' stay texts.
    TempDatabase db("CREATE TABLE n (g TEXT, i INT, v NUMERIC(12,2));"
                    "INSERT INTO n VALUES ('numbers', 1, 1), ('numbers', 2, 2.5), ('numbers', NULL, ' 3 '),"
                    " ('texts', 'x', '1e400x'), ('texts', '5y', 'abc'), ('texts', NULL, '-1e400 kg'),"
                    " ('mixed', 4, 4), ('mixed', 'z', '1e400x'), ('mixed', 9223372036854775807, '2'),"
                    " ('empty', NULL, NULL);");
    const std::shared_ptr<Connection> c = db.open();
    // numbers: 1 + 2.5 + 3 = 6.5. texts has no number, so the sum is NULL. mixed: 4 + 2 = 6, with
    // '1e400x' skipped. All groups: 6.5 + 6 = 12.5. Both infinite inputs of opposite sign are
    // expected to give "Inf". The window sums over mixed are 4, 4 + text = 4, text + 2 = 2.
    const std::pair<const char *, const char *> cases[] = {
        {"SELECT SUM(v) FROM n WHERE g = 'numbers'", "6.5"},
        {"SELECT SUM(i) FROM n WHERE g = 'numbers'", "3"},
        {"SELECT isnull(SUM(v), 0) FROM n WHERE g = 'texts'", "0"},
        {"SELECT SUM(v) IS NULL FROM n WHERE g IN ('texts', 'empty')", "1"},
        // A text is negated by no statement of ours: the engine would read a
        // figure into it, and an infinity so read is one a sum cannot tell
        // from a sum beyond a double.
        {"SELECT SUM(CASE WHEN typeof(v) = 'text' THEN v ELSE -v END) FROM n WHERE g = 'mixed'", "-6"},
        {"SELECT SUM(v) FROM n", "12.5"},
        {"SELECT SUM(CASE WHEN g = 'texts' AND typeof(v) <> 'text' THEN -v ELSE v END) FROM n", "12.5"},
        // Integers past the 64-bit range go on as a real total instead of failing.
        {"SELECT SUM(i) > 9.2e18 FROM n WHERE g = 'mixed'", "1"},
        {"SELECT group_concat(s, ' ') FROM (SELECT g, SUM(v) AS s FROM n GROUP BY g ORDER BY g)", "6 6.5"},
        // A sum beyond the largest double is no figure, summed again or not.
        {"SELECT SUM(x) FROM (SELECT 1.7e308 AS x UNION ALL SELECT 1.7e308)", "Inf"},
        {"SELECT SUM(s) FROM (SELECT SUM(x) AS s FROM (SELECT 1.7e308 AS x UNION ALL SELECT 1.7e308)"
         " UNION ALL SELECT 5)",
         "Inf"},
        {"SELECT SUM(s) FROM (SELECT -9e999 AS s UNION ALL SELECT 9e999)", "Inf"},
        {"SELECT group_concat(s, ' ') FROM (SELECT SUM(v) OVER (ORDER BY rowid ROWS 1 PRECEDING) AS s"
         " FROM n WHERE g = 'mixed')",
         "4 4 2"},
    };
    for (const auto &[sql, expected] : cases)
        EXPECT_EQ(c->execute(QString::fromUtf8(sql))->fieldText(0), QString::fromUtf8(expected)) << sql;
}

namespace {

class SqliteLockTest : public testing::Test {
protected:
    // Declared first, so it is constructed before the database, the connection and the other user.
    qmtest::AppInit m_init;
    TempDatabase db{"CREATE TABLE t (id INT); INSERT INTO t VALUES (7);"};
    std::shared_ptr<Connection> c = db.open();
    // Opens the same database file under a second user whose lock the tests take and release.
    qmtest::OtherUser other{db.path()};
};

} // namespace

TEST_F(SqliteLockTest, AWaitForAnotherUsersLockLetsTheProgramLive)
{
    other.hold();
    // Both run only if the event loop turns during the wait: one lets go of
    // the lock, which ends the wait; the other tries a statement of its own
    // meanwhile, which the engine could not run in the middle of the first.
    QString nested;
    QTimer::singleShot(20, [&] {
        try {
            c->execute(QStringLiteral("SELECT 1"));
        } catch (const std::exception &e) {
            nested = vb::describe(e);
        }
    });
    QTimer::singleShot(300, [&] { other.letGo(); });
    // The timeout is set far above the 300 ms of the release timer, so only the release ends the
    // wait. The nested statement must fail with the in-use text.
    c->setCommandTimeout(120);
    EXPECT_EQ(c->execute(QStringLiteral("SELECT id FROM t"))->fieldText(0), QStringLiteral("7"));
    EXPECT_EQ(nested, kInUseText);
}

TEST_F(SqliteLockTest, ALockThatOutlastsTheTimeOutSaysTheDatabaseIsInUse)
{
    other.hold();
    // The lock is never released here, so the wait of 1 must end in an error: databaseInUse
    // recognises it, and the connection's one entry has S1000.
    c->setCommandTimeout(1);
    try {
        c->execute(QStringLiteral("SELECT id FROM t"));
        ADD_FAILURE() << "the statement ran under another user's lock";
    } catch (const ProviderError &e) {
        EXPECT_TRUE(databaseInUse(e));
        EXPECT_EQ(e.description(), kInUseText);
        ASSERT_EQ(c->errors().count(), 1);
        EXPECT_EQ(c->errors().item(0).sqlState, QStringLiteral("S1000"));
    }
    // Connecting while it is held says the same.
    try {
        // Opening a new connection to the held file fails in the same recognisable way.
        SqliteBackend::open(db.path(), 1);
        ADD_FAILURE() << "the database opened under another user's lock";
    } catch (const std::exception &e) {
        EXPECT_TRUE(databaseInUse(e));
    }
}
