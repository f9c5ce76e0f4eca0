/*
 * Builds the grid control: a Spread grid with a raised toolbar strip above it, a hidden second
 * strip holding more buttons and a row-count box, and a right-click menu. Button and menu clicks
 * meet in clickButton and clickMenu, which run the command on the core object built over the grid
 * and then emit the matching signal. The grid's own signals pass through connectRelays, where for
 * several of them the core decides whether they go out and with which row. layoutGrid places the
 * grid below the strip or over the whole control whenever the size or the toolbar setting changes.
 */
#include "controls/grid/sSpread.h"

#include "controls/grid/FrmMsg.h"

#include "platform/controls3d/MaskedNumberBox.h"
#include "platform/spread/SpreadDispatch.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace QMOcx {

using namespace spread;

namespace {

// OLE colours; paintButton treats kButtonFace as a request to go back to the style's own button
// face, not as a colour to paint.
constexpr OleColor kButtonFace = 0x8000000F;
constexpr OleColor kLightOrange = 0x00C0E0FF;
constexpr OleColor kLightBlue = 0x00FFC0C0;

// Shared caption of the mode button and its menu entry, set through showModeCaption.
const QString kMultiMode = QStringLiteral("MultiMode");

QFont designFont()
{
    QFont f(QStringLiteral("굴림체"));
    f.setPointSizeF(9.75);
    return f;
}

void paintButton(QAbstractButton *button, OleColor back)
{
    QPalette palette = button->palette();
    // For the button face the whole standard palette comes back and autofill goes off, undoing any
    // earlier colour; any other colour fills the button's background.
    if (back == kButtonFace)
        palette = button->style()->standardPalette();
    else
        palette.setColor(QPalette::Button, win::fromOleColor(back));
    button->setPalette(palette);
    button->setAutoFillBackground(back != kButtonFace);
}

} // namespace

sSpread::sSpread(QWidget *parent)
    : Control(QStringLiteral("sSpread"), parent), m_ss(new Spread(this)), m_core(*m_ss),
      m_inner(std::make_unique<SpreadDispatch>(*m_ss))
{
    m_ss->setObjectName(QStringLiteral("SS"));
    // The strips, buttons and menu must exist before the relays, the font and the resize below,
    // since layoutGrid and the relay handlers reach into them.
    buildStrips();
    buildMenu();
    connectRelays();
    registerMembers();
    putFont(designFont());
    m_strip->setVisible(true);
    m_ss->setRow(0);
    resizeTwips(6465, 3525);
}

sSpread::~sSpread() = default;

QSize sSpread::sizeHint() const { return win::twipsToPixelsSize(6465, 3525); }

void sSpread::buildStrips()
{
    m_strip = new QFrame(this);
    m_strip->setObjectName(QStringLiteral("Picture1"));
    m_strip->setFrameShape(QFrame::Panel);
    m_strip->setFrameShadow(QFrame::Raised);
    m_strip->setGeometry(win::twipsToPixelsRect(15, 0, 2820, 495));
    m_hidden = new QFrame(this);
    m_hidden->setObjectName(QStringLiteral("Picture1_1"));
    m_hidden->setGeometry(win::twipsToPixelsRect(-45, 2610, 6465, 375));
    m_hidden->hide();

    // One entry per button: its index in m_buttons, the strip it sits on, a twips rectangle, its
    // tooltip, and either a standard icon or, when caption is set, a text that takes the icon's
    // place.
    struct Design {
        Button index;
        QFrame *parent;
        int left, top, width, height;
        const char *tip;
        QStyle::StandardPixmap picture;
        const char *caption;
    };
    const Design designs[] = {
        {BtnInsert, m_strip, 90, 90, 390, 315, "쉬트 Row추가", QStyle::SP_FileDialogNewFolder, nullptr},
        {BtnDelete, m_strip, 495, 90, 390, 315, "삭제", QStyle::SP_TrashIcon, nullptr},
        {BtnFind, m_strip, 900, 90, 390, 315, "쉬트 검색", QStyle::SP_FileDialogContentsView, nullptr},
        {BtnExcel, m_strip, 1305, 90, 390, 315, "Excel로 보내기", QStyle::SP_DialogSaveButton, nullptr},
        {BtnMode, m_strip, 1710, 90, 1020, 315, "모드 변경", QStyle::SP_CustomBase, "Mode변경"},
        {BtnDic, m_hidden, 3840, 30, 350, 315, "자료사전 (F9)", QStyle::SP_FileDialogDetailedView, nullptr},
        {BtnCancel, m_hidden, 4200, 30, 350, 315, "쉬트 변경 취소(F12)", QStyle::SP_DialogCancelButton, nullptr},
        {BtnAddRows, m_hidden, 2340, 30, 255, 315, "쉬트 여러 Row추가", QStyle::SP_CustomBase, "＋"},
    };
    for (const Design &d : designs) {
        auto *b = new QToolButton(d.parent);
        b->setObjectName(QStringLiteral("cmdBtn(%1)").arg(int(d.index)));
        b->setGeometry(win::twipsToPixelsRect(d.left, d.top, d.width, d.height));
        b->setToolTip(QString::fromUtf8(d.tip));
        b->setFocusPolicy(Qt::TabFocus);
        if (d.caption)
            b->setText(QString::fromUtf8(d.caption));
        else
            b->setIcon(style()->standardIcon(d.picture));
        m_buttons[size_t(d.index)] = b;
        const Button index = d.index;
        // The index is copied into the lambda so each button calls clickButton with its own value.
        connect(b, &QToolButton::clicked, this, [this, index] { clickButton(index); });
        // The filter lets eventFilter turn End on any of these buttons into a jump to the grid.
        b->installEventFilter(this);
    }
    QFont modeFont(QStringLiteral("돋움"));
    modeFont.setPointSizeF(8.25);
    m_buttons[BtnMode]->setFont(modeFont);
    QFont insertFont(QStringLiteral("Arial"));
    insertFont.setPointSize(12);
    m_buttons[BtnInsert]->setFont(insertFont);
    paintButton(m_buttons[BtnInsert], kLightBlue);
    paintButton(m_buttons[BtnDelete], kLightOrange);
    paintButton(m_buttons[BtnAddRows], kLightOrange);

    // The count box sits on the hidden strip; Enter, key code 13, in it runs the add-rows command
    // with the box's value.
    m_fltCnt = new controls3d::MaskedNumberBox(m_hidden);
    m_fltCnt->setObjectName(QStringLiteral("fltCnt"));
    m_fltCnt->setGeometry(win::twipsToPixelsRect(1710, 30, 645, 315));
    connect(m_fltCnt, &controls3d::MaskedBox::KeyDown, this, [this](int16_t &keyCode, int16_t &) {
        if (keyCode == 13)
            clickButton(BtnAddRows);
    });
}

void sSpread::buildMenu()
{
    m_menu = new QMenu(QStringLiteral("MnuPopup"), this);
    const char *captions[] = {"잘라내기(&T)", "복사(&C)", "붙여넣기(&P)", "삭제(&D)", "-", "레코드 삭제",
                              "레코드 취소", "레코드 찾기", "자료사전", "Excel로 보내기", "MultiMode"};
    // Entries 3, 6, 7 and 8 are built but hidden.
    const bool visible[] = {true, true, true, false, true, true, false, false, false, true, true};
    for (int i = 0; i < 11; ++i) {
        // clickMenu receives MenuItem(i), so a caption's position in the list is the menu item it
        // runs; entry 4 is the separator and gets no handler.
        QAction *a = i == 4 ? m_menu->addSeparator() : m_menu->addAction(QString::fromUtf8(captions[i]));
        a->setVisible(visible[i]);
        m_menuItems[size_t(i)] = a;
        if (i != 4)
            connect(a, &QAction::triggered, this, [this, i] { clickMenu(MenuItem(i)); });
    }
}

// ---- relays -----------------------------------------------------------------------

void sSpread::connectRelays()
{
    Spread *g = m_ss;
    connect(g, &Spread::Advance, this, [this](bool next) {
        // The core's advance decides; only a true result is raised, and it goes out as
        // ButtonRowInsert.
        if (m_core.advance(next))
            emit ButtonRowInsert();
    });
    connect(g, &Spread::BlockSelected, this, [this](int &c1, int &r1, int &c2, int &r2) {
        // The grid's values are copied, so handlers of this control's signal cannot change the
        // grid's own references.
        int a = c1, b = r1, c = c2, d = r2;
        emit BlockSelected(a, b, c, d);
    });
    connect(g, &Spread::ButtonClicked, this, &sSpread::ButtonClicked);
    connect(g, &Spread::Change, this, [this](int col, int row) {
        // Change is raised only when markChange returns true.
        if (m_core.markChange(col, row))
            emit Change(col, row);
    });
    connect(g, &Spread::Click, this, [this](int col, int row) {
        // The row raised is the one serialFill returns, not the grid's own row; LeaveCell below
        // does the same with the new row.
        const int shown = m_core.serialFill(col, row);
        emit Click(col, shown);
    });
    connect(g, &Spread::ColWidthChange, this, [this](int c1, int c2) {
        m_core.SSWidthChange = true;
        emit ColWidthChange(c1, c2);
    });
    connect(g, &Spread::DblClick, this, &sSpread::DblClick);
    connect(g, &Spread::EditMode, this, &sSpread::EditMode);
    connect(g, &Spread::LeaveCell, this, [this](int col, int row, int newCol, int newRow, bool &cancel) {
        const int shown = m_core.serialFill(newCol, newRow);
        emit LeaveCell(col, row, newCol, shown, cancel);
    });
    connect(g, &Spread::RightClick, this, [this](int16_t type, int col, int row, int x, int y) {
        // With IsRightClick set the host gets the click and no menu shows; otherwise the delete
        // entry is first brought in line with EnableDelete and the menu opens at the click, its
        // twips coordinates mapped to screen pixels.
        if (m_core.IsRightClick) {
            emit RightClick(type, col, row, x, y);
            return;
        }
        putEnableDelete(m_core.EnableDelete);
        m_menu->popup(m_ss->mapToGlobal(QPoint(win::twipsToPixels(x), win::twipsToPixels(y))));
    });
    connect(g, &Spread::TopLeftChange, this, &sSpread::TopLeftChange);
    connect(g, &Spread::EditChange, this, [this](int col, int row) {
        // The position moves to the edited cell and stays there while the host handles DataChange.
        m_ss->setCol(col);
        m_ss->setRow(row);
        // What the user has typed so far; the cell takes it when the edit ends.
        QString text = m_ss->editText(col, row);
        emit DataChange(col, row, text);
    });
    connect(g, &Spread::KeyDown, this, [this](int16_t &code, int16_t &shift) {
        // The core sorts each key: raised to the host as KeyDown, turned into SSDicShow or
        // ButtonRowInsert, or swallowed.
        switch (m_core.keyDown(code, shift)) {
        case KeyRoute::Raise:
            emit KeyDown(code, shift);
            break;
        case KeyRoute::DicShow:
            emit SSDicShow();
            break;
        case KeyRoute::RowInserted:
            emit ButtonRowInsert();
            break;
        case KeyRoute::Swallow:
            break;
        }
    });
    connect(g, &Spread::KeyPress, this, [this](int16_t &ascii) {
        if (m_core.keyPress(ascii) == KeyRoute::Raise)
            emit KeyPress(ascii);
    });
    connect(g, &Spread::KeyUp, this, [this](int16_t &code, int16_t &shift) {
        if (m_core.keyUp(code, shift) == KeyRoute::Raise)
            emit KeyUp(code, shift);
    });
    connect(g, &Spread::MouseDown, this, &sSpread::MouseDown);
    connect(g, &Spread::MouseMove, this, &sSpread::MouseMove);
    connect(g, &Spread::MouseUp, this, &sSpread::MouseUp);
}

// ---- layout and own keys ---------------------------------------------------------------

void sSpread::layoutGrid()
{
    const int width = int(twipsWidth()), height = int(twipsHeight());
    // The grid keeps a 5-twip margin on each side; a width of 10 twips or less leaves the grid's
    // width unchanged.
    if (width - 10 > 0)
        m_ss->setWidthTwips(width - 10);
    m_ss->setLeftTwips(5);
    if (m_showToolBar) {
        // At 420 twips of height or less nothing moves and the grid keeps its last place. Example:
        // height 3525 puts the grid at top 495 with height 3035, just under the 495-twip strip,
        // and the strip is pulled to x 5 to line up with the grid.
        if (height > 420) {
            m_ss->setTopTwips(495);
            m_strip->move(win::twipsToPixels(5), m_strip->y());
            m_ss->setHeightTwips(height - 490);
        }
    } else {
        // Without the toolbar the grid fills the full height.
        m_ss->setTopTwips(0);
        m_ss->setHeightTwips(height);
    }
}

void sSpread::resizeEvent(QResizeEvent *event)
{
    Control::resizeEvent(event);
    layoutGrid();
}

bool sSpread::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Reached only from the toolbar buttons, and consumed, so End never reaches the button
        // itself.
        if (key == Qt::Key_End) {
            m_ss->setFocus();
            return true;
        }
    }
    return Control::eventFilter(watched, event);
}

void sSpread::keyPressEvent(QKeyEvent *event)
{
    // Up moves to the delete button and Down to the grid; other keys go on as usual.
    if (event->key() == Qt::Key_Up)
        m_buttons[BtnDelete]->setFocus();
    else if (event->key() == Qt::Key_Down)
        m_ss->setFocus();
    else
        Control::keyPressEvent(event);
}

// ---- own members -------------------------------------------------------------------------

void sSpread::putShowToolBar(bool on)
{
    m_showToolBar = on;
    m_strip->setVisible(on);
    layoutGrid();
    markChanged(QStringLiteral("ShowToolBar"));
}

void sSpread::putEnableDelete(bool on)
{
    // Kept in the core too, since the right-click relay applies it again before each popup.
    m_core.EnableDelete = on;
    m_menuItems[MnuRecordDelete]->setEnabled(on);
    markChanged(QStringLiteral("EnableDelete"));
}

void sSpread::putButtonEnabled(Button button, bool on) { m_buttons[size_t(button)]->setEnabled(on); }

void sSpread::ModeButton_Change(bool value)
{
    // False does nothing; true runs the same toggle as a click on the mode button.
    if (value)
        clickButton(BtnMode);
}

QFont sSpread::Font() const { return m_ss->QWidget::font(); }

void sSpread::putFont(const QFont &font)
{
    m_ss->QWidget::setFont(font);
    CellFont cell;
    cell.name = font.family();
    // A font without a point size, such as one sized in pixels, gives 0 or less here and falls
    // back to 9 points.
    cell.size = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
    cell.bold = font.bold();
    cell.italic = font.italic();
    cell.strikethru = font.strikeOut();
    cell.underline = font.underline();
    const int col = m_ss->col(), row = m_ss->row();
    const bool blockMode = m_ss->blockMode();
    // The cell font goes in with block mode off and the position at -1, -1; the caller's column,
    // row and block mode were saved first and are put back, so the current cell stays as it was.
    m_ss->setBlockMode(false);
    m_ss->setCol(-1);
    m_ss->setRow(-1);
    m_ss->SpreadModel::setFont(cell);
    m_ss->setCol(col);
    m_ss->setRow(row);
    m_ss->setBlockMode(blockMode);
    markChanged(QStringLiteral("Font"));
}

int sSpread::fnGetViewRow() const { return m_core.fnGetViewRowFor(m_ss->heightTwips()); }

// ---- fills -------------------------------------------------------------------------------

bool sSpread::fill(com::Dispatch &rs, FillRequest request)
{
    // Keeps a shared hold on the record set when a shared pointer owns it; otherwise lock gives an
    // empty pointer.
    m_lastData = rs.weak_from_this().lock();
    // The progress window is made on the first fill and reused by the later ones.
    if (!m_progress)
        m_progress = std::make_unique<FrmMsg>();
    return fillGrid(m_core, rs, request, m_progress.get());
}

bool sSpread::sbDataSSFill(com::Dispatch &rs, std::optional<int> rowLen, std::optional<int> startRow)
{
    // The three fills differ only in the variant passed and, for Fill2, the mtype value.
    return fill(rs, {FillVariant::Fill, rowLen, startRow, 0});
}

bool sSpread::sbDataSSFill2(com::Dispatch &rs, std::optional<int> rowLen, std::optional<int> startRow, int16_t mtype)
{
    return fill(rs, {FillVariant::Fill2, rowLen, startRow, mtype});
}

bool sSpread::sbDataSSFill3(com::Dispatch &rs, std::optional<int> rowLen, std::optional<int> startRow)
{
    return fill(rs, {FillVariant::Fill3, rowLen, startRow, 0});
}

// ---- commands ------------------------------------------------------------------------------

void sSpread::showModeCaption(const QString &caption, OleColor back)
{
    m_menuItems[MnuMultiMode]->setText(caption);
    m_buttons[BtnMode]->setText(caption);
    paintButton(m_buttons[BtnMode], back);
}

void sSpread::deleteCommand()
{
    // Every delete also leaves selection mode, so the mode caption returns to its default on the
    // plain button face.
    m_core.toggleDeleteMark();
    m_core.leaveSelectionMode();
    showModeCaption(kMultiMode, kButtonFace);
    m_ss->setFocus();
    emit ButtonRowDelete();
}

void sSpread::clickButton(Button button)
{
    switch (button) {
    case BtnDelete:
        deleteCommand();
        break;
    case BtnFind:
        // ButtonSSFind is raised only after openRowFind returns.
        openRowFind();
        emit ButtonSSFind();
        break;
    case BtnMode:
        // toggleSelectionMode reports the new state: true shows the MultiMode caption on light
        // orange, false the other caption on the plain button face.
        if (m_core.toggleSelectionMode())
            showModeCaption(kMultiMode, kLightOrange);
        else
            showModeCaption(QStringLiteral("MODE변경"), kButtonFace);
        break;
    case BtnAddRows:
        // The count comes from the box on the hidden strip.
        m_core.addRows(int(m_fltCnt->value()));
        m_ss->setFocus();
        emit ButtonRowInsert();
        break;
    case BtnInsert:
        m_core.insertCountedRow();
        m_ss->setFocus();
        emit ButtonRowInsert();
        break;
    case BtnExcel:
        handOff();
        m_ss->setFocus();
        emit ButtonSSExcel();
        break;
    // These two buttons run nothing and raise nothing here.
    case BtnCancel:
    case BtnDic:
        break;
    }
}

void sSpread::clickMenu(MenuItem item)
{
    switch (item) {
    case MnuCut:
        m_ss->setAction(ActionClipboardCut);
        break;
    case MnuCopy:
        m_ss->setAction(ActionClipboardCopy);
        break;
    case MnuPaste:
        m_ss->setAction(ActionClipboardPaste);
        break;
    case MnuClear:
        m_ss->setAction(ActionSelModeClear);
        break;
    case MnuRecordDelete:
        deleteCommand();
        // From the menu, a delete in extended mode also drops the block and returns the grid to
        // normal mode.
        if (m_ss->operationMode() == OperationExtended) {
            m_ss->setAction(ActionDeselectBlock);
            m_ss->setOperationMode(OperationNormal);
            showModeCaption(kMultiMode, kButtonFace);
        }
        break;
    case MnuExcel:
        // Excel and MultiMode go through clickButton, so the same work and signals follow as from
        // the buttons.
        clickButton(BtnExcel);
        break;
    case MnuMultiMode:
        clickButton(BtnMode);
        break;
    case MnuRecordCancel:
    case MnuRecordFind:
    case MnuDic:
        break;
    }
}

} // namespace QMOcx
