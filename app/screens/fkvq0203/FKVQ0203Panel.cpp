// The window's two panels: conditions above, list and blocks below; placed
// in twips as the window was designed.
#include "app/screens/fkvq0203/FKVQ0203.h"

#include "app/grid/GridClear.h"
#include "app/grid/ListExport.h"
#include "app/screens/fkvq0203/Texts.h"
#include "app/services/ConditionPanel.h"
#include "controls/entry/FontObject.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/btnButton.h"
#include "controls/layout/lTitle.h"
#include "controls/layout/xPanel.h"
#include "platform/spread/Spread.h"
#include "platform/win/Twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

namespace fkvq0203 {

using services::place;

namespace {

// Twips, the window's design units. These are the condition panel's height, a field's height, the
// block list's fixed width, and the list's offset inside its panel.
constexpr int kPanelHeight = 1890;
constexpr int kFieldHeight = 300;
constexpr int kBlockGridWidth = 1725;
constexpr int kGridLeft = 90;
constexpr int kGridTop = 300;

// Four title-and-field columns on four rows.
services::PanelGrid conditionGrid()
{
    // Left edges and row tops are in twips; each title is 1215 wide and its field follows it.
    services::PanelGrid g;
    g.columnLefts = {135, 4620, 8310, 11400};
    g.rowTops = {315, 720, 1110, 1500};
    g.titleWidth = 1215;
    g.fieldHeight = kFieldHeight;
    return g;
}

} // namespace

void FKVQ0203::buildConditionPanel()
{
    using services::Ime;
    xPanel1 = services::greyPanel(this);
    services::ConditionPanel c(xPanel1, conditionGrid());
    QWidget *p = c.panel();
    constexpr int wide = 2400, narrow = 1700;

    // Row 1: period and style.
    c.title(texts::period, 0, 0);
    cFromDate = new QMOcx::dDate(p);
    cToDate = new QMOcx::dDate(p);
    // The period reads: from-date at dateLeft, 1440 wide; the tilde at +1455, 240 wide, ending at
    // +1695; the to-date at +1710. That leaves 15 twips on either side of the tilde.
    const int dateLeft = c.fieldLeft(0), dateWidth = 1440;
    place(cFromDate, dateLeft, c.rowTop(0), dateWidth, kFieldHeight);
    auto *tilde = new QMOcx::lTitle(p);
    tilde->putCaption(texts::periodSeparator);
    tilde->putIs3D(false);
    place(tilde, dateLeft + dateWidth + 15, c.rowTop(0), 240, kFieldHeight);
    place(cToDate, dateLeft + dateWidth + 270, c.rowTop(0), dateWidth, kFieldHeight);
    for (QMOcx::dDate *d : {cFromDate, cToDate})
        d->putFont(QMOcx::gulimChe(9));

    TXTSTYLE_NO = c.titledField(texts::styleNo, Ime::English, true, 1, 0, wide);
    TXTPO_NO = c.hidden(Ime::English);
    txtCust_NAME = c.hidden(Ime::Hangul);
    // Written by the drill-down alone.
    setCustomerBoxes(nullptr, txtCust_NAME, CustomerName::Emptied);

    // Row 2: textile group, yarn kind and count, order kind.
    const services::ComboPair textileGroups = c.titledComboPair(texts::textileGroup, 0, 1, 2940);
    cboTG_Gubun1 = textileGroups.names;
    cboTG_Gubun = textileGroups.codes;
    TXTCM = c.titledField(texts::yarnKind, Ime::English, true, 1, 1, wide);
    TXTNUM = c.titledField(texts::yarnCount, Ime::Hangul, true, 2, 1, narrow);
    // The sample style's title and field take column 3 of row 2 but stay hidden. The order buttons
    // are laid over the same place.
    lTitle28 = c.title(texts::sampleStyle, 3, 1);
    lTitle28->setVisible(false);
    TxtSmp_Style = c.field(Ime::English, true, 3, 1, narrow);
    TxtSmp_Style->putMaxLength(30);
    TxtSmp_Style->setVisible(false);
    m_order = new QButtonGroup(this);
    const QString orderCaptions[] = {texts::orderMain, texts::orderSample, texts::orderAll};
    for (int i = 0; i < 3; ++i) {
        OPTR[size_t(i)] = new QRadioButton(orderCaptions[i], p);
        // columnLefts[3] is 11400, so the three buttons start at 11400, 12400 and 13400, each 980
        // wide.
        place(OPTR[size_t(i)], c.grid().columnLefts[3] + i * 1000, c.rowTop(1), 980, kFieldHeight);
        // The button ids equal the OPTR indexes, 0 to 2.
        m_order->addButton(OPTR[size_t(i)], i);
    }
    OPTR[0]->setChecked(true);

    // Row 3: dyeing class, colour, melange, other name, and the export button.
    const services::ComboPair dyeingClasses = c.titledComboPair(texts::dyeingClass, 0, 2, 2940);
    CBOYNAME = dyeingClasses.names;
    CBOYCODE = dyeingClasses.codes;
    TXTCOLOR = c.titledField(texts::colour, Ime::English, true, 1, 2, wide);
    TXTMI = c.titledField(texts::melange, Ime::English, true, 2, 2, narrow);
    TXTETC = c.titledField(texts::otherName, Ime::English, true, 3, 2, narrow);
    CMD_EXCEL = new QMOcx::btnButton(p);
    CMD_EXCEL->putCaption(texts::excelButton);
    // Sits to the right of TXTETC: the field's left edge plus its 1700 width plus a 240 gap, and
    // about two rows tall.
    place(CMD_EXCEL, c.fieldLeft(3) + narrow + 240, c.rowTop(2) + 15, 1155, 585);
    connect(CMD_EXCEL, &QMOcx::btnButton::Click, this,
            [this] { gridkit::exportList(*SS, QStringLiteral(" 원사 입고 반품 내역")); });

    // Row 4: grouping, person in charge, buyer, lot.
    auto *frame = new QGroupBox(p);
    // 1215 + 45 + 2940 = 4200 twips wide, covering the title and combo width of the textile group
    // in column 0.
    place(frame, c.grid().columnLefts[0], c.rowTop(3) - 75, c.grid().titleWidth + 45 + 2940, kFieldHeight + 120);
    m_grouping = new QButtonGroup(this);
    const QString groupingCaptions[] = {texts::byStyle, texts::byYarn};
    for (int i = 0; i < 2; ++i) {
        OPTSTYLE[size_t(i)] = new QRadioButton(groupingCaptions[i], frame);
        place(OPTSTYLE[size_t(i)], 240 + i * 1800, 75, 1500, kFieldHeight);
        m_grouping->addButton(OPTSTYLE[size_t(i)], i);
    }
    OPTSTYLE[0]->setChecked(true);
    // idClicked comes only from a click, not from the setChecked call above, so building the panel
    // neither lays out nor queries.
    connect(m_grouping, &QButtonGroup::idClicked, this, [this] { OPTSTYLE_Click(); });
    txtDIV_NAME = c.titledField(texts::chargeMan, Ime::English, true, 1, 3, wide);
    txtDIV_CODE = c.hidden(Ime::English);
    TXTBUY_NAME = c.titledField(texts::buyer, Ime::English, true, 2, 3, narrow);
    TXTBUY_CODE = c.hidden(Ime::English);
    TXTLOT_NO = c.titledField(texts::lotNo, Ime::English, false, 3, 3, narrow);
}

void FKVQ0203::buildResultPanel()
{
    xPanel2 = services::greyPanel(this);
    SS = new spread::Spread(xPanel2);
    SS1 = new spread::Spread(xPanel2);
    // Block mode over column and row -1 applies the font to the whole sheet. Block mode is then
    // turned off before any other setting.
    for (spread::Spread *grid : {SS, SS1}) {
        grid->setBlockMode(true);
        grid->setCol(-1);
        grid->setRow(-1);
        grid->setFontName(QStringLiteral("MS Sans Serif"));
        grid->setBlockMode(false);
        // What the inquiry shows is what the database holds: nothing stores
        // an edit, and an edited figure would disagree with its subtotals.
        grid->setOperationMode(spread::OperationRead);
    }
    SS1->setMaxCols(1);
    // Five rows only to start with; SS_Click resizes the list to the row count of its query.
    SS1->setMaxRows(5);
    SS1->setText(1, 0, texts::blockHeader);
    SS1->setColWidth(1, 10);
    connect(SS, &spread::Spread::Click, this, [this](int col, int row) { SS_Click(col, row); });
    // Form_Resize also places xPanel1, so the condition panel is built before this runs.
    Form_Resize();
}

void FKVQ0203::resizeEvent(QResizeEvent *event)
{
    // The base class handles the event first; then both panels follow the new size.
    InquiryScreen::resizeEvent(event);
    Form_Resize();
}

// For example, a window 15000 twips wide places xPanel1 at 45 with width 14910 and xPanel2 from
// 1980 down to 90 above the bottom. SS is 14910 − 315 − 1725 = 12870 wide, from 90 to 12960. SS1
// starts at 13005 and ends at 14730.
void FKVQ0203::Form_Resize()
{
    // Sizes follow the window; a failure here is not worth a message.
    try {
        const double width = win::pixelsToTwips(this->width());
        const double height = win::pixelsToTwips(this->height());
        place(xPanel1, 45, 45, width - 90, kPanelHeight);
        const double top2 = 45 + kPanelHeight + 45;
        place(xPanel2, 45, top2, width - 90, (height - 90) - top2);
        const double panelWidth = win::pixelsToTwips(xPanel2->width());
        const double panelHeight = win::pixelsToTwips(xPanel2->height());
        const double gridWidth = panelWidth - 315 - kBlockGridWidth;
        // The grids start 300 down, so this leaves 60 twips below them.
        const double gridHeight = panelHeight - 360;
        place(SS, kGridLeft, kGridTop, gridWidth, gridHeight);
        place(SS1, gridWidth + 135, kGridTop, kBlockGridWidth, gridHeight);
        // The columns are fitted after placing, since the fit spreads them across the grid's new
        // width.
        fitResultColumns();
        fitBlockColumn();
    } catch (...) {
    }
}

} // namespace fkvq0203
