// The grouped statement: what each level brings, and what the statement finds
// on the demo database against GROUP BY statements written here.
#include "app/screens/fkvq0308/GroupStatement.h"
#include "platform/ado/Connection.h"
#include "testing/screens/ScreenFixture.h"

#include <algorithm>
#include <map>

using namespace fkvq0308;

namespace {

// The server dialect joins texts with +, which the expected texts below rely on.
const ado::Dialect kServer(ado::Dialect::Kind::SqlServer);

// The period covers every demo lot, so only the customer and the order kind narrow the rows.
GroupRequest request(std::array<int, kLevelCount> options, WorkKind work = WorkKind::All,
                     const QString &customer = QStringLiteral("C001"))
{
    GroupRequest r;
    r.options = options;
    r.fromDate = QStringLiteral("2000/01/01");
    r.toDate = QStringLiteral("2099/12/31");
    r.customerCode = customer;
    r.work = work;
    return r;
}

// Bound values as texts, for comparing with string lists.
QStringList texts(const com::Args &values)
{
    QStringList out;
    for (const com::Variant &v : values)
        out << v.toString();
    return out;
}

TEST(GroupStatement, LevelsAddColumnsJoinsAndGroupsOnlyForTheFirstUseOfAnOption)
{
    // used lists the levels expected to group; every other level must come out blank.
    struct Case {
        const char *name;
        std::array<int, kLevelCount> options;
        std::vector<int> used;  // levels that group
        QString groupBy;
    };
    // A repeated option groups on its first level only. Options 13 to 15 are out of range on level
    // 0, so {13, 7, ...} groups by level 1 alone.
    const Case cases[] = {
        {"all levels 0", {0, 0, 0, 0, 0, 0}, {}, ""},
        {"a repeated option", {1, 1, 0, 0, 0, 0}, {0}, "isnull(A0.sname, '')"},
        {"option 0 between others", {1, 0, 2, 0, 0, 0}, {0, 2}, "isnull(A0.sname, ''), isnull(A2.TG_NAME, '')"},
        {"options 13 to 15 are no choice on the first level", {13, 7, 0, 0, 0, 0}, {1}, "isnull(L.LOT_NO, '')"},
        {"six levels", {8, 7, 3, 1, 2, 9}, {0, 1, 2, 3, 4, 5},
         "isnull(L.CHULHA_DATE, ''), isnull(L.LOT_NO, ''), isnull(J.STYLE_NO, ''), isnull(A3.sname, ''), "
         "isnull(A4.TG_NAME, ''), isnull(A5.IPT_NAME, '')"},
    };
    for (const Case &c : cases) {
        const GroupStatement g = buildGroupStatement(request(c.options), kServer);
        EXPECT_EQ(g.groupBy, c.groupBy) << c.name;
        for (int level = 0; level < kLevelCount; ++level) {
            const LevelPlan &plan = g.levels[size_t(level)];
            const bool used = std::find(c.used.begin(), c.used.end(), level) != c.used.end();
            // A level groups exactly when it is listed in used.
            EXPECT_EQ(!plan.blank, used) << c.name << " level " << level;
            if (!used) {
                EXPECT_EQ(plan.column, "''") << c.name;
                // A blank level brings no join, caption, filter or value list.
                EXPECT_TRUE(plan.joins.isEmpty() && plan.filterCaption.isEmpty() && plan.filterExpression.isEmpty()
                            && !plan.valueList) << c.name << " level " << level;
            }
        }
        const services::Statement s = g.text();
        // GROUP BY appears only when some level groups.
        EXPECT_EQ(s.text.contains("GROUP BY"), !c.groupBy.isEmpty()) << c.name;
        // Without picks the bound values are the two dates and the customer code, in that order.
        EXPECT_EQ(texts(s.values), QStringList({"2000/01/01", "2099/12/31", "C001"})) << c.name;
    }
}

TEST(GroupStatement, EachOptionsColumnJoinAndList)
{
    struct Case {
        int option;
        QString column;     // on level 2
        QString join;       // a piece of its joins; empty for none
        QString caption;
        bool list;
        bool listJoinsOrder;
    };
    // join holds only a piece of each option's joins; listJoinsOrder tells whether the value list
    // joins the order table.
    const Case cases[] = {
        {Destination, "isnull(A2.sname, '')", "LEFT OUTER JOIN TSL15 A2 ON A2.code = L.CHULHA_COM", "출고처", true, false},
        {FabricKind, "isnull(A2.TG_NAME, '')", "LEFT OUTER JOIN MK_TEXTILE_GROUP A2 ON A2.TG_CODE = L.TG_CODE", "원단 종류", true, false},
        {StyleNo, "isnull(J.STYLE_NO, '')", "", "스타일 번호", true, true},
        {YarnKind, "isnull(CASE WHEN J.STYLE_NO = '샘플' THEN B.YARN_GUBUN ELSE A2.YARN_GUBUN END, '')",
         "LEFT OUTER JOIN SMP_REQ B ON B.SMP_NO = L.SMP_NO", "사종", true, true},
        {Weave, "isnull(CASE WHEN J.STYLE_NO = '샘플' THEN Y1.WS_NAME ELSE Y.WS_NAME END, '')",
         "LEFT OUTER JOIN MK_WORKSHEET Y ON Y.PO_NO = L.PO_NO", "조직", true, true},
        {ComboName, "isnull(CASE WHEN J.STYLE_NO = '샘플' THEN A31.GUBUN_NAME ELSE A2.GUBUN_NAME END, '')",
         "AND A2.NAME_NO = L.NAME_NO", "콤보명", true, true},
        {LotNo, "isnull(L.LOT_NO, '')", "", "롯트번호", true, false},
        {ShipDate, "isnull(L.CHULHA_DATE, '')", "", "출고일자", true, false},
        {InspectionRoom, "isnull(A2.IPT_NAME, '')", "LEFT OUTER JOIN MK_INSPECT A2", "검단실", true, false},
        {ChargeMan, "isnull(CASE WHEN isnull(J.CUST_EMP, '') = '' THEN A2.CHARGE_MAN ELSE J.CUST_EMP END, '')",
         "LEFT OUTER JOIN SMP_MAIN A2 ON A2.SMP_NO = L.SMP_NO", "담당자", true, true},
        {Buyer, "isnull(A2.BUY_NAME, '')", "ON A2.BUY_CODE = isnull(J.BUY_CODE, Y2.BUY_CODE)", "바이어", true, true},
        {InvoiceNo, "isnull(rtrim(L.BOOK_NO) + '-' + rtrim(L.PAPER_NO), '')", "", "출고송장번호", true, false},
        {SampleNo, "isnull(CASE WHEN J.STYLE_NO = '샘플' THEN L.SMP_NO ELSE '' END, '')", "", "샘플접수번호", true, true},
        {SamplePart, "isnull(A2.CLASS_NAME, '')", "A2.UPMUGU_CODE = '30' AND A2.BULRU_CODE = '20'", "샘플부위", true, false},
        {OrderQty, "A2.ORDER_KG", "SUM(ALLOC_KG) AS ORDER_KG FROM MK_WS_STYLE_SUB", "오더량", false, false},
    };
    for (const Case &c : cases) {
        // Each option is placed on level 2, so %A reads A2 in the expected texts.
        const GroupStatement g = buildGroupStatement(request({0, 0, c.option, 0, 0, 0}), kServer);
        const LevelPlan &plan = g.levels[2];
        EXPECT_EQ(plan.column, c.column) << c.option;
        // The filter compares with the shown expression itself, so a pick finds the rows it came
        // from.
        EXPECT_EQ(plan.filterExpression, c.column) << "the rows shown are the rows filtered: " << c.option;
        // With one used level, GROUP BY is that level's column; the column for 오더량 has no isnull.
        EXPECT_EQ(g.groupBy, c.option == OrderQty ? "A2.ORDER_KG" : c.column) << c.option;
        EXPECT_EQ(plan.filterCaption, c.caption) << c.option;
        if (c.join.isEmpty())
            EXPECT_TRUE(plan.joins.isEmpty()) << c.option;
        else
            EXPECT_TRUE(plan.joins.contains(c.join) && g.from.contains(c.join)) << c.option << qPrintable(plan.joins);
        // Only 오더량 has no value list.
        ASSERT_EQ(bool(plan.valueList), c.list) << c.option;
        if (c.list) {
            // Each list selects the distinct shown column over the period and customer.
            EXPECT_TRUE(plan.valueList->text.startsWith("SELECT DISTINCT " + c.column + " FROM")) << c.option;
            EXPECT_EQ(plan.valueList->text.contains("MK_JSTYLE"), c.listJoinsOrder) << c.option;
            EXPECT_EQ(texts(plan.valueList->values), QStringList({"2000/01/01", "2099/12/31", "C001"}));
            // No list carries the orders-only condition.
            EXPECT_FALSE(plan.valueList->text.contains("<> '샘플'")) << "lists ignore the order kind";
        }
    }
    // The dialect spells the joined texts.
    const GroupStatement here = buildGroupStatement(request({InvoiceNo, 0, 0, 0, 0, 0}), ado::Dialect(ado::Dialect::Kind::Sqlite));
    EXPECT_EQ(here.levels[0].column, "isnull(rtrim(L.BOOK_NO) || '-' || rtrim(L.PAPER_NO), '')");
}

TEST(GroupStatement, OrderQuantityNeedsTheComboName)
{
    struct Case {
        std::array<int, kLevelCount> options;
        int level;
        bool allowed;
    };
    // In {15, 1, ...}, option 15 on level 0 is not counted, so the level is 0 and the choice is
    // allowed. {1, 2, 3, 15, 6, 15} reports the first such level, 3, and is allowed through 콤보명 on
    // level 4.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, 0, true},
        {{1, 15, 0, 0, 0, 0}, 1, false},
        {{6, 15, 0, 0, 0, 0}, 1, true},
        {{1, 2, 3, 15, 6, 15}, 3, true},
        {{15, 1, 0, 0, 0, 0}, 0, true}, // not offered on the first level
    };
    for (const Case &c : cases) {
        EXPECT_EQ(orderQtyLevel(c.options), c.level);
        EXPECT_EQ(orderQtyAllowed(c.options), c.allowed);
    }
    // Option 0's text shows the 0-based level plus one.
    EXPECT_EQ(optionItemText(0, 0), "1차 분류");
    EXPECT_EQ(optionItemText(0, 5), "6차 분류");
    EXPECT_EQ(optionItemText(15, 3), "오더량");
    // Level 0 offers 13 options; the other levels offer all 16.
    EXPECT_EQ(optionsOffered(0), 13);
    EXPECT_EQ(optionsOffered(1), 16);
}

TEST(GroupStatement, PickedValuesComeFirstAndInLevelOrder)
{
    // Levels 0, 1, 3 and 4 group; level 2 is blank.
    const GroupStatement g = buildGroupStatement(request({1, 7, 0, 15, 6, 0}, WorkKind::Order), kServer);
    // Picks are set out of level order to show that text() orders them by level.
    FilterPicks picks;
    picks[4] = QStringLiteral("NAVY");
    // A quote and a comment marker in a pick must travel only as a bound value.
    picks[0] = QStringLiteral("O'Brien; --");
    picks[2] = QStringLiteral("x");     // nor has a blank level
    const services::Statement s = g.text(picks);
    EXPECT_TRUE(s.text.contains(" WHERE isnull(A0.sname, '') = ? AND " + g.levels[4].filterExpression
                                + " = ? AND L.CHULHA_DATE BETWEEN ? AND ?"))
        << qPrintable(s.text);
    // Bound values: the picks in level order, then the dates and the customer.
    EXPECT_EQ(texts(s.values), QStringList({"O'Brien; --", "NAVY", "2000/01/01", "2099/12/31", "C001"}));
    EXPECT_FALSE(s.text.contains("O'Brien"));
    // WorkKind::Order adds the non-sample condition.
    EXPECT_TRUE(s.text.contains("J.STYLE_NO <> '샘플'"));
}

// ---- on the demo database -------------------------------------------------

using Sums = std::map<QStringList, std::pair<long long, double>>;

// Runs generated statements and hand-written GROUP BY statements on the demo database and compares
// their groups.
class GroupOnDemo : public qmtest::DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        m_db = connect();
    }
    // Binds the statement's values in order.
    std::vector<QStringList> run(const services::Statement &s) { return rowsOf(*m_db, s.text, texts(s.values)); }
    // The generated statement's groups: the used levels' values to rolls and weight.
    Sums generated(const GroupRequest &r, const FilterPicks &picks = {})
    {
        const GroupStatement g = buildGroupStatement(r, m_db->dialect());
        Sums out;
        for (const QStringList &row : run(g.text(picks))) {
            EXPECT_EQ(row.size(), 9);
            QStringList key;
            // Blank levels must read back as empty texts and stay out of the key.
            for (int level = 0; level < kLevelCount; ++level)
                if (!g.levels[size_t(level)].blank)
                    key << row[level];
                else
                    EXPECT_EQ(row[level], "") << "blank level " << level;
            // A second row with the same key would mean the grouping split a group.
            EXPECT_FALSE(out.count(key)) << "one row per group: " << qPrintable(key.join('|'));
            out[key] = {row[6].toLongLong(), row[7].toDouble()};
        }
        return out;
    }
    // keys: the n GROUP BY expressions written here, over lots L, orders J and the joins given.
    Sums independent(int n, const QString &keys, const QString &joins)
    {
        // Inner-joins the order table like the generated FROM and keys on the first n columns. No
        // period condition is needed, since the request's period covers every lot.
        const QString sql = "SELECT " + keys + ", SUM(L.TOT_ROLLS), SUM(L.TOT_KG) FROM MK_CHULHA_LOT L"
                            " JOIN MK_JSTYLE J ON J.PO_NO = L.PO_NO AND J.COM_CODE = L.COM_CODE " + joins
                            + " WHERE L.COM_CODE = 'C001' GROUP BY " + keys;
        Sums out;
        for (const QStringList &row : rowsOf(*m_db, sql))
            out[row.mid(0, n)] = {row[n].toLongLong(), row[n + 1].toDouble()};
        return out;
    }
    // The sizes must match, and every reference group must be found with equal rolls and a weight
    // within 0.005.
    static void expectSame(const Sums &ours, const Sums &theirs, const char *what)
    {
        ASSERT_FALSE(theirs.empty()) << what;
        ASSERT_EQ(ours.size(), theirs.size()) << what;
        for (const auto &[key, sums] : theirs) {
            const auto found = ours.find(key);
            ASSERT_NE(found, ours.end()) << what << ": " << qPrintable(key.join('|'));
            EXPECT_EQ(found->second.first, sums.first) << what;
            EXPECT_NEAR(found->second.second, sums.second, 0.005) << what;
        }
    }

    std::shared_ptr<ado::Connection> m_db;
};

TEST_F(GroupOnDemo, GroupedSumsEqualAnIndependentGroupBy)
{
    struct Case {
        const char *name;
        std::array<int, kLevelCount> options;
        QString keys, joins;
        int keyCount = 1;
    };
    // The reference keys use the embedded engine's spelling (ifnull, ||, trim) and their own
    // aliases. The inspection room case repeats option 9, so only its first level groups.
    const Case cases[] = {
        {"destination", {1, 0, 0, 0, 0, 0}, "ifnull(T.sname, '')", "LEFT JOIN TSL15 T ON T.code = L.CHULHA_COM"},
        {"fabric kind under option 0", {0, 2, 0, 0, 0, 0}, "ifnull(G.TG_NAME, '')",
         "LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = L.TG_CODE"},
        {"style, lot, date", {3, 7, 8, 0, 0, 0}, "J.STYLE_NO, L.LOT_NO, L.CHULHA_DATE", "", 3},
        {"inspection room", {9, 9, 0, 0, 0, 0}, "ifnull(I.IPT_NAME, '')", "LEFT JOIN MK_INSPECT I ON I.IPT_CODE = L.IPT_CODE"},
        {"invoice", {12, 0, 0, 0, 0, 0}, "ifnull(trim(L.BOOK_NO, ' ') || '-' || trim(L.PAPER_NO, ' '), '')", ""},
        {"sample part", {0, 14, 0, 0, 0, 0}, "ifnull(C.CLASS_NAME, '')",
         "LEFT JOIN TCF011 C ON C.UPMUGU_CODE = '30' AND C.BULRU_CODE = '20' AND C.CLASS_CODE = L.BODY_GUBUN"},
        {"sample number", {0, 13, 0, 0, 0, 0}, "CASE J.STYLE_NO WHEN '샘플' THEN L.SMP_NO ELSE '' END", ""},
        {"combo with order quantity", {6, 15, 0, 0, 0, 0},
         "ifnull(CASE J.STYLE_NO WHEN '샘플' THEN SP.GUBUN_NAME ELSE P.GUBUN_NAME END, ''), Q.KG",
         "LEFT JOIN MK_WS_PATTERN P ON P.PO_NO = L.PO_NO AND P.COM_CODE = L.COM_CODE AND P.WS_SERL = L.WS_SERL"
         " AND P.NAME_NO = L.NAME_NO"
         " LEFT JOIN SMP_PATTERN SP ON SP.SMP_NO = L.SMP_NO AND SP.BODY_GUBUN = L.BODY_GUBUN"
         " AND SP.SERL = L.WS_SERL AND SP.NAME_NO = L.NAME_NO"
         " LEFT JOIN (SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, SUM(ALLOC_KG) AS KG FROM MK_WS_STYLE_SUB"
         " GROUP BY 1, 2, 3, 4) Q ON Q.COM_CODE = L.COM_CODE AND Q.PO_NO = L.PO_NO AND Q.WS_SERL = L.WS_SERL"
         " AND Q.NAME_NO = L.NAME_NO", 2},
        {"buyer, yarn kind, weave", {11, 4, 5, 0, 0, 0},
         "ifnull(BU.BUY_NAME, ''), ifnull(CASE J.STYLE_NO WHEN '샘플' THEN R.YARN_GUBUN ELSE W.YARN_GUBUN END, ''),"
         " ifnull(CASE J.STYLE_NO WHEN '샘플' THEN R.WS_NAME ELSE W.WS_NAME END, '')",
         "LEFT JOIN SMP_MAIN M ON M.SMP_NO = L.SMP_NO"
         " LEFT JOIN MK_BUYER BU ON BU.BUY_CODE = ifnull(J.BUY_CODE, M.BUY_CODE)"
         " LEFT JOIN MK_WORKSHEET W ON W.PO_NO = L.PO_NO AND W.COM_CODE = L.COM_CODE AND W.WS_SERL = L.WS_SERL"
         " LEFT JOIN SMP_REQ R ON R.SMP_NO = L.SMP_NO AND R.BODY_GUBUN = L.BODY_GUBUN AND R.SERL = L.WS_SERL", 3},
        {"person in charge", {10, 0, 0, 0, 0, 0},
         "CASE WHEN ifnull(J.CUST_EMP, '') = '' THEN ifnull(M.CHARGE_MAN, '') ELSE J.CUST_EMP END",
         "LEFT JOIN SMP_MAIN M ON M.SMP_NO = L.SMP_NO"},
    };
    for (const Case &c : cases) {
        Sums ours = generated(request(c.options));
        // Only the 오더량 case puts option 15 on level 1.
        if (c.options[1] == OrderQty) {
            // The number column reads back as the engine prints it; compare as numbers.
            Sums normalised;
            for (auto &[key, sums] : ours)
                normalised[{key[0], key[1].isEmpty() ? QString() : QString::number(key[1].toDouble())}] = sums;
            ours = normalised;
            Sums theirs;
            for (auto &[key, sums] : independent(c.keyCount, c.keys, c.joins))
                theirs[{key[0], key[1].isEmpty() ? QString() : QString::number(key[1].toDouble())}] = sums;
            expectSame(ours, theirs, c.name);
            continue;
        }
        expectSame(ours, independent(c.keyCount, c.keys, c.joins), c.name);
    }
}

TEST_F(GroupOnDemo, AllLevelsZeroGiveOneRowAndTheOrderKindSplitsIt)
{
    const auto total = [&](WorkKind kind) {
        // With all levels at 0 the statement has no GROUP BY and returns a single row; field 7 is
        // the weight sum.
        const auto rows = run(buildGroupStatement(request({0, 0, 0, 0, 0, 0}, kind), m_db->dialect()).text());
        EXPECT_EQ(rows.size(), 1u);
        return rows.front()[7].toDouble();
    };
    const double all = total(WorkKind::All), orders = total(WorkKind::Order), samples = total(WorkKind::Sample);
    EXPECT_GT(orders, 0);
    EXPECT_GT(samples, 0);
    // The order and sample totals must add up to the all-kinds total on the demo data.
    EXPECT_NEAR(orders + samples, all, 0.005);
    // The all-kinds total must equal the plain table sum for C001, so on this data no lot of C001
    // is lost to the inner order join.
    EXPECT_NEAR(all, rowsOf(*m_db, "SELECT SUM(TOT_KG) FROM MK_CHULHA_LOT WHERE COM_CODE = 'C001'").front()[0].toDouble(), 0.005);

    // The cut text: both sums, or nothing when both are 0.
    const auto cuts = run(buildGroupStatement(request({7, 0, 0, 0, 0, 0}), m_db->dialect()).text());
    // Lots in lot order, lined up with the generated rows grouped by lot alone.
    const auto byLot = rowsOf(*m_db, "SELECT LOT_NO, SUM(CUT_LEFT), SUM(CUT_RIGHT) FROM MK_CHULHA_LOT"
                                     " WHERE COM_CODE = 'C001' GROUP BY LOT_NO ORDER BY LOT_NO");
    ASSERT_EQ(cuts.size(), byLot.size());
    for (size_t i = 0; i < cuts.size(); ++i) {
        // Expected cut text: both sums joined by a hyphen, or empty when both are 0.
        const QString expected = byLot[i][1] == "0" && byLot[i][2] == "0" ? QString() : byLot[i][1] + '-' + byLot[i][2];
        EXPECT_EQ(cuts[i][8], expected) << qPrintable(cuts[i][1]);
    }
    // The apostrophe lot has 10 and 0.
    EXPECT_TRUE(std::any_of(cuts.begin(), cuts.end(), [](const QStringList &r) { return r[0] == "O'NEIL-C001" && r[8] == "10-0"; }));
}

TEST_F(GroupOnDemo, OnlyTheCustomersLotsAndNothingWithoutACustomer)
{
    // An empty code, a quoted condition and a wildcard must each find no lots in the grouped
    // statement, the count and the value list.
    for (const QString customer : {"", "C001' OR '1'='1", "%"}) {
        const GroupRequest r = request({1, 0, 0, 0, 0, 0}, WorkKind::All, customer);
        const GroupStatement g = buildGroupStatement(r, m_db->dialect());
        EXPECT_TRUE(run(g.text()).empty()) << qPrintable(customer);
        EXPECT_EQ(run(existenceCount(r)).front()[0], "0") << qPrintable(customer);
        EXPECT_TRUE(run(*g.levels[0].valueList).empty()) << qPrintable(customer);
    }
    const GroupRequest two = request({7, 0, 0, 0, 0, 0}, WorkKind::All, "C002");
    // Every lot listed for C002 must belong to C002 alone.
    for (const QStringList &row : run(*buildGroupStatement(two, m_db->dialect()).levels[0].valueList))
        EXPECT_EQ(rowsOf(*m_db, "SELECT COUNT(*) FROM MK_CHULHA_LOT WHERE LOT_NO = ? AND COM_CODE <> 'C002'", {row[0]})
                      .front()[0], "0") << qPrintable(row[0]);
    // existenceCount matches a plain count of the customer's lots.
    EXPECT_EQ(run(existenceCount(two)).front()[0],
              rowsOf(*m_db, "SELECT COUNT(*) FROM MK_CHULHA_LOT WHERE COM_CODE = 'C002'").front()[0]);
}

TEST_F(GroupOnDemo, ValueListsHoldWhatTheRowsShow)
{
    // Options 1 to 14 on level 1; 오더량 has no list to compare.
    for (int option = 1; option < OrderQty; ++option) {
        const GroupRequest r = request({0, option, 0, 0, 0, 0});
        const GroupStatement g = buildGroupStatement(r, m_db->dialect());
        QStringList listed;
        for (const QStringList &row : run(*g.levels[1].valueList))
            listed << row[0];
        ASSERT_FALSE(listed.isEmpty()) << option;
        QStringList shown;
        for (const QStringList &row : run(g.text()))
            shown << row[1];
        if (option == SampleNo)
            shown.removeAll(QString()); // order lots show no sample number
        std::sort(shown.begin(), shown.end());
        // The distinct list, sorted by ORDER BY 1, must equal the sorted shown values.
        EXPECT_EQ(listed, shown) << option;
    }
}

TEST_F(GroupOnDemo, FilterRerunWithOneTwoAndThreeLevelsPicked)
{
    // Groups by destination, lot and shipping date.
    const GroupRequest r = request({1, 7, 8, 0, 0, 0});
    const GroupStatement g = buildGroupStatement(r, m_db->dialect());
    const auto all = generated(r);
    // Pick the values of the apostrophe lot's group.
    const auto lot = rowsOf(*m_db, "SELECT T.sname, L.LOT_NO, L.CHULHA_DATE FROM MK_CHULHA_LOT L"
                                   " JOIN TSL15 T ON T.code = L.CHULHA_COM WHERE L.LOT_NO = 'O''NEIL-C001'").front();
    for (int picked = 1; picked <= 3; ++picked) {
        FilterPicks picks;
        // Fills the first picked levels with that lot's values.
        for (int level = 0; level < picked; ++level)
            picks[size_t(level)] = lot[level];
        Sums expected;
        // Expected: the unfiltered groups whose leading keys equal the picked values.
        for (const auto &[key, sums] : all)
            if (key.mid(0, picked) == lot.mid(0, picked))
                expected[key] = sums;
        expectSame(generated(r, picks), expected, "picked levels");
        // Three values of its own plus one per pick.
        EXPECT_EQ(g.text(picks).values.size(), size_t(3 + picked));
    }
    // A level on its own, not the first: the lot alone.
    FilterPicks second;
    second[1] = lot[1];
    // Picking only the lot number on level 1 leaves that lot's single group.
    EXPECT_EQ(generated(r, second).size(), 1u);
}

} // namespace
