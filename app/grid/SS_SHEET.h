#pragma once
// One sheet of an inquiry screen: its data grid, the optional total grid under
// it and the move bar to its right, with the definition of every column. The
// screen holds the record, sets its scalars, binds it (SheetLayout.h) and
// defines its columns here; the rest of the toolkit reads it.
//
// Column arrays run 0..colCount, column 0 being the grid's row-header column
// (only its width and header text are used); headerText is [header row][column].
#include "app/frame/tooltip/TipWindow.h" // ToolTip.h hands out its window
#include "app/frame/tooltip/ToolTip.h"
#include "controls/entry/cFloat.h"
#include "platform/spread/Spread.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace gridkit {

// Tooltip slots.
enum SheetTipSlot : int { tipTotal = 0, tipNow, tipMax, tipExport, tipGraph, tipFind, tipRefresh };

struct SS_SHEET {
    QPointer<spread::Spread> grid;
    int16_t hasTotal = 0; // −1: there is a total grid
    int16_t totalRows = 0;
    QPointer<spread::Spread> totalGrid;
    QPointer<QWidget> backPicture;
    QPointer<QWidget> lowerFrame;
    QPointer<QScrollBar> scrollBar;
    int16_t skipScroll = 0; // −1: the bar's next value change is ignored once
    int16_t skipTop = 0;    // −1: the grid's next top-row change is ignored once
    QPointer<QLineEdit> nowBox;
    QPointer<QWidget> nowPicture;
    QPointer<QLineEdit> maxBox;
    QPointer<QWidget> maxPicture;
    QPointer<QAbstractButton> xlsButton;
    QPointer<QAbstractButton> grpButton;
    QPointer<QAbstractButton> fndButton;
    QPointer<QAbstractButton> refButton;
    QPointer<QAbstractButton> topButton;
    QPointer<QAbstractButton> pupButton;
    QPointer<QAbstractButton> oneUpButton;
    QPointer<QAbstractButton> oneDownButton;
    QPointer<QAbstractButton> pdnButton;
    QPointer<QAbstractButton> endButton;
    QPointer<QWidget> goPicture;
    QPointer<QLabel> goLabel;
    QPointer<QMOcx::cFloat> goBox;
    int16_t visibleRows = 0;
    int16_t fixedVisibleRows = 0;
    float headerRowHeight = 0;
    int16_t headerRows = 1;
    int16_t colCount = 0;
    int16_t lockColour = 0;   // −1: locked columns yellow, the others white
    int32_t rowHeightMode = 0; // 1 standard rows, 2 rows fit their text; 2 and −1: rows of any height, paged by the view

    std::vector<int32_t> cellType;
    std::vector<float> width;
    std::vector<std::vector<QString>> headerText;
    std::vector<int32_t> vAlign;
    std::vector<int32_t> hAlign;
    std::vector<int32_t> merge;
    std::vector<bool> hidden;
    std::vector<bool> locked;
    std::vector<bool> border;
    std::vector<bool> wrap;

    std::array<std::unique_ptr<frame::ToolTip>, 7> tips;

    // The six move buttons in the order of their tags.
    std::array<QAbstractButton *, 6> moveButtons() const
    {
        return {topButton, pupButton, oneUpButton, oneDownButton, pdnButton, endButton};
    }
};

// Back colours of locked and unlocked columns when lockColour is on.
inline constexpr spread::OleColor kLockedBack = 0xC0FFFF;
inline constexpr spread::OleColor kUnlockedBack = 0xFFFFFF;

// Stores the definition of column col; nothing reaches the grids yet. A text
// with "|" fills several header rows part by part; otherwise every header row
// of the column gets the whole text.
void sbSS_COL_SET(SS_SHEET &sheet, int32_t col, const QString &text, float width, int32_t cellType,
                  int32_t hAlign, int32_t vAlign, int32_t merge, bool hidden, bool locked, bool border,
                  bool wrap);
// Carries the definitions of columns 1..colCount into the grid and the total grid.
void sbSS_COL_APPLY(SS_SHEET &sheet);
// Header texts, header row heights and the spans of equal header cells.
void sbSS_HEAD_SET(SS_SHEET &sheet);
// Column widths by the refresh button's mode (1 fit the sheet, with keepCol
// taking the remainder; 2 fit the texts; 3 the defined widths; 4 as they are),
// copied to the total grid; header and data row heights; both grids back to
// the first column.
void sbSS_COL_ARRANGE(SS_SHEET &sheet, int16_t keepCol);
// Height in twips that shows whole rows in a container of containerHeight,
// belowHeight of it taken by a total grid (0 without one).
int32_t fnSS_FitHeight(const spread::Spread &grid, int32_t containerHeight, int32_t belowHeight);
// Data rows the grid's present height shows.
int16_t fnSS_ViewRows(const spread::Spread &grid, int16_t headerRows);

// The refresh button's arrangement mode; empty counts as 1.
int arrangeMode(const SS_SHEET &sheet);

} // namespace gridkit
