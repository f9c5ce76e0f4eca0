#pragma once
// The server's functions that the system's statements call and SQLite lacks:
// getdate(), convert(type, value[, style]) and len(text). isnull(a, b) reaches
// SQLite's ifnull through the statement rewrite; ltrim, rtrim, upper and
// substring are SQLite's own with the same meaning. sum(x) adds only the values
// that are numbers, as the server's typed columns hold nothing else.
#include <QString>

struct sqlite3;

namespace ado {

void registerServerFunctions(sqlite3 *db);

// convert's rules, apart from the engine: value given as text (the only form
// the system converts), target type such as "CHAR(10)", style as the server's
// number (111 = yyyy/mm/dd, 112 = yyyymmdd, 102 = yyyy.mm.dd, 23/120/121 ISO,
// 108 = hh:mi:ss; 0 for none).
QString convertText(const QString &value, const QString &targetType, int style);

} // namespace ado
