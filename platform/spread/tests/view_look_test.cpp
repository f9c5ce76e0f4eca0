// The grid's look: two header rows with spans, grey subtotal rows darkening by
// level, a frozen column, number columns, read off the picture.
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadPainter.h"
#include "platform/spread/SpreadView.h"
#include "platform/spread/tests/SpreadTestSupport.h"
#include "platform/win/OleColor.h"
#include "testing/support/DrawnText.h"
#include "testing/support/LookPath.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>

using namespace spread;

namespace {

// Packs r into the low byte, g into the next and b into the third, so rgb(0, 0, 128) is 128 << 16
// and rgb(230, 230, 230) has 230 in each of the three bytes.
OleColor rgb(int r, int g, int b)
{
    return OleColor(r) | OleColor(g) << 8 | OleColor(b) << 16;
}

// A subtotal level: the label written into the style column of its row, and the back colour that
// row gets.
struct Level {
    const char *label;
    OleColor color;
};

void buildNotice(Spread &grid)
{
    // Redraw stays off while the headers, types and nine rows are set, and is switched back on at
    // the very end of the function.
    grid.setReDraw(false);
    grid.setMaxCols(8);
    // Rows -1000 and -999 below address the two header rows asked for here; the data rows start
    // empty and are added one at a time by append.
    grid.setColHeaderRows(2);
    grid.setMaxRows(0);
    const QStringList top = {QStringLiteral("거래처"), QStringLiteral("스타일"), QStringLiteral("원사"),
                             QStringLiteral("원사"), QStringLiteral("입고"), QStringLiteral("입고"),
                             QStringLiteral("반품"), QStringLiteral("반품")};
    const QStringList bottom = {QStringLiteral("거래처"), QStringLiteral("스타일"), QStringLiteral("사종"),
                                QStringLiteral("LOT"), QStringLiteral("BOX"), QStringLiteral("중량"),
                                QStringLiteral("BOX"), QStringLiteral("중량")};
    for (int c = 1; c <= 8; ++c) {
        grid.setText(c, -1000, top[c - 1]);
        grid.setText(c, -999, bottom[c - 1]);
    }
    grid.setText(0, -1000, QStringLiteral("NO"));
    // Columns 0 to 2 each span both header rows (one column, two rows). Columns 3-4, 5-6 and 7-8
    // each span two columns of the first header row, so 원사, 입고 and 반품 stand over the two names
    // beneath them.
    grid.addCellSpan(0, -1000, 1, 2);
    grid.addCellSpan(1, -1000, 1, 2);
    grid.addCellSpan(2, -1000, 1, 2);
    grid.addCellSpan(3, -1000, 2, 1);
    grid.addCellSpan(5, -1000, 2, 1);
    grid.addCellSpan(7, -1000, 2, 1);
    // Nine widths for columns 0 to 8: column 0 is the NO column that takes the row numbers.
    const double widths[] = {4, 12, 14, 12, 8, 6, 9, 6, 9};
    for (int c = 0; c <= 8; ++c)
        grid.setColWidth(c, widths[c]);
    grid.setRowHeight(-1000, 10.22);
    grid.setRowHeight(-999, 10.22);
    // With row -1 set, each setCol(c) in the loop makes the type setters after it apply to the
    // whole of column c.
    grid.setRow(-1);
    for (int c = 5; c <= 8; ++c) {
        grid.setCol(c);
        // Odd columns 5 and 7 (the BOX counts) become float cells with no decimals. Even columns 6
        // and 8 (the weights) become number cells with two decimals and separators. Both kinds are
        // right-aligned.
        grid.setCellType(c % 2 ? CellFloat : CellNumber);
        grid.setTypeFloatDecimalPlaces(0);
        grid.setTypeNumberDecPlaces(2);
        grid.setTypeNumberShowSep(true);
        grid.setTypeFloatSeparator(true);
        grid.setTypeNegRed(true);
        grid.setTypeHAlign(HAlignRight);
    }
    grid.setColsFrozen(1);

    const Level group{"스타일 계", rgb(230, 230, 230)};
    const Level customer{"거래처 계", rgb(220, 220, 220)};
    const Level total{"총    계", rgb(200, 200, 200)};
    // Grows the grid by one row and writes texts into columns 1 onward. Index c goes to column c +
    // 1, so a list of eight fills columns 1 to 8. A non-null level shades that row.
    auto append = [&](const QStringList &texts, const Level *level) {
        grid.setMaxRows(grid.maxRows() + 1);
        const int r = grid.maxRows();
        for (int c = 0; c < texts.size(); ++c)
            grid.setText(c + 1, r, texts[c]);
        if (level) {
            // The block is columns 2 to 8 of row r only, so column 1 keeps its customer name on
            // the plain back colour.
            grid.setCol(2), grid.setCol2(8), grid.setRow(r), grid.setRow2(r);
            grid.setBlockMode(true);
            grid.setBackColor(level->color);
            grid.setBlockMode(false);
        }
    };
    // The appends give rows 1-2 data, 3 group, 4 data, 5 group, 6 customer, 7 data, 8 group and 9
    // total; the first test reads rows 1, 3, 6 and 9.
    const QString a = QStringLiteral("(주)한빛"), b = QStringLiteral("대성섬유");
    append({a, QStringLiteral("HB-2101"), QStringLiteral("면 30수"), QStringLiteral("L-01"), QStringLiteral("12"),
            QStringLiteral("240.5"), QString(), QString()},
           nullptr);
    append({a, QStringLiteral("HB-2101"), QStringLiteral("면 40수"), QStringLiteral("L-02"), QStringLiteral("8"),
            QStringLiteral("160"), QStringLiteral("1"), QStringLiteral("-20")},
           nullptr);
    append({a, QString::fromUtf8(group.label), QString(), QString(), QStringLiteral("20"), QStringLiteral("400.5"),
            QStringLiteral("1"), QStringLiteral("-20")},
           &group);
    append({a, QStringLiteral("HB-2102"), QStringLiteral("폴리 75D"), QStringLiteral("L-07"), QStringLiteral("30"),
            QStringLiteral("1234.25"), QString(), QString()},
           nullptr);
    append({a, QString::fromUtf8(group.label), QString(), QString(), QStringLiteral("30"), QStringLiteral("1234.25"),
            QString(), QString()},
           &group);
    append({a, QString::fromUtf8(customer.label), QString(), QString(), QStringLiteral("50"),
            QStringLiteral("1634.75"), QStringLiteral("1"), QStringLiteral("-20")},
           &customer);
    append({b, QStringLiteral("DS-7700"), QStringLiteral("레이온 50수"), QStringLiteral("L-11"), QStringLiteral("5"),
            QStringLiteral("98.6"), QString(), QString()},
           nullptr);
    append({b, QString::fromUtf8(group.label), QString(), QString(), QStringLiteral("5"), QStringLiteral("98.6"),
            QString(), QString()},
           &group);
    append({b, QString::fromUtf8(total.label), QString(), QString(), QStringLiteral("55"), QStringLiteral("1733.35"),
            QStringLiteral("1"), QStringLiteral("-20")},
           &total);
    // Numbers rows 1 to maxRows() in column 0, 1 to 9 here.
    for (int r = 1; r <= grid.maxRows(); ++r)
        grid.setText(0, r, QString::number(r));
    // Makes cell (1, 1) the active cell before redraw comes back on.
    grid.setCol(1), grid.setRow(1);
    grid.setAction(ActionActiveCell);
    grid.setReDraw(true);
}

class SpreadLook : public ::testing::Test {
protected:
    spreadtest::AppInit init;
    Spread grid;
};

// Samples 2 pixels right of the cell's left edge, at its vertical centre. This stays clear of the
// grid line on the edge and of right-aligned figures, so it reads the cell's back colour.
QColor pixelIn(const QImage &image, const QRect &cell)
{
    return image.pixelColor(cell.left() + 2, cell.center().y());
}

TEST_F(SpreadLook, NoticeGridWithHeaderRowsSpansSubtotalsAndFrozenColumn)
{
    grid.resize(560, 260);
    buildNotice(grid);
    grid.show();
    grid.syncView();
    QApplication::processEvents();
    // Keeps a picture of the unscrolled grid; the checks below read a second picture taken after
    // scrolling.
    qmtest::keepLook(grid, QStringLiteral("spread_notice_grid.png"));

    // Scrolled right, the frozen first column stays in place.
    grid.setLeftCol(5);
    grid.syncView();
    QApplication::processEvents();
    const QImage image = grid.grab().toImage();
    qmtest::keepLook(image, QStringLiteral("spread_notice_grid_scrolled.png"));

    // getCellPos positions are divided by 15 before they are compared with widget sizes and image
    // pixels.
    int x, y, w, h;
    ASSERT_TRUE(grid.getCellPos(1, 1, x, y, w, h));
    EXPECT_EQ(x / 15, grid.view()->verticalHeader()->width() + grid.view()->frameWidth())
        << "the frozen column starts right of the row header";
    ASSERT_TRUE(grid.getCellPos(5, 3, x, y, w, h));
    // Column 5 of row 3, the first group subtotal. It is visible after scrolling, since the left
    // column is now 5.
    const QRect groupCell(x / 15, y / 15, w / 15, h / 15);
    EXPECT_EQ(pixelIn(image, groupCell), QColor(230, 230, 230)) << "group subtotal grey";
    ASSERT_TRUE(grid.getCellPos(5, 6, x, y, w, h));
    EXPECT_EQ(pixelIn(image, QRect(x / 15, y / 15, w / 15, h / 15)), QColor(220, 220, 220)) << "customer subtotal";
    ASSERT_TRUE(grid.getCellPos(5, 9, x, y, w, h));
    EXPECT_EQ(pixelIn(image, QRect(x / 15, y / 15, w / 15, h / 15)), QColor(200, 200, 200)) << "total";
    ASSERT_TRUE(grid.getCellPos(5, 1, x, y, w, h));
    EXPECT_EQ(pixelIn(image, QRect(x / 15, y / 15, w / 15, h / 15)), QColor(Qt::white)) << "data row";

    // The spanned header cell "입고" covers columns 5 and 6 of the first header row.
    int hx, hy, hw, hh, x6, y6, w6, h6;
    ASSERT_TRUE(grid.getCellPos(5, -1000, hx, hy, hw, hh));
    ASSERT_TRUE(grid.getCellPos(6, -1000, x6, y6, w6, h6));
    // Cuts out the first header row from the left of column 5 to the right of column 6, the whole
    // of the spanned 입고 cell.
    const QImage header = image.copy(QRect(hx / 15, hy / 15, (x6 + w6 - hx) / 15, hh / 15));
    bool lineBetween = false;
    // The last pixel column of column 5, where a grid line would fall without the span. If column
    // 6 starts 60 pixels right of column 5 (x6 - hx = 900), boundary is 59.
    const int boundary = (x6 - hx) / 15 - 1;
    // Leaves 2 pixels out at the top and bottom so the header's own border lines are not taken for
    // a line inside the span; any pixel with lightness under 150 counts as a line.
    for (int dy = 2; dy < header.height() - 2; ++dy)
        lineBetween = lineBetween || header.pixelColor(boundary, dy).lightness() < 150;
    EXPECT_FALSE(lineBetween) << "no line inside a spanned header cell";

    // The two header rows together are as tall as two standard rows.
    EXPECT_EQ(grid.view()->horizontalHeader()->height(), 2 * rowHeightToPixels(10.22));
}

TEST_F(SpreadLook, HeaderCellsStandOverTheirColumns)
{
    grid.resize(560, 260);
    buildNotice(grid);
    grid.show();
    // Each header row checked must sit above data row 1 with the same x and width, both before and
    // after scrolling to column 5.
    for (int leftCol : {1, 5}) {
        grid.setLeftCol(leftCol);
        grid.syncView();
        QApplication::processEvents();
        for (int col : {5, 6}) {
            int x, y, w, h, dataX, dataY, dataW, dataH;
            ASSERT_TRUE(grid.getCellPos(col, 1, dataX, dataY, dataW, dataH));
            for (int headerRow : {0, -1000}) {
                SCOPED_TRACE(testing::Message() << "left " << leftCol << " col " << col << " header row " << headerRow);
                ASSERT_TRUE(grid.getCellPos(col, headerRow, x, y, w, h));
                EXPECT_EQ(x, dataX);
                EXPECT_EQ(w, dataW);
                EXPECT_LT(y, dataY);
            }
        }
    }
}

// The colour among the painted pixels that stands out most from back.
QColor mostDistinct(const QImage &image, const QColor &back)
{
    QColor best = back;
    // Starting below zero lets even a pixel equal to back be taken, so an image with no other
    // colour returns its first pixel.
    int bestDistance = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Distance is the sum of channel differences, so black on a white back scores 765.
            const int d =
                std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) + std::abs(c.blue() - back.blue());
            // Strict comparison keeps the first pixel found among those equally far from back.
            if (d > bestDistance) {
                bestDistance = d;
                best = c;
            }
        }
    return best;
}

// What a cell of the grid shows, read off the text painted in it.
QString shownIn(Spread &grid, int col, int row)
{
    grid.syncView();
    QApplication::processEvents();
    // Renders the grid into a DrawnText device, which keeps the text runs painted and their
    // places, instead of pixels.
    qmtest::DrawnText drawn(grid.size(), grid.logicalDpiX());
    grid.render(&drawn);
    int x, y, w, h;
    EXPECT_TRUE(grid.getCellPos(col, row, x, y, w, h));
    const QRectF cell(x / 15, y / 15, w / 15, h / 15);
    // A run reaching outside the cell is a text cut at its edge: all of it counts.
    return drawn.textIn(cell);
}

// A figure cut at its cell's left reads as another figure ("000000000000.00"
// for 1.797e308, a balance without its minus sign): a number cell too narrow
// for its figure is filled with "#", as a spreadsheet's is, and shows the
// figure whole once its column is wide enough. A text cell keeps its start
// and is cut at its end.
TEST_F(SpreadLook, AFigureWiderThanItsCellShowsOnlyHashesUntilItsColumnIsWideEnough)
{
    grid.resize(700, 200);
    grid.setMaxCols(2);
    grid.setMaxRows(3);
    grid.setCol(1);
    grid.setRow(-1);
    grid.setCellType(CellNumber);
    grid.setTypeNumberDecPlaces(2);
    grid.setTypeNumberShowSep(true);
    grid.setTypeNegRed(true);
    grid.setTypeHAlign(HAlignRight);
    grid.setColWidth(1, 8);
    grid.setColWidth(2, 8);
    // Rows 1 and 2 hold figures too wide for a column of width 8; row 3, 12.5, fits.
    const QString figures[] = {QStringLiteral("1.797e308"), QStringLiteral("-275041660.52"), QStringLiteral("12.5")};
    for (int row = 1; row <= 3; ++row)
        grid.setText(1, row, figures[row - 1]);
    const QString name = QStringLiteral("COTTON/SPANDEX-JERSEY-30S");
    grid.setText(2, 1, name);
    grid.show();

    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    // Rows 1 and 2 must each show at least one character, all of them #, and no digit.
    for (int row = 1; row <= 2; ++row) {
        const QString shown = shownIn(grid, 1, row);
        EXPECT_FALSE(shown.contains(digit)) << row << ": " << qPrintable(shown);
        EXPECT_FALSE(shown.isEmpty()) << row;
        EXPECT_EQ(shown.count(u'#'), shown.size()) << row << ": " << qPrintable(shown);
    }
    EXPECT_EQ(shownIn(grid, 1, 3), QStringLiteral("12.50")) << "a figure that fits shows as ever";
    EXPECT_EQ(shownIn(grid, 2, 1), name) << "a name is drawn from its start and cut by the cell";

    // Widens column 1 to its widest text, after which every row shows its full formatted text.
    grid.setColWidth(1, grid.maxTextColWidth(1));
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(shownIn(grid, 1, row), grid.cellText(1, row)) << row;
    // 1.797e308 written out with separators starts 179,700,000, since its digits are 1797 followed
    // by zeros.
    EXPECT_TRUE(shownIn(grid, 1, 1).startsWith(QStringLiteral("179,700,000,")));
}

// Each case paints one selected cell with its selection colours and checks that the text colour
// found stands far enough from the selection back in luminance.
TEST(SpreadSelectionLook, SelectedTextStaysReadable)
{
    spreadtest::AppInit init;
    const OleColor systemText = 0x8000000Eu;
    struct Case {
        const char *what;
        OleColor selBack, selFore;
        QColor expectedText; // invalid: any readable colour
    } cases[] = {
        {"light yellow of the lookups, system text colour", 12648447, systemText, QColor(Qt::black)},
        {"dark blue, system text colour", rgb(0, 0, 128), systemText, QColor()},
        {"light yellow, a readable colour of the grid's own", 12648447, rgb(0, 0, 255), QColor(0, 0, 255)},
    };
    for (const Case &c : cases) {
        SpreadModel model;
        model.setMaxCols(1);
        model.setMaxRows(1);
        model.setText(1, 1, QStringLiteral("WWWW"));
        model.setSelBackColor(c.selBack);
        model.setSelForeColor(c.selFore);
        // The back as the painter should draw it, converted from the same OLE colour the model was
        // given.
        const QColor back = win::fromOleColor(c.selBack);
        QImage image(80, 20, QImage::Format_RGB32);
        // A grey fill, so any pixel the painter leaves untouched still differs from the colours it
        // paints.
        image.fill(Qt::gray);
        {
            // The painter sits in its own scope so it has finished with the image before the
            // pixels are read.
            QPainter p(&image);
            SpreadPainter(model).paint(p, image.rect(), 1, 1, {.selected = true});
        }
        const QColor text = mostDistinct(image, back);
        // Weighted sum of the unconverted red, green and blue fractions; a difference over 0.4
        // counts as readable.
        const auto lum = [](const QColor &q) { return 0.2126 * q.redF() + 0.7152 * q.greenF() + 0.0722 * q.blueF(); };
        EXPECT_GT(std::abs(lum(text) - lum(back)), 0.4)
            << c.what << ": " << qPrintable(text.name()) << " on " << qPrintable(back.name());
        if (c.expectedText.isValid()) {
            // Channel distance from the expected text colour; under 80 allows for the blended
            // pixels at glyph edges.
            const int off = std::abs(text.red() - c.expectedText.red()) + std::abs(text.green() - c.expectedText.green())
                            + std::abs(text.blue() - c.expectedText.blue());
            EXPECT_LT(off, 80) << c.what << ": " << qPrintable(text.name()); // smoothed edges blend a little
        }
    }
}

} // namespace
