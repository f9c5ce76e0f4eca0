#pragma once
// How many lines a cell's text takes in a column, for rows that grow with
// their wrapped text. No grid here: the caller hands in the column's width.
#include <QString>

namespace gridkit {

// Lines a cell text takes in a column width (grid character units): its own
// line breaks, and in a wrapping column every line broken at the width too.
// Widths of characters are estimated (a Hangul or other wide character
// takes about two narrow ones), which is all a row height needs.
int linesNeeded(const QString &text, double columnWidth, bool wraps);

} // namespace gridkit
