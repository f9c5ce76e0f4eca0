#pragma once
// One routine per column kind: each turns one column of a grid, every data
// row now and later, into cells of that kind. The grid is the outside grid's
// model, so these run without a window.
#include <QString>

namespace spread {
class SpreadModel;
}

namespace gridkit {

// Cell-type codes as grids and sheet definitions store them.
enum CellTypeCode : int {
    ctDate = 0,
    ctEdit = 1,
    ctFloat = 2,
    ctPattern = 4,
    ctStatic = 5,
    ctButton = 7,
    ctCombo = 8,
    ctCheck = 10,
    ctNumber = 13,
};

// A code whose decimal text begins with "13" makes number cells: 131..136 carry
// 1 to 6 decimal places, every other code of the family none.
bool isNumberCellCode(long code);
int numberCellDecimals(long code);

void sbSSCellCheck(spread::SpreadModel &grid, int col);
void sbSSCellCombo(spread::SpreadModel &grid, int col);
void sbSSCellDate(spread::SpreadModel &grid, int col);
void sbSSCellButton(spread::SpreadModel &grid, int col, const QString &caption);
// Right-aligned numbers of integerDigits digits and decimals places, thousands
// shown; a currency text turns on money display with its first character.
// Errors are shown in a plain box and end the routine.
void sbSSCellFloat(spread::SpreadModel &grid, int col, const QString &currency, int integerDigits, int decimals);
// Left-aligned single-line edit cells from the header row down, at most length
// characters (100 for 0). Errors are shown in a plain box and end the routine.
void sbSSCellLength(spread::SpreadModel &grid, int col, int length);
void sbSSCellMask(spread::SpreadModel &grid, int col, const QString &mask);
void sbSSCellHidden(spread::SpreadModel &grid, int col, bool hidden = true);
// Flag -1 hides the column and gives back its width (whole units) in width;
// any other flag shows it with width, and a title becomes its header text.
void sbSSCellHiddenWidthSave(spread::SpreadModel &grid, int col, int flag, int &width,
                             const QString *title = nullptr);

} // namespace gridkit
