// The connection object: connecting, the shared connection, the catalogue.
#include "data/tests/DemoFixture.h"
#include "testing/support/HeldDatabase.h"

using namespace data;
using datatest::DemoFixture;
using datatest::Engine;

namespace {

// Text shown once when ConnectSvr fails.
const QString kConnectFailed = QStringLiteral("작업중 서버와의 연결에 실패했습니다.");

// Before each test, connects the demo database through the engine given as the parameter; the
// ASSERT ends the test if that fails.
class CatalogueTest : public testing::TestWithParam<Engine> {
protected:
    void SetUp() override { ASSERT_TRUE(demoDb.connect(init, GetParam())); }
    DemoFixture demoDb;
    clsDataInit init;
};

} // namespace

// connectionString trims each value and always writes every key in the same order; an empty value
// leaves its key with nothing after "=".
TEST(ConnectionStringBuildTest, TrimsTheValuesAndKeepsEveryKey)
{
    EXPECT_EQ(clsDataInit::connectionString(QStringLiteral(" 10.0.0.5,1433 "), QStringLiteral(" QMDB "),
                                            QStringLiteral(" sa "), QStringLiteral(" pw ")),
              QStringLiteral("Provider=SQLOLEDB;Data Source=10.0.0.5,1433;Persist Security Info=False;"
                             "Network Library=DBMSSOCN;Initial Catalog=QMDB;User ID=sa;Password=pw"));
    EXPECT_EQ(clsDataInit::connectionString(QStringLiteral("h"), QString(), QString(), QString()),
              QStringLiteral("Provider=SQLOLEDB;Data Source=h;Persist Security Info=False;"
                             "Network Library=DBMSSOCN;Initial Catalog=;User ID=;Password="));
    // A ";" in the password cannot add a key.
    const ado::ConnectionString cs(clsDataInit::connectionString(QStringLiteral("h"), QStringLiteral("d"),
                                                                 QStringLiteral("u"), QStringLiteral("p;Data Source=x")));
    EXPECT_EQ(cs.value(QStringLiteral("Data Source")), QStringLiteral("h"));
    EXPECT_EQ(cs.value(QStringLiteral("Password")), QStringLiteral("p;Data Source=x"));
}

// The setters keep the values untrimmed and the getters return them that way. The open connection
// has a timeout of 10, a client cursor, and a string without the password. A second clsDataInit
// sees the same database name and the same connection object, so both are shared across instances.
TEST(ConnectSvrTest, ConnectsWithTrimmedValuesAndSharesThem)
{
    DemoFixture demoDb;
    clsDataInit init;
    init.setSvrName(QStringLiteral(" demo "));
    init.setdbName(QStringLiteral(" QMSALE "));
    init.setUid(QStringLiteral(" sa "));
    init.setPwd(QStringLiteral(" demo-secret "));
    // No connection exists before the first ConnectSvr.
    EXPECT_EQ(init.Connect(), nullptr);
    ASSERT_TRUE(init.ConnectSvr());
    EXPECT_EQ(init.Connect()->state(), ado::adStateOpen);
    EXPECT_EQ(init.SvrName(), QStringLiteral(" demo "));
    EXPECT_EQ(init.Pwd(), QStringLiteral(" demo-secret "));
    EXPECT_FALSE(init.Connect()->connectionString().contains(QStringLiteral("demo-secret")));
    EXPECT_EQ(init.Connect()->connectionTimeout(), 10);
    EXPECT_EQ(init.Connect()->cursorLocation(), ado::adUseClient);
    clsDataInit second;
    EXPECT_EQ(second.dbName(), QStringLiteral(" QMSALE "));
    EXPECT_EQ(second.Connect(), init.Connect());
    EXPECT_TRUE(demoDb.services.messages().empty());
}

// Both server names fail. Each pass builds a fresh DemoFixture so the message count starts at
// zero, and the failed connection object is kept, closed, with at least one error entry.
TEST(ConnectSvrTest, ARefusedConnectionIsReportedOnce)
{
    for (const char *server : {"demo", "127.0.0.1,1"}) {
        DemoFixture demoDb;
        clsDataInit init;
        init.setSvrName(QString::fromLatin1(server));
        init.setdbName(QStringLiteral("NO_SUCH_DB"));
        EXPECT_FALSE(init.ConnectSvr()) << server;
        ASSERT_EQ(demoDb.services.messages().size(), 1u) << server;
        EXPECT_EQ(demoDb.services.messages()[0].text, kConnectFailed);
        EXPECT_EQ(demoDb.services.messages()[0].title, QStringLiteral("자료 관리"));
        EXPECT_EQ(demoDb.services.messages()[0].icon, ui::Icon::Critical);
        ASSERT_TRUE(init.Connect());
        EXPECT_EQ(init.Connect()->state(), ado::adStateClosed);
        EXPECT_GE(init.Connect()->errors().count(), 1) << server;
    }
}

// A second ConnectSvr replaces the shared connection with a new one. A query object given the
// first connection keeps it and can still run, and destroying init closes only the connection init
// holds.
TEST(ConnectSvrTest, EachCallMakesANewConnectionAndBoundQueryObjectsKeepTheirs)
{
    DemoFixture demoDb;
    auto init = std::make_unique<clsDataInit>();
    ASSERT_TRUE(demoDb.connect(*init));
    const auto first = init->Connect();
    clsDataModule q;
    q.setConnect(first);
    ASSERT_TRUE(init->ConnectSvr());
    EXPECT_NE(init->Connect(), first);
    QString sql = QStringLiteral("SELECT count(*) FROM TCFUSER_CUST");
    ASSERT_TRUE(q.OpenResult(sql, 1, 3));
    EXPECT_EQ(q.GData(0), QStringLiteral("2"));
    const auto second = init->Connect();
    init.reset(); // the program ends: the shared connection closes
    EXPECT_EQ(second->state(), ado::adStateClosed);
    EXPECT_EQ(first->state(), ado::adStateOpen);
}

// Both engines must answer alike. An unknown column makes DecimalSize throw vb::Error, and none of
// these calls shows a message.
TEST_P(CatalogueTest, AnswersAboutTablesColumnsAndProcedures)
{
    EXPECT_EQ(init.ColumnSize(QStringLiteral("MK_JSTYLE"), QStringLiteral("STYLE_NO")), QStringLiteral("30"));
    EXPECT_EQ(init.ColumnSize(QStringLiteral("MK_YARN_IPHA"), QStringLiteral("IPHA_DATE")), QStringLiteral("10"));
    EXPECT_TRUE(init.ExistTable(QStringLiteral("MK_JSTYLE")));
    // Each of these names gives false, the quoted text included, and so does sys_procedures, which
    // the next test writes rows into.
    for (const char *name : {"MK_CHARGE_MAN_VIEW", "sysobjects", "sys_procedures", "NO_SUCH_TABLE", "x' OR '1'='1"})
        EXPECT_FALSE(init.ExistTable(QString::fromUtf8(name))) << name;
    EXPECT_EQ(init.DecimalSize(QStringLiteral("MK_JSTYLE"), QStringLiteral("ORDER_QTY")), 2);
    EXPECT_EQ(init.DecimalSize(QStringLiteral("MK_JSTYLE"), QStringLiteral("STYLE_NO")), 0);
    EXPECT_THROW(init.DecimalSize(QStringLiteral("MK_JSTYLE"), QStringLiteral("NOPE")), vb::Error);
    EXPECT_TRUE(demoDb.services.messages().empty());
}

// A procedure and its parameter are written as rows of sys_procedures and sys_procedure_params.
// ParameterSize returns the size written in the declared type: 10 from VARCHAR(10).
TEST_P(CatalogueTest, ParameterSizeReadsTheDeclaredParameters)
{
    clsDataModule q;
    q.setConnect(init.Connect());
    ASSERT_TRUE(q.Execute(QStringLiteral("INSERT INTO sys_procedures VALUES ('TEST_P', 'SELECT ?1')")));
    ASSERT_TRUE(q.Execute(QStringLiteral("INSERT INTO sys_procedure_params VALUES ('TEST_P', 1, 'FROM_DATE', 'VARCHAR(10)')")));
    EXPECT_EQ(init.ParameterSize(QStringLiteral("TEST_P"), QStringLiteral("FROM_DATE")), QStringLiteral("10"));
    EXPECT_THROW(init.ParameterSize(QStringLiteral("TEST_P"), QStringLiteral("NOPE")), vb::Error);
    EXPECT_THROW(init.ParameterSize(QStringLiteral("NO_PROC"), QStringLiteral("FROM_DATE")), vb::Error);
}

// ColumnSize does not throw on a bad column name. It returns an empty string and shows its failure
// as messages with the data title and an exclamation icon, and the table is still there
// afterwards.
TEST_P(CatalogueTest, ColumnSizeExplainsItsOwnFailures)
{
    EXPECT_EQ(init.ColumnSize(QStringLiteral("MK_JSTYLE"), QStringLiteral("NOPE]; DROP TABLE MK_JSTYLE; --")), QString());
    EXPECT_FALSE(demoDb.services.messages().empty());
    for (const auto &m : demoDb.services.messages()) {
        EXPECT_EQ(m.title, QStringLiteral("자료 관리"));
        EXPECT_EQ(m.icon, ui::Icon::Exclamation);
    }
    EXPECT_TRUE(init.ExistTable(QStringLiteral("MK_JSTYLE")));
}

INSTANTIATE_TEST_SUITE_P(Both, CatalogueTest, testing::Values(Engine::Sqlite, Engine::Odbc), datatest::engineName);

// Before any connection the two getters fail differently: ExistTable throws, while ColumnSize
// returns an empty string.
TEST(CatalogueWithoutConnectionTest, GettersFailBeforeConnectSvr)
{
    DemoFixture demoDb;
    clsDataInit init;
    EXPECT_THROW(init.ExistTable(QStringLiteral("MK_JSTYLE")), vb::Error);
    EXPECT_EQ(init.ColumnSize(QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO")), QString());
}

// OtherUser holds the database file, so connecting fails with ado::kInUseText as its one message
// and leaves the connection closed.
TEST(ConnectSvrTest, ADatabaseAnotherUserHoldsIsToldAsInUseNotAsALostLink)
{
    DemoFixture demoDb;
    qmtest::OtherUser other(demoDb.path());
    other.hold();
    clsDataInit init;
    EXPECT_FALSE(demoDb.connect(init));
    ASSERT_EQ(demoDb.services.messages().size(), 1u);
    EXPECT_EQ(demoDb.services.messages()[0].text, ado::kInUseText);
    EXPECT_EQ(demoDb.services.messages()[0].title, QStringLiteral("자료 관리"));
    EXPECT_EQ(init.Connect()->state(), ado::adStateClosed);
}
