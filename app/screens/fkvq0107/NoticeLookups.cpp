/*
 * Maps each of the six lookup fields to everything one of its lookups runs with. sourceOf gives
 * the table, key and name columns; lookupRules gives the Enter and leaving behaviour;
 * lookupCondition gives the where-clause for each use; lookOf gives the list's appearance.
 * lookupRun combines them. Formation and SubFormation go whole to the shared fabric-class
 * services, using the textile group and formation code from the context. Typed and context values
 * enter the conditions as bound parameters, never spliced into the text.
 */
#include "app/screens/fkvq0107/NoticeLookups.h"

#include "app/services/FabricClassLookups.h"
#include "platform/vb/Strings.h"

namespace fkvq0107 {

namespace {

using data::BoundText;
using vb::Trim;

// One placeholder and one bound value, so the text must hold exactly one "?".
BoundText bound(const QString &text, const QString &value) { return BoundText(text, {com::Variant(value)}); }

// The caller adds the wildcards: buyer, out company and charge name search by prefix (typed "AB"
// binds "AB%"), while style searches anywhere ("%AB%").
BoundText like(const QString &column, const QString &pattern) { return bound(column + QStringLiteral(" LIKE ?"), pattern); }

bool isClass(LookupField field) { return field == LookupField::Formation || field == LookupField::SubFormation; }

services::FabricClass fabricClass(LookupField field)
{
    return field == LookupField::Formation ? services::FabricClass::Formation : services::FabricClass::SubFormation;
}

services::FabricClassContext fabricClassContext(const LookupContext &c) { return {c.textileGroupCode, c.formationCode}; }

// The customer's orders, narrowed by fabric class and by progress on the day.
BoundText styleCondition(const LookupContext &c)
{
    // Every style search starts from the customer's own orders on COM_CODE.
    BoundText where = data::customerCondition(QStringLiteral("COM_CODE"), Trim(c.customerCode));
    // A blank textile group adds nothing, so every fabric class passes.
    if (!Trim(c.textileGroupCode).isEmpty())
        where.andAlso(bound(QStringLiteral("PO_NO IN (SELECT PO_NO FROM MK_WORKSHEET WHERE TG_CODE = ?)"),
                            Trim(c.textileGroupCode)));
    const QString progress = Trim(c.progressText);
    // For example, 진행 keeps orders made on or before the notice day or with no make date. 미진행
    // keeps unmade orders and those made after it. 보류 and blank add no condition.
    if (progress == QStringLiteral("진행"))
        where.andAlso(bound(QStringLiteral("IS_MAKE = 'Y' AND (MAKE_DATE <= ? OR MAKE_DATE IS NULL)"), Trim(c.noticeDay)));
    else if (progress == QStringLiteral("미진행"))
        where.andAlso(bound(QStringLiteral("(IS_MAKE = 'N' OR (IS_MAKE = 'Y' AND MAKE_DATE > ?))"), Trim(c.noticeDay)));
    return where;
}

struct Source {
    QString table, keyColumn, nameColumn, caption;
};

Source sourceOf(LookupField field)
{
    switch (field) {
    case LookupField::Buyer:
        return {"MK_BUYER", "BUY_CODE", "BUY_NAME", "바이어"};
    case LookupField::OutCompany:
        return {"TSL15", "CODE", "SNAME", "출고처"};
    case LookupField::StyleNo:
        return {"MK_JSTYLE", "PO_NO", "STYLE_NO", "STYLE NO"};
    case LookupField::ChargeName:
        return {"MK_JSTYLE", "CUST_EMP", "CUST_EMP", "담당자"};
    case LookupField::Formation:
        return {"MK_FORMATION", "TF_CODE", "TF_NAME", "조직분류"};
    case LookupField::SubFormation:
        return {"MK_TEXTILE_FORMATION", "TFS_CODE", "TFS_NAME", "조직소분류"};
    }
    // This is only reached for a value outside the enumeration, and gives empty table and columns.
    return {};
}

// Only Fallback changes the buyer captions. Formation and SubFormation get an empty look, because
// lookupRun sends them to fabricClassRun before this is called.
services::DicLook lookOf(LookupField field, LookupUse use)
{
    // caption, column 1, width, column 2, width, letters, search column, Tabs after a pick
    const bool typed = use == LookupUse::Fallback;
    switch (field) {
    case LookupField::Buyer:
        return {typed ? "바이어 찾기 " : "바이어 찾기", "바이어 코드", 9, typed ? "바이어 명" : "바이어명", 27, "E", "N", 1};
    case LookupField::OutCompany:
        return {"출고처 찾기 ", "출고처코드", 9, "출고처명", 27, "E", "N", 1};
    case LookupField::StyleNo:
        return {"STYLE 코드 찾기", "PO 코드 ", 0, "STYLE 코드", 30, "E", "N", 1};
    case LookupField::ChargeName:
        return {"거래처 담당자 찾기", "담당자명", 0, "담당자명", 30, "H", "N", 2};
    case LookupField::Formation:
    case LookupField::SubFormation:
        break;
    }
    return {};
}

} // namespace

services::LookupRules lookupRules(LookupField field)
{
    if (isClass(field)) {
        services::LookupRules r = services::fabricClassRules(fabricClass(field));
        // The shared class rules keep their behaviour, but the caption is taken from this screen's
        // source table entry.
        r.caption = sourceOf(field).caption;
        // Here a middle class left unresolved goes on to its list as Enter does.
        if (field == LookupField::Formation)
            r.leaving = services::LookupRules::Leaving::AsEnterWhenUnresolved;
        return r;
    }
    using R = services::LookupRules;
    R r;
    r.caption = sourceOf(field).caption;
    // For the four non-class fields, leaving the box resolves as Enter does.
    r.leaving = R::Leaving::AsEnter;
    if (field == LookupField::ChargeName) {
        // The query takes the name as typed; a name found more than once still asks.
        r.emptyEnter = R::EmptyEnter::Stops;
        r.resolvedOnlyByOne = true;
        r.afterFallback = R::Unresolved::Kept;
        r.queryUsesText = true;
    }
    return r;
}

BoundText lookupCondition(LookupField field, LookupUse use, const LookupContext &c, const QString &typed)
{
    if (isClass(field))
        return services::fabricClassCondition(fabricClass(field), use, fabricClassContext(c), typed);
    const bool fallback = use == LookupUse::Fallback;
    BoundText where;
    switch (field) {
    case LookupField::Buyer:
        // A Buyer lookup carries a condition only for Fallback; other uses run with an empty one.
        if (fallback)
            where = like(QStringLiteral("BUY_NAME"), Trim(typed) + u'%');
        break;
    case LookupField::OutCompany:
        where = BoundText(QStringLiteral("OUTGO_COM = 'Y' AND TRANS_GUBUN = 'Y'"));
        if (fallback)
            where.andAlso(like(QStringLiteral("SNAME"), Trim(typed) + u'%'));
        break;
    case LookupField::StyleNo:
        where = styleCondition(c);
        if (fallback)
            where.andAlso(like(QStringLiteral("STYLE_NO"), u'%' + Trim(typed) + u'%'));
        break;
    case LookupField::ChargeName:
        where = data::customerCondition(QStringLiteral("COM_CODE"), Trim(c.customerCode));
        if (fallback)
            where.andAlso(like(QStringLiteral("CUST_EMP"), Trim(typed) + u'%'));
        break;
    case LookupField::Formation:
    case LookupField::SubFormation:
        break;
    }
    return where;
}

services::LookupRun lookupRun(LookupField field, LookupUse use, const LookupContext &context, const QString &typed)
{
    if (isClass(field))
        return services::fabricClassRun(fabricClass(field), use, fabricClassContext(context), typed);
    const Source s = sourceOf(field);
    // The fields go in the order table, key column, name column, condition, look.
    return {s.table, s.keyColumn, s.nameColumn, lookupCondition(field, use, context, typed), lookOf(field, use)};
}

} // namespace fkvq0107
