#pragma once
// A fresh demo database in a temporary QM_HOME, reached through the alias the
// program uses, with its data dated from a fixed day so that cases can name periods.
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fkvq0203::demotest {

inline const QDate kDemoBase(2024, 5, 31);

class DemoFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        qputenv("QM_HOME", m_home.path().toUtf8());
        demo::Options options;
        options.baseDate = kDemoBase;
        options.receiptLines = lines();
        demo::createDemoDatabase(m_home.filePath(QStringLiteral("QMSALE.db")), options);
        demo::recordSqliteAlias(QStringLiteral("demo"), m_home.path());
    }
    virtual int64_t lines() const { return 600; }

    static QString connectionString()
    {
        return QStringLiteral("Provider=SQLOLEDB;Data Source=demo;Initial Catalog=QMSALE;User ID=sa;Password=x");
    }
    std::shared_ptr<ado::Connection> connect()
    {
        auto connection = std::make_shared<ado::Connection>();
        connection->setConnectionString(connectionString());
        connection->setCursorLocation(ado::adUseClient);
        connection->open();
        return connection;
    }
    // Every row of a statement as texts.
    static std::vector<QStringList> rowsOf(ado::Connection &c, const QString &sql, const QStringList &args = {})
    {
        std::vector<com::Variant> values;
        for (const QString &a : args)
            values.emplace_back(a);
        auto rs = c.execute(sql, values);
        std::vector<QStringList> rows;
        if (rs->state() != ado::adStateOpen)
            return rows; // a statement without a result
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

} // namespace fkvq0203::demotest
