#pragma once
// Checks of typed year, year-month and date texts ("YYYY", "YYYY/MM",
// "YYYY/MM/DD"), against the services' clock: a year counts when it lies
// less than 100 years from the current one.
#include <QString>

namespace frame {

bool fnIsYear(const QString &text);
bool fnIsYearMonth(const QString &text);
bool fnIsDate(const QString &text);

} // namespace frame
