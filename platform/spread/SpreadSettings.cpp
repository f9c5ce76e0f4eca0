// Grid-wide settings: stored, shown by the view where they have a look.
#include "platform/spread/SpreadModel.h"

#include "platform/vb/Error.h"

namespace spread {

// Expands to a setter that stores the value in m_settings and notifies observers with
// Change::Settings. There is no range check or same-value test, so every call notifies even when
// nothing changes.
#define QM_SPREAD_SET(Type, setter, field)                                                      \
    void SpreadModel::setter(Type v)                                                            \
    {                                                                                           \
        m_settings.field = v;                                                                   \
        notify(SpreadObserver::Change::Settings);                                              \
    }

// Each line names the value type, the setter and the m_settings field it writes; the look of these
// values is left to the view.
QM_SPREAD_SET(bool, setAllowMultiBlocks, allowMultiBlocks)
QM_SPREAD_SET(bool, setAllowUserFormulas, allowUserFormulas)
QM_SPREAD_SET(int, setAppearance, appearance)
QM_SPREAD_SET(bool, setArrowsExitEditMode, arrowsExitEditMode)
QM_SPREAD_SET(bool, setAutoCalc, autoCalc)
QM_SPREAD_SET(bool, setAutoClipboard, autoClipboard)
QM_SPREAD_SET(bool, setAutoSize, autoSize)
QM_SPREAD_SET(int, setBackColorStyle, backColorStyle)
QM_SPREAD_SET(int, setBorderStyle, borderStyle)
QM_SPREAD_SET(int, setButtonDrawMode, buttonDrawMode)
QM_SPREAD_SET(int, setColHeaderDisplay, colHeaderDisplay)
QM_SPREAD_SET(int, setRowHeaderDisplay, rowHeaderDisplay)
QM_SPREAD_SET(bool, setDAutoCellTypes, dAutoCellTypes)
QM_SPREAD_SET(bool, setDisplayColHeaders, displayColHeaders)
QM_SPREAD_SET(bool, setDisplayRowHeaders, displayRowHeaders)
QM_SPREAD_SET(int, setEditEnterAction, editEnterAction)
QM_SPREAD_SET(bool, setEditModePermanent, editModePermanent)
QM_SPREAD_SET(bool, setEditModeReplace, editModeReplace)
QM_SPREAD_SET(OleColor, setGrayAreaBackColor, grayAreaBackColor)
QM_SPREAD_SET(OleColor, setGridColor, gridColor)
QM_SPREAD_SET(bool, setGridShowHoriz, gridShowHoriz)
QM_SPREAD_SET(bool, setGridShowVert, gridShowVert)
QM_SPREAD_SET(bool, setGridSolid, gridSolid)
QM_SPREAD_SET(OleColor, setLockBackColor, lockBackColor)
QM_SPREAD_SET(OleColor, setLockForeColor, lockForeColor)
QM_SPREAD_SET(bool, setMoveActiveOnFocus, moveActiveOnFocus)
QM_SPREAD_SET(bool, setNoBorder, noBorder)
QM_SPREAD_SET(bool, setProcessTab, processTab)
QM_SPREAD_SET(bool, setRetainSelBlock, retainSelBlock)
QM_SPREAD_SET(bool, setScrollBarExtMode, scrollBarExtMode)
QM_SPREAD_SET(bool, setScrollBarMaxAlign, scrollBarMaxAlign)
QM_SPREAD_SET(OleColor, setSelBackColor, selBackColor)
QM_SPREAD_SET(OleColor, setSelForeColor, selForeColor)
QM_SPREAD_SET(int, setTextTip, textTip)
QM_SPREAD_SET(int, setUnitType, unitType)
QM_SPREAD_SET(int, setUserResize, userResize)
QM_SPREAD_SET(int, setUserColAction, userColAction)
QM_SPREAD_SET(int, setFloatDefCurrencyChar, floatDefCurrencyChar)
QM_SPREAD_SET(int, setFloatDefDecimalChar, floatDefDecimalChar)
QM_SPREAD_SET(int, setFloatDefSepChar, floatDefSepChar)
#undef QM_SPREAD_SET

void SpreadModel::setScrollBars(int mode)
{
    // Modes outside ScrollBarsNone..ScrollBarsBoth are reported through vb::raise with
    // errInvalidPropertyValue.
    if (mode < ScrollBarsNone || mode > ScrollBarsBoth)
        vb::raise(vb::errInvalidPropertyValue);
    m_settings.scrollBars = mode;
    notify(SpreadObserver::Change::Settings);
}

void SpreadModel::setTextTipDelay(int ms)
{
    // Negative delays are reported the same way; zero is accepted.
    if (ms < 0)
        vb::raise(vb::errInvalidPropertyValue);
    m_settings.textTipDelay = ms;
    notify(SpreadObserver::Change::Settings);
}

void SpreadModel::setTextTipAppearance(const QString &fontName, int fontSize, bool bold, bool italic,
                                       OleColor backColor, OleColor foreColor)
{
    // A fresh CellFont, so strikethrough, underline and any other fields keep their defaults
    // rather than those of the previous text-tip font.
    CellFont font;
    font.name = fontName;
    // A size of zero or less falls back to 9 points.
    font.size = fontSize > 0 ? fontSize : 9;
    font.bold = bold;
    font.italic = italic;
    m_settings.textTipFont = font;
    m_settings.textTipBackColor = backColor;
    m_settings.textTipForeColor = foreColor;
    // One notification covers the font and both colours.
    notify(SpreadObserver::Change::Settings);
}

} // namespace spread
