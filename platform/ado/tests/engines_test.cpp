// What both engines must do alike: the embedded one, and unixODBC with the
// SQLite ODBC driver standing in for the server's driver.
#include "platform/ado/Command.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/tests/AdoFixture.h"

using namespace ado;
using adotest::Engine;
using adotest::TempDatabase;

namespace {

// Row C001 fills every column, with a Korean name and the decimal 12.5. Row C002 leaves name, qty
// and n NULL, so one script gives both values and nulls to read.
const char *kScript = "CREATE TABLE p (code CHAR(4), name VARCHAR(30), qty NUMERIC(12,2), n INT);"
                      "INSERT INTO p VALUES ('C001', '한빛어패럴', 12.5, 7), ('C002', NULL, NULL, NULL);";

// Each test runs once for each Engine value. db is declared before c, so the temporary database
// exists before c opens it on the engine that GetParam() names.
class EnginesTest : public testing::TestWithParam<Engine> {
protected:
    TempDatabase db{kScript};
    std::shared_ptr<Connection> c = db.open(GetParam());

    // Binds values in order to the statement's ? marks through a Command on c, and returns the
    // recordset it executes.
    std::shared_ptr<Recordset> query(const QString &sql, const std::vector<com::Variant> &values = {})
    {
        Command cmd;
        cmd.setActiveConnection(c);
        cmd.setCommandText(sql);
        cmd.appendValues(values);
        return cmd.execute();
    }
};

} // namespace

TEST_P(EnginesTest, ReadsTextsNumbersAndNulls)
{
    auto rs = query(QStringLiteral("SELECT code, name, qty, n FROM p ORDER BY code"));
    ASSERT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->fieldText(0), QStringLiteral("C001"));
    EXPECT_EQ(rs->fieldText(1), QStringLiteral("한빛어패럴"));
    // The NUMERIC(12,2) value still reads back as "12.5", not "12.50".
    EXPECT_EQ(rs->fieldText(2), QStringLiteral("12.5"));
    EXPECT_EQ(rs->fieldValue(3).toLong(), 7);
    // definedSize comes from the declared VARCHAR(30), not from the length of the stored text.
    EXPECT_EQ(rs->fieldInfo(1).definedSize, 30);
    rs->moveNext();
    // Columns 1 to 3 of row C002 are NULL: each value is Null and its text is the null QString.
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(rs->fieldValue(i).isNull()) << i;
        EXPECT_EQ(rs->fieldText(i), QString()) << i;
    }
}

TEST_P(EnginesTest, BoundValuesReachTheDatabaseUnchanged)
{
    const QString hostile[] = {
        QStringLiteral("O'Brien"), QStringLiteral("x'; DELETE FROM p; --"), QStringLiteral("a]; DROP TABLE p"),
        QStringLiteral("-- comment"), QStringLiteral("semi;colon"), QStringLiteral("'"), QStringLiteral("\"dq\""),
        QStringLiteral("한글 '따옴표'"), QStringLiteral("?"), QStringLiteral("%_"), QString(),
    };
    // Each value is written and then found again through bound parameters only, and its row is
    // removed before the next value. Quotes, comment marks, semicolons and ? inside a value must
    // arrive as plain text.
    for (const QString &value : hostile) {
        c->execute(QStringLiteral("INSERT INTO p (code, name) VALUES ('H', ?)"), {com::Variant(value)});
        auto rs = query(QStringLiteral("SELECT name FROM p WHERE code = 'H' AND name = ?"), {com::Variant(value)});
        ASSERT_EQ(rs->recordCount(), 1) << qPrintable(value);
        EXPECT_EQ(rs->fieldText(0), value);
        c->execute(QStringLiteral("DELETE FROM p WHERE code = 'H'"));
    }
    // Only the two script rows remain, so no value ran as a statement of its own.
    EXPECT_EQ(query(QStringLiteral("SELECT count(*) FROM p"))->fieldText(0), QStringLiteral("2"));
}

TEST_P(EnginesTest, CountsAffectedRows)
{
    int64_t affected = 0;
    // 'C%' matches both rows, so two rows are counted and n becomes 1 in each; the sum is 1 + 1 =
    // 2.
    c->execute(QStringLiteral("UPDATE p SET n = ? WHERE code LIKE ?"), {com::Variant(int32_t(1)), com::Variant("C%")},
               &affected);
    EXPECT_EQ(affected, 2);
    EXPECT_EQ(query(QStringLiteral("SELECT sum(n) FROM p"))->fieldText(0), QStringLiteral("2"));
}

TEST_P(EnginesTest, DatabaseFailuresFillTheErrorList)
{
    // The misspelt keyword fails in the database. The connection's error list must then hold a
    // SQLSTATE and a description, and the next successful query empties it.
    EXPECT_THROW(query(QStringLiteral("SELEC code FROM p")), ProviderError);
    ASSERT_GE(c->errors().count(), 1);
    EXPECT_FALSE(c->errors().item(0).sqlState.isEmpty());
    EXPECT_FALSE(c->errors().item(0).description.isEmpty());
    query(QStringLiteral("SELECT 1"));
    EXPECT_EQ(c->errors().count(), 0);
}

// Instantiates every EnginesTest for both engines, with names from adotest::engineName.
INSTANTIATE_TEST_SUITE_P(Both, EnginesTest, testing::Values(Engine::Sqlite, Engine::Odbc), adotest::engineName);

TEST(OdbcTest, DiagnosticsSplitIntoSourceAndMessage)
{
    // The leading bracketed tags become the source and the rest becomes the message. A text with
    // no tag gets "ODBC" as its source.
    EXPECT_EQ(splitDiagnostic(QStringLiteral("[unixODBC][FreeTDS][SQL Server]Invalid column name 'x'.")),
              std::make_pair(QStringLiteral("[unixODBC][FreeTDS][SQL Server]"), QStringLiteral("Invalid column name 'x'.")));
    EXPECT_EQ(splitDiagnostic(QStringLiteral("plain")), std::make_pair(QStringLiteral("ODBC"), QStringLiteral("plain")));
}

TEST(OdbcTest, ARefusedConnectionReportsTheDriversStates)
{
    try {
        // A driver library that does not exist fails at connect time. The error carries
        // adErrProviderFailure and at least one entry with a five-character SQLSTATE. FAIL()
        // catches the case where open returns.
        OdbcBackend::open(QStringLiteral("DRIVER=/nonexistent/driver.so;Database=x"), 1);
        FAIL();
    } catch (const ProviderError &e) {
        ASSERT_FALSE(e.entries().empty());
        EXPECT_EQ(e.number(), adErrProviderFailure);
        EXPECT_EQ(e.entries()[0].sqlState.size(), 5);
    }
}
