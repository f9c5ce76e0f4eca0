#pragma once
// How a number cell shows its value and reads what is written to it.
#include "platform/spread/SpreadStore.h"

#include <QString>
#include <functional>
#include <optional>

namespace spread {

// The number look of a cell type; absent for cells that hold plain text.
struct NumberLook {
    int decimals = 0;
    QChar decimalChar = u'.';
    QChar sepChar = u',';
    bool separator = false;
    QChar currencyChar; // null: none
    friend bool operator==(const NumberLook &, const NumberLook &) = default;
};

// The cell types that have a number look.
inline bool isNumberCell(const CellStyle &style)
{
    return style.cellType == CellFloat || style.cellType == CellInteger || style.cellType == CellNumber;
}

std::optional<NumberLook> numberLook(const CellStyle &style, const TypeSettings &types,
                                     const GridSettings &grid);

// The number in a text typed or written into a number cell: blanks, group
// separators and the currency sign are ignored, the decimal character is the
// cell's, and what is left must be a figure as the lists add one
// (vb::figureValue) within a double's range. Anything else: nothing.
std::optional<double> parseNumber(QStringView text, const NumberLook &look);
std::optional<double> parseNumber(QLatin1String text, const NumberLook &look);

// The number as the cell shows it (rounded to the cell's decimals); a value
// beyond the largest double as the runtime names it ("-Inf").
QString formatNumber(double value, const NumberLook &look);
// The same into out, without a string of its own: its length, or −1 when it
// needs more than kNumberChars characters (formatNumber then serves).
inline constexpr int kNumberChars = 64;
int formatNumber(double value, const NumberLook &look, QChar (&out)[kNumberChars]);

// The plain value text of a number: "1234.5", "-3", no separators.
QString plainNumber(double value);

// A figure cut at its cell's edge reads as another one ("000000000000.00" for
// 1.797e308, a shortage without its minus sign), so a figure too wide for the
// room it has shows as many "#" as fit there (none where not one does), as a
// spreadsheet's cell. What is over by less than a pixel still stands whole in
// the cell's padding. width measures a text as it is drawn, in pixels.
QString figureInRoom(const QString &figure, double room, const std::function<double(const QString &)> &width);

} // namespace spread
