#pragma once
// The grid the screens, the toolkit and the lookup dialogs hold: the model
// (SpreadModel.h, whose header documents the naming scheme and the addressing)
// together with its view and its events. Every SpreadModel member is called on
// the Spread directly: grid.setMaxRows(n); grid.setCol(c); grid.setRow(r);
// grid.setText(s); grid.text(); …
//
// Members of its own:
//   Width, Height, Left, Top of the control in twips: widthTwips() / setWidthTwips()
//   and so on (QWidget's width() and height() stay in pixels).
//   EditMode, SelStart, SelLength of the cell editor; GetCellPos in twips.
//   The room a host keeps free along the control's right edge.
//
// Events are Qt signals spelled as the system spells them. Arguments marked by
// reference are references: a handler's change takes effect (KeyDown with
// keyCode set to 0 swallows the key; LeaveCell with cancel set keeps the cell).
// Key codes are Windows virtual-key codes, shift the 1/2/4 mask of Shift, Ctrl,
// Alt; mouse buttons the 1/2/4 mask of left, right, middle; mouse positions in
// twips from the control's top-left corner.
//
// Link qm_spread.
#include "platform/spread/SpreadModel.h"

#include <QWidget>
#include <cstdint>

namespace spread {

class SpreadView;

class Spread : public QWidget, public SpreadModel, private SpreadObserver {
    Q_OBJECT
public:
    explicit Spread(QWidget *parent = nullptr);
    ~Spread() override;

    // ---- the control's place and size, in twips ---------------------------
    int widthTwips() const;
    void setWidthTwips(int twips);
    int heightTwips() const;
    void setHeightTwips(int twips);
    int leftTwips() const;
    void setLeftTwips(int twips);
    int topTwips() const;
    void setTopTwips(int twips);

    // Pixels kept free along the control's right edge: the view, with its
    // headers and scroll bars, ends before them, so that a control the host
    // lays over that edge covers no cell.
    int reservedRight() const { return m_reservedRight; }
    void setReservedRight(int pixels);
    // The width, in twips, the view takes: the control's less what it keeps free.
    int viewWidthTwips() const;

    // ---- the cell editor --------------------------------------------------
    bool editMode() const;
    void setEditMode(bool on); // on: opens the editor on the active cell
    int selStart() const;
    void setSelStart(int pos);
    int selLength() const;
    void setSelLength(int length);

    // Place and size of a cell in twips relative to the control; false when the
    // cell is outside the sheet or not in view.
    bool getCellPos(int col, int row, int &x, int &y, int &width, int &height);

    // Data rows fully in view at present (0 before the first layout).
    int visibleRows();

    SpreadView *view() const { return m_view; }

    // Brings the view up to date now instead of at the next event-loop turn.
    void syncView();

    // The text of cell (col, row) as it stands: while the user types into it,
    // what is typed so far, which the cell takes only when the edit ends.
    QString editText(int col, int row) const;

signals:
    void Advance(bool advanceNext);
    void BlockSelected(int &blockCol, int &blockRow, int &blockCol2, int &blockRow2);
    void ButtonClicked(int col, int row, int16_t buttonDown);
    void Change(int col, int row);
    void Click(int col, int row);
    void ColWidthChange(int col1, int col2);
    void RowHeightChange(int row1, int row2);
    void DblClick(int col, int row);
    void EditChange(int col, int row);
    void EditMode(int col, int row, int16_t mode, bool changeMade);
    void KeyDown(int16_t &keyCode, int16_t &shift);
    void KeyPress(int16_t &keyAscii);
    void KeyUp(int16_t &keyCode, int16_t &shift);
    void LeaveCell(int col, int row, int newCol, int newRow, bool &cancel);
    void MouseDown(int16_t button, int16_t shift, float x, float y);
    void MouseMove(int16_t button, int16_t shift, float x, float y);
    void MouseUp(int16_t button, int16_t shift, float x, float y);
    void RightClick(int16_t clickType, int col, int row, int mouseX, int mouseY);
    void TopLeftChange(int oldLeft, int oldTop, int newLeft, int newTop);

protected:
    QString clipboardText() const override;
    void setClipboardText(const QString &text) override;
    void topLeftChanged(int oldLeft, int oldTop, int newLeft, int newTop) override;
    int reachableTopRow(int row) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class SpreadView;
    friend class SpreadItemModel;
    friend class SpreadDelegate;
    void spreadChanged(SpreadObserver::Change change, int col1, int row1, int col2, int row2) override;
    void scheduleSync();
    void viewScrolled(int topRow, int leftCol);
    // A text the user typed or picked: checked against the cell's type and bounds,
    // stored, and reported by Change. False when the cell refuses it.
    bool commitUserEdit(int col, int row, const QString &text);

    // The cell being typed into and its editor's text.
    struct Editing {
        bool active = false;
        int col = 0, row = 0;
        QString text;
    } m_editing;
    SpreadView *m_view = nullptr;
    unsigned m_pending = 0; // Change bits waiting for the next sync
    bool m_scrollToActive = false;
    bool m_syncQueued = false;
    int m_reservedRight = 0;
};

} // namespace spread
