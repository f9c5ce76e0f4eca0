/*
 * Checks generated demo databases from the outside. Each test writes a file under a temporary home
 * through createDemoDatabase and reads it back with plain SQL over a read-only connection, so the
 * assertions depend only on what landed in the file. The fixture holds the home and one fixed set
 * of options; tests copy that set and change a field to compare seeds, sizes and large lot counts.
 * column joins the first column of every row with "|", so a result of several rows is compared as
 * one string. Two further suites check the procedure-file parser and the alias recorder without a
 * database.
 */
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"
#include "demo/Procedures.h"
#include "platform/ado/DataSources.h"
#include "testing/support/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

class DemoDatabaseTest : public testing::Test {
protected:

    // Writes under the temporary home; several tests write the same name twice, so a second call
    // writes over the first file.
    QString create(const demo::Options &options, const QString &name = QStringLiteral("QMSALE.db"))
    {
        const QString path = home.filePath(name);
        demo::createDemoDatabase(path, options);
        return path;
    }

    // The first column of every row, joined with "|".
    static QString column(const QString &path, const char *sql)
    {
        sqlite3 *db = nullptr;
        // Opened read-only so that no check can change the file under test.
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        QStringList out;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return out.join(u'|');
    }

    qmtest::TemporaryHome home;
    // The options every test starts from; copies change one field at a time.
    demo::Options fixed{600, 7, QDate(2024, 6, 30)};
};

} // namespace

TEST_F(DemoDatabaseTest, BothCustomersHaveTheirOwnReceiptsLoginsAndRights)
{
    const QString db = create(fixed);
    // count(*) > 100 turns each customer's line count into 1 or 0, so the check holds for any
    // split that gives both customers more than 100 lines; the expected text also requires that
    // exactly these two customers have receipts.
    EXPECT_EQ(column(db, "SELECT H.COM_CODE || ':' || (count(*) > 100) FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN H "
                         "USING (IPHA_DATE, IPHA_NO) GROUP BY H.COM_CODE"),
              QStringLiteral("C001:1|C002:1"));
    // Receipts belong to orders of the same customer.
    EXPECT_EQ(column(db, "SELECT count(*) FROM MK_YARN_IPHA_MAIN H JOIN MK_JSTYLE J ON J.PO_NO = H.PO_NO "
                         "WHERE J.COM_CODE <> H.COM_CODE"),
              QStringLiteral("0"));
    EXPECT_EQ(column(db, "SELECT cust_id || '/' || com_code FROM TCFUSER_CUST ORDER BY cust_id"),
              QStringLiteral("demo1/C001|demo2/C002"));
    // Only rights with all four flags set to 1 are gathered; the loop then requires such a row for
    // every demo login on every screen code.
    const QString rights = column(db, "SELECT emp_code || ' ' || prg_code FROM tcfpms "
                                      "WHERE pms_save || pms_del || pms_qry || pms_print = '1111' ORDER BY 1");
    for (const demo::DemoLogin &login : demo::demoLogins())
        for (const QString &code : demo::screenCodes())
            EXPECT_TRUE(rights.split(u'|').contains(login.id + u' ' + code)) << qPrintable(code);
    // Ordered by company, the result shows the same style name once for each customer.
    EXPECT_EQ(column(db, "SELECT STYLE_NO FROM MK_JSTYLE WHERE STYLE_NO = '샘플' ORDER BY COM_CODE"),
              QStringLiteral("샘플|샘플"));
    EXPECT_EQ(column(db, "SELECT count(*) FROM pragma_table_info('MK_JSTYLE') WHERE name = 'USE_YN'"), QStringLiteral("0"));
}

TEST_F(DemoDatabaseTest, DatesAreTextAndNoneIsNewerThanTheBaseDate)
{
    const QString db = create(fixed);
    // The GLOB shape requires four digits, a slash, two digits and another slash; comparing to
    // '2024/06/30' as text works because dates of this fixed width sort like the dates themselves.
    const char *shape = "'[0-9][0-9][0-9][0-9]/[0-1][0-9]/[0-3][0-9]'";
    for (const auto &[table, column_] : {std::pair{"MK_YARN_IPHA", "IPHA_DATE"}, {"MK_YARN_IPHA_MAIN", "IPHA_DATE"},
                                        {"MK_JSTYLE", "MAKE_DATE"}, {"MK_JSTYLE", "ORDER_DATE"},
                                        {"MK_CHULHA_LOT", "CHULHA_DATE"}}) {
        // %2 appears twice; rows whose date is NULL are not counted.
        const QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NOT NULL AND (%2 NOT GLOB %3 OR %2 > '2024/06/30')")
                                .arg(QLatin1String(table), QLatin1String(column_), QLatin1String(shape));
        EXPECT_EQ(column(db, sql.toUtf8().constData()), QStringLiteral("0")) << table << "." << column_;
    }
}

TEST_F(DemoDatabaseTest, TheSeedDecidesTheRowsAndLinesTheirNumber)
{
    const char *receipts = "SELECT group_concat(IPHA_DATE || IPHA_NO || IPHA_SEQ || YARN_CODE || KG_QTY, ',') FROM "
                           "(SELECT * FROM MK_YARN_IPHA ORDER BY 1, 2, 3)";
    // The same options written twice must give identical receipt rows and another seed different
    // ones; the inner ORDER BY keeps insertion order out of the comparison.
    const QString a = create(fixed, QStringLiteral("a.db"));
    const QString b = create(fixed, QStringLiteral("b.db"));
    demo::Options other = fixed;
    other.seed = 8;
    const QString c = create(other, QStringLiteral("c.db"));
    EXPECT_EQ(column(a, receipts), column(b, receipts));
    EXPECT_NE(column(a, receipts), column(c, receipts));

    // Both a single line and 1234 lines must give exactly the requested number of receipt lines.
    for (int64_t lines : {1, 1234}) {
        demo::Options sized = fixed;
        sized.receiptLines = lines;
        EXPECT_EQ(column(create(sized, QStringLiteral("sized.db")), "SELECT count(*) FROM MK_YARN_IPHA"),
                  QString::number(lines));
    }
    // Once both writes are done, no sized.db.partial file may remain beside the database.
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("sized.db.partial"))));
}

// A shipment lot is of a combo its worksheet has and of its worksheet's
// fabric class, so that every screen groups and totals the same lots alike;
// the lots added for large runs as well.
TEST_F(DemoDatabaseTest, EveryLotIsOfAComboAndTheFabricClassOfItsWorksheet)
{
    demo::Options large = fixed;
    large.shipmentLots = 2000;
    for (const demo::Options &options : {fixed, large}) {
        // The lot count in the file name keeps both databases apart, for example lots2000.db.
        const QString db = create(options, QStringLiteral("lots%1.db").arg(options.shipmentLots));
        // Counts lots that have no worksheet pattern row with the same order, company, worksheet
        // serial and combo number; there must be none.
        EXPECT_EQ(column(db, "SELECT count(*) FROM MK_CHULHA_LOT L WHERE NOT EXISTS (SELECT 1 FROM MK_WS_PATTERN P"
                             " WHERE P.PO_NO = L.PO_NO AND P.COM_CODE = L.COM_CODE AND P.WS_SERL = L.WS_SERL"
                             " AND P.NAME_NO = L.NAME_NO)"),
                  QStringLiteral("0"))
            << options.shipmentLots;
        // IS NOT compares NULLs too, so a NULL class on only one side counts as a mismatch.
        EXPECT_EQ(column(db, "SELECT count(*) FROM MK_CHULHA_LOT L JOIN MK_WORKSHEET W ON W.PO_NO = L.PO_NO"
                             " AND W.COM_CODE = L.COM_CODE AND W.WS_SERL = L.WS_SERL"
                             " WHERE L.TG_CODE IS NOT W.TG_CODE"),
                  QStringLiteral("0"))
            << options.shipmentLots;
        // Every combo a worksheet has can be shipped, the third too.
        EXPECT_EQ(column(db, "SELECT max(NAME_NO) FROM MK_CHULHA_LOT"), QStringLiteral("3")) << options.shipmentLots;
    }
}

// A server rounds a figure to its column's decimals as it stores it, so a
// figure with more would show one way in a list's rows and add up another way
// in its subtotal. Every table's NUMERIC and DECIMAL columns are read from
// the database's own declarations, so a new one is checked as well; the lots
// added for large runs too.
TEST_F(DemoDatabaseTest, EveryFigureFitsTheDecimalsOfItsColumn)
{
    demo::Options large = fixed;
    large.shipmentLots = 2000;
    // Captures the scale of declarations such as "decimal( 9 , 3 )", with any case or spacing,
    // giving 3; INTEGER or a bare NUMERIC does not match and is skipped.
    const QRegularExpression numeric(QStringLiteral(R"(^\s*(NUMERIC|DECIMAL)\s*\(\s*\d+\s*,\s*(\d+)\s*\)\s*$)"),
                                     QRegularExpression::CaseInsensitiveOption);
    for (const demo::Options &options : {fixed, large}) {
        const QString db = create(options, QStringLiteral("figures%1.db").arg(options.shipmentLots));
        const QStringList columns = column(db, "SELECT m.name || '.' || c.name || '.' || c.type FROM sqlite_schema m"
                                               " JOIN pragma_table_info(m.name) c WHERE m.type = 'table' ORDER BY 1")
                                        .split(u'|');
        int checked = 0;
        for (const QString &declared : columns) {
            const QStringList parts = declared.split(u'.');
            // value(2) yields an empty string when a declaration has no type part, which never
            // matches.
            const QRegularExpressionMatch scale = numeric.match(parts.value(2));
            if (!scale.hasMatch())
                continue;
            ++checked;
            // round() gives back the very same double for a figure written
            // with no more decimals than it keeps; a text that is no number
            // is another check's concern.
            const QString sql =
                QStringLiteral("SELECT count(*) || ' with more decimals, such as ' || ifnull(min(%2), '-')"
                               " FROM %1 WHERE typeof(%2) IN ('integer', 'real') AND round(%2, %3) <> %2")
                    .arg(parts[0], parts[1], scale.captured(2));
            // The text starts with "0 " only when no stored value has more decimals than its
            // column; a scale-2 column holding 1.234 would be counted, since round(1.234, 2) is
            // 1.23.
            const QString found = column(db, sql.toUtf8().constData());
            EXPECT_TRUE(found.startsWith(QStringLiteral("0 ")))
                << qPrintable(declared) << ": " << qPrintable(found) << " (lots " << options.shipmentLots << ")";
        }
        // More than ten scaled columns must be found, so a schema or pattern change that hides
        // them cannot pass unnoticed.
        EXPECT_GT(checked, 10);
    }
}

TEST_F(DemoDatabaseTest, CatalogueViewsListTablesViewsAndProcedures)
{
    const QString db = create(fixed);
    // Rows are ordered by name as bytes, MK_CHARGE_MAN_VIEW, MK_JSTYLE, sys_procedures, which
    // gives kinds V, U and S.
    EXPECT_EQ(column(db, "SELECT type FROM sysobjects WHERE name IN ('MK_JSTYLE', 'MK_CHARGE_MAN_VIEW', "
                         "'sys_procedures') ORDER BY name"),
              QStringLiteral("V|U|S"));
    // ORDER_QTY sorts first, with length 9 and scale 2; STYLE_NO has length 30 and a NULL scale,
    // shown as '-'.
    EXPECT_EQ(column(db, "SELECT length || ',' || ifnull(scale, '-') FROM syscolumns WHERE id = "
                         "(SELECT id FROM sysobjects WHERE name = 'MK_JSTYLE') AND name IN ('STYLE_NO', 'ORDER_QTY') "
                         "ORDER BY name"),
              QStringLiteral("9,2|30,-"));
}

TEST_F(DemoDatabaseTest, TheDatabaseAndTheFoldersMadeForItAreTheOwnersAlone)
{
    // Whatever the caller's umask lets through: the file holds the logins and their passwords.
    const mode_t previous = ::umask(022);
    QDir(home.path()).mkdir("open");
    // The writer creates new and new/db inside the existing open folder.
    const QString path = create({30, 7, QDate(2024, 6, 30)}, "open/new/db/QMDB_OSTA.db");
    // The second write must keep mode 0600 and leave only the database file in its folder, hidden
    // files included.
    create({30, 8, QDate(2024, 6, 30)}, "open/new/db/QMDB_OSTA.db"); // written again over the first
    ::umask(previous);
    struct Case {
        const char *path;
        int mode;
    };
    const Case cases[] = {
        {"open", 0755}, // there already: left as it is
        {"open/new", 0700},
        {"open/new/db", 0700},
        {"open/new/db/QMDB_OSTA.db", 0600},
    };
    for (const Case &c : cases) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(home.filePath(c.path)).constData(), &info), 0) << c.path;
        // 07777 keeps the permission bits together with setuid, setgid and sticky, so any extra
        // bit fails too.
        EXPECT_EQ(int(info.st_mode & 07777), c.mode) << c.path;
    }
    EXPECT_EQ(QDir(home.filePath("open/new/db")).entryList(QDir::Files | QDir::Hidden), QStringList{"QMDB_OSTA.db"});
    // The file written the second time is complete and readable, with its two customer logins.
    EXPECT_EQ(column(path, "SELECT COUNT(*) FROM TCFUSER_CUST"), "2");
}

TEST(ProcedureFileTest, MarkersNameProceduresAndDeclareParameters)
{
    // A marker comment naming a procedure starts a new one, with or without a parameter list and
    // in any case or spacing; each body is the text up to the next marker, trimmed.
    const auto procs = demo::parseProcedureFile(
        QStringLiteral("FKVQ0118"),
        QStringLiteral("-- the style history screen\n"
                       "-- procedure: FKVQ0118_1(@FROM_DATE VARCHAR(10), @QTY NUMERIC(12,2), @X)\n"
                       "SELECT ?1, ?2;\n"
                       "--   Procedure:  FKVQ0118_2\n"
                       "SELECT 1;\nSELECT 2;\n"));
    ASSERT_EQ(procs.size(), 2u);
    EXPECT_EQ(procs[0].name, QStringLiteral("FKVQ0118_1"));
    EXPECT_EQ(procs[0].body, QStringLiteral("SELECT ?1, ?2;"));
    ASSERT_EQ(procs[0].parameters.size(), 3u);
    EXPECT_EQ(procs[0].parameters[1].name, QStringLiteral("QTY"));
    EXPECT_EQ(procs[0].parameters[1].type, QStringLiteral("NUMERIC(12,2)"));
    // A parameter declared without a type gets VARCHAR(50).
    EXPECT_EQ(procs[0].parameters[2].type, QStringLiteral("VARCHAR(50)"));
    EXPECT_EQ(procs[1].body, QStringLiteral("SELECT 1;\nSELECT 2;"));

    // Text without a marker becomes one procedure named after the file, while text of only
    // whitespace gives none.
    const auto single = demo::parseProcedureFile(QStringLiteral("FKVQ0309"), QStringLiteral("SELECT ?1;\n"));
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].name, QStringLiteral("FKVQ0309"));
    EXPECT_TRUE(demo::parseProcedureFile(QStringLiteral("empty"), QStringLiteral("  \n")).empty());
}

TEST(DemoAliasTest, ReplacesItsOwnSectionAndKeepsTheOthers)
{
    const qmtest::TemporaryHome home;
    QFile ini(ado::DataSources::defaultPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The existing [Demo] section must be replaced by the one for "demo", while [SQL Server] and
    // [other] stay as they were.
    ini.write("[SQL Server]\ndriver=FreeTDS\n\n[Demo]\ndriver=sqlite\nfolder=/old\n[other]\ndriver=odbc\nconnection=DSN=x\n");
    ini.close();
    demo::recordSqliteAlias(QStringLiteral("demo"), QStringLiteral("/new"));
    const ado::DataSources sources = ado::DataSources::load(ado::DataSources::defaultPath());
    EXPECT_EQ(sources.alias(QStringLiteral("demo"))->folder, QStringLiteral("/new"));
    EXPECT_EQ(sources.alias(QStringLiteral("other"))->connection, QStringLiteral("DSN=x"));
    EXPECT_EQ(sources.sqlServerDriver(), QStringLiteral("FreeTDS"));
}
