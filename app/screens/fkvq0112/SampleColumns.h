#pragma once
// The list's 27 columns as the grid was designed: header, width, whether shown,
// and the kind of cell.
#include "app/grid/TextLines.h"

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

// Lines a cell text takes in a column width.
using gridkit::linesNeeded;

} // namespace fkvq0112
