#pragma once
// Codes and small value types of the grid, with the numbers the screens and the
// toolkit write (cell types, alignments, actions, search flags, sort orders).
#include <cstdint>

namespace spread {

// Colours at the surface are OLE colours &H00BBGGRR; &H800000nn is system colour nn.
using OleColor = std::uint32_t;

enum CellType : int {
    CellDate = 0,
    CellEdit = 1,
    CellFloat = 2,
    CellInteger = 3,
    CellPic = 4,
    CellStatic = 5,
    CellTime = 6,
    CellButton = 7,
    CellCombo = 8,
    CellPicture = 9,
    CellCheck = 10,
    CellOwnerDrawn = 11,
    CellPercent = 12,
    CellNumber = 13,
};

enum HAlign : int { HAlignLeft = 0, HAlignRight = 1, HAlignCenter = 2 };
enum VAlign : int { VAlignTop = 0, VAlignBottom = 1, VAlignCenter = 2 };

enum OperationMode : int {
    OperationNormal = 0,
    OperationRead = 1,
    OperationRow = 2,
    OperationSingle = 3,
    OperationMulti = 4,
    OperationExtended = 5,
};

// Verbs of the Action property that the system uses.
enum Action : int {
    ActionActiveCell = 0,
    ActionGotoCell = 1,
    ActionSelectBlock = 2,
    ActionClear = 3,
    ActionDeleteRow = 5,
    ActionInsertRow = 7,
    ActionClearText = 12,
    ActionDeselectBlock = 14,
    ActionSetCellBorder = 16,
    ActionCopyRange = 19,
    ActionMoveRange = 20,
    ActionSwapRange = 21,
    ActionClipboardCopy = 22,
    ActionClipboardCut = 23,
    ActionClipboardPaste = 24,
    ActionSort = 25,
    ActionSelModeClear = 29,
};

// SearchCol/SearchRow flags (bits). Without PartialMatch or ValueMatch a cell
// matches when its text begins with the searched text.
enum SearchFlags : int {
    SearchNone = 0,
    SearchPartialMatch = 2, // the text occurs anywhere in the cell
    SearchValueMatch = 4,   // the whole cell text equals the text
    SearchCaseSensitive = 8,
};

enum SortBy : int { SortByRow = 0, SortByCol = 1 };
enum SortOrder : int { SortOrderNone = 0, SortOrderAscending = 1, SortOrderDescending = 2 };

// ColMerge/RowMerge: equal neighbouring texts show as one cell.
enum MergeMode : int { MergeNone = 0, MergeAlways = 1, MergeRestricted = 2 };

enum HeaderDisplay : int { DisplayBlank = 0, DisplayNumbers = 1, DisplayLetters = 2 };

enum ScrollBarsMode : int { ScrollBarsNone = 0, ScrollBarsHorizontal = 1, ScrollBarsVertical = 2, ScrollBarsBoth = 3 };

// SetCellBorder edge bits.
enum BorderEdge : int { BorderLeft = 1, BorderRight = 2, BorderTop = 4, BorderBottom = 8, BorderOutline = 16 };
enum BorderStyle : int { BorderStyleNone = 0, BorderStyleSolid = 1, BorderStyleDash = 2, BorderStyleDot = 3 };

// The interface id by which the toolkit tells this grid from the control
// library's grid control.
inline constexpr const char *kInterfaceId = "{1D759EE7-0459-4C92-AD96-D22E5809FA34}";

// The first header row and the first row-header column.
inline constexpr int kHeader = -1000;

} // namespace spread
