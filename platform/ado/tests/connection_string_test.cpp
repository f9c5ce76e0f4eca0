/*
 * Checks how connection strings are read, quoted and rebuilt, how the aliases file is read, and
 * how ODBC 3 states map to their older spelling. Each test gives literal input and compares it
 * with literal expected text, so the expected strings fix the exact output format. Aliases files
 * are first written into a temporary folder by writeDataSources.
 */
#include "platform/ado/AdoError.h"
#include "platform/ado/ConnectionString.h"
#include "platform/ado/DataSources.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ado;

namespace {

// The aliases file with the given text, in the folder given; its path.
QString writeDataSources(const QTemporaryDir &dir, const char *text)
{
    // The QFile closes and flushes when it goes out of scope, before the returned path is read.
    const QString path = dir.filePath(QStringLiteral("datasources.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

} // namespace

// Keys match in any case and values lose their surrounding blanks. A doubled quote inside a quoted
// value stands for one quote, and a semicolon inside it does not end the pair. A key with '=' and
// nothing after it is present but empty, a bare word without '=' is not kept, and a repeated key
// takes its last value.
TEST(ConnectionStringTest, ReadsKeysInAnyCaseWithTrimmedValues)
{
    const ConnectionString cs(QStringLiteral(
        "Provider=SQLOLEDB;Data Source= 10.0.0.5,1433 ;Persist Security Info=False ;initial catalog=QM;"
        "User ID= sa;Password=\"p;w\"\"d\";Empty=;NoValue;Data Source=last"));
    EXPECT_EQ(cs.value(QStringLiteral("provider")), QStringLiteral("SQLOLEDB"));
    EXPECT_EQ(cs.value(QStringLiteral("INITIAL CATALOG")), QStringLiteral("QM"));
    EXPECT_EQ(cs.value(QStringLiteral("user id")), QStringLiteral("sa"));
    EXPECT_EQ(cs.value(QStringLiteral("Password")), QStringLiteral("p;w\"d"));
    EXPECT_EQ(cs.value(QStringLiteral("Data Source")), QStringLiteral("last")); // the last one wins
    EXPECT_TRUE(cs.contains(QStringLiteral("empty")));
    EXPECT_EQ(cs.value(QStringLiteral("Empty")), QString());
    EXPECT_FALSE(cs.contains(QStringLiteral("NoValue")));
}

TEST(ConnectionStringTest, QuotedValuesReadBackAsWritten)
{
    // Each value, including those holding a separator plus another key, quotes, braces or edge
    // blanks, must come back unchanged and must neither add nor swallow a pair, hence the check
    // for exactly two pairs.
    for (const QString &value : {QStringLiteral("plain"), QStringLiteral("a;Data Source=evil"),
                                 QStringLiteral("\"quoted\""), QStringLiteral("'single"), QStringLiteral("{brace}"),
                                 QStringLiteral(" padded "), QString()}) {
        const ConnectionString cs(QStringLiteral("Password=") + ConnectionString::quoteValue(value)
                                  + QStringLiteral(";User ID=u"));
        EXPECT_EQ(cs.value(QStringLiteral("Password")), value) << qPrintable(value);
        EXPECT_EQ(cs.value(QStringLiteral("User ID")), QStringLiteral("u")) << qPrintable(value);
        EXPECT_EQ(cs.pairs().size(), 2u) << qPrintable(value);
    }
}

// Both spellings of the password key are dropped, and the rest keeps its order with no trailing
// semicolon.
TEST(ConnectionStringTest, SecretsAreNeverReadBack)
{
    const ConnectionString cs(QStringLiteral("Data Source=h;User ID=u;Password=secret;PWD=other"));
    EXPECT_EQ(cs.withoutSecrets(), QStringLiteral("Data Source=h;User ID=u"));
}

// Braces are added when a value holds a semicolon, holds a closing brace (which is doubled inside)
// or begins with a blank.
TEST(ConnectionStringTest, OdbcValuesAreBracedWhenTheyCouldEndTheValue)
{
    EXPECT_EQ(odbcValue(QStringLiteral("plain")), QStringLiteral("plain"));
    EXPECT_EQ(odbcValue(QStringLiteral("a;UID=x")), QStringLiteral("{a;UID=x}"));
    EXPECT_EQ(odbcValue(QStringLiteral("b}c")), QStringLiteral("{b}}c}"));
    EXPECT_EQ(odbcValue(QStringLiteral(" lead")), QStringLiteral("{ lead}"));
}

struct SqlServerCase {
    const char *name;
    const char *connection;
    const char *ini;
    const char *expected;
};

class SqlServerConnectionStringTest : public testing::TestWithParam<SqlServerCase> {};

TEST_P(SqlServerConnectionStringTest, BuiltFromTheParts)
{
    QTemporaryDir dir;
    const DataSources sources = DataSources::load(writeDataSources(dir, GetParam().ini));
    EXPECT_EQ(sqlServerConnectionString(ConnectionString(QString::fromUtf8(GetParam().connection)), sources),
              QString::fromUtf8(GetParam().expected));
}

// A ",port" suffix becomes PORT, no port gives PORT=1433, a server with an instance name after a
// backslash gets no PORT, and a password with ';' and '}' is braced. A [SQL Server] section in the
// aliases file replaces the default FreeTDS driver and TDS version 7.4.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlServerConnectionStringTest,
    testing::Values(
        SqlServerCase{"port", "Provider=SQLOLEDB;Data Source=10.1.2.3,2433;Initial Catalog=QMDB;User ID=sa;Password=pw", "",
                      "DRIVER={FreeTDS};SERVER=10.1.2.3;PORT=2433;DATABASE=QMDB;UID=sa;PWD=pw;TDS_Version=7.4;"
                      "ClientCharset=UTF-8"},
        SqlServerCase{"defaults", "Data Source=db.example;Initial Catalog=;User ID=;Password=", "",
                      "DRIVER={FreeTDS};SERVER=db.example;PORT=1433;DATABASE=;UID=;PWD=;TDS_Version=7.4;"
                      "ClientCharset=UTF-8"},
        SqlServerCase{"instance", "Data Source=host\\SQLEXPRESS;Initial Catalog=Q;User ID=u;Password=\"a;b}\"", "",
                      "DRIVER={FreeTDS};SERVER=host\\SQLEXPRESS;DATABASE=Q;UID=u;PWD={a;b}}};TDS_Version=7.4;"
                      "ClientCharset=UTF-8"},
        SqlServerCase{"configured", "Data Source=h,1;Initial Catalog=Q;User ID=u;Password=p",
                      "[SQL Server]\ndriver=ODBC Driver 18 for SQL Server\ntds_version=7.3\n",
                      "DRIVER={ODBC Driver 18 for SQL Server};SERVER=h;PORT=1;DATABASE=Q;UID=u;PWD=p;"
                      "TDS_Version=7.3;ClientCharset=UTF-8"}),
    [](const testing::TestParamInfo<SqlServerCase> &info) { return std::string(info.param.name); });

// Alias names match in any case, the driver is stored lower-cased, and a relative folder is
// resolved against the aliases file's own folder. The [SQL Server] section holds settings rather
// than an alias, and a missing file yields no aliases.
TEST(DataSourcesTest, AliasesMatchInAnyCaseAndFoldersFollowTheFile)
{
    QTemporaryDir dir;
    const DataSources sources =
        DataSources::load(writeDataSources(dir, "# aliases\n[Demo]\ndriver=SQLite\nfolder=db\n\n[odbc1]\ndriver=odbc\n"
                                                "connection=DSN=x;UID=a\n[SQL Server]\ndriver=FreeTDS\n"));
    const auto demo = sources.alias(QStringLiteral("DEMO"));
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->driver, QStringLiteral("sqlite"));
    EXPECT_EQ(demo->folder, dir.filePath(QStringLiteral("db")));
    EXPECT_EQ(sources.alias(QStringLiteral("odbc1"))->connection, QStringLiteral("DSN=x;UID=a"));
    EXPECT_FALSE(sources.alias(QStringLiteral("10.0.0.1")));
    EXPECT_FALSE(sources.alias(QStringLiteral("SQL Server")));
    EXPECT_FALSE(DataSources::load(dir.filePath(QStringLiteral("missing.ini"))).alias(QStringLiteral("demo")));
}

TEST(DataSourcesTest, ACatalogIsANameNeverAPath)
{
    QTemporaryDir dir;
    const DataSources sources = DataSources::load(writeDataSources(dir, "[demo]\ndriver=sqlite\nfolder=.\n"));
    // Parent steps, separators of either kind, a leading dot and an empty catalog must each be
    // refused with a single entry carrying the connection-failure state 08001.
    for (const char *catalog : {"../outside", "sub/db", "..\\x", ".hidden", ""}) {
        try {
            openBackend(ConnectionString(QStringLiteral("Data Source=demo;Initial Catalog=") + QString::fromUtf8(catalog)),
                        1, sources);
            ADD_FAILURE() << catalog;
        } catch (const ProviderError &e) {
            ASSERT_EQ(e.entries().size(), 1u);
            EXPECT_EQ(e.entries()[0].sqlState, QStringLiteral("08001")) << catalog;
        }
    }
}

// Known ODBC 3 states take the older spelling, sometimes several to one (HYT00 and HYT01 both
// become S1T00); states with no older form, unknown ones included, pass through unchanged.
TEST(SqlStateTest, Odbc3StatesTakeTheirOlderSpelling)
{
    const std::pair<const char *, const char *> cases[] = {
        {"42S22", "S0022"}, {"42S02", "S0002"}, {"HY000", "S1000"}, {"42000", "37000"}, {"HYT00", "S1T00"},
        {"HYT01", "S1T00"}, {"07009", "S1002"}, {"HY019", "22003"}, {"07005", "24000"}, {"01001", "01S03"},
        {"08S01", "08S01"}, {"23000", "23000"}, {"01004", "01004"}, {"IM002", "IM002"}, {"ZZ999", "ZZ999"},
        {"", ""},
    };
    for (const auto &[odbc3, odbc2] : cases)
        EXPECT_EQ(legacySqlState(QString::fromLatin1(odbc3)), QString::fromLatin1(odbc2)) << odbc3;
}
