/*
 * Holds the notice grid's 21 column definitions in one table and hands each one, in order, to
 * gridkit::sbSS_COL_SET. The table index is the column number, so entry 0 is the NO row-header
 * column and entry 20 is WS_SERL. Only the header, width, cell type, alignment, merge mode, hidden
 * flag and wrap flag differ between columns; vertical centring and the remaining three flags are
 * the same for every column.
 */
#include "app/screens/fkvq0107/NoticeSheet.h"

namespace fkvq0107 {

namespace {

constexpr int kStatic = 5;
constexpr int kQuantity = 132; // number cell, 2 decimals
constexpr int kLeft = 0, kRight = 1, kCentre = 2;
constexpr int kNoMerge = 0, kRestricted = 2;

// One column's settings, in the same order as the matching arguments of sbSS_COL_SET.
struct ColumnDef {
    const char16_t *header;
    float width;
    int cellType;
    int hAlign;
    int merge;
    bool hidden;
    bool wrap;
};

// Columns 1 through 11 (COM_CODE to LOT NO) merge with kRestricted, while the shipment figures and
// the columns after them do not merge. The four figure columns are number cells aligned right; all
// other columns are static. Hidden columns are COM_CODE, 거래처, STEP, NAME_NO and everything from
// SUB_COM to WS_SERL, including 침수.
const ColumnDef kColumns[21] = {
    {u"NO", 4, kStatic, kCentre, kNoMerge, false, false},
    {u"COM_CODE", 3, kStatic, kCentre, kRestricted, true, false},
    {u"거래처", 3, kStatic, kCentre, kRestricted, true, true},
    {u"바이어", 8, kStatic, kLeft, kRestricted, false, true},
    {u"STYLE NO", 8, kStatic, kLeft, kRestricted, false, true},
    {u"원단명", 20, kStatic, kLeft, kRestricted, false, true},
    {u"STEP", 3, kStatic, kLeft, kRestricted, true, true},
    {u"납기일", 6, kStatic, kCentre, kRestricted, false, true},
    {u"NAME_NO", 3, kStatic, kCentre, kRestricted, true, false},
    {u"콤보명", 6, kStatic, kLeft, kRestricted, false, true},
    {u"오더량", 6, kQuantity, kRight, kRestricted, false, false},
    {u"LOT NO", 5, kStatic, kLeft, kRestricted, false, true},
    {u"금일출고", 6, kQuantity, kRight, kNoMerge, false, false},
    {u"출고누계", 6, kQuantity, kRight, kNoMerge, false, false},
    {u"잔량", 6, kQuantity, kRight, kNoMerge, false, false},
    {u"출고처", 6, kStatic, kCentre, kNoMerge, false, true},
    {u"SUB_COM", 3, kStatic, kLeft, kNoMerge, true, false},
    {u"OUT_COM", 3, kStatic, kLeft, kNoMerge, true, false},
    {u"침수", 4, kStatic, kLeft, kNoMerge, true, false},
    {u"PO_NO", 10, kStatic, kLeft, kNoMerge, true, false},
    {u"WS_SERL", 3, kStatic, kLeft, kNoMerge, true, false},
};

} // namespace

void defineNoticeColumns(gridkit::SS_SHEET &sheet)
{
    constexpr int kVCentre = 2;
    // The bound 20 reaches the last of the 21 entries; adding a column means changing both the
    // array size and this bound.
    for (int col = 0; col <= 20; ++col) {
        const ColumnDef &d = kColumns[col];
        gridkit::sbSS_COL_SET(sheet, col, QString::fromUtf16(d.header), d.width, d.cellType, d.hAlign, kVCentre,
                              d.merge, d.hidden, true, false, d.wrap);
    }
}

} // namespace fkvq0107
