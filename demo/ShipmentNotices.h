#pragma once
// The daily fabric-shipment requirement notices of the demo database: for the
// newest day of the data and the day before, what the combos of the orders
// still have to ship at each production step, one line per lot. Written from
// the orders, worksheets and combos already in the database.
#include <QDate>

#include <cstdint>

struct sqlite3;

namespace demo {

// Returns the number of notice lines written.
int64_t writeShipmentNotices(sqlite3 *db, const QDate &noticeDay, uint32_t seed);

} // namespace demo
