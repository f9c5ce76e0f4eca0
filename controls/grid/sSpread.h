#pragma once
// The library's grid control: the grid (SS) under a small tool strip, a
// pop-up menu, the row edit status in column 0, column flag words, fills from
// a data object, the row search window and the hand-off to a spreadsheet.
// The logic lives in GridCore and GridFill; this class is the window, the
// relays from the grid's events to the control's own, the commands of the tool
// strip and menu, and the member table late-bound hosts call.
//
// Typed hosts reach the grid's pass-through members on grid() (setMaxRows,
// setCol, setText, activeRow …) and the control's own through the members
// below; the events are the signals, in the order of the control's event
// interface.
#include "controls/grid/GridCore.h"
#include "controls/grid/GridFill.h"

#include "controls/entry/Control.h"
#include "platform/spread/Spread.h"

#include <QFont>
#include <array>
#include <memory>

class QAbstractButton;
class QFrame;
class QMenu;
class QAction;

namespace com {
class PropertyBag;
}
namespace spread {
class SpreadDispatch;
}
namespace controls3d {
class MaskedNumberBox;
}

namespace QMOcx {

class FrmMsg;

class sSpread : public Control {
    Q_OBJECT
public:
    // The tool strip buttons and menu items by the indexes the system gives them.
    enum Button { BtnDelete = 0, BtnCancel = 1, BtnFind = 2, BtnDic = 3, BtnMode = 4, BtnAddRows = 5,
                  BtnInsert = 6, BtnExcel = 7 };
    enum MenuItem { MnuCut = 0, MnuCopy = 1, MnuPaste = 2, MnuClear = 3, MnuRecordDelete = 5,
                    MnuRecordCancel = 6, MnuRecordFind = 7, MnuDic = 8, MnuExcel = 9, MnuMultiMode = 10 };

    explicit sSpread(QWidget *parent = nullptr);
    ~sSpread() override;

    spread::Spread &grid() const { return *m_ss; }
    GridCore &core() { return m_core; }
    const GridCore &core() const { return m_core; }

    // ---- own members ----------------------------------------------------------
    bool ShowToolBar() const { return m_showToolBar; }
    void putShowToolBar(bool on);
    bool EnableDelete() const { return m_core.EnableDelete; }
    void putEnableDelete(bool on);
    bool IsKeyLock() const { return m_core.IsKeyLock; }
    void putIsKeyLock(bool on) { keep(m_core.IsKeyLock, on, "IsKeyLock"); }
    bool IsNoChange() const { return m_core.IsNoChange; }
    void putIsNoChange(bool on) { keep(m_core.IsNoChange, on, "IsNoChange"); }
    bool IsRightClick() const { return m_core.IsRightClick; }
    void putIsRightClick(bool on) { keep(m_core.IsRightClick, on, "IsRightClick"); }
    bool EnterMaxRowsAdd() const { return m_core.EnterMaxRowsAdd; }
    void putEnterMaxRowsAdd(bool on) { keep(m_core.EnterMaxRowsAdd, on, "EnterMaxRowsAdd"); }
    bool InsertRowsAdd() const { return m_core.InsertRowsAdd; }
    void putInsertRowsAdd(bool on) { keep(m_core.InsertRowsAdd, on, "InsertRowsAdd"); }
    int32_t Position() const { return m_core.Position; }
    void putPosition(int32_t v) { keep(m_core.Position, v, "Position"); }
    void putButtonEnabled(Button button, bool on);
    void ModeButton_Change(bool value);
    QFont Font() const;
    void putFont(const QFont &font);

    // The fills; false when the data ended in a failed read (one message shown).
    bool sbDataSSFill(com::Dispatch &rs, std::optional<int> rowLen = {}, std::optional<int> startRow = {});
    bool sbDataSSFill2(com::Dispatch &rs, std::optional<int> rowLen = {}, std::optional<int> startRow = {},
                       int16_t mtype = 0);
    bool sbDataSSFill3(com::Dispatch &rs, std::optional<int> rowLen = {}, std::optional<int> startRow = {});
    int fnGetViewRow() const;

    // ---- commands (tool strip buttons and menu items) ---------------------------
    void clickButton(Button button);
    void clickMenu(MenuItem item);
    // The menu as the next right click shows it.
    QMenu *popupMenu() const { return m_menu; }
    QAction *menuItem(MenuItem item) const { return m_menuItems[size_t(item)]; }
    QAbstractButton *button(Button button) const { return m_buttons[size_t(button)]; }
    QFrame *toolStrip() const { return m_strip; }
    // Rows the add-rows button adds.
    controls3d::MaskedNumberBox *rowCountBox() const { return m_fltCnt; }

    // ---- stored settings --------------------------------------------------------
    // A control placed for the first time: strip shown, Enter and Insert add rows.
    void InitProperties();
    void ReadProperties(const com::PropertyBag &bag);
    void WriteProperties(com::PropertyBag &bag) const;

    QSize sizeHint() const override;

signals:
    void BlockSelected(int &BlockCol, int &BlockRow, int &BlockCol2, int &BlockRow2);
    void ButtonClicked(int Col, int Row, int16_t ButtonDown);
    void Change(int Col, int Row);
    void Click(int Col, int Row);
    void ColWidthChange(int Col1, int Col2);
    void DataChange(int Col, int Row, QString &Text);
    void DblClick(int Col, int Row);
    void EditMode(int Col, int Row, int16_t Mode, bool ChangeMade);
    void KeyDown(int16_t &KeyCode, int16_t &Shift);
    void KeyPress(int16_t &KeyAscii);
    void KeyUp(int16_t &KeyCode, int16_t &Shift);
    void LeaveCell(int Col, int Row, int NewCol, int NewRow, bool &Cancel);
    void LeaveRow(int Row, bool RowWasLast, bool RowChanged, bool AllCellsHaveData, int NewRow,
                  int &NewRowIsLast, bool &Cancel);
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void ReSize();
    void RightClick(int16_t ClickType, int Col, int Row, int MouseX, int MouseY);
    void TopLeftChange(int OldLeft, int OldTop, int NewLeft, int NewTop);
    void ButtonRowInsert();
    void ButtonRowDelete();
    void ButtonSSFind();
    void ButtonSSExcel();
    void SSDicShow();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildStrips();
    void buildMenu();
    void connectRelays();
    void registerMembers();
    void layoutGrid();
    void showModeCaption(const QString &caption, spread::OleColor back);
    void deleteCommand();
    void openRowFind();
    void handOff();
    bool fill(com::Dispatch &rs, FillRequest request);

    spread::Spread *m_ss;
    GridCore m_core;
    std::unique_ptr<spread::SpreadDispatch> m_inner;
    QFrame *m_strip = nullptr;  // Picture1
    QFrame *m_hidden = nullptr; // Picture1_1
    std::array<QAbstractButton *, 8> m_buttons{};
    controls3d::MaskedNumberBox *m_fltCnt = nullptr;
    QMenu *m_menu = nullptr;
    std::array<QAction *, 11> m_menuItems{};
    bool m_showToolBar = false;
    com::ObjectRef m_lastData; // the data object of the last fill
    std::unique_ptr<FrmMsg> m_progress;
};

} // namespace QMOcx
