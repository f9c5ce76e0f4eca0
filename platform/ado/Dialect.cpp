/*
 * Emits the SQL fragments that differ between engines. For example, numberToText("qty", 10) gives
 * CONVERT(VARCHAR(10), qty) on the server and SUBSTR(CAST(qty AS TEXT), 1, 10) in SQLite.
 */
#include "platform/ado/Dialect.h"

namespace ado {

QString Dialect::concat(const QStringList &expressions) const
{
    return expressions.join(m_kind == Kind::Sqlite ? QStringLiteral(" || ") : QStringLiteral(" + "));
}

QString Dialect::numberToText(const QString &expression, int maxLength) const
{
    if (m_kind == Kind::Sqlite)
        return QStringLiteral("SUBSTR(CAST(%1 AS TEXT), 1, %2)").arg(expression).arg(maxLength);
    return QStringLiteral("CONVERT(VARCHAR(%2), %1)").arg(expression).arg(maxLength);
}

} // namespace ado
