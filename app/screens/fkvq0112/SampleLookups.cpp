/*
 * Describes the eight lookup fields: where each one looks (table, key column and name column), how
 * it behaves on Enter and on leaving, the WHERE condition of each use, and the caption and columns
 * of its pick list. lookupRun gathers the source, condition and look for one use. Formation and
 * SubFormation take their condition, rules and look from the shared fabric-class service, given
 * the textile group and formation codes from the context. The other six fields are spelled out
 * here, and every typed or context value they use goes in as a bound parameter.
 */
#include "app/screens/fkvq0112/SampleLookups.h"

#include "app/screens/fkvq0112/Texts.h"
#include "app/services/FabricClassLookups.h"
#include "platform/vb/Strings.h"

namespace fkvq0112 {

namespace {

using data::BoundText;

BoundText bound(const QString &text, const QString &value) { return BoundText(text, {com::Variant(value)}); }

// A prefix match on the trimmed text: typing " AB " binds "AB%".
BoundText startsWith(const QString &column, const QString &typed)
{
    return bound(column + QStringLiteral(" LIKE ?"), vb::Trim(typed) + u'%');
}

services::FabricClass fabricClass(LookupField field)
{
    // Only called for the two fabric-class fields, so anything other than Formation means
    // SubFormation.
    return field == LookupField::Formation ? services::FabricClass::Formation : services::FabricClass::SubFormation;
}

bool isFabricClass(LookupField field) { return field == LookupField::Formation || field == LookupField::SubFormation; }

services::FabricClassContext fabricClassContext(const LookupContext &c) { return {c.textileGroupCode, c.formationCode}; }

} // namespace

LookupSource lookupSource(LookupField field)
{
    switch (field) {
    case LookupField::ChargeMan:
        return {"SMP_MAIN", "CHARGE_MAN", "CHARGE_MAN", false, texts::chargeMan};
    case LookupField::FileNo:
        return {"SMP_MAIN", "STYLE_NO", "STYLE_NO", true, texts::fileNo};
    case LookupField::TalkMan:
        // Column names are written exactly as the TCFUSER lookup uses them, in mixed case.
        return {"TCFUSER", "EMP_code", "EMP_Kname", false, texts::talkMan};
    case LookupField::Buyer:
        return {"MK_BUYER", "BUY_CODE", "BUY_NAME", false, texts::buyer};
    case LookupField::Division:
        return {"MK_DIVISION", "DIV_CODE", "DIVISION", false, texts::division};
    case LookupField::Team:
        return {"THU02", "TEAM_CODE", "TEAM_NAME", false, texts::team};
    case LookupField::Formation:
        return {"MK_FORMATION", "TF_CODE", "TF_NAME", false, texts::formation};
    case LookupField::SubFormation:
        return {"MK_TEXTILE_FORMATION", "TFS_CODE", "TFS_NAME", false, texts::subFormation};
    }
    // Reached only for a value outside the enum's listed ones, which then gets an empty table,
    // empty columns and an empty caption.
    return {};
}

BoundText lookupCondition(LookupField field, LookupUse use, const LookupContext &c, const QString &typed)
{
    using vb::Trim;
    // The fabric-class fields return here, so the switch below leaves their condition empty.
    if (isFabricClass(field))
        return services::fabricClassCondition(fabricClass(field), use, fabricClassContext(c), typed);
    BoundText where;
    switch (field) {
    // Ties the charge man to the signed-in customer and to the receipt dates. Style 111 makes
    // INS_DATE text in the form yyyy/mm/dd, so it compares against dates typed the same way.
    case LookupField::ChargeMan:
        where = data::customerCondition(QStringLiteral("COM_CODE"), Trim(c.customerCode));
        where.andAlso(BoundText(QStringLiteral("convert(char(10), INS_DATE, 111) BETWEEN ? AND ?"),
                                {com::Variant(c.fromDate), com::Variant(c.toDate)}));
        if (use == LookupUse::Fallback)
            where.andAlso(startsWith(QStringLiteral("CHARGE_MAN"), typed));
        break;
    case LookupField::FileNo:
        where = data::customerCondition(QStringLiteral("COM_CODE"), Trim(c.customerCode));
        if (use == LookupUse::Fallback)
            where.andAlso(bound(QStringLiteral("STYLE_NO LIKE ?"), u'%' + Trim(typed) + u'%'));
        break;
    case LookupField::TalkMan:
        where = BoundText(QStringLiteral("USE_OX = '0'"));
        // Applies to every use except Direct, not only to Fallback, so a Fallback search carries
        // both this condition and the name prefix.
        if (use != LookupUse::Direct)
            where.andAlso(BoundText(QStringLiteral("TEAM_CODE < '3000'")));
        if (use == LookupUse::Fallback)
            where.andAlso(startsWith(QStringLiteral("EMP_Kname"), typed));
        break;
    case LookupField::Buyer:
        // A Direct resolution of a buyer carries no condition of its own. A list search limits
        // buyers to those whose divisions belong to employees of teams starting with the context's
        // team code.
        if (use != LookupUse::Direct) {
            where = startsWith(QStringLiteral("BUY_NAME"), typed);
            where.andAlso(bound(QStringLiteral("BUY_CODE IN (SELECT DISTINCT BUY_CODE FROM MK_DIVISION WHERE EMP_CODE IN "
                                               "(SELECT EMP_CODE FROM THU02 WHERE TEAM_CODE LIKE ?))"),
                                Trim(c.teamCode) + u'%'));
        }
        break;
    case LookupField::Division:
        where = bound(QStringLiteral("BUY_CODE = ?"), Trim(c.buyerCode));
        if (use == LookupUse::Fallback)
            where.andAlso(startsWith(QStringLiteral("DIVISION"), typed));
        break;
    case LookupField::Team:
        where = BoundText(QStringLiteral("buseo_level = '3' AND TEAM_CODE LIKE '202%'"));
        if (use == LookupUse::Fallback)
            where.andAlso(startsWith(QStringLiteral("TEAM_NAME"), typed));
        break;
    case LookupField::Formation:
    case LookupField::SubFormation:
        break;
    }
    return where;
}

} // namespace fkvq0112

namespace fkvq0112 {

services::LookupRules lookupRules(LookupField field)
{
    using R = services::LookupRules;
    // The fabric-class fields start from the service's rules, the others from default rules.
    // Caption and visibleIsKey are then set from lookupSource for all eight.
    R r = isFabricClass(field) ? services::fabricClassRules(fabricClass(field)) : R{};
    r.caption = lookupSource(field).caption;
    r.visibleIsKey = lookupSource(field).byCode;
    switch (field) {
    case LookupField::ChargeMan:
        // Leaving the charge man field acts like Enter. A name that matches more than one row is
        // left unresolved and kept, and the query reads the typed text, not a hidden code.
        r.leaving = R::Leaving::AsEnter;
        r.resolvedOnlyByOne = true;
        r.afterFallback = R::Unresolved::Kept;
        r.queryUsesText = true;
        break;
    case LookupField::FileNo:
        // Typing in the file number field invalidates its resolved value. An empty Enter stops
        // there, and the query uses the text itself, since byCode is true for this field.
        r.keyInvalidates = true;
        r.emptyEnter = R::EmptyEnter::Stops;
        r.queryUsesText = true;
        break;
    case LookupField::TalkMan:
        r.keyInvalidates = true;
        r.emptyEnter = R::EmptyEnter::GoesOn;
        r.afterFallback = R::Unresolved::Kept;
        break;
    case LookupField::Buyer:
    case LookupField::Division:
    case LookupField::Team:
        r.leaving = R::Leaving::AsEnter;
        break;
    case LookupField::Formation:
    case LookupField::SubFormation:
        break;
    }
    return r;
}

services::DicLook lookupLook(LookupField field, LookupUse use)
{
    const bool fallback = use == LookupUse::Fallback;
    // caption, column 1, width, column 2, width, letters, Tabs after a pick
    switch (field) {
    case LookupField::ChargeMan:
        return {"거래처 담당자 찾기", "담당자명", 0, "담당자명", 30, "H", "N", 2};
    case LookupField::FileNo:
        return {"STYLE 코드 찾기", "STYLE 코드 ", 30, "STYLE 코드", 0, "N", "N", 1};
    case LookupField::TalkMan:
        return {"상담자 찾기 ", "상담자코드", 9, "상담자명", 27, "H", "N", 2};
    case LookupField::Buyer:
        // Fallback captions differ by a trailing space and by the spacing of "바이어 명".
        return {fallback ? "바이어 찾기 " : "바이어 찾기", "바이어 코드", 9, fallback ? "바이어 명" : "바이어명", 27,
                "E", "N", 1};
    case LookupField::Division:
        return {"바이어 팀 찾기", "팀 코드", 9, "팀 명", 27, "E", "N", 1};
    case LookupField::Team:
        return {"영업팀 찾기 ", "영업팀코드", 9, "영업팀명", 27, "H", "N", 1};
    case LookupField::Formation:
    case LookupField::SubFormation:
        return services::fabricClassLook(fabricClass(field), use);
    }
    return {};
}

services::LookupRun lookupRun(LookupField field, LookupUse use, const LookupContext &context, const QString &typed)
{
    const LookupSource source = lookupSource(field);
    // Source, condition and look for one use are all gathered here, so a caller needs nothing else
    // to run a lookup.
    return {source.table, source.keyColumn, source.nameColumn, lookupCondition(field, use, context, typed),
            lookupLook(field, use)};
}

} // namespace fkvq0112
