// The notice list as tables: which rows, sums and spans a result gives, from
// the cases that matter (a change at each level, runs that only span, sums
// once per requirement, no 거래처계 after the last customer, an empty first key).
#include "app/screens/fkvq0107/NoticeList.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace fkvq0107;

namespace {

// A result record: the key fields as given, the numbers as texts.
struct Line {
    // The defaults make every field equal, so a case changes only the fields it names. Two default
    // Lines are two lots of one requirement.
    const char *customer = "C001";
    const char *buyer = "B1";
    const char *style = "ST1";
    const char *fabric = "F1";
    const char *step = "1";
    const char *nameNo = "1";
    const char *hidden = "1";
    const char *subCom = "K001";
    const char *order = "100";
    const char *today = "10";
    const char *cumulative = "40";
    const char *balance = "60";
};

// Places each value at its field constant in a vector of kFieldCount texts and leaves the other
// fields empty. The customer name is derived from the code, so a customer change also changes it.
std::vector<QString> record(const Line &l)
{
    std::vector<QString> f(kFieldCount);
    f[fCustomer] = QString::fromUtf8(l.customer);
    f[fCustomerName] = f[fCustomer] + QStringLiteral(" 상사");
    f[fBuyer] = QString::fromUtf8(l.buyer);
    f[fStyle] = QString::fromUtf8(l.style);
    f[fFabric] = QString::fromUtf8(l.fabric);
    f[fStep] = QString::fromUtf8(l.step);
    f[fNameNo] = QString::fromUtf8(l.nameNo);
    f[fHiddenKey] = QString::fromUtf8(l.hidden);
    f[fSubCom] = QString::fromUtf8(l.subCom);
    f[fOrderQty] = QString::fromUtf8(l.order);
    f[fToday] = QString::fromUtf8(l.today);
    f[fCumulative] = QString::fromUtf8(l.cumulative);
    f[fBalance] = QString::fromUtf8(l.balance);
    f[fOutName] = QStringLiteral("한일염색");
    f[fPoNo] = QStringLiteral("P24-1");
    return f;
}

// "D" for a data row, the label for a subtotal, "T" for the total; then the
// four sums (오더량, 금일출고, 출고누계, 잔량).
QString render(const gridkit::ListRow &row)
{
    // A subtotal row is rendered by the label found at labelColumn(level) for its level.
    QString head = row.kind == gridkit::RowKind::Data    ? QStringLiteral("D")
                   : row.kind == gridkit::RowKind::Total ? QStringLiteral("T")
                                                         : row.text(labelColumn(row.level));
    return QStringList{head, row.text(cOrderQty), row.text(cToday), row.text(cCumulative), row.text(cBalance)}.join(u'|');
}

QString renderSpan(const gridkit::CellSpan &s)
{
    // Written as column:firstRow+rowCount, with rows counted from 0 over the output rows.
    return QStringLiteral("%1:%2+%3").arg(s.col).arg(s.firstRow).arg(s.rowCount);
}

struct Case {
    const char *name;
    std::vector<Line> lines;
    QStringList rows;
    QStringList spans;
};

// gtest prints the case name for a parameter instead of dumping the struct's bytes.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class NoticeListTable : public ::testing::TestWithParam<Case> {};

TEST_P(NoticeListTable, RowsSumsAndSpans)
{
    const Case &c = GetParam();
    std::vector<std::vector<QString>> records;
    for (const Line &l : c.lines)
        records.push_back(record(l));
    const gridkit::ListOutput out = buildNoticeList(std::move(records));
    QStringList rows, spans;
    for (const gridkit::ListRow &row : out.rows)
        rows << render(row);
    for (const gridkit::CellSpan &s : out.spans)
        spans << renderSpan(s);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(spans, c.spans);
    EXPECT_FALSE(out.firstBadNumber);
}

// One default data row: each figure is shown with two decimals.
const QString D = QStringLiteral("D|100.00|10.00|40.00|60.00");

INSTANTIATE_TEST_SUITE_P(
    Cases, NoticeListTable,
    ::testing::Values(
        Case{"one row: its three closing rows and its own total, no span",
             {Line{}},
             {D, "계|100.00|10.00|40.00|60.00", "소계|100.00|10.00|40.00|60.00", "바이어계|100.00|10.00|40.00|60.00",
              "T|100.00|10.00|40.00|60.00"},
             {}},
        Case{"two lots of one requirement: order and balance once, shipments twice; balance and destination spanned",
             {Line{}, Line{}},
             {D, D, "계|100.00|20.00|80.00|60.00", "소계|100.00|20.00|80.00|60.00",
              "바이어계|100.00|20.00|80.00|60.00", "T|100.00|20.00|80.00|60.00"},
             {"14:0+2", "15:0+2"}},
        Case{"fabric change closes 계 only",
             {Line{}, Line{.fabric = "F2"}},
             {D, "계|100.00|10.00|40.00|60.00", D, "계|100.00|10.00|40.00|60.00", "소계|200.00|20.00|80.00|120.00",
              "바이어계|200.00|20.00|80.00|120.00", "T|200.00|20.00|80.00|120.00"},
             {}},
        Case{"style change closes 계 and 소계",
             {Line{}, Line{.style = "ST2"}},
             {D, "계|100.00|10.00|40.00|60.00", "소계|100.00|10.00|40.00|60.00", D, "계|100.00|10.00|40.00|60.00",
              "소계|100.00|10.00|40.00|60.00", "바이어계|200.00|20.00|80.00|120.00", "T|200.00|20.00|80.00|120.00"},
             {}},
        Case{"buyer change closes three levels",
             {Line{}, Line{.buyer = "B2"}},
             {D, "계|100.00|10.00|40.00|60.00", "소계|100.00|10.00|40.00|60.00", "바이어계|100.00|10.00|40.00|60.00", D,
              "계|100.00|10.00|40.00|60.00", "소계|100.00|10.00|40.00|60.00", "바이어계|100.00|10.00|40.00|60.00",
              "T|200.00|20.00|80.00|120.00"},
             {}},
        Case{"customer change writes four rows between, three after the last",
             {Line{}, Line{.customer = "C002"}},
             {D, "계|100.00|10.00|40.00|60.00", "소계|100.00|10.00|40.00|60.00", "바이어계|100.00|10.00|40.00|60.00",
              "거래처계|100.00|10.00|40.00|60.00", D, "계|100.00|10.00|40.00|60.00", "소계|100.00|10.00|40.00|60.00",
              "바이어계|100.00|10.00|40.00|60.00", "T|200.00|20.00|80.00|120.00"},
             {}},
        Case{"an outer change with the inner fields equal still closes every inner level",
             {Line{}, Line{}, Line{.buyer = "B2"}},
             {D, D, "계|100.00|20.00|80.00|60.00", "소계|100.00|20.00|80.00|60.00", "바이어계|100.00|20.00|80.00|60.00",
              D, "계|100.00|10.00|40.00|60.00", "소계|100.00|10.00|40.00|60.00", "바이어계|100.00|10.00|40.00|60.00",
              "T|200.00|30.00|120.00|120.00"},
             {"14:0+2", "15:0+2"}},
        Case{"step change only spans: destination over the step, balance over the requirement",
             {Line{}, Line{}, Line{.step = "2"}, Line{.step = "2"}},
             {D, D, D, D, "계|200.00|40.00|160.00|120.00", "소계|200.00|40.00|160.00|120.00",
              "바이어계|200.00|40.00|160.00|120.00", "T|200.00|40.00|160.00|120.00"},
             {"14:0+2", "15:0+2", "14:2+2", "15:2+2"}},
        Case{"NAME_NO, hidden key or SUB_COM change inside a step: balance spanned, destination over the step",
             {Line{}, Line{}, Line{.nameNo = "2"}, Line{.nameNo = "2", .hidden = "2"},
              Line{.nameNo = "2", .hidden = "2", .subCom = "K002"}, Line{.nameNo = "2", .hidden = "2", .subCom = "K002"}},
             {D, D, D, D, D, D, "계|400.00|60.00|240.00|240.00", "소계|400.00|60.00|240.00|240.00",
              "바이어계|400.00|60.00|240.00|240.00", "T|400.00|60.00|240.00|240.00"},
             {"14:0+2", "14:4+2", "15:0+6"}},
        Case{"spans cover data rows only, never the subtotal rows after them",
             {Line{}, Line{}, Line{}, Line{.fabric = "F2"}, Line{.fabric = "F2"}},
             {D, D, D, "계|100.00|30.00|120.00|60.00", D, D, "계|100.00|20.00|80.00|60.00",
              "소계|200.00|50.00|200.00|120.00", "바이어계|200.00|50.00|200.00|120.00", "T|200.00|50.00|200.00|120.00"},
             {"14:0+3", "15:0+3", "14:4+2", "15:4+2"}},
        Case{"an empty first key still counts its order and balance",
             {Line{.customer = "", .buyer = "", .style = "", .fabric = "", .step = "", .nameNo = "", .hidden = "",
                   .subCom = ""}},
             {D, "계|100.00|10.00|40.00|60.00", "소계|100.00|10.00|40.00|60.00", "바이어계|100.00|10.00|40.00|60.00",
              "T|100.00|10.00|40.00|60.00"},
             {}},
        Case{"an empty number counts as 0 and shows empty",
             {Line{.order = "", .today = " "}, Line{.nameNo = "2", .cumulative = ""}},
             {"D|||40.00|60.00", "D|100.00|10.00||60.00", "계|100.00|10.00|40.00|120.00",
              "소계|100.00|10.00|40.00|120.00", "바이어계|100.00|10.00|40.00|120.00", "T|100.00|10.00|40.00|120.00"},
             {"15:0+2"}}));

TEST(NoticeList, NonNumberReportedOnceLeftOutOfSumsAndTheFillFinishes)
{
    // "1O" has a letter O. The three NAME_NOs make three requirements, so 오더량 is 100 + 100 = 200
    // without the "x", 금일출고 is 10 + 10 = 20 without the "1O", 출고누계 is 120 and 잔량 is 180.
    std::vector<std::vector<QString>> records{record(Line{.today = "1O"}), record(Line{.nameNo = "2", .order = "x"}),
                                              record(Line{.nameNo = "3"})};
    const gridkit::ListOutput out = buildNoticeList(std::move(records));
    ASSERT_TRUE(out.firstBadNumber);
    // The first bad text met, in record order, is the one reported.
    EXPECT_EQ(out.firstBadNumber->text, QStringLiteral("1O"));
    // Seven rows: three data rows, 계, 소계, 바이어계 and the total.
    ASSERT_EQ(out.rows.size(), 7u);
    EXPECT_EQ(render(out.rows.back()), QStringLiteral("T|200.00|20.00|120.00|180.00"));
}

TEST(NoticeList, SubtotalRowCopiesTheColumnsBeforeItsLabelAndShadesFromTheLabelOn)
{
    const gridkit::ListOutput out = buildNoticeList({record(Line{}), record(Line{.customer = "C002"})});
    struct Expect { const char *label; int labelCol; int grey; };
    // Each level has its own label column and grey, the grey getting darker by 10 per level
    // outward.
    const Expect expected[] = {{"계", 5, 240}, {"소계", 4, 230}, {"바이어계", 3, 220}, {"거래처계", 2, 210}};
    for (int i = 0; i < 4; ++i) {
        // Row 0 is C001's data row; rows 1 to 4 are its four closing rows, written before C002's
        // data.
        const gridkit::ListRow &row = out.rows[size_t(i + 1)];
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(labelColumn(row.level), expected[i].labelCol);
        EXPECT_EQ(row.text(expected[i].labelCol), QString::fromUtf8(expected[i].label));
        for (int col = 1; col < expected[i].labelCol; ++col)
            EXPECT_EQ(row.text(col), out.rows[0].text(col)) << col;
        for (int col : {cNameNo, cLotNo, cOutName, cPoNo, cWsSerl})
            EXPECT_TRUE(row.text(col).isEmpty()) << col;
        ASSERT_TRUE(row.shade);
        EXPECT_EQ(row.shade->firstCol, expected[i].labelCol);
        EXPECT_EQ(row.shade->lastCol, kColumnCount);
        EXPECT_EQ(row.shade->back, QColor(expected[i].grey, expected[i].grey, expected[i].grey));
        EXPECT_EQ(row.shade->fore, QColor(0, 0, 250));
    }
}

TEST(NoticeList, ColumnsShowFieldsAroundTheHiddenKey)
{
    // Field 15, the hidden key, goes to column 0. Fields below it show one column to the right (f
    // + 1), and fields above it keep their number.
    const int expected[kFieldCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 16, 17, 18, 19, 20};
    std::vector<QString> fields;
    for (int f = 0; f < kFieldCount; ++f) {
        EXPECT_EQ(columnOfField(f), expected[f]) << f;
        fields.push_back(QString::number(f));
    }
    // Each field's text is its own index. The figure fields are skipped because their text is
    // reformatted with two decimals.
    const gridkit::ListOutput out = buildNoticeList({fields});
    for (int f = 0; f < kFieldCount; ++f) {
        if (expected[f] > 0 && f != fOrderQty && f != fToday && f != fCumulative && f != fBalance) {
            EXPECT_EQ(out.rows[0].text(expected[f]), QString::number(f)) << f;
        }
    }
    // Every output row holds kColumnCount cells.
    EXPECT_EQ(out.rows[0].cells.size(), size_t(kColumnCount));
}

} // namespace
