/*
 * Builds a test sheet the way the notice screens set theirs up. The constructor prepares a panel
 * with sheet controls, sets the SS_SHEET counts and modes, binds and initialises it, and then
 * calls define to lay out the columns. fill loads n made-up rows and a total line, then lays the
 * columns out again. snapshot reads back the row count and every cell text so tests can compare
 * grids.
 */
#pragma once
// A small sheet as the notice screens set theirs up: two header rows, a
// one-row total grid and 20 columns, inside a result panel.
#include "app/grid/MoveBar.h"
#include "app/grid/SS_SHEET.h"
#include "app/grid/SheetControls.h"
#include "app/grid/SheetLayout.h"
#include "testing/support/TestApplication.h"

#include <QWidget>

namespace sheettest {

// The constructor resizes the panel to 6135 / 15 = 409 high, while define passes the whole value
// to sbSS_MOVE_RESIZE.
inline constexpr int kPanelHeight = 6135;

struct DemoColumn {
    const char *header;
    float width;
    int cellType;
    int hAlign;
    bool hidden;
};

// Column 0 and 20 data columns; groups share their first header part.
inline const DemoColumn kDemoColumns[21] = {
    {"NO", 4, 5, 2, false},
    {"COM_CODE", 3, 5, 2, true},
    {"거래처", 3, 5, 2, true},
    {"바이어", 8, 5, 0, false},
    {"STYLE NO", 8, 5, 0, false},
    {"납기일", 6, 5, 2, false},
    {"오더|오더량", 8, 132, 1, false},
    {"오더|구분", 4, 5, 2, false},
    {"원사|원사코드", 4, 5, 2, true},
    {"원사|원사명", 10, 5, 0, false},
    {"원사|로스율", 7, 5, 2, false},
    {"필요량", 6, 132, 1, false},
    {"LOT NO", 5, 5, 0, false},
    {"BRAND", 5, 5, 0, false},
    {"입고|금일입고", 8, 132, 1, false},
    {"입고|금일반품", 6, 132, 1, false},
    {"입고|입고누계", 6, 132, 1, false},
    {"입고|입고잔량", 6, 132, 1, false},
    {"PO NO", 8, 5, 0, true},
    {"비고", 5, 5, 0, false},
    {"WS", 3, 5, 0, false},
};

class DemoSheet {
public:
    explicit DemoSheet(int index = 0, QWidget *form = nullptr)
        : panel((qmtest::app(), form ? form : new QWidget))
        , owned(form ? nullptr : panel)
    {
        panel->resize(820, kPanelHeight / 15);
        gridkit::buildSheetControls(*panel, index, true);
        sheet.hasTotal = -1;
        sheet.totalRows = 1;
        sheet.headerRows = 2;
        sheet.colCount = 20;
        sheet.lockColour = -1;
        sheet.rowHeightMode = -1;
        sheet.fixedVisibleRows = 11;
        gridkit::sbSS_MOVE_BIND(*panel, sheet, int16_t(index));
        gridkit::sbSS_MOVE_INIT(sheet);
        sheet.grid->setWidthTwips(11400);
        // With "111", define applies the columns, sets the headers, then arranges, resizes and
        // refreshes the sheet.
        define(QStringLiteral("111"));
        gridkit::sbSS_MOVE_ROWS(sheet, 1);
        gridkit::sbSS_MOVE_BTNPOS(sheet);
    }
    ~DemoSheet() { delete owned; }

    // The column switch of the notice screens.
    void define(const QString &flags)
    {
        // The loop runs over all 21 entries, column 0 included, although colCount is 20.
        for (int c = 0; c <= 20; ++c) {
            const DemoColumn &d = kDemoColumns[c];
            // Columns 14 and up pass 0 instead of 2, only column 11 gets the true flag, and
            // left-aligned columns (hAlign 0) get the last flag.
            gridkit::sbSS_COL_SET(sheet, c, QString::fromUtf8(d.header), d.width, d.cellType, d.hAlign, 2,
                                  c >= 14 ? 0 : 2, d.hidden, true, c == 11, d.hAlign == 0);
        }
        const QString f = flags.trimmed();
        // Each character of the trimmed flags turns on one step. In a shorter string, mid returns
        // empty and that step is skipped, so "1" only applies the columns.
        if (f.mid(0, 1) == u"1")
            gridkit::sbSS_COL_APPLY(sheet);
        if (f.mid(1, 1) == u"1")
            gridkit::sbSS_HEAD_SET(sheet);
        if (f.mid(2, 1) == u"1") {
            gridkit::sbSS_COL_ARRANGE(sheet, 4);
            gridkit::sbSS_MOVE_RESIZE(sheet, kPanelHeight);
            gridkit::sbSS_MOVE_REFRESH(sheet);
        }
    }

    // n rows of made-up notice lines and their total, as a query leaves them.
    void fill(int n)
    {
        gridkit::sbSS_MOVE_ROWS(sheet, 0);
        gridkit::sbSS_MOVE_CLEAR(sheet);
        spread::Spread &grid = *sheet.grid;
        // Redraw stays off while the rows are written and is turned back on after the loop.
        grid.setReDraw(false);
        grid.setMaxRows(n);
        double sum = 0;
        for (int r = 1; r <= n; ++r) {
            // Row 6 gives 100.5 * 7 = 703.5, and row 7 gives 100.5 * 1.
            const double qty = 100.5 * (r % 7 + 1);
            sum += qty;
            grid.setText(3, r, QStringLiteral("BUYER %1").arg((r - 1) / 4 + 1));
            grid.setText(4, r, QStringLiteral("ST-%1").arg(1000 + r));
            // The day is r % 28 + 1, padded to two digits, so row 1 gives "2014/03/02".
            grid.setText(5, r, QStringLiteral("2014/03/%1").arg(r % 28 + 1, 2, 10, QLatin1Char('0')));
            grid.setText(6, r, QString::number(qty, 'f', 2));
            grid.setText(7, r, r % 2 ? QStringLiteral("A") : QStringLiteral("B"));
            grid.setText(9, r, QStringLiteral("COTTON 30/%1").arg(r % 5));
            grid.setText(14, r, QString::number(r * 10));
            grid.setText(19, r, r == 7 ? QStringLiteral("needle") : QString());
        }
        grid.setReDraw(true);
        spread::Spread &total = *sheet.totalGrid;
        total.setText(6, 1, QString::number(sum, 'f', 2));
        // n(n+1)*5 equals the sum of the r*10 values in column 14, so n = 3 gives 10 + 20 + 30 =
        // 60.
        total.setText(14, 1, QString::number(n * (n + 1) * 5));
        // "001" skips applying the columns and the headers, and only arranges, resizes and
        // refreshes.
        define(QStringLiteral("001"));
    }

    // What a test compares to see the grid unchanged: rows and every text.
    QStringList snapshot() const
    {
        // The first entry is the row count, followed by one tab-joined line for each row from
        // kHeader to maxRows.
        QStringList out{QString::number(sheet.grid->maxRows())};
        for (int r = spread::kHeader; r <= sheet.grid->maxRows(); ++r) {
            if (r > spread::kHeader + 1 && r < 1)
                continue;
            QStringList row;
            for (int c = 0; c <= sheet.grid->maxCols(); ++c)
                row << sheet.grid->cellText(c, r);
            out << row.join(u'\t');
        }
        return out;
    }

    QWidget *panel;
    QWidget *owned;
    gridkit::SS_SHEET sheet;
};

} // namespace sheettest
