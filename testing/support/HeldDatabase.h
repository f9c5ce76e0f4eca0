#pragma once
// Another user of a database file, who can hold it whole: while held, every
// other connection waits for it and, past its time-out, is refused.
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qmtest {

class OtherUser {
public:
    explicit OtherUser(const QString &path) { sqlite3_open(path.toUtf8().constData(), &m_db); }
    ~OtherUser() { sqlite3_close(m_db); }
    OtherUser(const OtherUser &) = delete;
    OtherUser &operator=(const OtherUser &) = delete;

    void hold() { ASSERT_EQ(sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK); }
    void letGo() { sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3 *m_db = nullptr;
};

} // namespace qmtest
