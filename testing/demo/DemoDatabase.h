#pragma once
// The demo database for one test: written fresh into the test's own
// temporary QM_HOME and reached through the aliases the program uses, "demo"
// (the embedded engine) and "demoodbc" (unixODBC with the SQLite ODBC driver
// the build found).
#include "demo/DemoDatabase.h"
#include "testing/support/TemporaryHome.h"

#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ado {
class Connection;
}
namespace data {
class clsDataInit;
}

namespace qmtest {

// The newest day of the data unless a test asks for another, so that cases can name periods.
inline const QDate kDemoBase(2024, 5, 31);

enum class Engine { Sqlite, Odbc };
QString alias(Engine engine);
std::string engineName(const testing::TestParamInfo<Engine> &info);

// The SQLite ODBC driver's library, as the build found it.
QString sqliteOdbcDriver();

class DemoDatabase {
public:
    explicit DemoDatabase(demo::Options options = defaults());
    ~DemoDatabase();
    DemoDatabase(const DemoDatabase &) = delete;
    DemoDatabase &operator=(const DemoDatabase &) = delete;

    static demo::Options defaults();

    const QString &path() const { return m_path; }
    // An open connection of its own, through the "demo" alias.
    std::shared_ptr<ado::Connection> open() const;
    // Sets the four values as the inquiry program does and connects.
    bool connect(data::clsDataInit &init, Engine engine = Engine::Sqlite) const;

    // Every row of a statement as texts (none for a statement without a result).
    static std::vector<QStringList> rows(ado::Connection &connection, const QString &sql,
                                         const QStringList &args = {});

private:
    TemporaryHome m_home;
    QString m_path;
};

} // namespace qmtest
