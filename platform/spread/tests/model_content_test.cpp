// Cell content: number cells, values, search, sort, clip text, clipboard verbs,
// selection and the ReDraw switch.
#include "platform/spread/SpreadModel.h"
#include "platform/vb/Error.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace spread;

namespace {

// Grows MaxRows to the number of texts, never shrinks it, and writes the texts from row 1 down.
void column(SpreadModel &m, int col, const QStringList &texts)
{
    if (m.maxRows() < texts.size())
        m.setMaxRows(int(texts.size()));
    for (int r = 0; r < texts.size(); ++r)
        m.setText(col, r + 1, texts[r]);
}

// The shown texts of data rows 1..maxRows of one column.
QStringList columnTexts(const SpreadModel &m, int col)
{
    QStringList out;
    for (int r = 1; r <= m.maxRows(); ++r)
        out << m.cellText(col, r);
    return out;
}

// Records the kind of each notification in order; the rectangle arguments are ignored.
class RecordingObserver : public SpreadObserver {
public:
    void spreadChanged(Change change, int, int, int, int) override { changes.push_back(change); }
    std::vector<Change> changes;
};

// A model whose clipboard is a string, as the widget routes it to the services.
class ClipModel : public SpreadModel {
public:
    // The clipboard overrides read and write this string, so a test sets what Paste takes and
    // reads what Cut gave.
    QString board;

protected:
    QString clipboardText() const override { return board; }
    void setClipboardText(const QString &text) override { board = text; }
};

} // namespace

// Each case runs on a fresh 1 × 1 model. text is the cell in its look; value is the plain figure,
// without separators or trailing zeros. "-0.25" at one decimal shows "-0.3", a half rounded away
// from zero. "-0.01" rounds to "0.0", shown without sign, with value "0".
TEST(SpreadContent, NumberCellsShowTheirLookAndGiveThePlainValue)
{
    struct Case {
        const char *name;
        int type;
        int decimals;
        bool separator;
        QString written;
        bool asValue;
        QString text, value;
    };
    const std::vector<Case> cases = {
        {"float with separator", CellFloat, 2, true, QStringLiteral("1234567.891"), false,
         QStringLiteral("1,234,567.89"), QStringLiteral("1234567.89")},
        {"float reads its own separators back", CellFloat, 2, true, QStringLiteral("1,234.5"), false,
         QStringLiteral("1,234.50"), QStringLiteral("1234.5")},
        {"negative float", CellFloat, 1, false, QStringLiteral("-0.25"), false, QStringLiteral("-0.3"),
         QStringLiteral("-0.3")},
        {"a value rounding to zero has no sign", CellFloat, 1, false, QStringLiteral("-0.01"), true,
         QStringLiteral("0.0"), QStringLiteral("0")},
        {"separators at every third digit only", CellFloat, 0, true, QStringLiteral("-123456"), false,
         QStringLiteral("-123,456"), QStringLiteral("-123456")},
        {"three digits take no separator", CellFloat, 0, true, QStringLiteral("999"), false, QStringLiteral("999"),
         QStringLiteral("999")},
        {"integer", CellInteger, 0, false, QStringLiteral(" 42 "), false, QStringLiteral("42"), QStringLiteral("42")},
        {"number cell 13x", CellNumber, 2, true, QStringLiteral("98765.4"), true, QStringLiteral("98,765.40"),
         QStringLiteral("98765.4")},
        {"empty stays empty", CellFloat, 2, true, QString(), false, QString(), QString()},
        {"edit cells keep the text", CellEdit, 0, false, QStringLiteral("0012"), false, QStringLiteral("0012"),
         QStringLiteral("0012")},
        {"static text", CellStatic, 0, false, QStringLiteral("소계"), false, QStringLiteral("소계"),
         QStringLiteral("소계")},
    };
    for (const auto &c : cases) {
        SpreadModel m;
        m.setMaxCols(1);
        m.setMaxRows(1);
        m.setCol(1), m.setRow(1);
        m.setCellType(c.type);
        // Only the look of the case's own type is set; the other types keep their defaults.
        if (c.type == CellFloat) {
            m.setTypeFloatDecimalPlaces(c.decimals);
            m.setTypeFloatSeparator(c.separator);
        } else if (c.type == CellNumber) {
            m.setTypeNumberDecPlaces(c.decimals);
            m.setTypeNumberShowSep(c.separator);
        }
        // asValue picks setValue over setText; for the number cases both must give the text and
        // value expected.
        if (c.asValue)
            m.setValue(c.written);
        else
            m.setText(c.written);
        EXPECT_EQ(m.text(), c.text) << c.name;
        EXPECT_EQ(m.value(), c.value) << c.name;
    }
}

TEST(SpreadContent, NumbersWrittenAsNumbersShowTheCellsLook)
{
    // setNumber's result says whether the cell took the number: edit and static cells refuse it
    // and stay empty. 1002.125 is exact in binary, so its half rounds away from zero to 1,002.13.
    const struct {
        const char *name;
        int type;
        double value;
        bool written;
        QString text;
    } cases[] = {
        {"float of two places with separators", CellFloat, -666.694, true, QStringLiteral("-666.69")},
        {"float rounds a half away from zero", CellFloat, 1002.125, true, QStringLiteral("1,002.13")},
        {"number cell of the sheets", CellNumber, 1234567.5, true, QStringLiteral("1,234,567.50")},
        {"edit cell takes no number", CellEdit, 12, false, QString()},
        {"static cell takes no number", CellStatic, 12, false, QString()},
    };
    for (const auto &c : cases) {
        SpreadModel m;
        m.setMaxCols(1), m.setMaxRows(1);
        m.setCol(1), m.setRow(1);
        m.setCellType(c.type);
        m.setTypeFloatDecimalPlaces(2);
        m.setTypeFloatSeparator(true);
        m.setTypeNumberDecPlaces(2);
        m.setTypeNumberShowSep(true);
        EXPECT_EQ(m.setNumber(1, 1, c.value), c.written) << c.name;
        EXPECT_EQ(m.cellText(1, 1), c.text) << c.name;
        // The same number written as a text shows alike.
        if (c.written) {
            // The same figure as a six-decimal text, such as "-666.694000", must show just as the
            // number did.
            m.setText(1, 1, QString::number(c.value, 'f', 6));
            EXPECT_EQ(m.cellText(1, 1), c.text) << c.name;
        }
    }
}

// Making a block number cells reformats each text that reads as a number and keeps the rest, like
// "합계" and the empty cell; column 2 lies outside the block and keeps its text.
TEST(SpreadContent, CellsMadeNumberCellsShowWhatTheyHoldInTheNewLook)
{
    // Texts written first, the column made a number column afterwards, as a
    // query does with its order quantities: the grid shows them as the export writes them.
    SpreadModel m;
    m.setMaxCols(2);
    m.setMaxRows(4);
    column(m, 1, {QStringLiteral("1991.1"), QStringLiteral("-0.5"), QStringLiteral("합계"), QString()});
    column(m, 2, {QStringLiteral("1991.1")});
    m.setBlockMode(true);
    m.setCol(1), m.setCol2(1), m.setRow(1), m.setRow2(m.maxRows());
    m.setCellType(CellNumber);
    m.setTypeNumberDecPlaces(2);
    m.setTypeNumberShowSep(true);
    m.setBlockMode(false);
    EXPECT_EQ(columnTexts(m, 1),
              (QStringList{QStringLiteral("1,991.10"), QStringLiteral("-0.50"), QStringLiteral("합계"), QString()}))
        << "a text that is no number stays as it was";
    EXPECT_EQ(m.cellText(2, 1), QStringLiteral("1991.1")) << "outside the block";

    // Fewer places later: the cells show the number in the new look.
    m.setRow(-1), m.setCol(1);
    // Row -1 on column 1 changes the whole column's places, and each cell reshows its stored
    // number: 1991.1 becomes "1,991".
    m.setTypeNumberDecPlaces(0);
    EXPECT_EQ(m.cellText(1, 1), QStringLiteral("1,991"));
}

// The bounds -999..999 don't stop a text written by the program: 1234 is kept and shown without
// separators, none being set.
TEST(SpreadContent, ProgramWritesAreNotBoundByMinAndMax)
{
    // A box count column of three digits still shows a grand total of 1 234.
    SpreadModel m;
    m.setMaxCols(1), m.setMaxRows(1);
    m.setCol(1), m.setRow(1);
    m.setCellType(CellFloat);
    m.setTypeFloatDecimalPlaces(0);
    m.setTypeFloatMin(-999);
    m.setTypeFloatMax(999);
    m.setText(QStringLiteral("1234"));
    EXPECT_EQ(m.text(), QStringLiteral("1234"));
}

// Items are separated by tabs; CurSel counts from 0, so 2 is the third item, and 3, equal to the
// count, raises.
TEST(SpreadContent, ComboCellsPickTheirItems)
{
    SpreadModel m;
    m.setMaxCols(1), m.setMaxRows(1);
    m.setCol(1), m.setRow(1);
    m.setCellType(CellCombo);
    m.setTypeComboBoxList(QStringLiteral("전체\t입고\t반품"));
    EXPECT_EQ(m.typeComboBoxCount(), 3);
    m.setTypeComboBoxCurSel(2);
    EXPECT_EQ(m.text(), QStringLiteral("반품"));
    EXPECT_EQ(m.typeComboBoxCurSel(), 2);
    EXPECT_THROW(m.setTypeComboBoxCurSel(3), vb::Error);
}

// searchCol returns the 1-based row found, or -1. The after row is exclusive, a negative one
// starting at the top, and end is inclusive, -1 meaning the last row. A value match takes the
// whole text, ignoring case unless SearchCaseSensitive is set. A partial match takes a substring,
// and no flags take a prefix. An empty text finds the first empty cell, row 5.
TEST(SpreadContent, SearchColFlagsAndBounds)
{
    SpreadModel m;
    m.setMaxCols(1);
    column(m, 1, {QStringLiteral("ABC-1"), QStringLiteral("abc"), QStringLiteral("xabc"), QStringLiteral("ABC"),
                  QString(), QStringLiteral("원사 입고")});
    struct Case {
        const char *name;
        int after, end;
        QString text;
        int flags;
        int expected;
    };
    const std::vector<Case> cases = {
        {"whole text, any case", 0, -1, QStringLiteral("abc"), SearchValueMatch, 2},
        {"start is exclusive", 2, -1, QStringLiteral("abc"), SearchValueMatch, 4},
        {"end is inclusive", 2, 4, QStringLiteral("ABC"), SearchValueMatch, 4},
        {"not after the end", 2, 3, QStringLiteral("ABC"), SearchValueMatch, -1},
        {"contains", 1, -1, QStringLiteral("bc"), SearchPartialMatch, 2},
        {"contains Hangul", 0, -1, QStringLiteral("입고"), SearchPartialMatch, 6},
        {"prefix without flags", 1, -1, QStringLiteral("xa"), SearchNone, 3},
        {"case sensitive", 0, -1, QStringLiteral("ABC"), SearchValueMatch | SearchCaseSensitive, 4},
        {"empty cell matches empty text", 0, -1, QString(), SearchValueMatch, 5},
        {"negative start searches from the top", -1, -1, QStringLiteral("ABC-1"), SearchValueMatch, 1},
        {"nothing found", 0, -1, QStringLiteral("zzz"), SearchPartialMatch, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(m.searchCol(1, c.after, c.end, c.text, c.flags), c.expected) << c.name;
    // A column the sheet lacks gives -1 rather than raising.
    EXPECT_EQ(m.searchCol(9, 0, -1, QStringLiteral("abc"), SearchValueMatch), -1) << "a missing column finds nothing";
    // Row 0 is the first header row, so this write leaves data row 2 alone; searchRow scans row 2
    // from the column after 0 and finds "abc" in column 1.
    m.setText(1, 0, QStringLiteral("헤더"));
    EXPECT_EQ(m.searchRow(2, 0, -1, QStringLiteral("abc"), SearchValueMatch), 1);
}

// As text, "10" < "100" < "9" < "나"; empty cells go last in both orders.
TEST(SpreadContent, SortOrdersRowsOfTheBlock)
{
    struct Case {
        const char *name;
        int order;
        bool numberColumn;
        QStringList expected;
    };
    const QStringList input = {QStringLiteral("10"), QStringLiteral("9"), QString(), QStringLiteral("100"),
                               QStringLiteral("나")};
    const std::vector<Case> cases = {
        {"text ascending, empty last", SortOrderAscending, false,
         {QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("9"), QStringLiteral("나"), QString()}},
        {"text descending, empty still last", SortOrderDescending, false,
         {QStringLiteral("나"), QStringLiteral("9"), QStringLiteral("100"), QStringLiteral("10"), QString()}},
    };
    for (const auto &c : cases) {
        SpreadModel m;
        m.setMaxCols(2);
        m.setMaxRows(5);
        column(m, 1, input);
        column(m, 2, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                      QStringLiteral("e")});
        // A sort through properties: rows ordered by key 1, column 1, over the block set by Col,
        // Col2, Row and Row2, started by ActionSort. "9" began in row 2 beside "b", and they must
        // still share a row.
        m.setSortBy(SortByRow);
        m.setSortKey(1, 1);
        m.setSortKeyOrder(1, c.order);
        m.setCol(1), m.setCol2(2), m.setRow(1), m.setRow2(m.maxRows());
        m.setAction(ActionSort);
        EXPECT_EQ(columnTexts(m, 1), c.expected) << c.name;
        // The other column of the block moves along.
        EXPECT_EQ(m.cellText(2, m.searchCol(1, 0, -1, QStringLiteral("9"), SearchValueMatch)), QStringLiteral("b"))
            << c.name;
    }
    // Number cells compare as numbers.
    SpreadModel n;
    n.setMaxCols(1);
    n.setMaxRows(4);
    n.setCol(1), n.setRow(-1);
    n.setCellType(CellFloat);
    n.setTypeFloatDecimalPlaces(0);
    n.setTypeFloatSeparator(true);
    column(n, 1, {QStringLiteral("1000"), QStringLiteral("-5"), QStringLiteral("20"), QStringLiteral("3")});
    // The direct form takes key columns and orders as lists. Float cells compare by value, -5 < 3
    // < 20 < 1000, and 1000 still shows as "1,000".
    n.sort(1, 1, 1, 4, SortByRow, {1}, {SortOrderAscending});
    EXPECT_EQ(columnTexts(n, 1),
              (QStringList{QStringLiteral("-5"), QStringLiteral("3"), QStringLiteral("20"), QStringLiteral("1,000")}));
}

// Empty cells are empty fields between tabs; rows end in CR LF, the last one without it.
TEST(SpreadContent, ClipIsTabSeparatedTextOfTheBlock)
{
    SpreadModel m;
    m.setMaxCols(3), m.setMaxRows(3);
    m.setText(1, 1, QStringLiteral("a"));
    m.setText(3, 1, QStringLiteral("c"));
    m.setText(2, 2, QStringLiteral("가"));
    m.setCol(1), m.setRow(1), m.setCol2(3), m.setRow2(2);
    m.setBlockMode(true);
    EXPECT_EQ(m.clip(), QStringLiteral("a\t\tc\r\n\t가\t"));
    m.setBlockMode(false);
    EXPECT_EQ(m.clip(), QStringLiteral("a")) << "outside block mode the clip is the current cell";

    // Writing clip text fills the block and stays inside it.
    m.setCol(2), m.setRow(2), m.setCol2(3), m.setRow2(3);
    m.setBlockMode(true);
    // The block is columns 2..3 by rows 2..3, so only the first two fields of the first two lines
    // land; "9" and the line "5\t6" fall outside. Both \n and \r\n end a line. dataRowCnt is 3
    // because row 3 now holds data.
    m.setClip(QStringLiteral("1\t2\t9\n3\t4\n5\t6\r\n"));
    m.setBlockMode(false);
    EXPECT_EQ(m.cellText(2, 2), QStringLiteral("1"));
    EXPECT_EQ(m.cellText(3, 2), QStringLiteral("2"));
    EXPECT_EQ(m.cellText(3, 3), QStringLiteral("4"));
    EXPECT_EQ(m.dataRowCnt(), 3);
}

TEST(SpreadContent, ClipboardVerbsRespectLockedCells)
{
    ClipModel m;
    m.setMaxCols(2), m.setMaxRows(2);
    m.setText(1, 1, QStringLiteral("x"));
    m.setText(2, 1, QStringLiteral("y"));
    m.setCol(2), m.setRow(1);
    // Only cell (2, 1) is locked.
    m.setLock(true);
    m.setSelectedBlock(1, 1, 2, 1);
    // The cut copies both texts to the board but empties only the unlocked cell.
    m.setAction(ActionClipboardCut);
    EXPECT_EQ(m.board, QStringLiteral("x\ty"));
    EXPECT_TRUE(m.cellText(1, 1).isEmpty());
    EXPECT_EQ(m.cellText(2, 1), QStringLiteral("y")) << "a locked cell of a protected grid is not cut";

    // With no block, the paste fills from the active cell (1, 1), two by two; locked (2, 1) keeps
    // "y", and the trailing CR LF adds no third row.
    m.board = QStringLiteral("p\tq\r\nr\ts\r\n");
    m.clearSelectedBlock();
    m.setActiveCell(1, 1);
    m.setAction(ActionClipboardPaste);
    EXPECT_EQ(m.cellText(1, 1), QStringLiteral("p"));
    EXPECT_EQ(m.cellText(2, 1), QStringLiteral("y"));
    EXPECT_EQ(m.cellText(1, 2), QStringLiteral("r"));
    EXPECT_EQ(m.cellText(2, 2), QStringLiteral("s"));
}

// getMultiSelItem(after) returns the next selected row below after, in ascending order, or -1; 0
// starts the walk. Deleting row 3 moves 5 to 4 and 8 to 7.
TEST(SpreadContent, MultiSelectionWalksSelectedRows)
{
    SpreadModel m;
    m.setMaxCols(2), m.setMaxRows(9);
    m.setOperationMode(OperationMulti);
    for (int r : {5, 2, 8})
        m.setRow(r), m.setSelModeSelected(true);
    std::vector<int> walked;
    for (int r = m.getMultiSelItem(0); r != -1; r = m.getMultiSelItem(r))
        walked.push_back(r);
    EXPECT_EQ(walked, (std::vector<int>{2, 5, 8}));
    EXPECT_TRUE(m.isCellSelected(1, 5));
    m.deleteRows(3, 1);
    EXPECT_EQ(m.getMultiSelItem(2), 4) << "selected rows move with the rows";
    m.setAction(ActionSelModeClear);
    EXPECT_EQ(m.getMultiSelItem(0), -1);
}

// With ReDraw off, 20 000 texts, a column colour and a TopRow send nothing. Turning it on sends
// exactly one Reset, and later writes notify as Cells again.
TEST(SpreadContent, ReDrawOffHoldsEveryNotificationUntilOneReset)
{
    SpreadModel m;
    RecordingObserver seen;
    m.setObserver(&seen);
    m.setReDraw(false);
    m.setMaxCols(20);
    m.setMaxRows(1000);
    for (int r = 1; r <= 1000; ++r)
        for (int c = 1; c <= 20; ++c)
            m.setText(c, r, QStringLiteral("R%1C%2").arg(r).arg(c));
    m.setCol(1), m.setRow(-1);
    m.setBackColor(0xE0E0E0);
    m.setTopRow(500);
    EXPECT_TRUE(seen.changes.empty());
    m.setReDraw(true);
    ASSERT_EQ(seen.changes.size(), 1u);
    EXPECT_EQ(seen.changes[0], SpreadObserver::Change::Reset);
    m.setText(1, 1, QStringLiteral("x"));
    EXPECT_EQ(seen.changes.back(), SpreadObserver::Change::Cells);
}

TEST(SpreadContent, CellTextsStayCompact)
{
    // The storage promise behind the benchmark: a short text lives inside its cell.
    EXPECT_LE(sizeof(Cell), 20u);
    // Texts of up to 7 characters of any kind, or up to 15 ASCII characters (Latin-1 and UTF-8
    // bytes agree only for ASCII), need no heap. So "R100000C20", "1,234,567.89", "홍길동 계" and the
    // empty text stay inline, while the 23-character text and ten Hangul characters don't. Copies
    // and moves keep the text.
    for (const QString &text : {QStringLiteral("R100000C20"), QStringLiteral("1,234,567.89"),
                                QStringLiteral("홍길동 계"), QString(), QStringLiteral("a much longer text here"),
                                QStringLiteral("가나다라마바사아자차")}) {
        CellText t(text);
        EXPECT_EQ(t.toString(), text);
        EXPECT_TRUE(t.equals(text));
        EXPECT_EQ(t.size(), text.size());
        CellText copy = t;
        CellText moved = std::move(copy);
        EXPECT_EQ(moved.toString(), text);
        EXPECT_EQ(t.heapBytes() == 0, text.size() <= 7 || (text.size() <= 15 && text.toLatin1() == text.toUtf8()))
            << text.toStdString();
    }
}
