#pragma once
// The list's 27 columns as the grid was designed: header, width, whether shown,
// and the kind of cell.
#include <QString>

#include <array>

namespace fkvq0112 {

enum class CellKind { Text, MultiLine, Centred, Whole, OneDecimal };

struct ColumnDef {
    const char16_t *header;
    double width; // grid character units; 0: the grid's default
    bool shown;
    CellKind kind;
};

extern const std::array<ColumnDef, 27> kColumns; // kColumns[col - 1]

constexpr double kHeaderRowHeight = 22.4; // grid row units
constexpr double kDataRowHeight = 10.5;

// Lines a cell text takes in a column width (grid character units): its own
// line breaks, and in a wrapping column every line broken at the width too.
// Widths of characters are estimated (a Hangul or other wide character
// takes about two narrow ones), which is all a row height needs.
int linesNeeded(const QString &text, double columnWidth, bool wraps);

} // namespace fkvq0112
