/*
 * Runs the sample work order inquiry. The constructor builds both panels and wires the lookup
 * fields. Form_Load lays out the grid, records its designed column widths, fits them, fills the
 * two combo pairs and empties the list. fnDataSSQuery passes conditions() to queryAndFill and
 * refits the columns to the result. A header click flips m_sortDirection and sorts the data rows,
 * and Data_Print sends the period, customer, consultant and status to the report.
 */
#include "app/screens/fkvq0112/FKVQ0112.h"

#include "app/frame/Globals.h"
#include "app/frame/ReportPrint.h"
#include "app/frame/ScreenRegistry.h"
#include "app/frame/Step.h"
#include "app/grid/GridClear.h"
#include "app/grid/GridWrite.h"
#include "app/screens/fkvq0112/SampleFill.h"
#include "app/screens/fkvq0112/SamplePrint.h"
#include "app/screens/fkvq0112/Texts.h"
#include "app/services/CodeLookup.h"
#include "app/services/ConditionPanel.h"
#include "app/services/ComboFill.h"
#include "app/services/DateText.h"
#include "app/services/EnterTab.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/spread/Spread.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/win/Twips.h"

#include <QComboBox>
#include <QDate>

namespace fkvq0112 {

using frame::step;

FKVQ0112::FKVQ0112(QWidget *parent)
    : InquiryScreen(texts::formName, texts::caption, parent)
{
    services::setScreenFace(*this, 15240, 9300);
    buildConditionPanel();
    buildResultPanel();
    wireLookups();
    services::wireEnterAsTab(*this);
}

FKVQ0112::~FKVQ0112() = default;

void FKVQ0112::Form_Load()
{
    step([&] { layoutSampleGrid(*SS); });
    // Captured after the layout and before any fit, so every later fitColumns starts from the
    // designed widths and not from an earlier fit.
    m_layoutWidths = gridkit::columnWidths(*SS);
    step([&] { fitColumns(); });
    step([&] { sbComboInit(); });
    step([&] { sbGridClear(); });
}

void FKVQ0112::sbComboInit()
{
    // The status list is ordered by code so that "전체" (the empty code) is
    // first wherever the server puts the united rows.
    services::sbComboFill2(*CBOSMP_STATUS, *CBOSMP_STATUS1,
                           QStringLiteral("SELECT '' AS CLASS_CODE, '전체' AS CLASS_NAME UNION "
                                          "SELECT rtrim(class_code), rtrim(class_name) FROM tcf011 "
                                          "WHERE upmugu_code = '30' AND bulru_code = '13' ORDER BY 1"));
    // The '전체' row carries SORT_SEQ 0, so it sorts ahead of every fabric group whose SORT_SEQ is
    // above 0.
    services::sbComboFill2(*cboTG_Gubun, *cboTG_Gubun1,
                           QStringLiteral("SELECT '' AS tg_code, '전체' AS tg_name, 0 AS SORT_SEQ UNION "
                                          "SELECT rtrim(tg_code), rtrim(tg_name), SORT_SEQ FROM mk_textile_group "
                                          "ORDER BY SORT_SEQ"));
}

void FKVQ0112::sbGridClear()
{
    // Leaves the list with one blank data row, the same state layoutSampleGrid leaves it in.
    gridkit::emptyGrid(*SS, 1);
}

void FKVQ0112::clearResult()
{
    sbGridClear();
}

void FKVQ0112::sbForm_Default()
{
    const QString date = services::todayText();
    step([&] { FromDate->putText(date); });
    step([&] { ToDate->putText(date); });
    restoreCustomerCode();
    for (QMOcx::cText *box : {TXTTALK_NAME, TXTTALK_MAN, TxtCHARGE_CODE, TxtCHARGE_MAN})
        step([&] { box->putText(QString()); });
    // With no current item, the code combo's currentText is empty, so conditions() and
    // lookupContext() pass no fabric group.
    step([&] {
        cboTG_Gubun->setCurrentIndex(-1);
        cboTG_Gubun1->setCurrentIndex(-1);
    });
    for (QMOcx::cText *box : {TXTTF_CODE, TXTTF_NAME, TXTTFS_CODE, TXTTFS_NAME, TXTYARN_GUBUN})
        step([&] { box->putText(QString()); });
    step([&] {
        // Index 0 is '전체' with the empty code, because ORDER BY 1 puts the empty string first. An
        // empty list raises the invalid-property-value error instead of leaving no status
        // selected.
        if (CBOSMP_STATUS->count() == 0)
            throw vb::Error(vb::errInvalidPropertyValue, vb::standardDescription(vb::errInvalidPropertyValue));
        CBOSMP_STATUS->setCurrentIndex(0);
        CBOSMP_STATUS1->setCurrentIndex(0);
    });
}

void FKVQ0112::fnDataSSQuery()
{
    // When lookupsApplied rejects m_lookups, nothing is queried and the list keeps its previous
    // rows.
    if (!services::lookupsApplied(m_lookups))
        return;
    const FillOutcome outcome = queryAndFill(*query(), *SS, conditions());
    if (!outcome.opened) {
        Data_Exit(); // the query object has explained the failure
        return;
    }
    // The subtotal and the year total may be wider than any figure the
    // layout was made for.
    step([&] { fitColumns(); });
}

void FKVQ0112::fitColumns()
{
    // Always starts from m_layoutWidths, so repeated fits do not build on each other.
    // figureColumns names the columns that hold numbers.
    gridkit::fitFromLayout(*SS, m_layoutWidths, figureColumns());
}

Conditions FKVQ0112::conditions() const
{
    // Most values are codes from hidden boxes and code combos. The file number, contact and yarn
    // kind are taken as the visible texts.
    Conditions c;
    c.fromDate = FromDate->Text();
    c.toDate = ToDate->Text();
    c.customerCode = custCode();
    c.talkManCode = TXTTALK_MAN->Text();
    c.statusCode = CBOSMP_STATUS->currentText();
    c.fileNo = TXTSTYLE_NO->Text();
    c.teamCode = TxtTeam_CODE->Text();
    c.buyerCode = TXTBUY_CODE->Text();
    c.divisionCode = txtDIV_CODE->Text();
    c.chargeMan = TxtCHARGE_MAN->Text();
    c.textileGroupCode = cboTG_Gubun->currentText();
    c.formationCode = TXTTF_CODE->Text();
    c.subFormationCode = TXTTFS_CODE->Text();
    c.yarnKind = TXTYARN_GUBUN->Text();
    return c;
}

void FKVQ0112::SS_Click(int col, int row)
{
    // Only row 0, the header row layoutSampleGrid writes, or row -999 sorts. Clicks on data cells
    // do nothing.
    if (row != 0 && row != -999)
        return;
    // Alternates 0 and 1: the first click gives 1 and sorts descending, the next gives 0 and sorts
    // ascending.
    m_sortDirection = (m_sortDirection + 1) % 2;
    sortDataRows(*SS, col, m_sortDirection == 1);
}

void FKVQ0112::Data_Print()
{
    // The status goes to the report both as its code and as its shown name.
    const PrintRequest request = printRequest(FromDate->Text(), ToDate->Text(), custCode(), TXTTALK_MAN->Text(),
                                              CBOSMP_STATUS->currentText(), CBOSMP_STATUS1->currentText());
    step([&] { frame::printReport(texts::reportName, request.formulas, request.parameters, request.logOn); });
}

} // namespace fkvq0112

using fkvq0112::FKVQ0112;
QM_REGISTER_SCREEN(FKVQ0112, "FKVQ0112")
