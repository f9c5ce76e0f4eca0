/*
 * Turns the screen's conditions into the notice's procedure call with its 15 bound arguments.
 * noticeStatement joins the text from procedureCall with the values from procedureArguments.
 * procedureArguments in turn relies on needleCount. When 침수 holds text that is no number, the
 * chain stops with nothing, so no call text is ever paired with a partial argument list.
 */
#include "app/screens/fkvq0107/NoticeQuery.h"

#include "app/screens/fkvq0107/Texts.h"
#include "app/services/Statement.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace fkvq0107 {

QString procedureCall(const Conditions &conditions)
{
    // amounts picks FKVQ0107_4_AMT over FKVQ0107_4. The placeholder count comes from
    // kArgumentCount, 15, which must match the length of the list procedureArguments builds.
    return services::procedureCall(conditions.amounts ? texts::amountProcedure : texts::queryProcedure,
                                   kArgumentCount);
}

std::optional<double> needleCount(const QString &text)
{
    // An empty or blank box is 0 rather than a refusal, so "" and "   " both give 0.0 and the
    // query still runs.
    if (vb::Trim(text).isEmpty())
        return 0.0;
    // vb::CDbl raises vb::Error on text such as "abc", which becomes nothing here; any other vb
    // error type would pass through.
    try {
        return vb::CDbl(text);
    } catch (const vb::Error &) {
        return std::nullopt;
    }
}

std::optional<com::Args> procedureArguments(const Conditions &c)
{
    using vb::Trim;
    const std::optional<double> needles = needleCount(c.needleCount);
    if (!needles)
        return std::nullopt;
    // The order is the procedure's: the 7th and 9th slots always carry an empty text, and the 8th
    // is the number from needleCount. progressIndex goes as its number text, so "-1" when nothing
    // is chosen.
    return com::Args{
        Trim(c.noticeDay),     Trim(c.customerCode),  Trim(c.fabricClassCode), QString::number(c.progressIndex),
        Trim(c.poNo),          Trim(c.buyerCode),     QString(),               *needles,
        QString(),             Trim(c.formationCode), Trim(c.subFormationCode), Trim(c.yarnKind),
        Trim(c.combo),         Trim(c.chargeName),    Trim(c.outCompanyCode),
    };
}

std::optional<data::BoundText> noticeStatement(const Conditions &conditions)
{
    std::optional<com::Args> arguments = procedureArguments(conditions);
    if (!arguments)
        return std::nullopt;
    return data::BoundText(procedureCall(conditions), std::move(*arguments));
}

} // namespace fkvq0107
