/*
 * Builds, for each lookup field of the notice, the dialog's table, columns and captions, its Enter
 * and leaving rules, and the SQL condition that each use carries. fieldTable holds the fixed
 * per-field data. lookupRules reads byKey from it and adds captions and flags. lookupRun combines
 * the table and columns with the condition from lookupCondition and with the dialog that the use
 * selects. yarnAttributeFromWhere separately builds a whole FROM and WHERE from what the other
 * boxes hold. Every value is passed through bound() beside its "?" placeholder and joined with
 * andAlso.
 */
#include "app/screens/fkvq0107_1/NoticeLookups.h"

#include "platform/vb/Strings.h"

#include <cstdint>

namespace fkvq0107_1 {

using data::BoundText;
using vb::Trim;

namespace {

// Pairs one condition text with exactly one bound value, so each caller's text must hold exactly
// one "?".
BoundText bound(const QString &text, const QString &value) { return BoundText(text, {com::Variant(value)}); }

// The yarns of the customer's orders whose grade begins with the chosen 선염 code.
BoundText yarnGradeCondition(const LookupContext &c)
{
    // The trailing % makes this a prefix match: a dyeing code of " A1 " trims to "A1" and binds
    // "A1%", so grades such as "A1X" match.
    BoundText w = bound(QStringLiteral("yarn_grade LIKE ?"), Trim(c.dyeingCode) + u'%');
    // The yarn must also appear in the customer's yarn requirements (MK_SYARN), bound to the
    // trimmed customer code.
    w.andAlso(bound(QStringLiteral("YARN_CODE IN (SELECT YARN_CODE FROM MK_SYARN WHERE COM_CODE = ?)"),
                    Trim(c.customerCode)));
    return w;
}

// Always limits to the customer; the progress text then picks a split on the make flag and make
// date against the notice day, and any other progress text adds nothing, so all of the customer's
// styles stay.
BoundText styleCondition(const LookupContext &c)
{
    BoundText w = data::customerCondition(QStringLiteral("COM_CODE"), Trim(c.customerCode));
    const QString progress = Trim(c.progress);
    const QString day = Trim(c.noticeDay);
    // Both the progress text and the day are trimmed first; the same day value is bound in either
    // branch.
    if (progress == QStringLiteral("진행"))
        w.andAlso(bound(QStringLiteral("IS_MAKE = 'Y' AND (MAKE_DATE <= ? OR MAKE_DATE IS NULL)"), day));
    else if (progress == QStringLiteral("미진행"))
        w.andAlso(bound(QStringLiteral("(IS_MAKE = 'N' OR (IS_MAKE = 'Y' AND MAKE_DATE > ?))"), day));
    return w;
}

} // namespace

namespace {

// Fixed description of one code/name field; byKey becomes LookupRules::visibleIsKey, so it is true
// where the key and name columns are the same column.
struct FieldTable {
    const char *table, *key, *name;
    bool byKey;
    // The lookup button's (and F9's) dialog, then the one after a failed match.
    services::DicLook button, fallback;
};

// Turns UTF-8 literals into a DicLook in its member order; tabs defaults to 1, and only ChargeMan
// passes 2.
services::DicLook look(const char *caption, const char *title1, int16_t width1, const char *title2, int16_t width2,
                       const char *hanType, const char *keyType, int tabs = 1)
{
    return {QString::fromUtf8(caption), QString::fromUtf8(title1), width1, QString::fromUtf8(title2), width2,
            QString::fromUtf8(hanType), QString::fromUtf8(keyType), tabs};
}

// Colour, Melange and OtherName have no entry here and fall to the default, which returns empty
// names and default dialogs.
FieldTable fieldTable(Lookup field)
{
    switch (field) {
    case Lookup::Buyer:
        return {"MK_BUYER", "BUY_CODE", "BUY_NAME", false, look("바이어 찾기", "바이어 코드", 9, "바이어명", 27, "E", "N"),
                look("바이어 찾기 ", "바이어 코드", 9, "바이어 명", 27, "E", "N")};
    case Lookup::YarnGroup:
        // Key and name are both YARN_GROUP_NAME, so the visible text is itself the key.
        return {"MK_YARN_CODE", "YARN_GROUP_NAME", "YARN_GROUP_NAME", true, look("사종 찾기", "사종", 30, "사종", 0, "E", "N"),
                look("사종 찾기", "사종", 30, "사종", 0, "E", "N")};
    case Lookup::Thick:
        return {"MK_YARN_CODE", "THICK", "THICK", true, look("번수 찾기 ", "번수", 30, "번수", 0, "N", "E"),
                look("번수 찾기", "번수", 30, "번수", 0, "N", "E")};
    case Lookup::Style:
        return {"MK_JSTYLE", "PO_NO", "STYLE_NO", false, look("STYLE 코드 찾기", "PO 코드 ", 0, "STYLE 코드", 30, "E", "N"),
                look("STYLE 코드 찾기", "PO_NO 코드 ", 0, "STYLE 코드", 30, "E", "N")};
    case Lookup::ChargeMan:
        // The pick moves on to the next box.
        return {"MK_JSTYLE", "CUST_EMP", "CUST_EMP", false, look("담당자 찾기", "담당자명", 0, "담당자명", 30, "H", "N", 2),
                look("담당자 찾기", "담당자명", 0, "담당자명", 30, "H", "N", 2)};
    default:
        return {"", "", "", false, {}, {}};
    }
}

} // namespace

// Every field leaves as it would on Enter; only ChargeMan resolves just on a single match, keeps
// an unresolved value after the fallback list, and queries with the shown text.
services::LookupRules lookupRules(Lookup field)
{
    using R = services::LookupRules;
    R r;
    // fieldTable also builds both dialogs here, but only byKey is read.
    r.visibleIsKey = fieldTable(field).byKey;
    r.leaving = R::Leaving::AsEnter;
    switch (field) {
    case Lookup::Buyer:
        r.caption = QStringLiteral("바이어");
        break;
    case Lookup::YarnGroup:
        r.caption = QStringLiteral("사종");
        break;
    case Lookup::Thick:
        r.caption = QStringLiteral("번수");
        break;
    case Lookup::Style:
        r.caption = QStringLiteral("STYLE NO");
        break;
    case Lookup::ChargeMan:
        r.caption = QStringLiteral("담당자");
        r.resolvedOnlyByOne = true;
        r.afterFallback = R::Unresolved::Kept;
        r.queryUsesText = true; // the notice reads the name as shown
        break;
    default:
        break;
    }
    return r;
}

// Only LookupUse::Fallback takes the fallback dialog; every other use gets the button's dialog,
// with the condition for the same use and typed text.
services::LookupRun lookupRun(Lookup field, LookupUse use, const LookupContext &c, const QString &typed)
{
    const FieldTable t = fieldTable(field);
    return {QString::fromUtf8(t.table), QString::fromUtf8(t.key), QString::fromUtf8(t.name),
            lookupCondition(field, use, c, typed), use == LookupUse::Fallback ? t.fallback : t.button};
}

// Each field starts from its base restriction, and only the Fallback use adds the trimmed typed
// text; an empty typed text then binds just "%".
BoundText lookupCondition(Lookup field, LookupUse use, const LookupContext &c, const QString &typed)
{
    BoundText w;
    const QString text = Trim(typed);
    switch (field) {
    case Lookup::Buyer:
        w = bound(QStringLiteral("BUY_CODE IN (SELECT BUY_CODE FROM MK_JSTYLE WHERE COM_CODE = ?)"), Trim(c.customerCode));
        if (use == LookupUse::Fallback)
            w.andAlso(bound(QStringLiteral("BUY_NAME LIKE ?"), text + u'%'));
        break;
    case Lookup::YarnGroup:
        w = yarnGradeCondition(c);
        if (use == LookupUse::Fallback)
            w.andAlso(bound(QStringLiteral("YARN_GROUP_NAME LIKE ?"), text + u'%'));
        break;
    case Lookup::Thick:
        w = yarnGradeCondition(c);
        // The confirmed yarn group is bound even when empty, unlike yarnAttributeFromWhere, which
        // skips empty boxes.
        w.andAlso(bound(QStringLiteral("YARN_GROUP_NAME = ?"), Trim(c.yarnGroup)));
        if (use == LookupUse::Fallback)
            w.andAlso(bound(QStringLiteral("THICK LIKE ?"), text + u'%'));
        break;
    case Lookup::Style:
        w = styleCondition(c);
        if (use == LookupUse::Fallback)
            w.andAlso(bound(QStringLiteral("STYLE_NO LIKE ?"), u'%' + text + u'%'));
        break;
    case Lookup::ChargeMan:
        w = data::customerCondition(QStringLiteral("COM_CODE"), Trim(c.customerCode));
        if (use == LookupUse::Fallback)
            w.andAlso(bound(QStringLiteral("CUST_EMP LIKE ?"), text + u'%'));
        break;
    default:
        break;
    }
    return w;
}

// Returns the FROM clause with its trailing "WHERE " followed by the customer condition and any
// equalities on the other boxes.
BoundText yarnAttributeFromWhere(Lookup asking, const LookupContext &c)
{
    BoundText w(QStringLiteral("FROM MK_YARN_CODE A LEFT OUTER JOIN MK_SYARN B ON B.YARN_CODE = A.YARN_CODE WHERE "));
    // The customer's orders always bound the list; the box that asks only
    // gives the dialog its search text.
    BoundText conditions = data::customerCondition(QStringLiteral("B.COM_CODE"), Trim(c.customerCode));
    // Adds "column = ?" only when the box applies and its trimmed text is non-empty. For example,
    // asking Colour with colour "RED" and melange "M1" adds A.MILANGE = 'M1' but no A.COLOR
    // condition, so the asking box never narrows its own list.
    auto equal = [&](const QString &column, const QString &value, bool applies) {
        if (applies && !Trim(value).isEmpty())
            conditions.andAlso(bound(column + QStringLiteral(" = ?"), Trim(value)));
    };
    equal(QStringLiteral("A.YARN_GROUP_NAME"), c.yarnGroupText, true);
    equal(QStringLiteral("A.THICK"), c.thickText, true);
    equal(QStringLiteral("A.COLOR"), c.colour, asking != Lookup::Colour);
    equal(QStringLiteral("A.MILANGE"), c.melange, asking != Lookup::Melange);
    equal(QStringLiteral("A.ETC"), c.otherName, asking != Lookup::OtherName);
    // The PO number applies to every asking box.
    equal(QStringLiteral("B.PO_NO"), c.poNo, true);
    // The conditions follow the fixed "WHERE " text, so the customer condition is what first
    // follows it.
    return w.append(conditions);
}

} // namespace fkvq0107_1
