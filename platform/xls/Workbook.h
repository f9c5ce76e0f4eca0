#pragma once
// A spreadsheet workbook in the .xls (BIFF8) format: one or more sheets of text
// and number cells, texts kept once in the shared string table. Link qm_xls.
//
//   xls::Workbook book;
//   xls::Sheet &sheet = book.addSheet("Sheet1");
//   sheet.setText(0, 0, "스타일");
//   sheet.setNumber(1, 0, 1234.5, book.numberFormat("#,##0.00"));
//   book.save(path, &error);
#include "platform/xls/LargeBuffer.h"
#include "platform/xls/SharedStrings.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <vector>

namespace xls {

class Workbook;

// The format's own limits.
inline constexpr int kMaxRows = 65536;
inline constexpr int kMaxCols = 256;
inline constexpr int kMaxCellChars = 32767;
inline constexpr int kMaxSheetNameChars = 31;

// A cell's placement in its box, with the format's own codes.
enum class HAlign : std::uint8_t { General = 0, Left = 1, Centre = 2, Right = 3 };
enum class VAlign : std::uint8_t { Top = 0, Centre = 1, Bottom = 2 };
struct Alignment {
    HAlign h = HAlign::General;
    VAlign v = VAlign::Bottom;
    bool operator==(const Alignment &) const = default;
};

class Sheet {
public:
    const QString &name() const { return m_name; }
    // Rows and columns from 0. Cells outside the format's limits are refused
    // (false); a text longer than kMaxCellChars is cut to it. Of two writes to
    // one cell the later counts.
    bool setText(int row, int col, QStringView text, Alignment align = {});
    bool setText(int row, int col, QLatin1String text, Alignment align = {});
    bool setNumber(int row, int col, double value, int format = 0, Alignment align = {});
    void setColumnWidth(int col, double characters);
    void setColumnHidden(int col, bool hidden);
    // Room for this many cells ahead of writing them.
    void reserveCells(size_t cells);

private:
    friend class Workbook;
    Sheet(Workbook &book, QString name) : m_book(&book), m_name(std::move(name)) {}

    struct Column {
        double width = -1;
        bool hidden = false;
    };
    // Room for a cell record of size bytes after its four-byte header; notes
    // the cell's place.
    char *cellRecord(int row, int col, std::uint16_t type, int size);
    // A text cell's record; where its shared string id goes, or -1 for a
    // place outside the sheet.
    qsizetype textRecord(int row, int col, Alignment align);
    // The cell records ordered by row and column, each cell once.
    QByteArray orderedCells() const;
    // The sheet's records in the order they run.
    std::vector<QByteArray> records(int windowFlags) const;

    Workbook *m_book;
    QString m_name;
    // A grid of a million cells is written as it arrives, each cell straight
    // into the record the file holds, so nothing is kept twice. A text's
    // shared string id is filled in once its batch settles.
    LargeBuffer m_cells;
    bool m_ordered = true; // every cell after the one before it
    int m_lastRow = -1, m_lastCol = -1;
    int m_rowFirst = kMaxRows, m_rowLast = -1, m_colFirst = kMaxCols, m_colLast = -1;
    std::vector<Column> m_columns;
};

class Workbook {
public:
    Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    // The name is made valid for the format: the characters : \ / ? * [ ] become
    // "_", it is cut to 31 characters, and an empty or repeated name gets "SheetN".
    Sheet &addSheet(const QString &name);
    int sheetCount() const { return int(m_sheets.size()); }

    // A number format code ("#,##0.00"); returns the format id setNumber takes.
    int numberFormat(const QString &code);

    // Both settle the shared strings first.
    QByteArray toBytes(); // the whole compound file
    // Writes through a temporary file, so a failed save leaves no broken file;
    // error then says why in the words the user's system uses.
    bool save(const QString &path, QString *error = nullptr);

private:
    friend class Sheet;
    // The cell XF of a number format and an alignment, added on first use.
    std::uint16_t cellXf(int format, Alignment align);
    QByteArray globals(const std::vector<std::uint32_t> &sheetOffsets) const;
    // The index of the shared strings for a table that starts at streamOffset.
    QByteArray extSst(std::uint32_t streamOffset) const;
    // The workbook stream in the order its parts run.
    std::vector<QByteArray> workbookStream();

    std::deque<Sheet> m_sheets;
    SharedStrings m_strings;
    QStringList m_formats; // custom formats from id 164 on
    // A cell XF's number format and alignment in one word: every cell looks
    // its XF up, and a scan of words is what that costs.
    static std::uint32_t xfKey(int format, Alignment align)
    {
        return std::uint32_t(format) << 16 | std::uint32_t(align.h) << 8 | std::uint32_t(align.v);
    }
    std::vector<std::uint32_t> m_cellXfs{xfKey(0, {})}; // the default cell XF first
    size_t m_lastXf = 0;                                // of the cell written last
};

} // namespace xls
