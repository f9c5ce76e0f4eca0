/*
 * Builds a throwaway SQLite database for one test and opens connections to it. The constructor
 * creates test.db inside the temporary home with sqlite3_open, runs the setup script and closes
 * the file, so every later open finds an existing database. open() then goes through either the
 * SQLite backend or the ODBC driver for SQLite named at build time, both with a 5 second busy
 * time-out.
 */
#pragma once
// A small database made for one test, in a temporary folder that is also the
// test's QM_HOME, reachable through either engine.
#include "platform/ado/Connection.h"
#include "platform/ado/OdbcBackend.h"
#include "platform/ado/SqliteBackend.h"
#include "testing/support/TemporaryHome.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace adotest {

enum class Engine { Sqlite, Odbc };

inline const char *kSqliteOdbcDriver = QM_SQLITE_ODBC_DRIVER;

class TempDatabase {
public:
    explicit TempDatabase(const char *script)
    {
        m_path = m_home.filePath(QStringLiteral("test.db"));
        sqlite3 *db = nullptr;
        sqlite3_open(m_path.toUtf8().constData(), &db);
        char *message = nullptr;
        const int rc = sqlite3_exec(db, script, nullptr, nullptr, &message);
        // A failing script is reported but is not fatal, so the test goes on against whatever part
        // of the schema was made.
        EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }

    const QString &path() const { return m_path; }
    QString folder() const { return m_home.path(); }

    std::shared_ptr<ado::Connection> open(Engine engine = Engine::Sqlite) const
    {
        auto c = std::make_shared<ado::Connection>();
        if (engine == Engine::Sqlite)
            c->openWith(ado::SqliteBackend::open(m_path, 5));
        else
            c->openWith(ado::OdbcBackend::open(QStringLiteral("DRIVER=%1;Database=%2")
                                                   .arg(QString::fromLatin1(kSqliteOdbcDriver), m_path),
                                               5));
        return c;
    }

private:
    qmtest::TemporaryHome m_home;
    QString m_path;
};

inline std::string engineName(const testing::TestParamInfo<Engine> &info)
{
    return info.param == Engine::Sqlite ? "sqlite" : "odbc";
}

} // namespace adotest
