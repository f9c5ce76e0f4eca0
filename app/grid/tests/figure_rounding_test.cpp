// A figure near a half of its last place reads the same wherever it is
// written: the runtime's Format, a grid's number cell, a list's data,
// subtotal and total rows (the figure handed as its number or as its text),
// the grid those rows fill, its clip text and its .xls export.
#include "app/grid/ListFill.h"

#include "platform/spread/CellFormat.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/vb/Format.h"
#include "platform/xls/tests/XlsReader.h"
#include "testing/support/NearHalves.h"
#include "testing/support/TestApplication.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gridkit;
using qmtest::kNearHalves;

namespace {

// One group a key: its data rows, a subtotal row and the total row, with a
// figure of 0 to 3 decimals in columns 2 to 5.
constexpr int kKeyField = 0;
constexpr int kFields = 5;
// Field of the figure with that many decimals: 0 decimals sits in field 1 and 3 decimals in field
// 4. Grid columns and ListRow::text count one higher, so callers add 1 to get the column.
int figureField(int decimals)
{
    return decimals + 1;
}

// One sum per figure field, each masked with its own decimals, and one level keyed on field 0. A
// single record therefore yields a data row, the key's subtotal row and the total row, the three
// rows both tests count on.
ListRules groupRules()
{
    ListRules r;
    r.fieldCount = kFields;
    for (int decimals = 0; decimals <= 3; ++decimals)
        r.sums.emplace_back(figureField(decimals), NumberMask{qmtest::groupedMask(decimals), decimals});
    Level group;
    group.keyFields = {kKeyField};
    group.cells = {{1, -1, QStringLiteral("계")}};
    r.levels = {group};
    Level total;
    total.cells = {{1, -1, QStringLiteral("합계")}};
    r.total = total;
    return r;
}

// The record of a figure under a key, as its number or as the text a
// database delivers for it.
ListRecord figureRecord(const QString &key, const qmtest::NearHalf &c, bool asNumber)
{
    // Every field exists as an empty text first, so the key and the figure can be set by index.
    ListRecord record;
    record.texts.assign(kFields, QString());
    record.texts[kKeyField] = key;
    if (asNumber) {
        // Handed as a number, every other field stays NaN and only the figure's field holds the
        // value, while its text stays empty.
        record.numbers.assign(kFields, std::nan(""));
        record.numbers[size_t(figureField(c.decimals))] = c.value;
    } else {
        // The shortest round-trip text parses back to the very same double, so the text path
        // starts from the value the number path gets.
        record.texts[size_t(figureField(c.decimals))] = QString::number(c.value, 'g', QLocale::FloatingPointShortest);
    }
    return record;
}

// Each figure column is selected as a whole block between the two setBlockMode calls. It becomes a
// number cell with the figure's decimals and a separator, the same look the first test gives
// spread::formatNumber.
void numberColumns(spread::SpreadModel &grid)
{
    grid.setMaxCols(kFields);
    for (int decimals = 0; decimals <= 3; ++decimals) {
        grid.setBlockMode(true);
        grid.setCol(figureField(decimals) + 1);
        grid.setCol2(figureField(decimals) + 1);
        grid.setRow(-1);
        grid.setRow2(-1);
        grid.setCellType(spread::CellNumber);
        grid.setTypeNumberDecPlaces(decimals);
        grid.setTypeNumberShowSep(true);
        grid.setBlockMode(false);
    }
}

class FigureRounding : public ::testing::Test {
protected:
    // Installing the scripted services routes any message box raised during the test to
    // m_scripted; TearDown puts the previous services back.
    void SetUp() override { m_previous = ui::setServices(&m_scripted); }
    void TearDown() override { ui::setServices(m_previous); }

    qmtest::AppInit m_app;
    ui::ScriptedServices m_scripted;
    ui::Services *m_previous = nullptr;
};

TEST_F(FigureRounding, EveryRowAndCellReadsTheRuntimesDecimal)
{
    for (const qmtest::NearHalf &c : kNearHalves) {
        const std::string expected = c.text;
        const int col = figureField(c.decimals) + 1;
        // Seventeen significant digits print the exact double, so a failure names its case
        // precisely.
        SCOPED_TRACE(QStringLiteral("%1 to %2 places").arg(c.value, 0, 'g', 17).arg(c.decimals).toStdString());

        EXPECT_EQ(vb::Format(c.value, qmtest::groupedMask(c.decimals)).toStdString(), expected) << "the runtime";
        spread::NumberLook look;
        look.decimals = c.decimals;
        look.separator = true;
        EXPECT_EQ(spread::formatNumber(c.value, look).toStdString(), expected) << "a number cell";

        // Both ways a database may hand the figure must give the same text on all three list rows.
        for (const bool asNumber : {true, false}) {
            SCOPED_TRACE(asNumber ? "handed as a number" : "handed as text");
            std::vector<ListRow> rows;
            ListEngine engine(groupRules(), [&rows](ListRow &&row) { rows.push_back(std::move(row)); });
            engine.add(figureRecord(QStringLiteral("A"), c, asNumber));
            engine.finish();
            ASSERT_EQ(rows.size(), 3u);
            for (const ListRow &row : rows)
                EXPECT_EQ(row.text(col).toStdString(), expected) << "list row of kind " << int(row.kind);
        }

        spread::SpreadModel grid;
        numberColumns(grid);
        const RecordWalk walk = [&c](const RecordSink &add, const std::vector<bool> &) {
            add(figureRecord(QStringLiteral("A"), c, true));
        };
        // Filling the grid runs the same rules through a record walk that adds the one record; the
        // walk ignores its second argument.
        const FillRun run = fillList(grid, groupRules(), walk, FillErrors::Stop);
        ASSERT_TRUE(run.completed);
        ASSERT_EQ(grid.maxRows(), 3);
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(grid.cellText(col, row).toStdString(), expected) << "grid row " << row;
        // The block of the figure's column over rows 1 to 3 copies as the three cell texts joined
        // by CR LF.
        grid.setBlockMode(true);
        grid.setCol(col);
        grid.setCol2(col);
        grid.setRow(1);
        grid.setRow2(3);
        EXPECT_EQ(grid.clip().toStdString(), expected + "\r\n" + expected + "\r\n" + expected) << "the clip text";
    }
    // No case may raise a message box.
    EXPECT_TRUE(m_scripted.messages().empty());
}

TEST_F(FigureRounding, TheExportWritesTheDecimalShown)
{
    // Every figure its own group: data row 2k + 1, subtotal row 2k + 2.
    spread::SpreadModel grid;
    numberColumns(grid);
    const RecordWalk walk = [](const RecordSink &add, const std::vector<bool> &) {
        // Distinct keys close a group after every record, so the total row comes last, after all
        // the pairs.
        int key = 0;
        for (const qmtest::NearHalf &c : kNearHalves)
            add(figureRecord(QString::number(key++), c, true));
    };
    ASSERT_TRUE(fillList(grid, groupRules(), walk, FillErrors::Stop).completed);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figures.xls"));
    QString reason;
    ASSERT_TRUE(grid.exportToExcel(path, QStringLiteral("Sheet1"), QString(), &reason)) << reason.toStdString();
    const xlstest::ReadBook book = xlstest::readXls(path);
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    // The reader counts rows and columns one lower than the grid. Grid rows 2k + 1 and 2k + 2 read
    // back as sheet rows 2k and 2k + 1, and the figure's grid column as figureField.
    const xlstest::ReadSheet &sheet = book.sheets.at(0);
    int k = 0;
    for (const qmtest::NearHalf &c : kNearHalves) {
        // The cell must hold the rounded number shown, not the raw double. That number is the
        // expected text with its group commas removed, so "1,234.57" would read back as 1234.57.
        const double shown = QString::fromLatin1(c.text).remove(u',').toDouble();
        for (const int row : {2 * k, 2 * k + 1}) {
            const xlstest::ReadCell &cell = sheet.at(row, figureField(c.decimals));
            EXPECT_EQ(cell.kind, xlstest::ReadCell::Number) << c.text << " row " << row;
            EXPECT_EQ(cell.number, shown) << c.text << " row " << row;
        }
        ++k;
    }
}

} // namespace
