/*
 * Sets one kind of cell over a whole grid column (check box, combo, date, button, number, text of
 * a set length, or pattern). It does this by selecting the column as a block on the spread model
 * and applying that kind's settings. Only the number and text-length routines catch a
 * std::exception, showing its description in a plain box under the application's name; the others
 * let it pass. Hiding a column can save its width for showing it again.
 */
#include "app/grid/CellTypes.h"

#include "platform/spread/SpreadModel.h"
#include "platform/ui/Services.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QCoreApplication>

#include <cmath>

namespace gridkit {

namespace {

// The column's cells from row 1 (with the header, row 0) down, the rows a
// fill adds later included: a number column stays one however the rows come,
// so its figures show, sort and export as numbers.
template <class Apply> void inColumnBlock(spread::SpreadModel &grid, int col, bool withHeader, Apply &&apply)
{
    grid.setCol(col);
    grid.setCol2(col);
    // Only sbSSCellLength passes withHeader. The header cell at row 0 is then set as a block of
    // its own before the column block, and each block is closed by leaving block mode.
    if (withHeader) {
        grid.setRow(0);
        grid.setRow2(0);
        grid.setBlockMode(true);
        apply();
        grid.setBlockMode(false);
    }
    grid.setRow(-1);
    grid.setRow2(-1);
    grid.setBlockMode(true);
    apply();
    grid.setBlockMode(false);
}

// The two routines that trap: a plain box under the program's title, and the routine ends.
template <class Body> void trapped(Body &&body)
{
    try {
        body();
    } catch (const std::exception &e) {
        ui::msgBox(vb::describe(e), QCoreApplication::applicationName());
    }
}

// The largest figure with that many integer digits: 5 gives 99999. Zero or fewer digits gives 0,
// so the column's min and max are both 0.
double nines(int digits) { return digits <= 0 ? 0.0 : std::pow(10.0, digits) - 1.0; }

} // namespace

bool isNumberCellCode(long code)
{
    // Judged on the decimal text: 13, 131 and 1300 all count, while -13 and 31 do not.
    return QString::number(code).startsWith(QLatin1String("13"));
}

int numberCellDecimals(long code)
{
    // Codes 131 to 136 give 1 to 6 decimals; any other code, 130 and 13 included, gives 0.
    return code >= 131 && code <= 136 ? int(code - 130) : 0;
}

void sbSSCellCheck(spread::SpreadModel &grid, int col)
{
    inColumnBlock(grid, col, false, [&] {
        grid.setCellType(ctCheck);
        grid.setTypeCheckTextAlign(1);
        grid.setTypeCheckText(QString());
        grid.setTypeCheckCenter(true);
    });
}

void sbSSCellCombo(spread::SpreadModel &grid, int col)
{
    inColumnBlock(grid, col, false, [&] {
        grid.setCellType(ctCombo);
        grid.setTypeComboBoxEditable(true);
    });
}

void sbSSCellDate(spread::SpreadModel &grid, int col)
{
    inColumnBlock(grid, col, false, [&] {
        grid.setCellType(ctDate);
        grid.setTypeDateCentury(true);
        grid.setTypeDateSeparator('/');
        grid.setTypeHAlign(spread::HAlignLeft);
        grid.setTypeSpin(true);
        grid.setTypeDateFormat(3);
        grid.setTypeDateMin(QStringLiteral("01011900"));
        grid.setTypeDateMax(QStringLiteral("12312100"));
    });
}

void sbSSCellButton(spread::SpreadModel &grid, int col, const QString &caption)
{
    inColumnBlock(grid, col, false, [&] {
        grid.setCellType(ctButton);
        grid.setTypeButtonText(caption);
        grid.setButtonDrawMode(8);
    });
}

void sbSSCellFloat(spread::SpreadModel &grid, int col, const QString &currency, int integerDigits, int decimals)
{
    trapped([&] {
        inColumnBlock(grid, col, false, [&] {
            grid.setCellType(ctFloat);
            grid.setTypeFloatDecimalPlaces(decimals);
            grid.setTypeFloatMin(-nines(integerDigits));
            grid.setTypeFloatMax(nines(integerDigits));
            grid.setTypeFloatSeparator(true);
            grid.setTypeHAlign(spread::HAlignRight);
            // An empty currency turns money format off; otherwise only its first character is
            // used.
            grid.setTypeFloatMoney(!currency.isEmpty());
            if (!currency.isEmpty())
                grid.setTypeFloatCurrencyChar(currency.at(0).unicode());
            grid.setTypeFloatDecimalChar('.');
            grid.setTypeFloatSepChar(',');
        });
    });
}

void sbSSCellLength(spread::SpreadModel &grid, int col, int length)
{
    trapped([&] {
        inColumnBlock(grid, col, true, [&] {
            grid.setCellType(ctEdit);
            grid.setTypeHAlign(spread::HAlignLeft);
            grid.setTypeEditCharCase(1);
            grid.setTypeEditMultiLine(false);
            // A length of 0 means 100 characters.
            grid.setTypeEditLen(length == 0 ? 100 : length);
        });
    });
}

void sbSSCellMask(spread::SpreadModel &grid, int col, const QString &mask)
{
    inColumnBlock(grid, col, false, [&] {
        grid.setCellType(ctPattern);
        grid.setTypePicDefaultText(QString());
        grid.setTypePicMask(mask);
        grid.setTypeHAlign(spread::HAlignLeft);
    });
}

void sbSSCellHidden(spread::SpreadModel &grid, int col, bool hidden)
{
    grid.setCol(col);
    grid.setColHidden(hidden);
}

void sbSSCellHiddenWidthSave(spread::SpreadModel &grid, int col, int flag, int &width, const QString *title)
{
    // Flag -1 stores the column's width into width and hides the column. Any other flag shows it
    // again with the width passed in, so a caller hands back the value that the hide stored.
    if (flag == -1) {
        width = vb::CInt(grid.colWidth(col));
        sbSSCellHidden(grid, col, true);
        return;
    }
    sbSSCellHidden(grid, col, false);
    grid.setColWidth(col, width);
    // With no title, the header text is left as it is.
    if (title) {
        grid.setCol(col);
        grid.setRow(0);
        grid.setText(*title);
    }
}

} // namespace gridkit
