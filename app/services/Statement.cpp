#include "app/services/Statement.h"

#include "data/clsDataModule.h"

namespace services {

bool open(data::clsDataModule &query, Statement statement, int16_t cursorType, int16_t lockType)
{
    return query.OpenResult(statement.text, cursorType, lockType, statement.values);
}

QString procedureCall(const QString &name, int argumentCount)
{
    QString call = name + u' ';
    for (int i = 0; i < argumentCount; ++i)
        call += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return call;
}

} // namespace services
