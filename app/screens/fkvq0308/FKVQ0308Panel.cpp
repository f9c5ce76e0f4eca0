// The window's two panels: period, order kind, the six grouping levels and
// the export button above; the list below with a value filter over each
// level's header cell. Placed in twips as the window was designed.
#include "app/screens/fkvq0308/FKVQ0308.h"

#include "app/grid/GridClear.h"
#include "app/screens/fkvq0308/Texts.h"
#include "app/services/ConditionPanel.h"
#include "controls/entry/FontObject.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/btnButton.h"
#include "controls/layout/lTitle.h"
#include "controls/layout/xPanel.h"
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadHeaders.h"
#include "platform/spread/SpreadView.h"
#include "platform/win/Twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QRadioButton>
#include <QRegion>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace fkvq0308 {

using services::place;

namespace {

constexpr int kPanelTop = 30;
constexpr int kPanelHeight = 1290;
constexpr int kResultTop = 1380;
constexpr int kGridLeft = 90;
constexpr int kGridTop = 270;
constexpr int kFieldHeight = 300;
constexpr std::array<int, kLevelCount> kLevelLefts = {630, 2520, 4380, 6240, 8130, 10020};
constexpr std::array<int, kLevelCount> kFilterLefts = {660, 2520, 4410, 6270, 8160, 10020};

} // namespace

void FKVQ0308::buildConditionPanel()
{
    xPanel1 = services::greyPanel(this);
    QWidget *p = xPanel1;

    auto *title = new QMOcx::lTitle(p);
    title->putCaption(texts::period);
    place(title, 660, 330, 1215, kFieldHeight);
    FROMDATE = new QMOcx::dDate(p);
    place(FROMDATE, 1905, 330, 1500, 315);
    auto *tilde = new QMOcx::lTitle(p);
    tilde->putCaption(texts::periodSeparator);
    tilde->putIs3D(false);
    place(tilde, 3420, 330, 195, kFieldHeight);
    TODATE = new QMOcx::dDate(p);
    place(TODATE, 3630, 330, 1500, 315);
    for (QMOcx::dDate *d : {FROMDATE, TODATE})
        d->putFont(QMOcx::gulimChe(9));

    auto *frame = new QFrame(p);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    place(frame, 9360, 330, 2520, 435);
    m_work = new QButtonGroup(this);
    const QString captions[] = {texts::orderWork, texts::sampleWork, texts::allWork};
    const int lefts[] = {90, 997, 1740};
    for (int i = 0; i < 3; ++i) {
        OPTR[size_t(i)] = new QRadioButton(captions[i], frame);
        place(OPTR[size_t(i)], lefts[i], 105, i == 2 ? 720 : 870, 240);
        m_work->addButton(OPTR[size_t(i)], i);
    }
    OPTR[0]->setChecked(true);

    for (int level = 0; level < kLevelCount; ++level) {
        CBOGUBUN[size_t(level)] = new QComboBox(p);
        place(CBOGUBUN[size_t(level)], kLevelLefts[size_t(level)], 810, 1875, kFieldHeight);
    }

    lTitle13 = new QMOcx::lTitle(p);
    lTitle13->putCaption(texts::customerName);
    place(lTitle13, 6240, 330, 1215, kFieldHeight);
    TxtCust_CODE = new QMOcx::cText(p);
    place(TxtCust_CODE, 7680, 240, 1365, 330);
    txtCust_NAME = new QMOcx::cText(p);
    txtCust_NAME->putisDicBtn(true);
    place(txtCust_NAME, 7500, 330, 1755, kFieldHeight);
    setCustomerBoxes(TxtCust_CODE, txtCust_NAME, CustomerName::LookedUp);
    for (QWidget *hidden : std::initializer_list<QWidget *>{lTitle13, TxtCust_CODE, txtCust_NAME})
        hidden->hide();

    CMD_EXCEL = new QMOcx::btnButton(p);
    CMD_EXCEL->putCaption(texts::excelButton);
    place(CMD_EXCEL, 13080, 480, 1155, 585);
    connect(CMD_EXCEL, &QMOcx::btnButton::Click, this, [this] { CMD_EXCEL_Click(); });
}

void FKVQ0308::buildResultPanel()
{
    xPanel2 = services::greyPanel(this);
    SS = new spread::Spread(xPanel2);
    for (int level = 0; level < kLevelCount; ++level) {
        auto *combo = new QComboBox(xPanel2);
        // Typing is allowed, but only a pick from the list filters.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setVisible(false);
        place(combo, kFilterLefts[size_t(level)], 390, 1815, kFieldHeight);
        connect(combo, &QComboBox::activated, this, [this, level] { CBOGUBUN1_Click(level); });
        CBOGUBUN1[size_t(level)] = combo;
    }
    // The header cells move with the grid's columns when it scrolls sideways,
    // and change their width and place as the customer drags a column's: a
    // filter left at its old width would stand over the next column and cover
    // the boundary it is dragged back by.
    connect(SS->view()->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeFilterCombos(); });
    connect(SS, &spread::Spread::ColWidthChange, this, [this] { placeFilterCombos(); });
    // The header takes its new width and place only as the grid lays its
    // viewport out, which is not always within the window's resize: a scroll
    // bar the new size brings or takes comes a turn later, and a window
    // restored or maximised lays its grid out as it shows again. The filters
    // are cut to what the header shows, so they follow the header itself.
    QHeaderView *header = SS->view()->horizontalHeader();
    header->installEventFilter(this);
    header->viewport()->installEventFilter(this);
    Form_Resize();
}

bool FKVQ0308::eventFilter(QObject *watched, QEvent *event)
{
    if (SS) {
        const QHeaderView *header = SS->view()->horizontalHeader();
        if ((watched == header && event->type() == QEvent::Move) ||
            (watched == header->viewport() && event->type() == QEvent::Resize))
            placeFilterCombos();
    }
    return InquiryScreen::eventFilter(watched, event);
}

void FKVQ0308::resizeEvent(QResizeEvent *event)
{
    InquiryScreen::resizeEvent(event);
    Form_Resize();
}

void FKVQ0308::Form_Resize()
{
    // Sizes follow the window; one that cannot be applied is not worth a message.
    const double w = std::round(win::pixelsToTwips(width()) - 90);
    const double h = std::round(win::pixelsToTwips(height()) - 90);
    if (w <= 0)
        return;
    place(xPanel1, 45, kPanelTop, w, kPanelHeight);
    if (h - kResultTop > 0)
        place(xPanel2, 45, kResultTop, w, h - kResultTop);
    const double gridWidth = win::pixelsToTwips(xPanel2->width()) - 180;
    const double gridHeight = win::pixelsToTwips(xPanel2->height()) - 360;
    if (gridWidth > 0 && gridHeight > 0)
        place(SS, kGridLeft, kGridTop, gridWidth, gridHeight);
    arrangeHeaders();
}

// The row numbers take their room first: the filters stand over header
// cells that a wider row-number column moves right.
void FKVQ0308::arrangeHeaders()
{
    gridkit::widenRowHeader(*SS);
    placeFilterCombos();
}

// Each filter stands over the header cell of its level's column, or at its
// designed place while the grid has no such column. It leaves free the
// margin on either side of the cell where a press on the header drags the
// column's boundary, or the boundary could not be taken hold of. Scrolled
// sideways, the part of a column out of view is no place for its filter:
// what would stand over the row numbers, the scroll bar or the panel is cut
// off, and a filter whose column is wholly out of view is hidden.
void FKVQ0308::placeFilterCombos()
{
    const QHeaderView *header = SS->view()->horizontalHeader();
    const QWidget *headers = header->viewport();
    const QPoint headersAt = headers->mapTo(xPanel2, QPoint(0, 0));
    const int margin = int(win::pixelsToTwips(spread::resizeMargin(*header)));
    for (int level = 0; level < kLevelCount; ++level) {
        QComboBox *combo = CBOGUBUN1[size_t(level)];
        int x = 0, y = 0, cellWidth = 0, cellHeight = 0;
        const bool placed = SS->getCellPos(level + 1, 0, x, y, cellWidth, cellHeight);
        bool inView = true;
        if (!placed && level + 1 > SS->maxCols()) {
            place(combo, kFilterLefts[size_t(level)], 390, 1815, kFieldHeight);
            combo->clearMask();
        } else if (!placed || cellWidth <= 2 * margin) {
            // A column dragged shut shows no cell, and one barely open has no
            // room between the margins: its filter goes until it is dragged
            // open again.
            inView = false;
        } else {
            place(combo, kGridLeft + x + margin, kGridTop + y, cellWidth - 2 * margin, cellHeight);
            const QRect where = combo->geometry();
            const QRect shown = where & QRect(headersAt.x(), where.y(), headers->width(), where.height());
            inView = !shown.isEmpty();
            if (shown == where || !inView)
                combo->clearMask();
            else
                combo->setMask(QRegion(shown.translated(-where.topLeft())));
        }
        combo->setVisible(m_filterListed[size_t(level)] && inView);
        combo->raise();
    }
}

} // namespace fkvq0308
