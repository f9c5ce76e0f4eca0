#include "app/screens/fkvq0118/Lookups.h"

#include "app/screens/fkvq0118/Texts.h"
#include "platform/vb/Strings.h"

namespace fkvq0118 {

namespace {

using data::BoundText;

BoundText bound(const QString &text, const QString &value) { return BoundText(text, {com::Variant(value)}); }

} // namespace

LookupSource lookupSource(LookupField field)
{
    switch (field) {
    case LookupField::Buyer:
        return {"MK_BUYER", "BUY_CODE", "BUY_NAME", texts::buyer};
    case LookupField::ChargeMan:
        return {"MK_JSTYLE", "CUST_EMP", "CUST_EMP", texts::chargeMan};
    case LookupField::Representative:
        // A representative order with the style numbers of the orders it stands for.
        return {"MK_MSTYLE A INNER JOIN MK_JSTYLE B ON A.COM_CODE = B.COM_CODE AND A.MPO_NO = B.PO_NO", "A.MPO_NO",
                "B.STYLE_NO", texts::representativeStyle};
    }
    return {};
}

DialogLook dialogLook(LookupField field, LookupUse use)
{
    const bool button = use == LookupUse::Dialog;
    switch (field) {
    case LookupField::Buyer:
        if (button)
            return {QStringLiteral("바이어 찾기"), QStringLiteral("바이어 코드"), 10, QStringLiteral("바이어명"), 27,
                    QStringLiteral("N"), QStringLiteral("C"), true};
        return {QStringLiteral("바이어 찾기 "), QStringLiteral("바이어 코드"), 10, QStringLiteral("바이어 명"), 27,
                QStringLiteral("E"), QStringLiteral("N"), true};
    case LookupField::ChargeMan:
        return {QStringLiteral("거래처 담당자 찾기"), QStringLiteral("담당자명"), 0, QStringLiteral("담당자명"), 30,
                QStringLiteral("H"), QStringLiteral("N"), false};
    case LookupField::Representative:
        return {QStringLiteral("대표 STYLE 코드 찾기"), QStringLiteral("대표 PO NO "), 10, QStringLiteral("대표 STYLE NO"),
                30, QStringLiteral("N"), QStringLiteral("N"), true};
    }
    return {};
}

BoundText lookupCondition(LookupField field, LookupUse use, const QString &customerCode, const QString &typed)
{
    const QString customer = vb::Trim(customerCode);
    const QString text = vb::Trim(typed);
    BoundText where;
    switch (field) {
    case LookupField::Buyer:
        // Only the buyers of the customer's own orders: the buyer list is not
        // the customer's to browse.
        where = bound(QStringLiteral("BUY_CODE IN (SELECT BUY_CODE FROM MK_JSTYLE WHERE COM_CODE = ?)"), customer);
        if (use == LookupUse::Fallback)
            where.andAlso(bound(QStringLiteral("BUY_NAME LIKE ?"), text + u'%'));
        break;
    case LookupField::ChargeMan:
        where = data::customerCondition(QStringLiteral("COM_CODE"), customer);
        if (use == LookupUse::Fallback)
            where.andAlso(bound(QStringLiteral("CUST_EMP LIKE ?"), text + u'%'));
        break;
    case LookupField::Representative:
        where = data::customerCondition(QStringLiteral("A.COM_CODE"), customer);
        where.andAlso(BoundText(QStringLiteral("USE_YN = 'Y'")));
        if (use == LookupUse::Fallback)
            where.andAlso(bound(QStringLiteral("B.STYLE_NO LIKE ?"), u'%' + text + u'%'));
        break;
    }
    return where;
}

} // namespace fkvq0118
