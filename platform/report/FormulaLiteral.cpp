/*
 * Unwraps a quoted formula literal, undoing doubled quotes; any other value is returned unchanged.
 */
#include "platform/report/FormulaLiteral.h"

namespace report {

QString formulaLiteral(const QString &value)
{
    // A lone quote passes both end checks, so the size test keeps it as it stands.
    if (value.size() < 2 || !value.startsWith(u'\'') || !value.endsWith(u'\''))
        return value;
    QString inner = value.mid(1, value.size() - 2);
    inner.replace(QStringLiteral("''"), QStringLiteral("'"));
    return inner;
}

} // namespace report
