#pragma once
// The demo database with the scripted ui service recording every message,
// and query objects connected to it through either engine.
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/demo/DemoDatabase.h"

#include <gtest/gtest.h>

namespace datatest {

using qmtest::Engine;
using qmtest::engineName;

// Dated and seeded as the data access cases were written against.
inline demo::Options dataOptions() { return {600, 11, QDate(2024, 6, 30)}; }

class DemoFixture : public qmtest::DemoDatabase {
public:
    DemoFixture() : DemoDatabase(dataOptions()) {}
    ui::ScriptedServices services;

private:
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

} // namespace datatest
