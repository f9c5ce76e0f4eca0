#include "app/screens/fkvq0118/Lookups.h"

#include "app/screens/fkvq0118/Texts.h"
#include "app/services/StyleLookup.h"
#include "platform/vb/Strings.h"

namespace fkvq0118 {

namespace {

using data::BoundText;
using services::LookupRules;

BoundText bound(const QString &text, const QString &value) { return BoundText(text, {com::Variant(value)}); }

} // namespace

LookupRules lookupRules(LookupField field)
{
    LookupRules r;
    switch (field) {
    case LookupField::Buyer:
        r.caption = texts::buyer;
        r.leaving = LookupRules::Leaving::AsEnter;
        break;
    case LookupField::ChargeMan:
        r.caption = texts::chargeMan;
        r.leaving = LookupRules::Leaving::AsEnter;
        // One person in charge found is a match; anything else opens the list,
        // and a name no pick stands for goes without the focus moving.
        r.resolvedOnlyByOne = true;
        r.afterFallback = LookupRules::Unresolved::Emptied;
        break;
    case LookupField::Representative:
        // As the style report screen's STYLE NO in its 대표 mode.
        r = services::styleLookupRules();
        r.caption = texts::representativeStyle;
        break;
    }
    return r;
}

services::LookupRun lookupRun(LookupField field, LookupUse use, const QString &customerCode, const QString &typed)
{
    const QString customer = vb::Trim(customerCode);
    const bool fallback = use == LookupUse::Fallback;
    services::LookupRun run;
    switch (field) {
    case LookupField::Buyer:
        run.table = QStringLiteral("MK_BUYER");
        run.keyColumn = QStringLiteral("BUY_CODE");
        run.nameColumn = QStringLiteral("BUY_NAME");
        // Only the buyers of the customer's own orders: the buyer list is not
        // the customer's to browse.
        run.condition = bound(QStringLiteral("BUY_CODE IN (SELECT BUY_CODE FROM MK_JSTYLE WHERE COM_CODE = ?)"), customer);
        if (fallback) {
            run.condition.andAlso(bound(QStringLiteral("BUY_NAME LIKE ?"), vb::Trim(typed) + u'%'));
            run.look = {QStringLiteral("바이어 찾기 "), QStringLiteral("바이어 코드"), 10, QStringLiteral("바이어 명"), 27,
                        QStringLiteral("E"), QStringLiteral("N"), 1};
        } else {
            run.look = {QStringLiteral("바이어 찾기"), QStringLiteral("바이어 코드"), 10, QStringLiteral("바이어명"), 27,
                        QStringLiteral("N"), QStringLiteral("C"), 1};
        }
        break;
    case LookupField::ChargeMan:
        run.table = QStringLiteral("MK_JSTYLE");
        run.keyColumn = QStringLiteral("CUST_EMP");
        run.nameColumn = QStringLiteral("CUST_EMP");
        run.condition = data::customerCondition(QStringLiteral("COM_CODE"), customer);
        if (fallback)
            run.condition.andAlso(bound(QStringLiteral("CUST_EMP LIKE ?"), vb::Trim(typed) + u'%'));
        // A zero-width code column: only the names show.
        run.look = {QStringLiteral("거래처 담당자 찾기"), QStringLiteral("담당자명"), 0, QStringLiteral("담당자명"), 30,
                    QStringLiteral("H"), QStringLiteral("N"), 2};
        break;
    case LookupField::Representative:
        run = services::styleLookupRun(use, {customer, false, true}, typed);
        break;
    }
    return run;
}

} // namespace fkvq0118
