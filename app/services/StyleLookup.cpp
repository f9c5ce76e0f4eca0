/*
 * Builds the window-free STYLE NO lookup. In representative mode it joins the representative style
 * table to the order styles on company and PO number; otherwise it reads the order styles alone.
 * Every condition starts from the customer condition on A.COM_CODE. The list after a failed match
 * adds a contains-search on the name column. Unless showing all, a mode-specific open-row filter
 * is added.
 */
#include "app/services/StyleLookup.h"

#include "platform/vb/Strings.h"

namespace services {

LookupRules styleLookupRules()
{
    LookupRules r;
    r.caption = QStringLiteral("STYLE NO");
    // The PO number stands for the style the box shows: an edit drops it,
    // while a key that changes nothing (an arrow, F9) leaves it.
    r.keyInvalidates = false;
    // Enter on an empty box stops without touching the PO code. A failed list empties the box and
    // gives it the focus.
    r.emptyEnter = LookupRules::EmptyEnter::Stops;
    r.afterFallback = LookupRules::Unresolved::EmptiedAndFocused;
    return r;
}

LookupRun styleLookupRun(LookupUse use, const StyleLookupContext &c, const QString &typed)
{
    LookupRun run;
    const bool representative = c.unionTicked;
    // Both tables carry the alias A, so the same A.COM_CODE condition fits either mode.
    if (representative) {
        run.table = QStringLiteral("MK_MSTYLE A INNER JOIN MK_JSTYLE B ON A.COM_CODE = B.COM_CODE AND A.MPO_NO = B.PO_NO");
        run.keyColumn = QStringLiteral("A.MPO_NO");
        run.nameColumn = QStringLiteral("B.STYLE_NO");
        run.look = {QStringLiteral("대표 STYLE 코드 찾기"), QStringLiteral("대표 PO NO "), 10,
                    QStringLiteral("대표 STYLE NO"), 30, QStringLiteral("N"), QStringLiteral("N"), 1};
    } else {
        run.table = QStringLiteral("MK_JSTYLE A");
        run.keyColumn = QStringLiteral("PO_NO");
        run.nameColumn = QStringLiteral("STYLE_NO");
        run.look = {QStringLiteral("STYLE 코드 찾기"), QStringLiteral("PO NO "), 10, QStringLiteral("STYLE NO"), 30,
                    QStringLiteral("N"), QStringLiteral("N"), 1};
    }
    run.condition = data::customerCondition(QStringLiteral("A.COM_CODE"), vb::Trim(c.customerCode));
    if (use == LookupUse::Fallback)
        run.condition.andAlso(data::BoundText(run.nameColumn + QStringLiteral(" LIKE ?"),
                                              {com::Variant(u'%' + vb::Trim(typed) + u'%')}));
    if (!c.showAll)
        run.condition.andAlso(representative ? QStringLiteral("USE_YN = 'Y'") : QStringLiteral("IS_OVER = 'N'"));
    return run;
}

} // namespace services
