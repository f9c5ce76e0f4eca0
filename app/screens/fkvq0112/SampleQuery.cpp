/*
 * Builds the FKVQ0112_1 call with kArgumentCount placeholders, and the matching sixteen values in
 * the procedure's order, each trimmed.
 */
#include "app/screens/fkvq0112/SampleQuery.h"

#include "app/services/Statement.h"
#include "platform/vb/Strings.h"

namespace fkvq0112 {

QString procedureCall()
{
    return services::procedureCall(QStringLiteral("FKVQ0112_1"), kArgumentCount);
}

QStringList procedureArguments(const Conditions &c)
{
    using vb::Trim;
    // The seventh and eighth arguments are always "1", whatever the conditions hold.
    const QString one = QStringLiteral("1");
    return {
        Trim(c.fromDate),     Trim(c.toDate),       Trim(c.customerCode),  Trim(c.talkManCode),
        Trim(c.statusCode),   Trim(c.fileNo),       one,                   one,
        Trim(c.teamCode),     Trim(c.buyerCode),    Trim(c.divisionCode),  Trim(c.chargeMan),
        Trim(c.textileGroupCode), Trim(c.formationCode), Trim(c.subFormationCode), Trim(c.yarnKind),
    };
}

} // namespace fkvq0112
