#include "app/screens/fkvq0107_1/NoticeLookups.h"

#include "platform/vb/Strings.h"

namespace fkvq0107_1 {

using data::BoundText;
using vb::Trim;

namespace {

BoundText bound(const QString &text, const QString &value) { return BoundText(text, {com::Variant(value)}); }

// The yarns of the customer's orders whose grade begins with the chosen 선염 code.
BoundText yarnGradeCondition(const LookupContext &c)
{
    BoundText w = bound(QStringLiteral("yarn_grade LIKE ?"), Trim(c.dyeingCode) + u'%');
    w.andAlso(bound(QStringLiteral("YARN_CODE IN (SELECT YARN_CODE FROM MK_SYARN WHERE COM_CODE = ?)"),
                    Trim(c.customerCode)));
    return w;
}

BoundText styleCondition(const LookupContext &c)
{
    BoundText w = data::customerCondition(QStringLiteral("COM_CODE"), Trim(c.customerCode));
    const QString progress = Trim(c.progress);
    const QString day = Trim(c.noticeDay);
    if (progress == QStringLiteral("진행"))
        w.andAlso(bound(QStringLiteral("IS_MAKE = 'Y' AND (MAKE_DATE <= ? OR MAKE_DATE IS NULL)"), day));
    else if (progress == QStringLiteral("미진행"))
        w.andAlso(bound(QStringLiteral("(IS_MAKE = 'N' OR (IS_MAKE = 'Y' AND MAKE_DATE > ?))"), day));
    return w;
}

} // namespace

notice::LookupField lookupSource(Lookup field)
{
    notice::LookupField f;
    auto texts = [&f](const char *table, const char *key, const char *name, bool byKey, const char *buttonCaption,
                      const char *enterCaption, const char *title1Button, const char *title1Enter, int16_t width1,
                      const char *title2Button, const char *title2Enter, int16_t width2, const char *hanType,
                      const char *keyType, bool noTab) {
        f.table = QString::fromUtf8(table);
        f.keyColumn = QString::fromUtf8(key);
        f.nameColumn = QString::fromUtf8(name);
        f.visibleIsKey = byKey;
        f.buttonCaption = QString::fromUtf8(buttonCaption);
        f.enterCaption = QString::fromUtf8(enterCaption);
        f.title1Button = QString::fromUtf8(title1Button);
        f.title1Enter = QString::fromUtf8(title1Enter);
        f.width1 = width1;
        f.title2Button = QString::fromUtf8(title2Button);
        f.title2Enter = QString::fromUtf8(title2Enter);
        f.width2 = width2;
        f.hanType = QString::fromUtf8(hanType);
        f.keyType = QString::fromUtf8(keyType);
        f.noTab = noTab;
    };
    switch (field) {
    case Lookup::Buyer:
        texts("MK_BUYER", "BUY_CODE", "BUY_NAME", false, "바이어 찾기", "바이어 찾기 ", "바이어 코드", "바이어 코드", 9,
              "바이어명", "바이어 명", 27, "E", "N", true);
        f.label = QStringLiteral("바이어");
        break;
    case Lookup::YarnGroup:
        texts("MK_YARN_CODE", "YARN_GROUP_NAME", "YARN_GROUP_NAME", true, "사종 찾기", "사종 찾기", "사종", "사종", 30,
              "사종", "사종", 0, "E", "N", true);
        f.label = QStringLiteral("사종");
        break;
    case Lookup::Thick:
        texts("MK_YARN_CODE", "THICK", "THICK", true, "번수 찾기 ", "번수 찾기", "번수", "번수", 30, "번수", "번수", 0,
              "N", "E", true);
        f.label = QStringLiteral("번수");
        break;
    case Lookup::Style:
        texts("MK_JSTYLE", "PO_NO", "STYLE_NO", false, "STYLE 코드 찾기", "STYLE 코드 찾기", "PO 코드 ", "PO_NO 코드 ", 0,
              "STYLE 코드", "STYLE 코드", 30, "E", "N", true);
        f.label = QStringLiteral("STYLE NO");
        break;
    case Lookup::ChargeMan:
        texts("MK_JSTYLE", "CUST_EMP", "CUST_EMP", false, "담당자 찾기", "담당자 찾기", "담당자명", "담당자명", 0,
              "담당자명", "담당자명", 30, "H", "N", false);
        f.label = QStringLiteral("담당자");
        break;
    default:
        break;
    }
    return f;
}

BoundText lookupCondition(Lookup field, LookupUse use, const LookupContext &c, const QString &typed)
{
    BoundText w;
    const QString text = Trim(typed);
    switch (field) {
    case Lookup::Buyer:
        w = bound(QStringLiteral("BUY_CODE IN (SELECT BUY_CODE FROM MK_JSTYLE WHERE COM_CODE = ?)"), Trim(c.customerCode));
        if (use == LookupUse::Enter)
            w.andAlso(bound(QStringLiteral("BUY_NAME LIKE ?"), text + u'%'));
        break;
    case Lookup::YarnGroup:
        w = yarnGradeCondition(c);
        if (use == LookupUse::Enter)
            w.andAlso(bound(QStringLiteral("YARN_GROUP_NAME LIKE ?"), text + u'%'));
        break;
    case Lookup::Thick:
        w = yarnGradeCondition(c);
        w.andAlso(bound(QStringLiteral("YARN_GROUP_NAME = ?"), Trim(c.yarnGroup)));
        if (use == LookupUse::Enter)
            w.andAlso(bound(QStringLiteral("THICK LIKE ?"), text + u'%'));
        break;
    case Lookup::Style:
        w = styleCondition(c);
        if (use == LookupUse::Enter)
            w.andAlso(bound(QStringLiteral("STYLE_NO LIKE ?"), u'%' + text + u'%'));
        break;
    case Lookup::ChargeMan:
        w = data::customerCondition(QStringLiteral("COM_CODE"), Trim(c.customerCode));
        if (use == LookupUse::Enter)
            w.andAlso(bound(QStringLiteral("CUST_EMP LIKE ?"), text + u'%'));
        break;
    default:
        break;
    }
    return w;
}

BoundText yarnAttributeFromWhere(Lookup asking, const LookupContext &c)
{
    BoundText w(QStringLiteral("FROM MK_YARN_CODE A LEFT OUTER JOIN MK_SYARN B ON B.YARN_CODE = A.YARN_CODE WHERE "));
    // The customer's orders always bound the list; the box that asks only
    // gives the dialog its search text.
    BoundText conditions = data::customerCondition(QStringLiteral("B.COM_CODE"), Trim(c.customerCode));
    auto equal = [&](const QString &column, const QString &value, bool applies) {
        if (applies && !Trim(value).isEmpty())
            conditions.andAlso(bound(column + QStringLiteral(" = ?"), Trim(value)));
    };
    equal(QStringLiteral("A.YARN_GROUP_NAME"), c.yarnGroupText, true);
    equal(QStringLiteral("A.THICK"), c.thickText, true);
    equal(QStringLiteral("A.COLOR"), c.colour, asking != Lookup::Colour);
    equal(QStringLiteral("A.MILANGE"), c.melange, asking != Lookup::Melange);
    equal(QStringLiteral("A.ETC"), c.otherName, asking != Lookup::OtherName);
    equal(QStringLiteral("B.PO_NO"), c.poNo, true);
    return w.append(conditions);
}

} // namespace fkvq0107_1
