/*
 * Turns six level choices into one grouped SQL statement over shipped lots. A constant option
 * table holds each option's value, joins, captions and list kind. planLevel makes one LevelPlan
 * from an option, writing the level number into the %A aliases. buildGroupStatement walks the
 * levels in order, blanks options a level does not offer or an earlier level took, and then
 * appends the rolls, weight and cut sums. GroupStatement::text later puts bound conditions for
 * filter picks ahead of the stored period, customer and order-kind conditions.
 */
#include "app/screens/fkvq0308/GroupStatement.h"

#include "app/screens/fkvq0308/Texts.h"

#include <QStringList>

#include <algorithm>

namespace fkvq0308 {

namespace {

// How an option reads its value list.
enum class ListKind {
    None,        // option 0
    Lots,        // the lots with the option's own joins
    WithOrder,   // the order joined as well
    SampleOrder, // the order joined, sample orders only
    CaptionOnly, // no list is read
};

// One grouping option. In the texts "%A" stands for the level's alias (A0 to
// A5); the other aliases are the option's own, unique among the options.
struct OptionDef {
    const char16_t *item;
    const char16_t *caption;
    const char16_t *value; // the value before NULL becomes an empty text
    // Appended after the lots and order tables with %A rewritten; empty when the value reads only
    // L or J.
    const char16_t *joins;
    ListKind list;
    bool text = true;      // false: a number, shown blank when missing
};

const QString kLots = QStringLiteral("MK_CHULHA_LOT L");
// This is an inner join: lots without a matching order row drop out of every grouped statement and
// out of the lists that join the order.
const QString kOrderJoin = QStringLiteral(" INNER JOIN MK_JSTYLE J ON J.PO_NO = L.PO_NO AND J.COM_CODE = L.COM_CODE");
const QString kIsSample = QStringLiteral("J.STYLE_NO = '샘플'");

// Option 12's value joins two texts, which the dialect spells; "%CONCAT" marks it.
const std::array<OptionDef, kOptionCount> kOptions = {{
    {u"", u"", u"", u"", ListKind::None},
    {u"출고처", u"출고처", u"%A.sname", u" LEFT OUTER JOIN TSL15 %A ON %A.code = L.CHULHA_COM", ListKind::Lots},
    {u"원단종류", u"원단 종류", u"%A.TG_NAME", u" LEFT OUTER JOIN MK_TEXTILE_GROUP %A ON %A.TG_CODE = L.TG_CODE",
     ListKind::Lots},
    {u"STYLE_NO", u"스타일 번호", u"J.STYLE_NO", u"", ListKind::WithOrder},
    {u"사종", u"사종", u"CASE WHEN J.STYLE_NO = '샘플' THEN B.YARN_GUBUN ELSE %A.YARN_GUBUN END",
     u" LEFT OUTER JOIN MK_WORKSHEET %A ON %A.PO_NO = L.PO_NO AND %A.COM_CODE = L.COM_CODE AND %A.WS_SERL = L.WS_SERL"
     u" LEFT OUTER JOIN SMP_REQ B ON B.SMP_NO = L.SMP_NO AND B.BODY_GUBUN = L.BODY_GUBUN AND B.SERL = L.WS_SERL",
     ListKind::WithOrder},
    {u"조직", u"조직", u"CASE WHEN J.STYLE_NO = '샘플' THEN Y1.WS_NAME ELSE Y.WS_NAME END",
     u" LEFT OUTER JOIN SMP_REQ Y1 ON Y1.SMP_NO = L.SMP_NO AND Y1.BODY_GUBUN = L.BODY_GUBUN AND Y1.SERL = L.WS_SERL"
     u" LEFT OUTER JOIN MK_WORKSHEET Y ON Y.PO_NO = L.PO_NO AND Y.COM_CODE = L.COM_CODE AND Y.WS_SERL = L.WS_SERL",
     ListKind::WithOrder},
    {u"콤보명", u"콤보명", u"CASE WHEN J.STYLE_NO = '샘플' THEN A31.GUBUN_NAME ELSE %A.GUBUN_NAME END",
     u" LEFT OUTER JOIN SMP_PATTERN A31 ON A31.SMP_NO = L.SMP_NO AND A31.BODY_GUBUN = L.BODY_GUBUN"
     u" AND A31.SERL = L.WS_SERL AND A31.NAME_NO = L.NAME_NO"
     u" LEFT OUTER JOIN MK_WS_PATTERN %A ON %A.PO_NO = L.PO_NO AND %A.COM_CODE = L.COM_CODE"
     u" AND %A.WS_SERL = L.WS_SERL AND %A.NAME_NO = L.NAME_NO",
     ListKind::WithOrder},
    {u"LOT_NO", u"롯트번호", u"L.LOT_NO", u"", ListKind::Lots},
    {u"출고일", u"출고일자", u"L.CHULHA_DATE", u"", ListKind::Lots},
    {u"검단실", u"검단실", u"%A.IPT_NAME", u" LEFT OUTER JOIN MK_INSPECT %A ON %A.IPT_CODE = L.IPT_CODE", ListKind::Lots},
    // The person the rows show, so the one that can be filtered: the order's
    // contact, or the sample work order's when the order has none.
    {u"담당자", u"담당자", u"CASE WHEN isnull(J.CUST_EMP, '') = '' THEN %A.CHARGE_MAN ELSE J.CUST_EMP END",
     u" LEFT OUTER JOIN SMP_MAIN %A ON %A.SMP_NO = L.SMP_NO", ListKind::WithOrder},
    {u"바이어", u"바이어", u"%A.BUY_NAME",
     u" LEFT OUTER JOIN SMP_MAIN Y2 ON Y2.SMP_NO = L.SMP_NO"
     u" LEFT OUTER JOIN MK_BUYER %A ON %A.BUY_CODE = isnull(J.BUY_CODE, Y2.BUY_CODE)",
     ListKind::WithOrder},
    {u"송장번호", u"출고송장번호", u"%CONCAT", u"", ListKind::Lots},
    // The sample number the rows show is what a pick compares with.
    {u"샘플접수번호", u"샘플접수번호", u"CASE WHEN J.STYLE_NO = '샘플' THEN L.SMP_NO ELSE '' END", u"",
     ListKind::SampleOrder},
    {u"샘플부위", u"샘플부위", u"%A.CLASS_NAME",
     u" LEFT OUTER JOIN TCF011 %A ON %A.UPMUGU_CODE = '30' AND %A.BULRU_CODE = '20' AND %A.CLASS_CODE = L.BODY_GUBUN",
     ListKind::Lots},
    {u"오더량", u"오더량", u"%A.ORDER_KG",
     u" LEFT OUTER JOIN (SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, SUM(ALLOC_KG) AS ORDER_KG FROM MK_WS_STYLE_SUB"
     u" GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO) %A ON %A.COM_CODE = L.COM_CODE AND %A.PO_NO = L.PO_NO"
     u" AND %A.WS_SERL = L.WS_SERL AND %A.NAME_NO = L.NAME_NO",
     ListKind::CaptionOnly, false},
}};

// Rewrites each %A as A plus the level, so option 1 on level 2 reads A2.sname and joins TSL15 A2.
QString withAlias(const char16_t *text, int level)
{
    return QString::fromUtf16(text).replace(QStringLiteral("%A"), QStringLiteral("A%1").arg(level));
}

// The period and the customer, every statement's own conditions.
services::Statement periodAndCustomer(const GroupRequest &r)
{
    services::Statement s(QStringLiteral("L.CHULHA_DATE BETWEEN ? AND ?"), QStringList{r.fromDate, r.toDate});
    return s.andAlso(data::customerCondition(QStringLiteral("L.COM_CODE"), r.customerCode));
}

// The option indexes kOptions unchecked, so it must lie in 0 to 15; the caller has already
// rejected options that are not offered or already taken.
LevelPlan planLevel(int level, int option, const GroupRequest &request, const ado::Dialect &dialect)
{
    LevelPlan plan;
    plan.option = option;
    const OptionDef &def = kOptions[size_t(option)];
    // Option 0 keeps blank true and a constant '' column, so the select still has one field per
    // level.
    if (option == NoGrouping) {
        plan.column = QStringLiteral("''");
        return plan;
    }
    plan.blank = false;
    QString value = withAlias(def.value, level);
    // The marker holds no %A, so it survives the rewrite; the dialect then spells the join, with +
    // on the server and || on the embedded engine.
    if (value == QLatin1String("%CONCAT"))
        value = dialect.concat({QStringLiteral("rtrim(L.BOOK_NO)"), QStringLiteral("'-'"), QStringLiteral("rtrim(L.PAPER_NO)")});
    // A missing value shows as an empty text, so the empty text is what a pick of it compares with.
    plan.column = def.text ? QStringLiteral("isnull(%1, '')").arg(value) : value;
    plan.joins = withAlias(def.joins, level);
    plan.filterCaption = QString::fromUtf16(def.caption);
    // A pick is compared with the very expression the row shows.
    plan.filterExpression = plan.column;
    if (def.list == ListKind::CaptionOnly)
        return plan;
    // WithOrder and SampleOrder need J in their value or condition; Lots lists read only L and
    // their own joins.
    const bool withOrder = def.list != ListKind::Lots;
    // Option 1 on level 1 gives SELECT DISTINCT isnull(A1.sname, '') FROM MK_CHULHA_LOT L LEFT
    // OUTER JOIN TSL15 A1 ON A1.code = L.CHULHA_COM WHERE, then the period and customer.
    services::Statement list(QStringLiteral("SELECT DISTINCT %1 FROM %2%3%4 WHERE ")
                                 .arg(plan.column, kLots, withOrder ? kOrderJoin : QString(), plan.joins));
    list.append(periodAndCustomer(request));
    // Lists take no order-kind condition, except that the sample-number list keeps to sample
    // orders.
    if (def.list == ListKind::SampleOrder)
        list.append(QStringLiteral(" AND ") + kIsSample);
    list.append(QStringLiteral(" ORDER BY 1"));
    plan.valueList = std::move(list);
    return plan;
}

} // namespace

QString optionItemText(int option, int level)
{
    if (option == NoGrouping)
        return QString::number(level + 1) + texts::noGroupingSuffix;
    return QString::fromUtf16(kOptions[size_t(option)].item);
}

int optionsOffered(int level)
{
    return level == 0 ? SampleNo : kOptionCount;
}

GroupStatement buildGroupStatement(const GroupRequest &request, const ado::Dialect &dialect)
{
    GroupStatement g;
    // The first level that asks for an option keeps it.
    std::array<bool, kOptionCount> taken{};
    QStringList columns, joins, groups;
    for (int level = 0; level < kLevelCount; ++level) {
        const int option = request.options[size_t(level)];
        const bool usable = option >= 0 && option < optionsOffered(level);
        LevelPlan &plan = g.levels[size_t(level)];
        // A level that is out of range or repeated keeps its default blank plan, so {1, 1, 0, 0,
        // 0, 0} groups by level 0 alone. Short-circuiting keeps taken from being read with an
        // out-of-range option.
        if (!usable || taken[size_t(option)]) {
            plan.column = QStringLiteral("''");
        } else {
            taken[size_t(option)] = true;
            plan = planLevel(level, option, request, dialect);
        }
        // Every level adds a column, so row fields 0 to 5 always belong to levels 0 to 5.
        columns << plan.column;
        if (!plan.joins.isEmpty())
            joins << plan.joins;
        if (!plan.blank)
            groups << plan.column;
    }
    const QString left = QStringLiteral("isnull(SUM(L.CUT_LEFT), 0)");
    const QString right = QStringLiteral("isnull(SUM(L.CUT_RIGHT), 0)");
    // Fields 6 to 8 are rolls, weight and the cut text. Cut sums of 10 and 0 give 10-0, and both 0
    // give an empty text; isnull turns a NULL sum into 0.
    columns << QStringLiteral("isnull(SUM(L.TOT_ROLLS), 0)") << QStringLiteral("isnull(SUM(L.TOT_KG), 0)")
            << QStringLiteral("CASE WHEN %1 = 0 AND %2 = 0 THEN '' ELSE %3 END")
                   .arg(left, right,
                        dialect.concat({dialect.numberToText(left, 10), QStringLiteral("'-'"), dialect.numberToText(right, 10)}));
    g.select = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "));
    // J is always joined, since the order-kind conditions and several options read it.
    g.from = QStringLiteral(" FROM ") + kLots + kOrderJoin + joins.join(QString());
    g.where = periodAndCustomer(request);
    if (request.work == WorkKind::Order)
        g.where.append(QStringLiteral(" AND J.STYLE_NO <> '샘플'"));
    else if (request.work == WorkKind::Sample)
        g.where.append(QStringLiteral(" AND ") + kIsSample);
    // Empty when every level is blank; the statement then yields one row of grand sums.
    g.groupBy = groups.join(QStringLiteral(", "));
    return g;
}

services::Statement GroupStatement::text(const FilterPicks &picks) const
{
    services::Statement filters;
    for (int level = 0; level < kLevelCount; ++level) {
        const std::optional<QString> &pick = picks[size_t(level)];
        const LevelPlan &plan = levels[size_t(level)];
        // A blank level has no filterExpression, so its pick adds nothing. Any other pick becomes
        // expression = ? with the value bound, never written into the text.
        if (pick && !plan.filterExpression.isEmpty())
            filters.andAlso(services::Statement(plan.filterExpression + QStringLiteral(" = ?"), QStringList{*pick}));
    }
    services::Statement s(select + from + QStringLiteral(" WHERE "));
    // Picks come first, so their bound values precede the two dates and the customer code.
    if (!filters.isEmpty())
        s.append(filters).append(QStringLiteral(" AND "));
    s.append(where);
    if (!groupBy.isEmpty())
        s.append(QStringLiteral(" GROUP BY ") + groupBy + QStringLiteral(" ORDER BY ") + groupBy);
    return s;
}

services::Statement existenceCount(const GroupRequest &request)
{
    // Counts by period and customer only, with no order join and no order-kind condition.
    services::Statement s(QStringLiteral("SELECT COUNT(*) FROM ") + kLots + QStringLiteral(" WHERE "));
    return s.append(periodAndCustomer(request));
}

int orderQtyLevel(const std::array<int, kLevelCount> &options)
{
    // Starts at level 1 because level 0 never offers option 15, which also frees 0 to mean none.
    for (int level = 1; level < kLevelCount; ++level)
        if (options[size_t(level)] == OrderQty)
            return level;
    return 0;
}

bool orderQtyAllowed(const std::array<int, kLevelCount> &options)
{
    // Allowed when no level from 1 to 5 asks for 오더량, or when any level, the first included, holds
    // 콤보명: {1, 15, ...} fails and {6, 15, ...} passes.
    return orderQtyLevel(options) == 0 || std::find(options.begin(), options.end(), int(ComboName)) != options.end();
}

} // namespace fkvq0308
