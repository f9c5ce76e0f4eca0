#pragma once
#include <QString>

namespace demo {

// Records (or replaces) a sqlite data-source alias in config/datasources.ini;
// database, when given, is the catalog a connection naming none opens.
void recordSqliteAlias(const QString &alias, const QString &folder, const QString &database = QString());

} // namespace demo
