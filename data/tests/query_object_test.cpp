// The query object on the real demo database.
#include "data/APIRef.h"
#include "data/tests/DemoFixture.h"
#include "testing/support/ErrorNumber.h"

using namespace data;
using datatest::EngineQueryFixture;
using datatest::QueryFixture;

using QueryObjectTest = QueryFixture;
using BothEnginesQueryTest = EngineQueryFixture;

// Runs once per engine listed at the end of the file.
TEST_P(BothEnginesQueryTest, OpensWalksAndReadsTheRows)
{
    QString sql = QStringLiteral("SELECT cust_id, com_code FROM TCFUSER_CUST ORDER BY cust_id");
    ASSERT_TRUE(q.OpenResult(sql, 1, 3));
    EXPECT_EQ(q.RowCount(), 2);
    EXPECT_EQ(q.MaxCols(), com::Variant(int32_t(2)));
    QStringList seen;
    // Reads row by row until Eof; MoveNext on the last row is what sets Eof.
    for (; !q.Eof(); q.MoveNext())
        seen << q.GData(0) + u'/' + q.GData(1);
    EXPECT_EQ(seen, QStringList({QStringLiteral("demo1/C001"), QStringLiteral("demo2/C002")}));
    EXPECT_TRUE(q.MoveFirst());
    EXPECT_EQ(q.AbsolutePosition(), 1);
    // MoveLast lands on row 2, MovePrevious returns to row 1, and Move(1) steps forward again to
    // row 2, so Fields(1) reads that row's C002.
    EXPECT_TRUE(q.MoveLast());
    EXPECT_TRUE(q.MovePrevious());
    EXPECT_TRUE(q.Move(1));
    EXPECT_EQ(q.Fields(int16_t(1)), com::Variant(QStringLiteral("C002")));
    EXPECT_TRUE(q.MClose());
    EXPECT_TRUE(q.OpenResult(sql, 1, 3)); // a closed recordset opens again
    // messages() collects the dialogs the object shows; an empty list means nothing was reported
    // to the user.
    EXPECT_TRUE(messages().empty());
}

TEST_F(QueryObjectTest, RewritesLowerCaseNvlAndWritesTheTextBack)
{
    QString sql = QStringLiteral("SELECT nvl(KSNAME, 'x') AS nvl_name FROM TCF03");
    ASSERT_TRUE(q.OpenResult(sql, 1, 3));
    // The replacement reaches every lower-case nvl in the text, including the alias, so the column
    // is named isnull_name afterwards.
    EXPECT_EQ(sql, QStringLiteral("SELECT isnull(KSNAME, 'x') AS isnull_name FROM TCF03"));
    EXPECT_EQ(q.GData(0), QStringLiteral("큐엠섬유"));
    EXPECT_EQ(q.Fields()->item(0).name(), QStringLiteral("isnull_name"));

    QString upper = QStringLiteral("SELECT NVL(KSNAME, 'x') FROM TCF03");
    // Upper-case NVL is left alone, the open fails, and the failing statement text is placed on
    // the clipboard.
    EXPECT_FALSE(q.OpenResult(upper, 1, 3)); // passed on as written: the engine has no NVL
    EXPECT_EQ(upper, QStringLiteral("SELECT NVL(KSNAME, 'x') FROM TCF03"));
    EXPECT_EQ(demoDb.services.clipboardText(), upper);
}

TEST_P(BothEnginesQueryTest, HostileValuesReachTheDatabaseUnchangedAndAlterNoStatement)
{
    const QString hostile[] = {
        QStringLiteral("O'Brien"), QStringLiteral("demo1' OR '1'='1"), QStringLiteral("x'; DELETE FROM TCFUSER_CUST; --"),
        QStringLiteral("a]; DROP TABLE tcfpms; --"), QStringLiteral("--"), QStringLiteral(";"), QStringLiteral("]"),
        QStringLiteral("'"), QStringLiteral("암호'); UPDATE TCFUSER_CUST SET cust_pw = ('"), QStringLiteral("?"),
    };
    const QString count = QStringLiteral("SELECT count(*) FROM TCFUSER_CUST WHERE cust_id = ?");
    const QString otherPassword = QStringLiteral("SELECT cust_pw FROM TCFUSER_CUST WHERE cust_id = 'demo2'");
    const QString untouched = scalar(otherPassword);
    for (const QString &value : hostile) {
        // As a bound parameter, each value matches no cust_id at all, so none of them widens the
        // WHERE clause.
        EXPECT_EQ(scalar(count, {value}), QStringLiteral("0")) << qPrintable(value);
        EXPECT_EQ(scalar(QStringLiteral("SELECT ? AS v"), {value}), value);
        // The system's one write: the password change.
        QString change = QStringLiteral("UPDATE TCFUSER_CUST SET CUST_PW = ? WHERE CUST_ID = ?");
        // The update binds the hostile value as the new password for demo1. Reading it back equal
        // shows that it was stored as written.
        ASSERT_TRUE(q.OpenResult(change, 1, 3, {value, QStringLiteral("demo1")}));
        EXPECT_EQ(scalar(QStringLiteral("SELECT cust_pw FROM TCFUSER_CUST WHERE cust_id = ?"), {QStringLiteral("demo1")}),
                  value);
    }
    EXPECT_EQ(scalar(otherPassword), untouched);
    // Both logins and all 16 rights rows are still there, so no DELETE or DROP inside a value ran.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM TCFUSER_CUST")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM tcfpms")), QStringLiteral("16"));
    // Placeholders take the values in order.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ? || '-' || ? || '-' || ?"), {int32_t(1), QStringLiteral("b"), 2.5}),
              QStringLiteral("1-b-2.5"));
    EXPECT_TRUE(messages().empty());
}

TEST_F(QueryObjectTest, AProviderFailureIsExplainedOnceAndItsTextGoesToTheClipboard)
{
    QString sql = QStringLiteral("SELECT nope FROM TCF03 WHERE SAUP_NO = ?");
    // The bound value is never shown; only the statement goes to the clipboard.
    EXPECT_FALSE(q.OpenResult(sql, 1, 3, {QStringLiteral("secret-value")}));
    // Exactly one dialog, so the failure is not reported twice.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("테이블에 없는 Column 명을 기술했습니다."));
    EXPECT_EQ(messages()[0].title, QStringLiteral("자료 관리"));
    EXPECT_EQ(messages()[0].icon, ui::Icon::Exclamation);
    // The statement, never its values.
    EXPECT_EQ(demoDb.services.clipboardText(), sql);
    // The provider error stays in the connection's errors collection with its SQL state. The
    // connection's command timeout reads 60.
    ASSERT_EQ(init.Connect()->errors().count(), 1);
    EXPECT_EQ(init.Connect()->errors().item(0).sqlState, QStringLiteral("S0022"));
    EXPECT_EQ(init.Connect()->commandTimeout(), 60);
}

TEST_F(QueryObjectTest, OtherFailuresShowTheirOwnDescriptionAndReturnFalse)
{
    QString bad = QStringLiteral("SELECT nope FROM TCF03");
    // This failure leaves a column error on the connection; the checks below show that later,
    // different failures do not reuse its text.
    EXPECT_FALSE(q.OpenResult(bad, 1, 3));
    QString sql = QStringLiteral("SELECT * FROM TCF03");
    ASSERT_TRUE(q.OpenResult(sql, 1, 3));
    const size_t before = messages().size();
    // Opening what is still open: no database error, so the failure's own text.
    EXPECT_FALSE(q.OpenResult(sql, 1, 3));
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back().text, QStringLiteral("개체가 열려 있으면 작업이 허용되지 않습니다."));
    EXPECT_EQ(messages().back().icon, ui::Icon::Exclamation);
    EXPECT_EQ(demoDb.services.clipboardText(), sql);
    // The walk past the end: again its own text, not the earlier column error.
    q.MoveNext();
    // TCF03 holds one company row, so the first MoveNext reaches EOF and the second fails with the
    // BOF/EOF description.
    EXPECT_FALSE(q.MoveNext());
    EXPECT_TRUE(messages().back().text.startsWith(QStringLiteral("BOF 또는 EOF가"))) << qPrintable(messages().back().text);
    EXPECT_TRUE(q.MClose());
    // Closing twice fails the second time.
    EXPECT_FALSE(q.MClose());
}

TEST_F(QueryObjectTest, ExecuteRefusesBlankTextWithoutTouchingTheDatabase)
{
    // An earlier error is planted in the collection, so a count still at 1 afterwards shows that
    // the blank statement never reached the provider.
    init.Connect()->errors().assign({{QStringLiteral("S1000"), 0, {}, QStringLiteral("earlier")}});
    // Text of only spaces and tabs counts as blank.
    EXPECT_FALSE(q.Execute(QStringLiteral("  \t ")));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("처리할 것이 없는 문장을 실행했습니다!"));
    EXPECT_EQ(messages()[0].title, QStringLiteral("자료 관리"));
    EXPECT_EQ(messages()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(init.Connect()->errors().count(), 1); // no operation ran

    EXPECT_TRUE(q.Execute(QStringLiteral("UPDATE TCF03 SET MAIL = 'x@y'")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAIL FROM TCF03")), QStringLiteral("x@y"));
    const QString wrong = QStringLiteral("UPDATE TCF03 SET NOPE = 1");
    // A failing Execute reports false and puts its statement on the clipboard, as OpenResult does.
    EXPECT_FALSE(q.Execute(wrong));
    EXPECT_EQ(demoDb.services.clipboardText(), wrong);
}

TEST_P(BothEnginesQueryTest, GDataIsSilentForNullsMissingFieldsAndClosedRecordsets)
{
    data::clsDataModule unbound;
    // An object that has never opened anything reads an empty string rather than failing.
    EXPECT_EQ(unbound.GData(0), QString());
    QString sql = QStringLiteral("SELECT NULL AS n, 'v' AS v");
    ASSERT_TRUE(q.OpenResult(sql, 1, 3));
    EXPECT_EQ(q.GData(0), QString());
    EXPECT_EQ(q.GData(1), QStringLiteral("v"));
    // Indexes past the last column, and negative ones, also read empty with no dialog.
    EXPECT_EQ(q.GData(2), QString());
    EXPECT_EQ(q.GData(-1), QString());
    q.MoveNext();
    EXPECT_EQ(q.GData(1), QString()); // past the last row
    q.MClose();
    EXPECT_EQ(q.GData(1), QString());
    EXPECT_TRUE(messages().empty());
}

TEST_F(QueryObjectTest, AbsolutePositionReadsZeroOutsideTheRowsAndOverflowsAbove32767)
{
    QString empty = QStringLiteral("SELECT * FROM TCF03 WHERE 1 = 0");
    ASSERT_TRUE(q.OpenResult(empty, 1, 3));
    // An empty recordset reports position 0.
    EXPECT_EQ(q.AbsolutePosition(), 0);
    q.MClose();
    QString many = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                                  "SELECT i FROM n");
    ASSERT_TRUE(q.OpenResult(many, 1, 3));
    EXPECT_EQ(q.RowCount(), 40000);
    // 32767 is the largest position that still fits in 16 bits. One MoveNext reaches the row
    // holding 32768, and reading the position there raises errOverflow.
    q.setAbsolutePosition(32767);
    EXPECT_EQ(q.AbsolutePosition(), 32767);
    EXPECT_TRUE(q.MoveNext());
    EXPECT_EQ(q.GData(0), QStringLiteral("32768"));
    EXPECT_EQ(errorNumberOf([&] { q.AbsolutePosition(); }), vb::errOverflow);
    EXPECT_TRUE(q.MoveLast());
    // Past the last row the position reads 0 again instead of overflowing.
    q.MoveNext();
    EXPECT_EQ(q.AbsolutePosition(), 0);
}

TEST_F(QueryObjectTest, SpExecutePassesExactlyTheGivenArguments)
{
    // SpExecute runs through the active connection; the unprepared object below sets only
    // setConnect and fails.
    q.ActiveConnection(init.Connect());
    ASSERT_TRUE(q.SetCommantText(QStringLiteral("UPDATE TCF03 SET TEL_NO = ? WHERE SAUP_NO = ?")));
    ASSERT_TRUE(q.SetCommantType(ado::adCmdText));
    // The two parameters are created in the order of the two ? placeholders, TEL before NO.
    ASSERT_TRUE(q.CreatePs(QStringLiteral("@TEL"), ado::adVarWChar, ado::adParamInput));
    ASSERT_TRUE(q.CreatePs(QStringLiteral("@NO"), ado::adVarWChar, ado::adParamInput));
    ASSERT_TRUE(q.SetParam(0, QStringLiteral("111")));
    ASSERT_TRUE(q.SetParam(1, QStringLiteral("123-45-67890")));
    const QString tel = QStringLiteral("SELECT TEL_NO FROM TCF03");

    EXPECT_EQ(q.SpExecute(), -1); // neither: the prepared values
    EXPECT_EQ(scalar(tel), QStringLiteral("111"));

    com::Variant affected;
    // When a Variant is passed, it receives the affected-row count as a 32-bit integer, here 1.
    EXPECT_EQ(q.SpExecute(&affected), -1);
    EXPECT_EQ(affected, com::Variant(int32_t(1)));

    const com::Args values{QStringLiteral("222"), QStringLiteral("123-45-67890")};
    // Values given in the call replace the prepared ones for this run.
    EXPECT_EQ(q.SpExecute(nullptr, &values), -1);
    EXPECT_EQ(scalar(tel), QStringLiteral("222"));

    const com::Args nobody{QStringLiteral("333"), QStringLiteral("none")};
    // "none" matches no SAUP_NO, so 0 rows are affected and TEL_NO keeps 222.
    EXPECT_EQ(q.SpExecute(&affected, &nobody), -1);
    EXPECT_EQ(affected, com::Variant(int32_t(0)));
    EXPECT_EQ(scalar(tel), QStringLiteral("222"));
    EXPECT_TRUE(messages().empty());

    data::clsDataModule unprepared;
    unprepared.setConnect(init.Connect());
    unprepared.SetCommantText(QStringLiteral("SELECT 1"));
    // Returns 0 instead of -1 and shows the closed-connection description.
    EXPECT_EQ(unprepared.SpExecute(), 0); // no active connection given
    EXPECT_EQ(messages().back().text, QStringLiteral("연결이 닫혀 있거나 이 작업에 사용할 수 없습니다."));
}

TEST_F(QueryObjectTest, StoredProceduresAndTheirSeveralResults)
{
    // Adds a procedure named TEST_TWO made of two statements whose ?1 and ?2 take the call's first
    // and second values.
    ASSERT_TRUE(q.Execute(QStringLiteral(
        "INSERT INTO sys_procedures (name, body) VALUES ('TEST_TWO', "
        "'SELECT cust_id FROM TCFUSER_CUST WHERE com_code = ?1; SELECT count(*) FROM tcfpms WHERE emp_code = ?2')")));
    QString call = QStringLiteral("TEST_TWO ?, ?");
    // Called as text with two placeholders, the first result is the customer with com_code C002.
    ASSERT_TRUE(q.OpenResult(call, 1, 3, {QStringLiteral("C002"), QStringLiteral("demo1")}));
    EXPECT_EQ(q.GData(0), QStringLiteral("demo2"));
    // An empty return means the move to the next result succeeded; that result is demo1's count of
    // 8 rights.
    EXPECT_TRUE(q.NextRecorset().isEmpty());
    EXPECT_EQ(q.GData(0), QStringLiteral("8"));

    q.ActiveConnection(init.Connect());
    q.SetCommantText(QStringLiteral("TEST_TWO"));
    // The same procedure run as a stored-procedure command with C001 returns demo1 in its first
    // result.
    q.SetCommantType(ado::adCmdStoredProc);
    const com::Args values{QStringLiteral("C001"), QStringLiteral("demo2")};
    EXPECT_EQ(q.SpExecute(nullptr, &values), -1);
    EXPECT_EQ(q.GData(0), QStringLiteral("demo1"));
}

TEST_F(QueryObjectTest, CommandMembersFailThroughTheTail)
{
    // A direction of 9 makes CreatePs fail with no parameter added, so SetParam(0) finds nothing
    // and reports item-not-found.
    EXPECT_FALSE(q.CreatePs(QStringLiteral("@X"), ado::adVarWChar, 9)); // no such direction, nothing kept to append
    EXPECT_FALSE(q.SetParam(0, QStringLiteral("v")));
    EXPECT_EQ(messages().back().text, QStringLiteral("요청한 이름 또는 서수에 해당하는 항목을 컬렉션에서 찾을 수 없습니다."));
    EXPECT_TRUE(q.CreatePs(QStringLiteral("@X"), ado::adVarWChar, ado::adParamInput));
    // 7 is refused as a direction, while adParamInputOutput is accepted for the parameter that now
    // exists.
    EXPECT_FALSE(q.SetDirection(0, 7));
    EXPECT_TRUE(q.SetDirection(0, ado::adParamInputOutput));
    EXPECT_FALSE(q.SetCommantType(3));
    for (const auto &m : messages())
        EXPECT_EQ(m.title, QStringLiteral("자료 관리"));
}

TEST_F(QueryObjectTest, TransactionsOnTheConnection)
{
    q.BeginTrans();
    ASSERT_TRUE(q.Execute(QStringLiteral("DELETE FROM tcfpms")));
    // The rollback restores all 16 rights rows.
    q.RollbackTrans();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM tcfpms")), QStringLiteral("16"));
    // After the rollback no transaction is open, so the commit yields the single message counted
    // below.
    q.CommitTrans(); // nothing to commit: explained, not thrown
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(QueryObjectTest, HlenCountsDoubleByteCharactersTwice)
{
    // Hangul and the circled sign count 2 each and ASCII counts 1: "한글 A" is 2 + 2 + 1 + 1 = 6,
    // and 16383 Hangul plus one letter is 32766 + 1 = 32767.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("가a"), 3}, {QString(), 0}, {QStringLiteral("abc"), 3}, {QStringLiteral("한글 A"), 6},
        {QStringLiteral("㈜"), 2}, {QString(16383, u'가') + u'a', 32767},
    };
    for (const auto &[text, length] : cases)
        EXPECT_EQ(q.hlen(text), length) << qPrintable(text.left(5));
    // 16384 Hangul count to 32768, one past the 16-bit maximum, so hlen raises errOverflow.
    EXPECT_EQ(errorNumberOf([&] { q.hlen(QString(16384, u'가')); }), vb::errOverflow);
}

// Each TEST_P runs once on SQLite and once through ODBC, named by engineName.
INSTANTIATE_TEST_SUITE_P(Both, BothEnginesQueryTest, testing::Values(datatest::Engine::Sqlite, datatest::Engine::Odbc),
                         datatest::engineName);
