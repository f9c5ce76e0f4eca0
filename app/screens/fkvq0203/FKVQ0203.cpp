/*
 * A screen that queries yarn receipts, which other screens can also fill and open for a
 * drill-down. The constructor builds the condition and result panels, and Form_Load lays out the
 * grid and fills the combos. Data_Query checks both dates and every lookup before the shared query
 * runs, and fnDataSSQuery then fills SS from a conditions() snapshot of the boxes and options.
 * takeDrillDown writes another screen's values into the boxes and stores the opener in m_tag, so
 * the next activation runs the query once.
 */
#include "app/screens/fkvq0203/FKVQ0203.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "app/frame/ScreenRegistry.h"
#include "app/services/ConditionPanel.h"
#include "app/services/ComboFill.h"
#include "app/services/DateText.h"
#include "app/services/EnterTab.h"
#include "app/screens/fkvq0203/ReceiptFill.h"
#include "app/screens/fkvq0203/Texts.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/lTitle.h"
#include "platform/spread/Spread.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"
#include "platform/win/Twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QRadioButton>

namespace fkvq0203 {

using frame::step;

FKVQ0203::FKVQ0203(QWidget *parent)
    : InquiryScreen(texts::formName, texts::caption, parent)
{
    // The face size is set before the panels are built, and the lookup and Enter wiring run after
    // the widgets they attach to exist.
    services::setScreenFace(*this, 15240, 9300);
    buildConditionPanel();
    buildResultPanel();
    wireLookups();
    services::wireEnterAsTab(*this);
}

FKVQ0203::~FKVQ0203() = default;

void FKVQ0203::Form_Load()
{
    // The grid layout and the combo fill each run as a separate step; the dictionary init runs
    // last.
    step([&] { sbGridLayout(); });
    step([&] { sbComboInit(); });
    sbForm_DicInit();
}

void FKVQ0203::sbComboInit()
{
    // Both queries add a leading row through UNION, a blank one and a 전체 one, so each list has an
    // empty choice. The dyeing combos are then left with nothing selected.
    services::sbComboFill2(*cboTG_Gubun, *cboTG_Gubun1,
                           QStringLiteral(" SELECT '' AS tg_code, '' AS tg_name, 0 AS SORT_SEQ \r\n UNION \r\n"
                                          "select rtrim(tg_code), rtrim(tg_name), SORT_SEQ from mk_textile_group "
                                          "order by SORT_SEQ"));
    services::sbComboFill2(*CBOYCODE, *CBOYNAME,
                           QStringLiteral(" SELECT '' AS CLASS_CODE, '전체' as CLASS_NAME  Union"
                                          " SELECT CLASS_CODE, CLASS_NAME  fROM TCF011 "
                                          " WHERE UPMUGU_CODE = '30' "
                                          " AND BULRU_CODE = '32'  ORDER BY CLASS_CODE "));
    CBOYCODE->setCurrentIndex(-1);
    CBOYNAME->setCurrentIndex(-1);
}

void FKVQ0203::Form_Activate()
{
    step([&] { copyCustomerCode(); });
    // When permissions fail, activation stops before the title and before any pending drill-down
    // query.
    if (!applyPermissions())
        return;
    step([&] { showTitle(); });
    restorePointer();
    if (m_tag == texts::drillDownMark) {
        // The mark is cleared before the query, so a later activation does not query again.
        m_tag.clear();
        Data_Query();
    }
}

void FKVQ0203::sbForm_Default()
{
    // Both dates start as today; the customer code is restored last, after the boxes are cleared.
    const QString date = services::fnTodaySlashed();
    step([&] { cFromDate->putText(date); });
    step([&] { cToDate->putText(date); });
    for (QMOcx::cText *box : {TXTSTYLE_NO, TXTPO_NO})
        step([&] { box->putText(QString()); });
    for (QComboBox *list : {cboTG_Gubun, cboTG_Gubun1, CBOYNAME, CBOYCODE})
        step([&] { list->setCurrentIndex(-1); });
    for (QMOcx::cText *box : {TXTCM, TXTNUM, TXTMI, TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME})
        step([&] { box->putText(QString()); });
    restoreCustomerCode();
}

void FKVQ0203::Data_Query()
{
    // A date typed but not yet left has not been tested; the period it would
    // send must be.
    for (QMOcx::dDate *date : {cFromDate, cToDate})
        if (!date->checkDate())
            return;
    // A name typed in a lookup box that has not resolved stops the query.
    if (!lookupsApplied())
        return;
    step([&] {
        // If the combos have never been filled, they are filled here so the query does not read
        // empty lists.
        if (CBOYNAME->count() == 0)
            sbComboInit();
    });
    fnDataQuery(QStringLiteral("V"));
}

void FKVQ0203::clearResult()
{
    gridkit::emptyGrid(*SS, 1);
}

void FKVQ0203::Data_Insert()
{
    // The base reset runs first; the sample-style text is then cleared before its box is hidden,
    // so conditions() reads it as empty.
    InquiryScreen::Data_Insert();
    step([&] { lTitle28->setVisible(false); });
    step([&] {
        TxtSmp_Style->putText(QString());
        TxtSmp_Style->setVisible(false);
    });
}

void FKVQ0203::fnDataSSQuery()
{
    // A null query object means it has been released, and then nothing is filled.
    if (!query())
        return; // released: the screen is closing
    const FillOutcome outcome = queryAndFill(*query(), *SS, conditions());
    if (!outcome.opened) {
        Data_Exit(); // the query object has explained the failure
        return;
    }
    // Redraw stays off while the columns are fitted and comes back on when the guard leaves scope.
    const gridkit::RedrawOff quiet(*SS);
    step([&] { fitResultColumns(); });
}

Layout FKVQ0203::layout() const
{
    // Only the first style option selects ByStyle; any other state is ByYarn.
    return OPTSTYLE[0]->isChecked() ? Layout::ByStyle : Layout::ByYarn;
}

Conditions FKVQ0203::conditions() const
{
    Conditions c;
    c.fromDate = cFromDate->Text();
    c.toDate = cToDate->Text();
    c.customerCode = custCode();
    c.poNo = TXTPO_NO->Text();
    // The dyeing class is sent as the current text of the code combo, which moves with the name
    // combo.
    c.dyeingClassCode = CBOYCODE->currentText();
    c.yarnKind = TXTCM->Text();
    c.yarnCount = TXTNUM->Text();
    c.colour = TXTCOLOR->Text();
    c.lotNo = TXTLOT_NO->Text();
    c.sampleStyle = TxtSmp_Style->Text();
    c.buyerCode = TXTBUY_CODE->Text();
    c.melange = TXTMI->Text();
    c.otherName = TXTETC->Text();
    c.chargeManCode = txtDIV_CODE->Text();
    c.layout = layout();
    // The first option is Main, the second Sample, and neither checked means All.
    c.orderKind = OPTR[0]->isChecked()   ? OrderKind::Main
                  : OPTR[1]->isChecked() ? OrderKind::Sample
                                         : OrderKind::All;
    return c;
}

void FKVQ0203::takeDrillDown(frame::FCFMAIN &main, const services::ReceiptDrillDown &c, const QString &opener)
{
    // In the order the notice screens have always written them.
    step([&] { CBOYNAME->setCurrentIndex(c.dyeingClassIndex); });
    const std::pair<QMOcx::cText *, const QString *> boxes[] = {
        {TXTCM, &c.yarnKind},   {TXTNUM, &c.yarnCount},
        {TXTCOLOR, &c.colour},  {TXTMI, &c.melange},
        {TXTETC, &c.otherName}, {TXTLOT_NO, &c.lotNo},
        {TXTPO_NO, &c.poNo},    {TXTSTYLE_NO, &c.styleNo},
    };
    // The codes come with the texts they stand for: each name is written
    // before its code, which a new name would otherwise drop.
    const std::pair<QMOcx::cText *, const QString *> partners[] = {
        {txtCust_NAME, &c.customerName}, {TXTBUY_NAME, &c.buyerName},
        {TXTBUY_CODE, &c.buyerCode},     {txtDIV_NAME, &c.chargeManName},
        {txtDIV_CODE, &c.chargeManCode},
    };
    // Only the plain condition boxes are written inside writeStyle; the customer code and the
    // name-code pairs follow outside it.
    writeStyle([&] {
        for (const auto &[box, text] : boxes)
            step([&] { box->putText(*text); });
    });
    // The customer is set before the partner boxes, so the names and codes that follow belong to
    // it.
    step([&] { setCustCode(c.customerCode); });
    for (const auto &[box, text] : partners)
        step([&] { box->putText(*text); });
    step([&] { cFromDate->putText(c.fromDate); });
    step([&] { cToDate->putText(c.toDate); });
    // Form_Activate compares this value with the drill-down mark to decide whether to query.
    m_tag = opener;
    // The list may be the active screen already; the activation must run all the same.
    if (main.ActiveForm() == this)
        activate();
    else
        main.openScreen(formName());
}

} // namespace fkvq0203

using fkvq0203::FKVQ0203;
// Registers the screen under "FKVQ0203", the name that openScreen uses to open it.
QM_REGISTER_SCREEN(FKVQ0203, "FKVQ0203")
