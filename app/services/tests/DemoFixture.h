#pragma once
// Test support for the services and the screens built on them: one
// application for widget cases, and a fresh demo database in a temporary
// QM_HOME reached through the alias the program uses, dated from a fixed day
// so that cases can name periods. connectShared() makes it the program's
// shared connection, as the start-up does.
#include "app/frame/SharedConnection.h"
#include "data/clsDataInit.h"
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Services.h"
#include "platform/ui/testing/TestApplication.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace servicestest {

using qmtest::app;

inline const QDate kDemoBase(2024, 5, 31);

class DemoFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        ASSERT_TRUE(m_home.isValid());
        qputenv("QM_HOME", m_home.path().toUtf8());
        demo::Options options;
        options.baseDate = kDemoBase;
        options.receiptLines = 600;
        demo::createDemoDatabase(m_home.filePath(QStringLiteral("QMSALE.db")), options);
        demo::recordSqliteAlias(QStringLiteral("demo"), m_home.path());
    }
    void TearDown() override { frame::gDataInit.reset(); }

    std::shared_ptr<ado::Connection> connect()
    {
        auto connection = std::make_shared<ado::Connection>();
        connection->setConnectionString(
            QStringLiteral("Provider=SQLOLEDB;Data Source=demo;Initial Catalog=QMSALE;User ID=sa;Password=x"));
        connection->setCursorLocation(ado::adUseClient);
        connection->open();
        return connection;
    }
    // The program's connection object on the demo database.
    std::shared_ptr<ado::Connection> connectShared()
    {
        frame::gDataInit = std::make_shared<data::clsDataInit>();
        frame::gDataInit->setSvrName(QStringLiteral("demo"));
        frame::gDataInit->setdbName(QStringLiteral("QMSALE"));
        frame::gDataInit->setUid(QStringLiteral("sa"));
        frame::gDataInit->setPwd(QStringLiteral("x"));
        EXPECT_TRUE(frame::gDataInit->ConnectSvr());
        return frame::gDataInit->Connect();
    }
    // Every row of a statement as texts (none for a statement without a result).
    static std::vector<QStringList> rowsOf(ado::Connection &c, const QString &sql, const QStringList &args = {})
    {
        std::vector<com::Variant> values;
        for (const QString &a : args)
            values.emplace_back(a);
        auto rs = c.execute(sql, values);
        std::vector<QStringList> rows;
        if (rs->state() != ado::adStateOpen)
            return rows;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList row;
            for (int i = 0; i < rs->fieldCount(); ++i)
                row << rs->fieldText(i);
            rows.push_back(row);
        }
        return rows;
    }

    QTemporaryDir m_home;
};

} // namespace servicestest
