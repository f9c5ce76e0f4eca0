/*
 * Builds the SQL fragments of the screen's lookup dialogs and direct resolutions as BoundText,
 * which is text with its values bound beside the placeholders. Blank condition boxes add nothing,
 * and the remaining ones are joined with andAlso. The customer code is trimmed and bound into
 * every fragment, either in a subquery or through data::customerCondition.
 */
#include "app/screens/fkvq0203/ReceiptLookups.h"

#include "platform/vb/Strings.h"

namespace fkvq0203 {

namespace {

using data::BoundText;

// Yields the text "column = ?" with value bound to its single placeholder.
BoundText equals(const QString &column, const QString &value)
{
    return BoundText(column + QStringLiteral(" = ?"), {com::Variant(value)});
}

// "Sets the condition only when the box holds something": a blank box does not narrow.
void whenGiven(BoundText &where, const QString &column, const QString &text)
{
    const QString value = vb::Trim(text);
    if (!value.isEmpty())
        where.andAlso(equals(column, value));
}

// The dialog's own column is left out of its condition so that the value already in its box does
// not narrow the list to itself. Kind and Count give an empty text.
QString yarnSkipped(YarnLookup lookup)
{
    switch (lookup) {
    case YarnLookup::Colour: return QStringLiteral("A.COLOR");
    case YarnLookup::OtherName: return QStringLiteral("A.ETC");
    case YarnLookup::Melange: return QStringLiteral("A.MILANGE");
    default: return {};
    }
}

} // namespace

// Kind and Count read MK_YARN_CODE directly, while the other three use the alias A of the joined
// FROM. Only Kind moves on after a pick.
YarnDic yarnDic(YarnLookup lookup)
{
    switch (lookup) {
    case YarnLookup::Kind: return {"YARN_GROUP_NAME", "사  종", "MK_YARN_CODE", true};
    case YarnLookup::Count: return {"THICK", "번  수", "MK_YARN_CODE", false};
    case YarnLookup::Melange: return {"MILANGE", "MELANGE", "A", false};
    case YarnLookup::Colour: return {"COLOR", "칼라", "A", false};
    case YarnLookup::OtherName: return {"ETC", "기타명칭", "A", false};
    }
    return {};
}

BoundText yarnDicFromWhere(YarnLookup lookup, const LookupContext &c)
{
    // Kind lists the group names of all the customer's yarns. Count narrows further by the kind
    // box when that box holds text.
    if (lookup == YarnLookup::Kind || lookup == YarnLookup::Count) {
        // Only the yarns that occur in the customer's orders: the yarn list
        // of the whole mill is not the customer's to browse.
        BoundText where(QStringLiteral("FROM MK_YARN_CODE WHERE MK_YARN_CODE.YARN_CODE IN"
                                       " (SELECT YARN_CODE FROM MK_SYARN WHERE COM_CODE = ?)"),
                        {com::Variant(vb::Trim(c.customerCode))});
        if (lookup == YarnLookup::Count)
            whenGiven(where, QStringLiteral("MK_YARN_CODE.YARN_GROUP_NAME"), c.yarnKind);
        return where;
    }
    // Example: the Colour dialog with its kind and colour boxes filled binds only the kind,
    // because A.COLOR is skipped. Count, melange, other name and PO join whenever they are not
    // blank.
    const QString skipped = yarnSkipped(lookup);
    BoundText where;
    whenGiven(where, QStringLiteral("A.YARN_GROUP_NAME"), c.yarnKind);
    whenGiven(where, QStringLiteral("A.THICK"), c.yarnCount);
    if (skipped != QLatin1String("A.COLOR"))
        whenGiven(where, QStringLiteral("A.COLOR"), c.colour);
    if (skipped != QLatin1String("A.MILANGE"))
        whenGiven(where, QStringLiteral("A.MILANGE"), c.melange);
    if (skipped != QLatin1String("A.ETC"))
        whenGiven(where, QStringLiteral("A.ETC"), c.otherName);
    where.andAlso(data::customerCondition(QStringLiteral("B.COM_CODE"), vb::Trim(c.customerCode)));
    whenGiven(where, QStringLiteral("B.PO_NO"), c.poNo);
    // The FROM text ends in "WHERE " and the collected conditions follow it.
    BoundText text(QStringLiteral("FROM MK_YARN_CODE A LEFT OUTER JOIN MK_SYARN B ON A.YARN_CODE = B.YARN_CODE WHERE "));
    return text.append(where);
}

BoundText styleDicFromWhere(const LookupContext &c)
{
    BoundText where = data::customerCondition(QStringLiteral("MK_JSTYLE.COM_CODE"), vb::Trim(c.customerCode));
    const QString style = vb::Trim(c.styleNo);
    // "SAMPLE" is no style of one fabric class: the class does not narrow it.
    if (style != QLatin1String("SAMPLE"))
        whenGiven(where, QStringLiteral("B.TG_CODE"), c.textileGroupCode);
    // Matches the typed text anywhere in the number: "12" finds "A123".
    if (!style.isEmpty())
        where.andAlso(BoundText(QStringLiteral("MK_JSTYLE.STYLE_NO LIKE ?"), {com::Variant(u'%' + style + u'%')}));
    BoundText text(QStringLiteral("FROM MK_JSTYLE LEFT OUTER JOIN MK_WORKSHEET B ON MK_JSTYLE.PO_NO = B.PO_NO"
                                  " AND MK_JSTYLE.COM_CODE = B.COM_CODE WHERE "));
    return text.append(where);
}

BoundText styleResolveCondition(const LookupContext &c)
{
    return data::customerCondition(QStringLiteral("COM_CODE"), vb::Trim(c.customerCode));
}

BoundText buyerCondition(const LookupContext &c, const QString &beginsWith)
{
    BoundText where(QStringLiteral("BUY_CODE IN (SELECT BUY_CODE FROM MK_JSTYLE WHERE COM_CODE = ?)"),
                    {com::Variant(vb::Trim(c.customerCode))});
    // Only a null beginsWith skips the name. An empty but non-null one binds "%", which keeps
    // every non-null name.
    if (!beginsWith.isNull())
        where.andAlso(BoundText(QStringLiteral("BUY_NAME LIKE ?"), {com::Variant(vb::Trim(beginsWith) + u'%')}));
    return where;
}

BoundText chargeManCondition(const LookupContext &c, const QString &beginsWith)
{
    // The period bounds are bound as the boxes hold them, without trimming.
    BoundText where = data::customerCondition(QStringLiteral("COM_CODE"), vb::Trim(c.customerCode));
    where.andAlso(BoundText(QStringLiteral("PO_NO IN (SELECT PO_NO FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE BETWEEN ? AND ?)"),
                            {com::Variant(c.fromDate), com::Variant(c.toDate)}));
    if (!beginsWith.isNull())
        where.andAlso(BoundText(QStringLiteral("CHARGE_MAN LIKE ?"), {com::Variant(vb::Trim(beginsWith) + u'%')}));
    return where;
}

} // namespace fkvq0203
