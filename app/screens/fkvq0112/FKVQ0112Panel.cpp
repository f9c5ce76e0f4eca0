// The window's two panels: the conditions on three rows above, the list
// below; placed in twips as the window was designed.
#include "app/screens/fkvq0112/FKVQ0112.h"

#include "app/grid/GridClear.h"
#include "app/screens/fkvq0112/Texts.h"
#include "app/services/ConditionPanel.h"
#include "controls/entry/FontObject.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/lTitle.h"
#include "controls/layout/xPanel.h"
#include "platform/spread/Spread.h"
#include "platform/win/Twips.h"

#include <QComboBox>

#include <cmath>

namespace fkvq0112 {

using services::place;

namespace {

// Height of the condition panel in twips. Form_Resize also uses it to place the list panel below
// it.
constexpr int kPanelHeight = 1500;
constexpr int kFieldHeight = 300;
constexpr int kGridLeft = 120;
constexpr int kGridTop = 300;
constexpr uint32_t kDarkBlue = 0x400000; // RGB(0, 0, 64)

// Four column lefts and three row tops in twips. Each title is 1215 wide and each field is
// kFieldHeight tall.
services::PanelGrid conditionGrid()
{
    services::PanelGrid g;
    g.columnLefts = {180, 4365, 7920, 11445};
    g.rowTops = {315, 705, 1080};
    g.titleWidth = 1215;
    g.fieldHeight = kFieldHeight;
    return g;
}

} // namespace

void FKVQ0112::buildConditionPanel()
{
    using services::Ime;
    xPanel1 = services::greyPanel(this);
    services::ConditionPanel c(xPanel1, conditionGrid());
    QWidget *p = c.panel();

    // Row 1: period, sales team, buyer, division.
    c.title(texts::period, 0, 0);
    FromDate = new QMOcx::dDate(p);
    ToDate = new QMOcx::dDate(p);
    // The period is placed by hand because it holds two dates and a tilde. FromDate spans
    // 1440–2730, the tilde 2745–2940 and ToDate 2955–4245, which ends before column 2 at 4365.
    place(FromDate, 1440, c.rowTop(0), 1290, kFieldHeight);
    auto *tilde = new QMOcx::lTitle(p);
    tilde->putCaption(texts::periodSeparator);
    tilde->putIs3D(false);
    place(tilde, 2745, c.rowTop(0), 195, kFieldHeight);
    place(ToDate, 2955, c.rowTop(0), 1290, kFieldHeight);
    for (QMOcx::dDate *d : {FromDate, ToDate})
        d->putFont(QMOcx::gulimChe(9));
    TxtTeam_NAME = c.titledField(texts::team, Ime::Hangul, true, 1, 0, 2130);
    TxtTeam_NAME->putMaxLength(20);
    // Each hidden box holds the code for the visible field created just before it; wireLookups
    // pairs them.
    TxtTeam_CODE = c.hidden(Ime::English);
    TxtTeam_CODE->putMaxLength(8);
    TXTBUY_NAME = c.titledField(texts::buyer, Ime::English, true, 2, 0, 2070);
    TXTBUY_CODE = c.hidden(Ime::English);
    txtDIV_NAME = c.titledField(texts::division, Ime::English, true, 3, 0, 2070);
    txtDIV_CODE = c.hidden(Ime::English);

    // Row 2: contact, file number, consultant, status.
    TxtCHARGE_MAN = c.titledField(texts::chargeMan, Ime::English, true, 0, 1, 2790);
    TxtCHARGE_CODE = c.hidden(Ime::English);
    TXTSTYLE_NO = c.titledField(texts::fileNo, Ime::English, true, 1, 1, 2130);
    TXTSTYLE_NO1 = c.hidden(Ime::English);
    // The consultant and status titles are made apart from their fields so each can be recoloured
    // dark blue.
    c.title(texts::talkMan, 2, 1)->putForeColor(kDarkBlue);
    TXTTALK_NAME = c.field(Ime::Hangul, true, 2, 1, 2100);
    TXTTALK_NAME->putMaxLength(20);
    TXTTALK_MAN = c.hidden(Ime::English);
    TXTTALK_MAN->putMaxLength(8);
    c.title(texts::status, 3, 1)->putForeColor(kDarkBlue);
    // The shown combo holds the names and the hidden one holds the codes; sbComboInit fills both
    // in one call.
    const services::ComboPair statuses = c.comboPair(3, 1, 2055);
    CBOSMP_STATUS1 = statuses.names;
    CBOSMP_STATUS = statuses.codes;

    // Row 3: yarn kind, fabric group, middle and small class.
    TXTYARN_GUBUN = c.titledField(texts::yarnKind, Ime::English, false, 0, 2, 2790);
    const services::ComboPair groups = c.titledComboPair(texts::textileGroup, 1, 2, 2130);
    cboTG_Gubun1 = groups.names;
    cboTG_Gubun = groups.codes;
    TXTTF_NAME = c.titledField(texts::formation, Ime::Hangul, true, 2, 2, 2100);
    TXTTF_CODE = c.hidden(Ime::English);
    TXTTFS_NAME = c.titledField(texts::subFormation, Ime::Hangul, true, 3, 2, 2055);
    TXTTFS_CODE = c.hidden(Ime::English);
    txtCust_NAME = c.hidden(Ime::Hangul);
    setCustomerBoxes(nullptr, txtCust_NAME, CustomerName::Emptied);
}

void FKVQ0112::buildResultPanel()
{
    xPanel2 = services::greyPanel(this);
    SS = new spread::Spread(xPanel2);
    // Grid clicks are forwarded with the grid's column and row to SS_Click, which sorts only on
    // header rows.
    connect(SS, &spread::Spread::Click, this, [this](int col, int row) { SS_Click(col, row); });
    // Sizes xPanel1, xPanel2 and SS once here, after all three exist, before the first resizeEvent
    // arrives.
    Form_Resize();
}

void FKVQ0112::resizeEvent(QResizeEvent *event)
{
    // The base class handles the event first; the layout here then follows the new size.
    InquiryScreen::resizeEvent(event);
    Form_Resize();
}

void FKVQ0112::Form_Resize()
{
    // Each size follows the window on its own; one that cannot be applied
    // (a window too small) leaves that control as it was, silently.
    const double width = std::round(win::pixelsToTwips(this->width()) - 90);
    const double height = std::round(win::pixelsToTwips(this->height()) - 90);
    // 45 + 1500 + 45 = 1590, so the list panel starts 45 twips below the condition panel.
    const double top2 = 45 + kPanelHeight + 45;
    if (width > 0)
        place(xPanel1, 45, 45, width, kPanelHeight);
    if (width > 0 && height - top2 > 0)
        place(xPanel2, 45, top2, width, height - top2);
    // 180 is the 120 left offset plus 60 on the right; 360 is the 300 top offset plus 60 below.
    const double gridWidth = win::pixelsToTwips(xPanel2->width()) - 180;
    const double gridHeight = win::pixelsToTwips(xPanel2->height()) - 360;
    if (gridWidth > 0 && gridHeight > 0)
        place(SS, kGridLeft, kGridTop, gridWidth, gridHeight);
    // Any exception from the fit is swallowed, so a resize never raises one.
    try {
        fitColumns();
    } catch (...) {
    }
}

} // namespace fkvq0112
