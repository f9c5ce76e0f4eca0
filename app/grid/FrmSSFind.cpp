/*
 * Builds and runs the program's single find window. The constructor lays out the widgets at fixed
 * positions and wires the buttons, the repeat timer and the event filters. sbSet_SSFind_Init binds
 * the window to a grid, caches its header texts and shows it. sbSSFind_Next adds the text to the
 * box's history, runs findNext and shows the match, and sbSet_SSFind_Close unbinds the grid and
 * hands the keyboard back. The pick button's picture follows pickButtonStep, driven from
 * eventFilter.
 */
#include "app/grid/FrmSSFind.h"

#include "app/frame/uitools/ComboMsg.h"
#include "app/frame/uitools/MouseGlide.h"
#include "app/grid/SheetServices.h"
#include "platform/ui/Activation.h"
#include "platform/ui/Services.h"
#include "platform/win/Twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace gridkit {

namespace {

// Held down, the next button searches first after 450 ms and then every 200 ms. A shorter click
// gets only the search that its clicked signal runs.
constexpr int kFirstRepeatMs = 450;
constexpr int kRepeatMs = 200;

// Draws an arrow for the next button, or a box with a dash for the pick button. The colour tells
// the hover picture from the normal one.
QIcon drawnIcon(const QColor &colour, bool arrow)
{
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2));
    if (arrow) {
        p.drawLine(3, 9, 14, 9);
        p.drawLine(10, 5, 14, 9);
        p.drawLine(10, 13, 14, 9);
    } else {
        p.drawRect(4, 4, 10, 10);
        p.drawLine(7, 9, 11, 9);
    }
    return QIcon(pixmap);
}

QIcon closeIcon()
{
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x90, 0x20, 0x20), 2));
    p.drawLine(5, 5, 13, 13);
    p.drawLine(13, 5, 5, 13);
    return QIcon(pixmap);
}

} // namespace

// LeftDown gives state 3, and LeftUp gives state 0 with the normal picture and a release. On a
// move, state 4 holds until LeftUp. When the mouse is not captured, it is taken and state 2 shows
// the hover picture; a state already at 2 changes nothing. Captured and inside, nothing changes.
// Captured and outside, 3 becomes 4 with the normal picture, 1 stays, and any other state becomes
// 1 with the normal picture and a release. Hovering in then out runs 0, 2, 1; a press, a drag out
// and a release run 3, 4, 0.
PickStep pickButtonStep(int state, PickStep::Event event, bool captured, bool inside)
{
    using E = PickStep::Event;
    using P = PickStep::Picture;
    switch (event) {
    case E::LeftDown:
        return {3, P::Keep, false, false};
    case E::LeftUp:
        return {0, P::Normal, false, true};
    case E::Move:
        break;
    }
    if (state == 4)
        return {4, P::Keep, false, false};
    if (!captured)
        return state == 2 ? PickStep{2, P::Keep, false, false} : PickStep{2, P::Hover, true, false};
    if (inside)
        return {state, P::Keep, false, false};
    if (state == 3)
        return {4, P::Normal, false, false};
    if (state == 1)
        return {1, P::Keep, false, false};
    return {1, P::Normal, false, true};
}

FrmSSFind &FrmSSFind::instance()
{
    return singleWindow<FrmSSFind>([](QWidget *owner) { return new FrmSSFind(owner); });
}

FrmSSFind::FrmSSFind(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FrmSSFind"));
    setWindowTitle(QStringLiteral(" FindBox..."));
    setFixedSize(win::twipsToPixelsSize(3600, 2670));
    const QFont face(QStringLiteral("굴림체"), 9);

    // sbSSFind_ShowCell puts the found column's header text in lblSSFind[0] and its row number in
    // lblSSFind[1].
    for (int i = 0; i < 2; ++i) {
        lblSSFind[i] = new QLabel(i == 0 ? QStringLiteral("______") : QStringLiteral("0"), this);
        lblSSFind[i]->setAlignment(Qt::AlignCenter);
        lblSSFind[i]->setFont(face);
        lblSSFind[i]->setFrameShape(QFrame::StyledPanel);
    }
    lblSSFind[0]->setGeometry(8, 8, 150, 20);
    lblSSFind[1]->setGeometry(162, 8, 70, 20);
    txtSSFind = new QLineEdit(this);
    txtSSFind->setReadOnly(true);
    txtSSFind->setFrame(false);
    txtSSFind->setAlignment(Qt::AlignCenter);
    txtSSFind->setFont(face);
    txtSSFind->setStyleSheet(QStringLiteral("QLineEdit { background: #efefef; }"));
    txtSSFind->setGeometry(8, 32, 224, 22);
    chkSSFind[0] = new QCheckBox(QStringLiteral("전체 내용이 일치하는 문자열 찾기"), this);
    chkSSFind[1] = new QCheckBox(QStringLiteral("현제 컬럼에서 찾기"), this);
    // Both options start checked, matching FindOptions' defaults. sbSSFind_Next reads them in this
    // order, as wholeText and then currentColumn.
    for (int i = 0; i < 2; ++i) {
        chkSSFind[i]->setChecked(true);
        chkSSFind[i]->setGeometry(8, 60 + 20 * i, 224, 18);
    }
    cboSSFind = new QComboBox(this);
    cboSSFind->setEditable(true);
    // With NoInsert, the history grows only through fnComboMsg in sbSSFind_Next, and eventFilter
    // takes Enter before the box sees it.
    cboSSFind->setInsertPolicy(QComboBox::NoInsert);
    cboSSFind->setFont(face);
    cboSSFind->setGeometry(8, 106, 196, 24);
    m_pickHover = drawnIcon(QColor(0x20, 0x60, 0xc0), false);
    m_pickNormal = drawnIcon(QColor(0x60, 0x60, 0x60), false);
    cmdSSFind = new QToolButton(this);
    cmdSSFind->setCheckable(true);
    cmdSSFind->setIcon(m_pickNormal);
    cmdSSFind->setToolTip(QStringLiteral(" 현제 값 입력 "));
    cmdSSFind->setMouseTracking(true);
    cmdSSFind->setGeometry(208, 106, 24, 24);
    cmdNEXT = new QToolButton(this);
    cmdNEXT->setIcon(drawnIcon(QColor(0x1d, 0x6f, 0x42), true));
    cmdNEXT->setCursor(Qt::PointingHandCursor);
    cmdNEXT->setGeometry(120, 140, 52, 28);
    cmdCLOSE = new QToolButton(this);
    cmdCLOSE->setIcon(closeIcon());
    cmdCLOSE->setCursor(Qt::PointingHandCursor);
    cmdCLOSE->setGeometry(180, 140, 52, 28);

    timNEXT.setInterval(kFirstRepeatMs);
    connect(&timNEXT, &QTimer::timeout, this, &FrmSSFind::timNEXT_Timer);
    connect(cmdNEXT, &QToolButton::clicked, this, &FrmSSFind::sbSSFind_Next);
    // pressed starts the repeat, released stops it, and clicked runs the click's own search.
    connect(cmdNEXT, &QToolButton::pressed, this, [this] {
        timNEXT.setInterval(kFirstRepeatMs);
        timNEXT.start();
    });
    connect(cmdNEXT, &QToolButton::released, this, &FrmSSFind::stopRepeat);
    connect(cmdCLOSE, &QToolButton::clicked, this, &FrmSSFind::sbSet_SSFind_Close);
    // Only the click that checks the pick button loads the active cell. eventFilter queues the
    // button back to unchecked, so each click checks it again.
    connect(cmdSSFind, &QToolButton::clicked, this, [this](bool down) {
        if (down && m_grid)
            sbSSFind_ShowActive();
    });
    cmdNEXT->installEventFilter(this);
    cmdSSFind->installEventFilter(this);
    // An editable box sends its keys to its line edit, so the box and the line edit both carry the
    // filter.
    cboSSFind->installEventFilter(this);
    if (cboSSFind->lineEdit())
        cboSSFind->lineEdit()->installEventFilter(this);
}

void FrmSSFind::sbSet_SSFind_Init(spread::Spread &grid)
{
    // Called while the window is shown, for whichever grid, it only closes the window.
    if (isVisible()) {
        sbSet_SSFind_Close();
        return;
    }
    m_grid = &grid;
    // The window goes with the grid it works on, and with no other: a grid
    // searched before may close with its screen while this one stays open.
    disconnect(m_gridGone);
    m_gridGone = connect(&grid, &QObject::destroyed, this, &FrmSSFind::sbSet_SSFind_Close);
    // Indexed by column number, with slot 0 left empty. Each slot holds the column's text in the
    // last column-header row, counted from spread::kHeader.
    m_headers.assign(size_t(grid.maxCols()) + 1, QString());
    const int headerRow = spread::kHeader + grid.colHeaderRows() - 1;
    grid.setRow(headerRow);
    for (int c = 1; c <= grid.maxCols(); ++c) {
        grid.setCol(c);
        m_headers[size_t(c)] = grid.text();
    }
    if (QWidget *owner = parentWidget())
        move(owner->mapToGlobal(owner->rect().center()) - rect().center());
    // A window manager shows a tool window without the keyboard: the customer
    // would type into the grid behind it.
    ui::showActive(*this);
    sbSSFind_ShowActive();
}

void FrmSSFind::sbSet_SSFind_Close()
{
    stopRepeat();
    // Read before hide(), since the window is no longer active after it.
    const bool hadKeyboard = isActiveWindow();
    hide();
    disconnect(m_gridGone);
    // The keys go back to the grid searched, not to whichever window the
    // window manager picks.
    if (hadKeyboard && m_grid && m_grid->isVisible()) {
        m_grid->setFocus();
        ui::takeActivation(*m_grid);
    }
    // While m_grid is null, sbSSFind_Next and sbSSFind_ShowActive return at once until the next
    // Init.
    m_grid = nullptr;
    m_headers.clear();
}

void FrmSSFind::sbSSFind_ShowCell(int32_t col, int32_t row)
{
    // Precondition: m_grid is set, which both callers check.
    spread::Spread &grid = *m_grid;
    grid.setCol(col);
    grid.setRow(row);
    txtSSFind->setText(grid.text());
    // A column outside the cached headers shows an empty title.
    lblSSFind[0]->setText(col >= 0 && size_t(col) < m_headers.size() ? m_headers[size_t(col)] : QString());
    lblSSFind[1]->setText(QString::number(row));
    // Makes the cell just set the grid's active cell, so the next search starts after it.
    grid.setAction(spread::ActionActiveCell);
}

void FrmSSFind::sbSSFind_ShowActive()
{
    if (!m_grid)
        return;
    // The cursor may sit in a hidden column (a code beside its name, after a
    // go-to): the window names a cell the user sees, and searches from there.
    sbSSFind_ShowCell(shownColumnNear(*m_grid, m_grid->activeCol()), m_grid->activeRow());
    // The grid's current cell is the one sbSSFind_ShowCell just set. A hidden active column
    // therefore gives the text of the shown column near it.
    cboSSFind->setEditText(m_grid->text());
    if (isVisible()) {
        // Selected, as a drop-down box's text is when it takes the focus:
        // what the customer types replaces it.
        cboSSFind->lineEdit()->selectAll();
        cboSSFind->setFocus();
        // The glide waits between its steps; inside the click's work those
        // waits would drop what the customer types at once into the box.
        QTimer::singleShot(0, this, [this] {
            // The window may have closed before this queued call runs.
            if (isVisible())
                frame::sbMouseMoveTo(*this, *cmdNEXT);
        });
    }
}

void FrmSSFind::sbSSFind_Next()
{
    if (!m_grid)
        return;
    const QString text = cboSSFind->currentText();
    // Blank or all-space text searches nothing and leaves the history as it was.
    if (text.trimmed().isEmpty())
        return;
    // Text for which the first call returns -1 goes through the two further calls and is then put
    // back as the edit text.
    if (frame::fnComboMsg(*cboSSFind, text, 2) == -1) {
        frame::fnComboMsg(*cboSSFind, text, 3);
        frame::fnComboMsg(*cboSSFind, text, 9);
        cboSSFind->setEditText(text);
    }
    const FindOptions options{chkSSFind[0]->isChecked(), chkSSFind[1]->isChecked()};
    if (const auto found = findNext(*m_grid, text, options)) {
        sbSSFind_ShowCell(found->col, found->row);
        return;
    }
    // A held next button would otherwise keep asking behind the message.
    stopRepeat();
    sheetMessage(1, 1, QStringLiteral("찾을 수 없습니다."), QStringLiteral("지정한 문자열을 찾을 수 없습니다."));
}

void FrmSSFind::timNEXT_Timer()
{
    // Only the first tick changes the interval. Held for one second, the timer searches at 450,
    // 650 and 850 ms.
    if (timNEXT.interval() != kRepeatMs)
        timNEXT.setInterval(kRepeatMs);
    sbSSFind_Next();
}

void FrmSSFind::stopRepeat()
{
    timNEXT.stop();
    // The interval goes back to the longer first delay, so the next press waits again before it
    // repeats.
    timNEXT.setInterval(kFirstRepeatMs);
}

void FrmSSFind::applyPick(const PickStep &step)
{
    // capture and release only set m_pickCaptured, which pickButtonStep reads on the next event.
    // Keep leaves the icon as it is.
    m_pickState = step.state;
    if (step.picture == PickStep::Picture::Hover)
        cmdSSFind->setIcon(m_pickHover);
    else if (step.picture == PickStep::Picture::Normal)
        cmdSSFind->setIcon(m_pickNormal);
    if (step.capture)
        m_pickCaptured = true;
    if (step.release)
        m_pickCaptured = false;
}

bool FrmSSFind::eventFilter(QObject *watched, QEvent *event)
{
    // A held next button that loses the focus stops repeating.
    if (watched == cmdNEXT && event->type() == QEvent::FocusOut)
        stopRepeat();
    if ((watched == cboSSFind || watched == cboSSFind->lineEdit()) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter runs the search and is consumed, so it is not passed on to the box.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            sbSSFind_Next();
            return true;
        }
        // Alt with a letter (Alt+X, the screens' exit) asks for a command: it
        // is no text for the search, which the box would take it as. AltGr,
        // which some keyboards give as Ctrl+Alt, still types its letters.
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !key->text().isEmpty() &&
            key->text().front().isPrint())
            return true;
    }
    if (watched == cmdSSFind) {
        using E = PickStep::Event;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton)
                applyPick(pickButtonStep(m_pickState, E::LeftDown, m_pickCaptured, true));
            break;
        case QEvent::MouseMove:
            applyPick(pickButtonStep(m_pickState, E::Move, m_pickCaptured,
                                     cmdSSFind->rect().contains(mouse->position().toPoint())));
            break;
        // Leaving the button counts as a move outside it.
        case QEvent::Leave:
            applyPick(pickButtonStep(m_pickState, E::Move, m_pickCaptured, false));
            break;
        case QEvent::MouseButtonRelease:
            if (mouse->button() == Qt::LeftButton) {
                applyPick(pickButtonStep(m_pickState, E::LeftUp, m_pickCaptured, true));
                // The click (with the button down) runs first; then the button comes back up.
                QMetaObject::invokeMethod(cmdSSFind, [this] { cmdSSFind->setChecked(false); }, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void sbSet_SSFind_Init(spread::Spread &grid)
{
    // The free function works on the program's single window.
    FrmSSFind::instance().sbSet_SSFind_Init(grid);
}

} // namespace gridkit
