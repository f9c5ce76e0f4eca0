#pragma once
// What a grid cell becomes in a .xls sheet: a number cell's number as a
// number in the cell's own look (decimals, separators, negatives in red),
// every other cell as its text, each placed in its box as the grid shows it.
// The grid's export and the hand-off to a spreadsheet program write alike.
#include "platform/spread/CellFormat.h"
#include "platform/xls/Workbook.h"

#include <optional>
#include <vector>

namespace spread {

class SpreadModel;

class ExcelLooks {
public:
    ExcelLooks(const SpreadModel &grid, xls::Workbook &book) : m_grid(grid), m_book(book) {}

    // A cell of this style holding text, into (row, col) of the sheet; false
    // when it is a number cell whose text is no number a cell of the file
    // holds, which goes as its text.
    template <class Text>
    bool write(xls::Sheet &sheet, int row, int col, std::uint32_t style, Text text)
    {
        const Look &look = of(style);
        if (look.number)
            if (const auto number = parseNumber(text, *look.number)) {
                sheet.setNumber(row, col, *number, look.format, look.align);
                return true;
            }
        sheet.setText(row, col, text, look.align);
        return !look.number;
    }

private:
    struct Look {
        bool known = false;
        std::optional<NumberLook> number;
        int format = 0;
        xls::Alignment align;
    };
    const Look &of(std::uint32_t style);

    const SpreadModel &m_grid;
    xls::Workbook &m_book;
    std::vector<Look> m_looks; // by style id, worked out on first use
};

} // namespace spread
