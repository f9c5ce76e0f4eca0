#include "app/screens/fkvq0118/OrderQuery.h"

#include "app/screens/fkvq0118/DrillDown.h"
#include "platform/vb/Strings.h"

namespace fkvq0118 {

QString procedureCall() { return detailCall(QStringLiteral("FKVQ0118"), kArgumentCount); }

QStringList procedureArguments(const Conditions &c)
{
    using vb::Trim;
    // In 대표 mode the resolved representative code goes out, so the style the
    // user typed is applied rather than silently dropped.
    const QString style = c.representative ? Trim(c.representativeCode) : Trim(c.styleNo);
    return {
        Trim(c.fromDate),  Trim(c.toDate),    Trim(c.customerCode),
        style,             c.representative ? QStringLiteral("1") : QString(),
        Trim(c.buyerCode), Trim(c.chargeMan), Trim(c.teamCode),
        Trim(c.textileGroupCode),
    };
}

} // namespace fkvq0118
