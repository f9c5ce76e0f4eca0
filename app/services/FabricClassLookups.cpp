/*
 * Builds the window-free lookup descriptions for the two fabric class fields. One field is the
 * formation (middle class) and the other the sub-formation. Every condition is narrowed by the
 * textile group code, and the sub-formation is also narrowed by the chosen formation. A run
 * bundles the table, the key and name columns, that condition and the dialog look.
 */
#include "app/services/FabricClassLookups.h"

#include "platform/vb/Strings.h"

namespace services {

namespace {

using data::BoundText;
using vb::Trim;

// Wraps a condition fragment with its single bound value.
BoundText bound(const QString &text, const QString &value) { return BoundText(text, {com::Variant(value)}); }

} // namespace

LookupRules fabricClassRules(FabricClass field)
{
    LookupRules r;
    // Any key drops the hidden code, and Enter on an empty box still goes on to the list.
    r.keyInvalidates = true;
    r.emptyEnter = LookupRules::EmptyEnter::GoesOn;
    // Only the middle class goes to its list on leaving with an unresolved text.
    if (field == FabricClass::Formation)
        r.leaving = LookupRules::Leaving::WhenUnresolved;
    return r;
}

BoundText fabricClassCondition(FabricClass field, LookupUse use, const FabricClassContext &c, const QString &typed)
{
    BoundText where = bound(QStringLiteral("TG_CODE = ?"), Trim(c.textileGroupCode));
    if (field == FabricClass::SubFormation)
        where.andAlso(bound(QStringLiteral("TF_CODE = ?"), Trim(c.formationCode)));
    // The list after a failed match is a prefix search: typed " AB " binds "AB%".
    if (use == LookupUse::Fallback)
        where.andAlso(bound((field == FabricClass::Formation ? QStringLiteral("TF_NAME") : QStringLiteral("TFS_NAME"))
                                + QStringLiteral(" LIKE ?"),
                            Trim(typed) + u'%'));
    return where;
}

DicLook fabricClassLook(FabricClass field, LookupUse use)
{
    const bool button = use == LookupUse::Button;
    // caption, column 1, width, column 2, width, letters, search column, Tabs after a pick
    if (field == FabricClass::Formation)
        return {button ? "중분류 찾기" : "중분류 찾기 ", "중분류 코드", 9, "중분류 명", 27, "E", "N", button ? 1 : 2};
    // Only the F9 use titles the sub-formation name column without the trailing "명".
    return {button ? "소분류 찾기" : "소분류 찾기 ", "소분류 코드", 9, use == LookupUse::Key ? "소분류" : "소분류 명", 27,
            "E", "N", button ? 1 : 2};
}

LookupRun fabricClassRun(FabricClass field, LookupUse use, const FabricClassContext &context, const QString &typed)
{
    const bool formation = field == FabricClass::Formation;
    return {formation ? QStringLiteral("MK_FORMATION") : QStringLiteral("MK_TEXTILE_FORMATION"),
            formation ? QStringLiteral("TF_CODE") : QStringLiteral("TFS_CODE"),
            formation ? QStringLiteral("TF_NAME") : QStringLiteral("TFS_NAME"),
            fabricClassCondition(field, use, context, typed), fabricClassLook(field, use)};
}

} // namespace services
