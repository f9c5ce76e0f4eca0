#include "app/services/Statement.h"

#include "data/clsDataModule.h"

namespace services {

Statement::Statement(QString sql, const QStringList &bound) : text(std::move(sql))
{
    values.reserve(size_t(bound.size()));
    for (const QString &value : bound)
        values.emplace_back(value);
}

bool open(data::clsDataModule &query, Statement statement, int16_t cursorType, int16_t lockType)
{
    return query.OpenResult(statement.text, cursorType, lockType, statement.values);
}

} // namespace services
