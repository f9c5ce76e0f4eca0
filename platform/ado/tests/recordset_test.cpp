/*
 * Checks Recordset, Command and Connection against a temporary database that each test builds from
 * its own script. Recordsets are opened through openOn with a keyset cursor. Failures are compared
 * by number through errorNumberOf, which gives 0 when the action throws nothing. The Recordset
 * cases cover moving and positions, empty and closed recordsets, field descriptions, further
 * results, requery and edits that stay in the recordset's own copy. The Command cases cover
 * parameter typing and binding, and the Connection cases cover opening through a configured alias,
 * the error list and transactions.
 */
#include "platform/ado/Command.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/tests/AdoFixture.h"
#include "testing/support/ErrorNumber.h"

#include <QFile>

using namespace ado;
using adotest::TempDatabase;

namespace {

// Rows 2 and 3 each hold one NULL (name and qty), so reads see nulls in different columns.
const char *kScript = "CREATE TABLE t (id INT, name VARCHAR(20), qty NUMERIC(12,2));"
                      "INSERT INTO t VALUES (1, 'a', 1.5), (2, NULL, 2), (3, 'c', NULL);";

// Read-only unless told otherwise. The edits test passes adLockOptimistic to allow changes to the
// local copy.
std::shared_ptr<Recordset> openOn(const std::shared_ptr<Connection> &c, const char *sql, LockType lock = adLockReadOnly)
{
    auto rs = std::make_shared<Recordset>();
    rs->open(QString::fromUtf8(sql), c, adOpenKeyset, lock);
    return rs;
}

} // namespace

TEST(RecordsetTest, MovesAndPositions)
{
    TempDatabase db(kScript);
    auto rs = openOn(db.open(), "SELECT * FROM t ORDER BY id");
    struct Step {
        const char *what;
        std::function<void(Recordset &)> action;
        int error; // expected error of the action, 0 for none
        bool bof, eof;
        int64_t position;
    };
    // The steps run in order on one recordset, and each starts where the previous one left the
    // cursor. On three rows: moving past the last row reaches EOF, and another moveNext fails and
    // stays there. movePrevious from EOF lands on row 3, and move(-2) lands on row 1. move(10)
    // from BOF stops at EOF instead of failing. Positions are 1-based, so 0 and 4 are rejected and
    // row 2 stays current.
    const Step steps[] = {
        {"open", [](Recordset &) {}, 0, false, false, 1},
        {"next", [](Recordset &r) { r.moveNext(); }, 0, false, false, 2},
        {"last", [](Recordset &r) { r.moveLast(); }, 0, false, false, 3},
        {"past last", [](Recordset &r) { r.moveNext(); }, 0, false, true, adPosEOF},
        {"next at EOF", [](Recordset &r) { r.moveNext(); }, adErrNoCurrentRecord, false, true, adPosEOF},
        {"back from EOF", [](Recordset &r) { r.movePrevious(); }, 0, false, false, 3},
        {"move -2", [](Recordset &r) { r.move(-2); }, 0, false, false, 1},
        {"before first", [](Recordset &r) { r.movePrevious(); }, 0, true, false, adPosBOF},
        {"previous at BOF", [](Recordset &r) { r.movePrevious(); }, adErrNoCurrentRecord, true, false, adPosBOF},
        {"move 10 from BOF", [](Recordset &r) { r.move(10); }, 0, false, true, adPosEOF},
        {"absolute 2", [](Recordset &r) { r.setAbsolutePosition(2); }, 0, false, false, 2},
        {"absolute 4", [](Recordset &r) { r.setAbsolutePosition(4); }, adErrInvalidArgument, false, false, 2},
        {"absolute 0", [](Recordset &r) { r.setAbsolutePosition(0); }, adErrInvalidArgument, false, false, 2},
        {"first", [](Recordset &r) { r.moveFirst(); }, 0, false, false, 1},
    };
    for (const Step &s : steps) {
        // State is checked after a failing action too, which shows that a failure leaves the
        // cursor where it was.
        EXPECT_EQ(errorNumberOf([&] { s.action(*rs); }), s.error) << s.what;
        EXPECT_EQ(rs->bof(), s.bof) << s.what;
        EXPECT_EQ(rs->eof(), s.eof) << s.what;
        EXPECT_EQ(rs->absolutePosition(), s.position) << s.what;
    }
    // No movement changes the number of rows.
    EXPECT_EQ(rs->recordCount(), 3);
}

TEST(RecordsetTest, EmptyAndClosedRecordsets)
{
    TempDatabase db(kScript);
    const auto c = db.open();
    // A query with no rows is both BOF and EOF and has no known position. Its three columns are
    // still described, but moving to the first row or reading a field has no current record.
    auto empty = openOn(c, "SELECT * FROM t WHERE id > 99");
    EXPECT_TRUE(empty->bof());
    EXPECT_TRUE(empty->eof());
    EXPECT_EQ(empty->recordCount(), 0);
    EXPECT_EQ(empty->absolutePosition(), adPosUnknown);
    EXPECT_EQ(empty->fieldCount(), 3);
    EXPECT_EQ(errorNumberOf([&] { empty->moveFirst(); }), adErrNoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { empty->fieldValue(0); }), adErrNoCurrentRecord);

    // A default-constructed recordset is closed, and every use fails, closing it again included.
    Recordset closed;
    EXPECT_EQ(errorNumberOf([&] { closed.eof(); }), adErrObjectClosed);
    EXPECT_EQ(errorNumberOf([&] { closed.moveNext(); }), adErrObjectClosed);
    EXPECT_EQ(errorNumberOf([&] { closed.close(); }), adErrObjectClosed);
    // Reopening an open recordset fails before the connection is looked at. Opening with no
    // connection fails as an invalid connection.
    EXPECT_EQ(errorNumberOf([&] { empty->open(QStringLiteral("SELECT 1"), c); }), adErrObjectOpen);
    EXPECT_EQ(errorNumberOf([&] { closed.open(QStringLiteral("SELECT 1"), nullptr); }), adErrInvalidConnection);
    // A statement that returns no rows leaves the recordset closed.
    auto update = openOn(c, "UPDATE t SET qty = qty");
    EXPECT_EQ(update->state(), adStateClosed);
}

TEST(RecordsetTest, FieldsDescribeTheDeclaredColumns)
{
    TempDatabase db("CREATE TABLE f (c CHAR(10), v VARCHAR(30), nv NVARCHAR(8), n NUMERIC(12,2), i INT, s SMALLINT,"
                    " r FLOAT, d DATETIME, b BIT, x TEXT); INSERT INTO f VALUES ('2024/01/02', 'v', 'nv', 12.5, 7, 2,"
                    " 0.25, '2024-01-02 03:04:05', 1, NULL);");
    auto rs = openOn(db.open(), "SELECT f.*, 1 + 1 AS expr, 'x' AS lit FROM f");
    // Each entry gives a column name, type and defined size. NUMERIC reports 19, DATETIME 16, BIT
    // becomes a Boolean of size 2, and TEXT reports 2147483647. The computed 1 + 1 is typed as
    // Integer, and the literal 'x' as a wide varchar of 255.
    const std::tuple<const char *, DataType, long> expected[] = {
        {"c", adChar, 10}, {"v", adVarChar, 30}, {"nv", adVarWChar, 8}, {"n", adNumeric, 19},
        {"i", adInteger, 4}, {"s", adSmallInt, 2}, {"r", adDouble, 8}, {"d", adDBTimeStamp, 16},
        {"b", adBoolean, 2}, {"x", adLongVarChar, 2147483647}, {"expr", adInteger, 4}, {"lit", adVarWChar, 255},
    };
    auto fields = rs->fields();
    ASSERT_EQ(fields->count(), int(std::size(expected)));
    for (int i = 0; i < fields->count(); ++i) {
        const auto &[name, type, size] = expected[i];
        EXPECT_EQ(fields->item(i).name(), QString::fromLatin1(name));
        EXPECT_EQ(fields->item(i).type(), type) << name;
        EXPECT_EQ(fields->item(i).definedSize(), size) << name;
    }
    // Column 3 is n, so precision and scale come from its NUMERIC(12,2).
    EXPECT_EQ(fields->item(3).precision(), 12);
    EXPECT_EQ(fields->item(3).numericScale(), 2);
    // Lookup by name ignores case: "N" finds column n.
    EXPECT_EQ(fields->item(QStringLiteral("N")).value(), com::Variant(12.5));
    EXPECT_EQ(fields->item(8).value(), com::Variant(true));
    EXPECT_TRUE(fields->item(9).value().isNull());
    // Index 12 is one past the twelve columns, and an unknown name is not found either.
    EXPECT_EQ(errorNumberOf([&] { fields->item(12); }), adErrItemNotFound);
    EXPECT_EQ(errorNumberOf([&] { fields->item(QStringLiteral("nope")); }), adErrItemNotFound);
    // Asking for "Item" by name through get, with a 16-bit index of 1 packed in Args, must give
    // the text "v"; column 1 is v and holds 'v'.
    com::Args index{com::Variant(int16_t(1))};
    EXPECT_EQ(fields->get(QStringLiteral("Item"), std::move(index)), com::Variant(QStringLiteral("v")));
}

TEST(RecordsetTest, NextResultsAndRequery)
{
    TempDatabase db(kScript);
    const auto c = db.open();
    // Three statements in one text. The first result has one row, and the UPDATE gives no result,
    // so nextRecordset moves on to the final SELECT with its 2 columns and 3 rows. After that
    // there is none.
    auto rs = openOn(c, "SELECT id FROM t WHERE id = 1; UPDATE t SET qty = 0 WHERE id = 3; SELECT name, id FROM t");
    EXPECT_EQ(rs->recordCount(), 1);
    auto second = rs->nextRecordset();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->fieldCount(), 2);
    EXPECT_EQ(second->recordCount(), 3);
    EXPECT_EQ(second->nextRecordset(), nullptr);

    auto all = openOn(c, "SELECT id FROM t");
    // The recordset keeps the rows it read, so the insert shows only after requery: 3 becomes 4.
    c->execute(QStringLiteral("INSERT INTO t VALUES (4, 'd', 4)"));
    EXPECT_EQ(all->recordCount(), 3);
    all->requery();
    EXPECT_EQ(all->recordCount(), 4);
}

TEST(RecordsetTest, EditsStayInTheCopy)
{
    TempDatabase db(kScript);
    const auto c = db.open();
    auto readOnly = openOn(c, "SELECT * FROM t");
    // On a read-only recordset, adding and changing both fail as unavailable features.
    EXPECT_EQ(errorNumberOf([&] { readOnly->addNew(); }), adErrFeatureNotAvailable);
    EXPECT_EQ(errorNumberOf([&] { readOnly->setFieldValue(0, com::Variant(int32_t(9))); }), adErrFeatureNotAvailable);

    auto rs = openOn(c, "SELECT * FROM t ORDER BY id", adLockOptimistic);
    // cancelUpdate discards the pending change, and column 1 of row id 1 reads 'a' again.
    rs->setFieldValue(1, com::Variant(QStringLiteral("changed")));
    rs->cancelUpdate();
    EXPECT_EQ(rs->fieldText(1), QStringLiteral("a"));

    // addNew followed by update appends the new row at the end, at position 4. An addNew that is
    // cancelled adds nothing.
    rs->addNew();
    rs->setFieldValue(0, com::Variant(int32_t(9)));
    rs->update();
    EXPECT_EQ(rs->recordCount(), 4);
    EXPECT_EQ(rs->absolutePosition(), 4);
    rs->addNew();
    rs->cancelUpdate();
    EXPECT_EQ(rs->recordCount(), 4);

    rs->moveFirst();
    // After deleteCurrent, no row is current until the cursor moves. moveNext then reaches id 2,
    // and the copy holds 3 rows.
    rs->deleteCurrent();
    EXPECT_EQ(errorNumberOf([&] { rs->fieldValue(0); }), adErrNoCurrentRecord);
    rs->moveNext(); // onto the row after the deleted one
    EXPECT_EQ(rs->fieldText(0), QStringLiteral("2"));
    EXPECT_EQ(rs->recordCount(), 3);
    // The database is untouched.
    EXPECT_EQ(openOn(c, "SELECT count(*) FROM t")->fieldText(0), QStringLiteral("3"));
}

TEST(CommandTest, ParametersAreTypedFromTheirValuesAndOnlyInputsAreSent)
{
    // Strings and Null both map to a wide varchar. Dates map to a timestamp and currency maps to
    // adCurrency.
    const std::pair<com::Variant, DataType> types[] = {
        {com::Variant(QStringLiteral("x")), adVarWChar}, {com::Variant(int16_t(1)), adSmallInt},
        {com::Variant(int32_t(1)), adInteger},           {com::Variant(1.5), adDouble},
        {com::Variant::fromDate(45000), adDBTimeStamp}, {com::Variant(true), adBoolean},
        {com::Variant::null(), adVarWChar},               {com::Variant::fromCurrency(10000), adCurrency},
    };
    for (const auto &[value, type] : types)
        EXPECT_EQ(Parameter::typeFor(value), type) << value.displayText().toStdString();

    TempDatabase db(kScript);
    Command cmd;
    cmd.setActiveConnection(db.open());
    cmd.setCommandText(QStringLiteral("SELECT name FROM t WHERE id = ?"));
    // The return-value parameter has no ? in the text. Only the input id is sent, so the one
    // placeholder gets 3 and the result is "c".
    cmd.appendParameter(cmd.createParameter(QStringLiteral("ret"), adInteger, adParamReturnValue, 0));
    cmd.appendParameter(cmd.createParameter(QStringLiteral("id"), adInteger, adParamInput, 0, com::Variant(int32_t(3))));
    EXPECT_EQ(cmd.execute()->fieldText(0), QStringLiteral("c"));
    // Values given to execute replace the parameters' values by position. The first goes to ret
    // and the second to id, which gives "a"; parameter 1 keeps the value 1 afterwards.
    const std::vector<com::Variant> values{com::Variant(), com::Variant(int32_t(1))};
    EXPECT_EQ(cmd.execute(nullptr, &values)->fieldText(0), QStringLiteral("a"));
    EXPECT_EQ(cmd.parameter(1).value(), com::Variant(int32_t(1)));
    // Index 2 is past the two parameters. Direction 9 and command type 3 are rejected as invalid
    // arguments.
    EXPECT_EQ(errorNumberOf([&] { cmd.parameter(2); }), adErrItemNotFound);
    EXPECT_EQ(errorNumberOf([&] { cmd.createParameter(QString(), adInteger, ParameterDirection(9), 0); }), adErrInvalidArgument);
    EXPECT_EQ(errorNumberOf([&] { cmd.setCommandType(CommandType(3)); }), adErrInvalidArgument);

    Command unbound;
    unbound.setCommandText(QStringLiteral("SELECT 1"));
    // A command with no active connection cannot execute.
    EXPECT_EQ(errorNumberOf([&] { unbound.execute(); }), adErrInvalidConnection);
}

TEST(ConnectionTest, OpensThroughAnAliasAndNeverGivesThePasswordBack)
{
    TempDatabase db(kScript);
    // Writes a [local] section that maps the alias to the sqlite driver and this database's
    // folder.
    QFile ini(db.folder() + QStringLiteral("/config/datasources.ini"));
    QDir().mkpath(db.folder() + QStringLiteral("/config"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[local]\ndriver=sqlite\nfolder=%1\n").arg(db.folder()).toUtf8());
    ini.close();

    auto c = std::make_shared<Connection>();
    // Data Source LOCAL,1433 must still find the [local] section for the open to succeed. The
    // password given here must not appear in the connection string read back.
    c->setConnectionString(QStringLiteral("Provider=SQLOLEDB;Data Source=LOCAL,1433;Initial Catalog=test;"
                                          "User ID=sa;Password=s3cret"));
    c->open();
    EXPECT_EQ(c->state(), adStateOpen);
    EXPECT_FALSE(c->connectionString().contains(QStringLiteral("s3cret")));
    EXPECT_EQ(c->dialect().kind(), Dialect::Kind::Sqlite);
    EXPECT_EQ(c->execute(QStringLiteral("SELECT count(*) FROM t"))->fieldText(0), QStringLiteral("3"));

    auto missing = std::make_shared<Connection>();
    // A catalog that is not in the folder fails with 08001 and one error entry, and no new
    // database file is created for it.
    missing->setConnectionString(QStringLiteral("Data Source=local;Initial Catalog=nothere"));
    EXPECT_THROW(missing->open(), ProviderError);
    ASSERT_EQ(missing->errors().count(), 1);
    EXPECT_EQ(missing->errors().item(0).sqlState, QStringLiteral("08001"));
    EXPECT_FALSE(QFile::exists(db.folder() + QStringLiteral("/nothere.db")));
}

TEST(ConnectionTest, ErrorListHoldsTheLatestOperationOnly)
{
    TempDatabase db(kScript);
    const auto c = db.open();
    // An unknown column gives S0022, and the following successful statement clears the list.
    EXPECT_THROW(c->execute(QStringLiteral("SELECT nope FROM t")), ProviderError);
    ASSERT_EQ(c->errors().count(), 1);
    EXPECT_EQ(c->errors().item(0).sqlState, QStringLiteral("S0022"));
    c->execute(QStringLiteral("SELECT 1"));
    EXPECT_EQ(c->errors().count(), 0);
}

TEST(ConnectionTest, TransactionsCommitAndRollBack)
{
    TempDatabase db(kScript);
    const auto c = db.open();
    auto count = [&] { return c->execute(QStringLiteral("SELECT count(*) FROM t"))->fieldText(0); };
    // beginTrans returns 1, and a second beginTrans while one is open fails. The rollback restores
    // all 3 rows, while the commit keeps the delete of id 1 and leaves 2. After close, execute
    // fails as an invalid connection.
    EXPECT_EQ(c->beginTrans(), 1);
    EXPECT_EQ(errorNumberOf([&] { c->beginTrans(); }), adErrFeatureNotAvailable);
    c->execute(QStringLiteral("DELETE FROM t"));
    c->rollbackTrans();
    EXPECT_EQ(count(), QStringLiteral("3"));
    c->beginTrans();
    c->execute(QStringLiteral("DELETE FROM t WHERE id = 1"));
    c->commitTrans();
    EXPECT_EQ(count(), QStringLiteral("2"));
    c->close();
    EXPECT_EQ(errorNumberOf([&] { c->execute(QStringLiteral("SELECT 1")); }), adErrInvalidConnection);
}
