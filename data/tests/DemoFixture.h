#pragma once
// The real demo database in the test's own QM_HOME, reached through the
// "demo" alias (the embedded engine) or "demoodbc" (unixODBC with the SQLite
// ODBC driver), with the scripted ui service recording every message.
#include "data/ComponentState.h"
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"
#include "platform/ado/DataSources.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/testing/TemporaryHome.h"

#include <QFile>
#include <gtest/gtest.h>

namespace datatest {

enum class Engine { Sqlite, Odbc };

inline QString alias(Engine e) { return e == Engine::Sqlite ? QStringLiteral("demo") : QStringLiteral("demoodbc"); }

class DemoFixture {
public:
    DemoFixture()
    {
        const QString folder = m_home.filePath(QStringLiteral("demo"));
        m_path = folder + QStringLiteral("/QMSALE.db");
        demo::createDemoDatabase(m_path, {600, 11, QDate(2024, 6, 30)});
        demo::recordSqliteAlias(QStringLiteral("demo"), folder);
        QFile ini(ado::DataSources::defaultPath());
        ini.open(QIODevice::Append);
        ini.write(QStringLiteral("\n[demoodbc]\ndriver=odbc\nconnection=DRIVER=/usr/lib/x86_64-linux-gnu/odbc/"
                                 "libsqlite3odbc.so;Database=%1\n")
                      .arg(m_path)
                      .toUtf8());
    }
    ~DemoFixture() { data::componentState() = {}; }

    // Sets the four values as the inquiry program does and connects.
    bool connect(data::clsDataInit &init, Engine engine = Engine::Sqlite)
    {
        init.setUid(QStringLiteral("sa"));
        init.setPwd(QStringLiteral("demo-secret"));
        init.setdbName(QStringLiteral("QMSALE"));
        init.setSvrName(alias(engine));
        return init.ConnectSvr();
    }

    const QString &path() const { return m_path; }
    ui::ScriptedServices services;

private:
    qmtest::TemporaryHome m_home;
    QString m_path;
    ui::ScopedServices m_scope{services};
};

// A connected query object on the demo database, through the embedded engine
// or, for the parameterised form, through the engine the test is run with.
template <class Base> class BasicQueryFixture : public Base {
protected:
    virtual Engine engine() const { return Engine::Sqlite; }

    void SetUp() override
    {
        ASSERT_TRUE(demoDb.connect(init, engine()));
        q.setConnect(init.Connect());
    }

    const std::vector<ui::RecordedMessage> &messages() const { return demoDb.services.messages(); }
    QString scalar(const QString &sql, const com::Args &params = {})
    {
        QString text = sql;
        data::clsDataModule one;
        one.setConnect(init.Connect());
        EXPECT_TRUE(one.OpenResult(text, 1, 3, params)) << qPrintable(sql);
        return one.GData(0);
    }

    DemoFixture demoDb;
    data::clsDataInit init;
    data::clsDataModule q;
};

using QueryFixture = BasicQueryFixture<testing::Test>;

class EngineQueryFixture : public BasicQueryFixture<testing::TestWithParam<Engine>> {
protected:
    Engine engine() const override { return GetParam(); }
};

inline std::string engineName(const testing::TestParamInfo<Engine> &i)
{
    return i.param == Engine::Sqlite ? "sqlite" : "odbc";
}

} // namespace datatest
