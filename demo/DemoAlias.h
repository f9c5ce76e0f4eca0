#pragma once
#include <QString>

namespace demo {

// Records (or replaces) a sqlite data-source alias in config/datasources.ini.
void recordSqliteAlias(const QString &alias, const QString &folder);

} // namespace demo
