/*
 * Lists the grid's enumerations as tables of member names and values. Each table is paired with
 * its enumeration's name in kEnums, and gridEnums hands the whole list out as a read-only span.
 */
#include "controls/grid/GridEnums.h"

namespace QMOcx {

namespace {

// The values follow the list order up to 30; SS_ACTION_SMARTPRINT is 32, and no member has 31.
constexpr EnumMember kAction[] = {
    {"SS_ACTION_ACTIVE_CELL", 0}, {"SS_ACTION_GOTO_CELL", 1}, {"SS_ACTION_SELECT_BLOCK", 2},
    {"SS_ACTION_CLEAR", 3}, {"SS_ACTION_DELETE_COL", 4}, {"SS_ACTION_DELETE_ROW", 5},
    {"SS_ACTION_INSERT_COL", 6}, {"SS_ACTION_INSERT_ROW", 7}, {"SS_ACTION_LOAD_SPREAD_SHEET", 8},
    {"SS_ACTION_SAVE_ALL", 9}, {"SS_ACTION_SAVE_VALUES", 10}, {"SS_ACTION_RECALC", 11},
    {"SS_ACTION_CLEAR_TEXT", 12}, {"SS_ACTION_PRINT", 13}, {"SS_ACTION_DESELECT_BLOCK", 14},
    {"SS_ACTION_DSAVE", 15}, {"SS_ACTION_SET_CELL_BORDER", 16}, {"SS_ACTION_ADD_MULTISELBLOCK", 17},
    {"SS_ACTION_GET_MULTI_SELECTION", 18}, {"SS_ACTION_COPY_RANGE", 19}, {"SS_ACTION_MOVE_RANGE", 20},
    {"SS_ACTION_SWAP_RANGE", 21}, {"SS_ACTION_CLIPBOARD_COPY", 22}, {"SS_ACTION_CLIPBOARD_CUT", 23},
    {"SS_ACTION_CLIPBOARD_PASTE", 24}, {"SS_ACTION_SORT", 25}, {"SS_ACTION_COMBO_CLEAR", 26},
    {"SS_ACTION_COMBO_REMOVE", 27}, {"SS_ACTION_RESET", 28}, {"SS_ACTION_SEL_MODE_CLEAR", 29},
    {"SS_ACTION_VMODE_REFRESH", 30}, {"SS_ACTION_SMARTPRINT", 32},
};
constexpr EnumMember kAppearance[] = {{"AppearanceFlag", 0}, {"Appearance3D", 1}, {"Appearance3DWithBorder", 2}};
constexpr EnumMember kBackColorStyle[] = {{"BackColorStyleOverGrid", 0}, {"BackColorStyleUnderGrid", 1},
                                          {"BackColorStyleOverHorzGridOnly", 2},
                                          {"BackColorStyleOverVertGridOnly", 3}};
// Unlike every other table, these member names are Korean words rather than identifiers.
constexpr EnumMember kBorderStyle[] = {{"없음", 0}, {"고정단일", 1}};
// After 0, the values are powers of two rather than a running sequence.
constexpr EnumMember kButtonDrawMode[] = {{"ButtonAlways", 0},      {"ButtonCurrentCell", 1},
                                          {"ButtonCurrentColumn", 2}, {"ButtonCurrentRow", 4},
                                          {"ButtonAlwaysButton", 8}, {"ButtonAlwaysCombo", 16}};
// 4 and 9 are two distinct picture types, so the value cannot be assumed from a name alone.
constexpr EnumMember kCellType[] = {
    {"SS_CELL_TYPE_DATE", 0},        {"SS_CELL_TYPE_EDIT", 1},    {"SS_CELL_TYPE_FLOAT", 2},
    {"SS_CELL_TYPE_INTEGER", 3},     {"SS_CELL_TYPE_PIC", 4},     {"SS_CELL_TYPE_STATIC_TEXT", 5},
    {"SS_CELL_TYPE_TIME", 6},        {"SS_CELL_TYPE_BUTTON", 7},  {"SS_CELL_TYPE_COMBOBOX", 8},
    {"SS_CELL_TYPE_PICTURE", 9},     {"SS_CELL_TYPE_CHECKBOX", 10}, {"SS_CELL_TYPE_OWNER_DRAWN", 11},
};
// Shared by the column and the row header enumerations in kEnums.
constexpr EnumMember kHeaderDisplay[] = {{"DispBlank", 0}, {"DispNumbers", 1}, {"DispLetters", 2}};
constexpr EnumMember kDAutoSizeCols[] = {{"DAutoSizeColsNone", 0}, {"DAutoSizeColsMax", 1}, {"DAutoSizeColsBest", 2}};
constexpr EnumMember kEditEnterAction[] = {
    {"EditEnterActionNone", 0}, {"EditEnterActionUp", 1},   {"EditEnterActionDown", 2},
    {"EditEnterActionLeft", 3}, {"EditEnterActionRight", 4}, {"EditEnterActionNext", 5},
    {"EditEnterActionPrevious", 6}, {"EditEnterActionSame", 7}, {"EditEnterActionNextRow", 8},
};
constexpr EnumMember kOperationMode[] = {{"OperationModeNormal", 0}, {"OperationModeRead", 1},
                                         {"OperationModeRow", 2},    {"OperationModeSingle", 3},
                                         {"OperationModeMulti", 4},  {"OperationModeExtended", 5}};
// Nine positions in reading order: upper, center and bottom rows, each left, center and right.
constexpr EnumMember kPosition[] = {
    {"PositionUpperLeft", 0},  {"PositionUpperCenter", 1}, {"PositionUpperRight", 2},
    {"PositionCenterLeft", 3}, {"PositionCenter", 4},      {"PositionCenterRight", 5},
    {"PositionBottomLeft", 6}, {"PositionBottomCenter", 7}, {"PositionBottomRight", 8},
};
constexpr EnumMember kScrollBars[] = {{"ScrollBarsNone", 0}, {"ScrollBarsHorizontal", 1},
                                      {"ScrollBarsVertical", 2}, {"ScrollBarsBoth", 3}};
// Here 1 means vertical, while in kScrollBars 1 means horizontal.
constexpr EnumMember kScrollBarTrack[] = {{"ScrollBarTrackOff", 0}, {"ScrollBarTrackVertical", 1},
                                          {"ScrollBarTrackHorizontal", 2}, {"ScrollBarTrackBoth", 3}};
constexpr EnumMember kTextTip[] = {{"TextTipOff", 0}, {"TextTipFixed", 1}, {"TextTipFloating", 2},
                                   {"TextTipFixedFocusOnly", 3}, {"TextTipFloatingFocusOnly", 4}};
constexpr EnumMember kUnitType[] = {{"UnitTypeNormal", 0}, {"UnitTypeVGABase", 1}, {"UnitTypeTwips", 2}};
constexpr EnumMember kUserResize[] = {{"UserResizeNone", 0}, {"UserResizeColumns", 1}, {"UserResizeRows", 2},
                                      {"UserResizeBoth", 3}};
// Center is 2 and right is 1, so the values do not follow the visual order.
constexpr EnumMember kHAlign[] = {{"SS_CELL_H_ALIGN_LEFT", 0}, {"SS_CELL_H_ALIGN_RIGHT", 1},
                                  {"SS_CELL_H_ALIGN_CENTER", 2}};
constexpr EnumMember kVAlign[] = {{"SS_CELL_V_ALIGN_TOP", 0}, {"SS_CELL_V_ALIGN_BOTTOM", 1},
                                  {"SS_CELL_V_ALIGN_VCENTER", 2}};

// Nineteen enumerations over eighteen tables, because kHeaderDisplay serves both
// ess_ColHeaderDisplay and ess_RowHeaderDisplay.
constexpr GridEnum kEnums[] = {
    {"ess_Action", kAction},
    {"ess_Appearance", kAppearance},
    {"ess_BackColorStyle", kBackColorStyle},
    {"ess_BorderStyle", kBorderStyle},
    {"ess_ButtonDrawMode", kButtonDrawMode},
    {"ess_CellType", kCellType},
    {"ess_ColHeaderDisplay", kHeaderDisplay},
    {"ess_DAutoSizeCols", kDAutoSizeCols},
    {"ess_EditEnterAction", kEditEnterAction},
    {"ess_OperationMode", kOperationMode},
    {"ess_Position", kPosition},
    {"ess_RowHeaderDisplay", kHeaderDisplay},
    {"ess_ScrollBars", kScrollBars},
    {"ess_ScrollBarTrack", kScrollBarTrack},
    {"ess_TextTip", kTextTip},
    {"ess_UnitType", kUnitType},
    {"ess_UserResize", kUserResize},
    {"ess_TypeHAlign", kHAlign},
    {"ess_TypeVAlign", kVAlign},
};

} // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run.
std::span<const GridEnum> gridEnums() { return kEnums; }

} // namespace QMOcx
