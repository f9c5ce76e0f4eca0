// The server's dialect on the embedded engine: functions, procedures and the
// states its failures report.
#include "platform/ado/Command.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SqliteFunctions.h"
#include "platform/ado/tests/AdoFixture.h"

#include <QRegularExpression>

using namespace ado;
using adotest::TempDatabase;

namespace {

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

    QString scalar(const QString &sql, const std::vector<com::Variant> &values = {})
    {
        return c->execute(sql, values)->fieldText(0);
    }
};

} // namespace

TEST_F(SqliteDialectTest, ServerFunctions)
{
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
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}/\d{2}/\d{2}$)"))
                    .match(scalar(QStringLiteral("SELECT CONVERT(CHAR(10), GETDATE(), 111)")))
                    .hasMatch());
    EXPECT_EQ(convertText(QStringLiteral("2024-03-05 01:02:03"), QStringLiteral("varchar(8)"), 108),
              QStringLiteral("01:02:03"));
}

TEST_F(SqliteDialectTest, ProceduresRunInEveryCallForm)
{
    const std::vector<com::Variant> values{com::Variant("first"), com::Variant("second")};
    for (const char *call : {"P_TWO ?, ?", "exec p_two ?,?", "EXECUTE [P_TWO] ?, ?;"}) {
        auto rs = c->execute(QString::fromUtf8(call), values);
        EXPECT_EQ(rs->fieldText(0), QStringLiteral("second")) << call;
        EXPECT_EQ(rs->fieldText(1), QStringLiteral("first")) << call;
    }
    EXPECT_EQ(c->execute(QStringLiteral("exec P_TWO 'it''s', ?"), {com::Variant(int32_t(5))})->fieldText(1),
              QStringLiteral("it's"));

    Command cmd;
    cmd.setActiveConnection(c);
    cmd.setCommandText(QStringLiteral("P_TWO"));
    cmd.setCommandType(adCmdStoredProc);
    cmd.appendValues(values);
    EXPECT_EQ(cmd.execute()->fieldText(0), QStringLiteral("second"));
}

TEST_F(SqliteDialectTest, ABodyWithSeveralSelectsGivesSeveralResults)
{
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
            EXPECT_EQ(e.description(), QString::fromUtf8(text)) << sql;
            EXPECT_EQ(c->errors().item(0).description, QString::fromUtf8(text)) << sql;
        }
    }
}
