#pragma once
// Handing the grid's rows to a spreadsheet program: the rows or selected
// cells as TAB-separated text on the clipboard, and the same cells as a
// temporary workbook opened with the desktop's program for .xls files.
#include <QString>
#include <QStringList>
#include <vector>

namespace spread {
class SpreadModel;
}

namespace QMOcx {

// The exported rows, each a list of cell texts: the header row first, then
// the data rows; in the multi-selection modes the selected rows; with a block
// selected (other modes) only its cells. Column 0 never goes. A TAB or a line
// break inside a cell becomes a blank, so the columns cannot shift.
std::vector<QStringList> handOffRows(spread::SpreadModel &grid);
// The clipboard text: every cell followed by a TAB, every row by a line feed.
QString handOffText(const std::vector<QStringList> &rows);

// Puts the text on the clipboard and opens the workbook, its number cells as
// numbers. Stops with a message when the clipboard does not take the text.
bool sbSSToExcel(spread::SpreadModel &grid);

// Removes the workbooks handed off so far; the program's end does the same.
void removeHandOffFiles();

} // namespace QMOcx
