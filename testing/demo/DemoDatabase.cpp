/*
 * Builds one test's demo database in its temporary home and makes it reachable under two aliases:
 * the embedded engine's, recorded by the demo code, and an ODBC one appended as a section of the
 * data-sources file. The database file is written before either alias is recorded. open() and
 * connect() then reach it through those aliases, and rows() reads any statement's result as text.
 * The destructor empties the shared component state so the next test starts without it.
 */
#include "testing/demo/DemoDatabase.h"

#include "data/ComponentState.h"
#include "data/clsDataInit.h"
#include "demo/DemoAlias.h"
#include "platform/ado/Connection.h"
#include "platform/ado/DataSources.h"
#include "platform/ado/Recordset.h"

#include <QFile>

namespace qmtest {

QString alias(Engine engine)
{
    return engine == Engine::Sqlite ? QStringLiteral("demo") : QStringLiteral("demoodbc");
}

std::string engineName(const testing::TestParamInfo<Engine> &info)
{
    return info.param == Engine::Sqlite ? "sqlite" : "odbc";
}

QString sqliteOdbcDriver() { return QStringLiteral(QM_SQLITE_ODBC_DRIVER); }

demo::Options DemoDatabase::defaults()
{
    demo::Options options;
    options.receiptLines = 600;
    options.baseDate = kDemoBase;
    return options;
}

DemoDatabase::DemoDatabase(demo::Options options)
{
    const QString folder = m_home.filePath(QStringLiteral("demo"));
    // The SQLite alias records the folder, while the ODBC section names the file itself.
    m_path = folder + QStringLiteral("/QMSALE.db");
    demo::createDemoDatabase(m_path, options);
    demo::recordSqliteAlias(alias(Engine::Sqlite), folder);
    QFile ini(ado::DataSources::defaultPath());
    // Appending keeps the sections already in the file, and the leading newline starts the new
    // section on a line of its own.
    ini.open(QIODevice::Append);
    ini.write(QStringLiteral("\n[%1]\ndriver=odbc\nconnection=DRIVER=%2;Database=%3\n")
                  .arg(alias(Engine::Odbc), sqliteOdbcDriver(), m_path)
                  .toUtf8());
}

DemoDatabase::~DemoDatabase() { data::componentState() = {}; }

std::shared_ptr<ado::Connection> DemoDatabase::open() const
{
    auto connection = std::make_shared<ado::Connection>();
    connection->setConnectionString(
        QStringLiteral("Provider=SQLOLEDB;Data Source=demo;Initial Catalog=QMSALE;User ID=sa;Password=x"));
    connection->setCursorLocation(ado::adUseClient);
    connection->open();
    return connection;
}

bool DemoDatabase::connect(data::clsDataInit &init, Engine engine) const
{
    init.setUid(QStringLiteral("sa"));
    init.setPwd(QStringLiteral("demo-secret"));
    init.setdbName(QStringLiteral("QMSALE"));
    init.setSvrName(alias(engine));
    return init.ConnectSvr();
}

std::vector<QStringList> DemoDatabase::rows(ado::Connection &connection, const QString &sql, const QStringList &args)
{
    std::vector<com::Variant> values;
    for (const QString &a : args)
        values.emplace_back(a);
    auto rs = connection.execute(sql, values);
    std::vector<QStringList> out;
    // A statement without a result, such as an INSERT, leaves the recordset closed, so the answer
    // is empty.
    if (rs->state() != ado::adStateOpen)
        return out;
    for (; !rs->eof(); rs->moveNext()) {
        QStringList row;
        for (int i = 0; i < rs->fieldCount(); ++i)
            row << rs->fieldText(i);
        out.push_back(row);
    }
    return out;
}

} // namespace qmtest
