/*
 * Checks the two text tools for statements written for the server. rewriteForSqlite changes only
 * isnull calls and CONVERT type arguments and leaves quoted text, brackets and comments alone.
 * parseProcedureCall turns a procedure call into its name, whether exec was written, and its
 * arguments.
 */
#include "platform/ado/SqlText.h"

#include <gtest/gtest.h>

using namespace ado::sqltext;

TEST(SqlRewriteTest, OnlyTheServerSpellingsChange)
{
    // isnull( becomes ifnull( in any case, with the spacing kept. It stays unchanged inside a
    // string, a bracketed name, a longer identifier, a comment, and as the postfix ISNULL. A
    // CONVERT type becomes a quoted text with its inner spaces removed, so numeric(12, 2) becomes
    // 'numeric(12,2)'.
    const std::pair<const char *, const char *> cases[] = {
        {"SELECT isnull(a, 'x') FROM t", "SELECT ifnull(a, 'x') FROM t"},
        {"SELECT ISNULL (a, 0)", "SELECT ifnull (a, 0)"},
        {"SELECT 'isnull(a, 1)', [isnull](x), isnull_x FROM t", "SELECT 'isnull(a, 1)', [isnull](x), isnull_x FROM t"},
        {"SELECT a -- isnull(b, c)\n, isnull(d, e)", "SELECT a -- isnull(b, c)\n, ifnull(d, e)"},
        {"SELECT a WHERE b ISNULL", "SELECT a WHERE b ISNULL"},
        {"SELECT CONVERT(CHAR(10), GETDATE(), 111)", "SELECT CONVERT('CHAR(10)', GETDATE(), 111)"},
        {"SELECT convert( varchar ( 20 ) , x)", "SELECT convert('varchar(20)', x)"},
        {"SELECT CONVERT(numeric(12, 2), x), CONVERT(int, y)", "SELECT CONVERT('numeric(12,2)', x), CONVERT('int', y)"},
        {"SELECT convert(isnull(a,b))", "SELECT convert(ifnull(a,b))"},
        {"SELECT 'it''s', \"col\" FROM [my ]]table]", "SELECT 'it''s', \"col\" FROM [my ]]table]"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(rewriteForSqlite(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(ProcedureCallTest, RecognisesTheCallShapes)
{
    struct Case {
        const char *text;
        const char *name;
        bool exec;
        int arguments;
    };
    // Calls may start with exec or EXECUTE, carry a schema prefix and a bracketed name whose ]]
    // becomes ], and end in spaces or a semicolon. Literal arguments count like placeholders.
    const Case cases[] = {
        {"FKVQ0203 ?, ?, ?", "FKVQ0203", false, 3},
        {"  exec FKVQ0107_4 ?,?  ", "FKVQ0107_4", true, 2},
        {"EXECUTE dbo.[My]]Proc] ?;", "My]Proc", true, 1},
        {"FKVQ0118", "FKVQ0118", false, 0},
        {"exec p 'it''s', -1.5, NULL, 7, ?", "p", true, 5},
        {"SELECT 1", "SELECT", false, 1}, // a call shape; no procedure of that name exists
    };
    for (const Case &c : cases) {
        const auto call = parseProcedureCall(QString::fromUtf8(c.text));
        ASSERT_TRUE(call) << c.text;
        EXPECT_EQ(call->name, QString::fromUtf8(c.name)) << c.text;
        EXPECT_EQ(call->explicitExec, c.exec) << c.text;
        EXPECT_EQ(int(call->arguments.size()), c.arguments) << c.text;
    }
    const auto literals = parseProcedureCall(QStringLiteral("exec p 'it''s', -1.5, NULL, 7, ?"));
    // 'it''s' is unquoted to it's, and 7 becomes a Long; ? is marked as a placeholder.
    EXPECT_EQ(literals->arguments[0].literal.toString(), QStringLiteral("it's"));
    EXPECT_DOUBLE_EQ(literals->arguments[1].literal.toDouble(), -1.5);
    EXPECT_TRUE(literals->arguments[2].literal.isNull());
    EXPECT_EQ(literals->arguments[3].literal.type(), com::VarType::Long);
    EXPECT_TRUE(literals->arguments[4].placeholder);
}

TEST(ProcedureCallTest, OtherStatementsAreNoCalls)
{
    // Rejected shapes include arguments without commas, a trailing comma, a second statement, exec
    // with no name or with a number, and parenthesised arguments.
    for (const char *text : {"SELECT * FROM t", "UPDATE t SET a = ? WHERE b = ?", "p ?,", "p ? ?", "p ?; SELECT 1",
                             "exec", "p (?)", "exec 12"})
        EXPECT_FALSE(parseProcedureCall(QString::fromUtf8(text))) << text;
}
