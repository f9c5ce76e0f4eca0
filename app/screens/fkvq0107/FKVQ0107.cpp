/*
 * The daily shipment-requirement notice screen, built on NoticeScreen with the fixed settings from
 * shipmentNotice. It adds its own condition controls: a paired fabric-class combo, the out-company
 * lookup, a needle-count box and a third row placed in xPanel1. conditions() reads every control
 * into one Conditions value, and the query and both print paths all take that value. The query
 * checks the lookups, builds the statement, empties the sheet, fills it through queryAndFill and
 * sets the job state. Printing needs a notice in row 1, and a double-click on a requirement row
 * prints that row's own report.
 */
#include "app/screens/fkvq0107/FKVQ0107.h"

#include "app/frame/FrameView.h"
#include "app/frame/Globals.h"
#include "app/frame/ReportPrint.h"
#include "app/frame/ScreenRegistry.h"
#include "app/frame/Step.h"
#include "app/frame/message/MsgScr.h"
#include "app/frame/uitools/DateChecks.h"
#include "app/frame/uitools/InputForm.h"
#include "app/grid/SheetLayout.h"
#include "app/grid/SheetServices.h"
#include "app/screens/fkvq0107/NoticeFill.h"
#include "app/screens/fkvq0107/NoticeList.h"
#include "app/screens/fkvq0107/NoticePrint.h"
#include "app/screens/fkvq0107/NoticeSheet.h"
#include "app/screens/fkvq0107/Texts.h"
#include "app/services/CodeLookup.h"
#include "app/services/ComboFill.h"
#include "app/services/ConditionPanel.h"
#include "controls/entry/FontObject.h"
#include "controls/entry/cFloat.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/xPanel.h"
#include "data/clsDataModule.h"
#include "platform/spread/Spread.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

#include <QComboBox>
#include <QRadioButton>

namespace fkvq0107 {

using frame::step;
using services::Ime;
using services::place;
using vb::Trim;

namespace {

// The settings handed by value to NoticeScreen's constructor. The progress combo gets a blank
// first item, so its index 0 means no progress filter, and 1 to 3 are 진행, 미진행 and 보류.
notice::NoticeInstance shipmentNotice()
{
    notice::NoticeInstance i;
    i.formName = texts::formName;
    i.caption = texts::caption;
    i.titleFontSize = 12;
    i.panelHeight = 1545;
    i.frameHeight = 720;
    i.conditions.columnLefts = {0, 2970, 6525, 10080, 12555};
    i.conditions.rowTops = {0, 405};
    i.conditions.titleWidth = 1215;
    i.gubunColumn = 4;
    i.gubunWidth = 1065;
    i.gubunItems = {QString(), QStringLiteral("진행"), QStringLiteral("미진행"), QStringLiteral("보류")};
    i.styleWidth = 3510;
    i.dicInitAfterCombos = true;
    i.defaultGraphTag = QStringLiteral("[1]2,12");
    i.graphFirstX = 2;
    i.graphLastX = 5;
    i.graphFirstY = 12;
    i.graphLastY = 14;
    return i;
}

// A grid row's cells by column.
RowCells cellsOf(const spread::Spread &grid, int row)
{
    // The lambda holds the grid by reference and reads the cell on each call, so it sees later
    // edits and must not outlive the grid.
    return [&grid, row](int col) { return grid.cellText(col, row); };
}

} // namespace

FKVQ0107::FKVQ0107(QWidget *parent) : NoticeScreen(shipmentNotice(), parent) {}

FKVQ0107::~FKVQ0107() = default;

void FKVQ0107::buildConditions(services::ConditionPanel &c)
{
    // The names list is visible and the codes list is hidden. conditions() and lookupContext()
    // read the code list's current text, so the two lists must stay on the same index.
    const services::ComboPair group = c.titledComboPair(QStringLiteral("원단분류"), 1, 0, 2145);
    CBOTG_NAME = group.names;
    CBOTG_CODE = group.codes;
    // Either list moves the other.
    services::pairCombos(CBOTG_NAME, CBOTG_CODE);

    // The hidden TxtOut_Com receives the code that wireLookups resolves for the typed name;
    // conditions() sends that code, not the name.
    TxtOut_Name = c.titledField(QStringLiteral("출고처"), Ime::English, true, 2, 0, 2130);
    TxtOut_Com = c.hidden(Ime::English);

    // The needle-count box has zero decimals and starts at "0". If it holds no number, the query
    // stops with a type-mismatch error and the notice print is refused.
    c.title(QStringLiteral("침  수"), 3, 0);
    txtCHIM_CNT = new QMOcx::cFloat(c.panel());
    txtCHIM_CNT->setObjectName(QStringLiteral("txtCHIM_CNT"));
    txtCHIM_CNT->putMaskDecimalPlaces(0);
    txtCHIM_CNT->putMaskDecimalFixed(true);
    txtCHIM_CNT->putText(QStringLiteral("0"));
    place(txtCHIM_CNT, 11340, c.rowTop(0), 885, c.grid().fieldHeight);

    // This must run before wireLookups, because wireLookups copies the TXTTF_* pointers into its
    // pairs, and they are null until buildThirdRow creates them.
    buildThirdRow();
    wireLookups();
}

// The third row stands in the condition panel itself, below the frame.
void FKVQ0107::buildThirdRow()
{
    services::PanelGrid grid;
    // These columns are positions inside xPanel1 itself, and the single row top 1125 lies below
    // the condition frame.
    grid.columnLefts = {135, 3105, 6660, 10200};
    grid.rowTops = {1125};
    services::ConditionPanel row(xPanel1, grid);
    TXTTF_NAME = row.titledField(QStringLiteral("조직분류"), Ime::English, true, 0, 0, 1555);
    TXTTF_CODE = row.hidden(Ime::English);
    TXTTFS_NAME = row.titledField(QStringLiteral("조직소분류"), Ime::English, true, 1, 0, 2145);
    TXTTFS_CODE = row.hidden(Ime::English);
    TXTYARN_GUBUN = row.titledField(QStringLiteral("사종 분류"), Ime::English, false, 2, 0, 2130);
    TxtCombo = row.titledField(QStringLiteral("콤  보"), Ime::English, false, 3, 0, 1935);
    // TxtCombo is placed again at x 11490 after titledField has placed it by column 3.
    place(TxtCombo, 11490, 1125, 1935, grid.fieldHeight);

    SSPanel1 = new QWidget(xPanel1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    place(SSPanel1, 13500, 1020, 1515, 495);
    OPTK = new QRadioButton(QStringLiteral("수량(Kg)"), SSPanel1);
    OPTS = new QRadioButton(QStringLiteral("금액($)"), SSPanel1);
    place(OPTK, 60, 30, 1400, 210);
    place(OPTS, 60, 255, 1400, 210);
    // OPTK is checked before the panel is hidden, so OPTS stays unchecked and conditions().amounts
    // is false.
    OPTK->setChecked(true);
    SSPanel1->hide();
}

void FKVQ0107::fillCombos()
{
    // The first SELECT adds a blank code and name with sort 0, so both lists get an empty "no
    // class" choice ahead of any row with a positive SORT_SEQ. rtrim removes padding from the
    // codes that conditions() passes on.
    services::sbComboFill2(*CBOTG_CODE, *CBOTG_NAME,
                           QStringLiteral("SELECT '' AS TG_CODE, '' AS TG_NAME, 0 AS SORT_SEQ UNION "
                                          "SELECT rtrim(TG_CODE), rtrim(TG_NAME), SORT_SEQ FROM MK_TEXTILE_GROUP "
                                          "ORDER BY SORT_SEQ"));
}

void FKVQ0107::defineColumns() { defineNoticeColumns(sheet()); }

Conditions FKVQ0107::conditions() const
{
    Conditions c;
    c.noticeDay = NOWDate->Text();
    c.customerCode = custCode();
    c.fabricClassCode = CBOTG_CODE->currentText();
    c.progressIndex = CBOGUBUN->currentIndex();
    c.progressText = CBOGUBUN->currentText();
    c.poNo = TXTPO_NO->Text();
    c.styleNo = TXTSTYLE_NO->Text();
    c.buyerCode = TXTBUY_CODE->Text();
    c.needleCount = txtCHIM_CNT->Text();
    c.formationCode = TXTTF_CODE->Text();
    c.subFormationCode = TXTTFS_CODE->Text();
    c.yarnKind = TXTYARN_GUBUN->Text();
    c.combo = TxtCombo->Text();
    c.chargeName = txtDIV_NAME->Text();
    c.outCompanyCode = TxtOut_Com->Text();
    c.amounts = OPTS->isChecked();
    return c;
}

// The query -----------------------------------------------------------------

void FKVQ0107::fnDataSSQuery() { sbQueryNotice(); }

void FKVQ0107::sbQueryNotice()
{
    // Returning here happens before anything is cleared, so a refused query leaves the previous
    // rows and job state as they were.
    if (!noticeQueryAllowed(m_lookups))
        return;
    const std::optional<data::BoundText> statement = noticeStatement(conditions());
    if (!statement) {
        // The needle count box holds no number: the routine's conversion fails as the runtime's would.
        ui::showError(vb::Error(vb::errTypeMismatch), frame::gMsgTitle);
        return;
    }

    // The tick is taken before the busy message and the clearing, so the elapsed time passed to
    // showNoticeOutcome covers the whole query.
    const quint32 start = ui::services().tickCount();
    // The busy message opened here is closed by the fnMsgScr(1, …) call further down; no path
    // returns between the two.
    frame::fnMsgScr(0, 0, 1, texts::busyTitle, texts::busyText, 0, 0, 11);
    gridkit::SS_SHEET &s = sheet();
    // Row count 0 followed by a clear gives the fill an empty sheet to start from.
    step([&] { gridkit::sbSS_MOVE_ROWS(s, 0); });
    step([&] { gridkit::sbSS_MOVE_CLEAR(s); });

    data::clsDataModule &q = *query();
    const FillOutcome outcome = queryAndFill(q, *s.grid, *s.totalGrid, *statement,
                                             [] { frame::fnMsgScr(2, 0, 0, {}, texts::fillingText); });
    // The state is set to new first and becomes queried only after a complete fill. An empty
    // result, a failed open or a partial fill therefore leaves the state new and skips
    // sbSheetDefine.
    setJobState(notice::kStateNew);
    if (outcome.completed) {
        step([&] { sbSheetDefine(QStringLiteral("001")); });
        setJobState(notice::kStateQueried);
    }
    frame::fnMsgScr(1, 0, 0, {}, {});
    // A failed open has been reported; a fill that failed keeps its rows as they stand.
    if (!outcome.opened || (outcome.rows && !outcome.completed))
        return;

    showNoticeOutcome(outcome.records, outcome.lines, start);
    s.grid->setFocus();
}

// Printing ----------------------------------------------------------------------

void FKVQ0107::Data_Print()
{
    const spread::Spread &grid = *sheet().grid;
    // Only a shown notice prints; before a query or after an empty one nothing happens.
    if (grid.maxRows() < 1 || !noticePrintable(cellsOf(grid, 1)))
        return;
    // The refusal is set when the needle count is neither empty nor a whole 16-bit number, for
    // example "2.5".
    const PrintRequest p = noticeRequest(conditions(), caption(), frame::gLoginName);
    if (!p.ok()) {
        ui::msgBox(p.refusal, frame::gMsgTitle, ui::Icon::Exclamation);
        return;
    }
    // The zoom is set for the notice only; sbPrintStyleDetail leaves gRptZoom as it stands.
    frame::gRptZoom = 150;
    step([&] { frame::printReport(p.request); });
}

void FKVQ0107::SS_DblClick(int, int row)
{
    spread::Spread &grid = *sheet().grid;
    // Row 0 and rows past the last data row are ignored; the column argument is not used.
    if (row < 1 || row > grid.maxRows())
        return;
    // The current row moves even when the row turns out not to be printable.
    grid.setRow(row);
    // Subtotal and empty rows have no requirement to report.
    if (!rowReportPrintable(cellsOf(grid, row)))
        return;
    sbPrintStyleDetail(row);
}

void FKVQ0107::sbPrintStyleDetail(int row)
{
    // The reporter is the user the main window's status bar names.
    const QString userName = frame::installedFrameView() ? frame::frameView().panelText(3) : QString();
    const PrintRequest p = rowReportRequest(cellsOf(*sheet().grid, row), conditions(), frame::gLoginName, userName);
    if (!p.ok()) {
        ui::msgBox(p.refusal, frame::gMsgTitle, ui::Icon::Exclamation);
        return;
    }
    step([&] { frame::printReport(p.request); });
}

} // namespace fkvq0107

using fkvq0107::FKVQ0107;
QM_REGISTER_SCREEN(FKVQ0107, "FKVQ0107")
