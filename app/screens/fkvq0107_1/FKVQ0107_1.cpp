/*
 * Runs the yarn requirement notice screen on the shared notice frame. yarnNotice supplies the
 * frame's layout, gubun items and graph range, buildConditions adds the dyeing, yarn, melange,
 * colour and other-name fields, and fillCombos loads the dyeing classes. conditions() reads the
 * controls into one Conditions value that the query and the print start from, and drillDownOf
 * builds the receipt list's request from the same controls. A query clears the sheet, opens the
 * procedure through openNotice, writes the rows with fillNotice, and marks the job queried only
 * when every row and total was written. A double-click on a notice row opens the receipt list from
 * the LOT NO column and prints the row's report from any other column.
 */
#include "app/screens/fkvq0107_1/FKVQ0107_1.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/ReportPrint.h"
#include "app/frame/ScreenRegistry.h"
#include "app/frame/Step.h"
#include "app/frame/message/MsgScr.h"
#include "app/frame/uitools/DateChecks.h"
#include "app/frame/uitools/InputForm.h"
#include "app/grid/GridWrite.h"
#include "app/grid/SheetLayout.h"
#include "app/grid/SheetServices.h"
#include "app/screens/fkvq0107_1/NoticeColumns.h"
#include "app/screens/fkvq0107_1/NoticeFill.h"
#include "app/screens/fkvq0107_1/NoticeList.h"
#include "app/screens/fkvq0107_1/Texts.h"
#include "app/services/ComboFill.h"
#include "app/services/DateText.h"
#include "app/services/ReceiptDrillDown.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/lTitle.h"
#include "data/clsDataModule.h"
#include "platform/spread/Spread.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

#include <QComboBox>

namespace fkvq0107_1 {

using frame::step;
using services::Ime;
using vb::Trim;

namespace {

// The frame's layout for this screen, in the frame's own units: the condition grid's column lefts
// and row tops, the gubun combo's column, width and items, the style field's width and the graph's
// range.
notice::NoticeInstance yarnNotice()
{
    notice::NoticeInstance i;
    i.formName = texts::formName;
    i.caption = texts::caption;
    i.titleFontSize = 10;
    i.panelHeight = 1635;
    i.frameHeight = 1230;
    i.conditions.columnLefts = {0, 2970, 6525, 10080};
    i.conditions.rowTops = {0, 405, 810};
    i.conditions.titleWidth = 1215;
    i.gubunColumn = 2;
    i.gubunWidth = 2130;
    i.gubunItems = {QString(), QStringLiteral("진행"), QStringLiteral("미진행")};
    i.styleWidth = 3510;
    i.dicInitAfterCombos = false;
    i.defaultGraphTag = QStringLiteral("[1]2,14");
    i.graphFirstX = 2;
    i.graphLastX = 4;
    i.graphFirstY = 14;
    i.graphLastY = 17;
    return i;
}

} // namespace

// yarnNotice is a free function, so the instance is complete before the base class is built from
// it.
FKVQ0107_1::FKVQ0107_1(QWidget *parent) : NoticeScreen(yarnNotice(), parent) {}

FKVQ0107_1::~FKVQ0107_1() = default;

void FKVQ0107_1::buildConditions(services::ConditionPanel &c)
{
    // The pair's names combo is shown, and its codes combo holds the code at the same index.
    const services::ComboPair dyeing = c.titledComboPair(QStringLiteral("선염구분"), 1, 0, 2130);
    CBOYNAME = dyeing.names;
    CBOYCODE = dyeing.codes;
    // Only the shown list is picked from; the codes follow it.
    connect(CBOYNAME, &QComboBox::currentIndexChanged, this, [this](int index) { CBOYCODE->setCurrentIndex(index); });

    auto *yarnTitle = c.title(QStringLiteral("사종/번수"), 3, 0);
    yarnTitle->move(yarnTitle->x(), yarnTitle->y() + 2);
    // The 번수 box first takes the same slot as 사종 and is then set explicitly to left 13365 on the
    // first row, with the grid's field height.
    txtYARN_GROUP = c.field(Ime::English, true, 3, 0, 1980);
    txtTHICK_NAME = c.field(Ime::English, true, 3, 0, 1500);
    services::place(txtTHICK_NAME, 13365, c.rowTop(0), 1500, c.grid().fieldHeight);
    // The hidden boxes hold the confirmed 사종 and 번수 codes, and wireLookups pairs each with its
    // visible box. conditions() reads only these, so typed text that no lookup confirmed does not
    // narrow the query.
    txtYARN_GROUP1 = c.hidden(Ime::English);
    txtTHICK_CODE = c.hidden(Ime::English);

    TXTMI = c.titledField(QStringLiteral("MELANGE"), Ime::English, true, 1, 2, 2130);
    TXTCOLOR = c.titledField(QStringLiteral("COLOR"), Ime::English, true, 2, 2, 2130);
    TXTETC = c.titledField(QStringLiteral("기타명칭"), Ime::Hangul, true, 3, 2, 3510);
    // Called last because it pairs and connects the boxes created above.
    wireLookups();
}

void FKVQ0107_1::fillCombos()
{
    // The union adds a row with an empty code named '전체' to the classes of TCF011 for the given
    // UPMUGU_CODE and BULRU_CODE.
    services::sbComboFill2(*CBOYCODE, *CBOYNAME,
                           QStringLiteral("SELECT '' AS CLASS_CODE, '전체' AS CLASS_NAME UNION "
                                          "SELECT CLASS_CODE, CLASS_NAME FROM TCF011 "
                                          "WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '32' ORDER BY CLASS_CODE"));
    // Index -1 leaves both combos without a choice, so CBOYCODE's currentText is empty and no
    // dyeing class is sent. Clearing CBOYNAME also clears CBOYCODE again through the index
    // connection.
    CBOYCODE->setCurrentIndex(-1);
    CBOYNAME->setCurrentIndex(-1);
}

void FKVQ0107_1::defineColumns() { defineNoticeColumns(sheet()); }

// Reads the values at call time, so a print made after the controls were changed uses the changed
// conditions, not the ones last queried.
Conditions FKVQ0107_1::conditions() const
{
    Conditions c;
    c.noticeDay = NOWDate->Text();
    c.customerCode = custCode();
    c.progress = CBOGUBUN->currentText();
    c.poNo = TXTPO_NO->Text();
    // The hidden code combo, kept on the name combo's index by the connection in buildConditions.
    c.dyeingCode = CBOYCODE->currentText();
    c.yarnGroup = txtYARN_GROUP1->Text();
    c.thickCode = txtTHICK_CODE->Text();
    c.colour = TXTCOLOR->Text();
    c.buyerCode = TXTBUY_CODE->Text();
    c.melange = TXTMI->Text();
    c.otherName = TXTETC->Text();
    c.chargeManName = txtDIV_NAME->Text();
    c.styleNo = TXTSTYLE_NO->Text();
    return c;
}

// The query -----------------------------------------------------------------

void FKVQ0107_1::fnDataSSQuery() { sbQueryNotice(); }

// Every path past the progress message closes it with fnMsgScr(1, ...) before returning.
void FKVQ0107_1::sbQueryNotice()
{
    // When the lookups refuse the conditions, the grid and the job state are left untouched.
    if (!noticeQueryAllowed(m_lookups))
        return;

    // The start tick lets showNoticeOutcome report the elapsed time.
    const quint32 start = ui::services().tickCount();
    const QString progressTitle = QStringLiteral("조회중입니다.");
    frame::fnMsgScr(0, 0, 1, progressTitle, QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."), 0, 1, 11);
    gridkit::SS_SHEET &s = sheet();
    // Rows are cleared before the procedure opens, so a failed open does not leave the previous
    // query's rows on screen.
    step([&] { gridkit::sbSS_MOVE_ROWS(s, 0); });
    step([&] { gridkit::sbSS_MOVE_CLEAR(s); });

    data::clsDataModule &q = *query();
    const bool opened = openNotice(q, conditions());
    // The state goes back to new whether or not the open succeeded; only a complete fill below
    // moves it to queried.
    setJobState(notice::kStateNew);
    if (!opened) {
        frame::fnMsgScr(1, 0, 0, {}, {});
        return;
    }
    FillOutcome outcome;
    bool rows = false;
    bool filled = false;
    // rows stays false both for an empty result and when the Eof check itself fails inside step.
    step([&] { rows = !q.Eof(); });
    if (rows) {
        frame::fnMsgScr(2, 0, 1, progressTitle, QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
        // filled needs two things: step must report success, and the engine must report every
        // record, closing row and total as written.
        filled = step([&] { outcome = fillNotice(q, *s.grid, *s.totalGrid); }) && outcome.completed;
        if (filled) {
            // The sheet definition "001" is applied only to a fully written grid.
            step([&] { sbSheetDefine(QStringLiteral("001")); });
            setJobState(notice::kStateQueried);
        }
    }
    frame::fnMsgScr(1, 0, 0, {}, {});
    // A fill that failed has shown its error and keeps the rows it wrote:
    // they are no empty result.
    if (!rows || filled)
        showNoticeOutcome(outcome.records, outcome.lines, start);
    // The result is closed here, after the fill, because fillNotice leaves it open.
    step([&] { q.MClose(); });
    s.grid->setFocus();
}

// The print and the row's way on ------------------------------------------------

void FKVQ0107_1::Data_Print()
{
    spread::Spread &grid = *sheet().grid;
    // Only the first row's customer and yarn say that a notice is shown;
    // before a query, or after one without rows, the command does nothing.
    if (grid.maxRows() < 1 || Trim(grid.cellText(1, 1)).isEmpty() || Trim(grid.cellText(8, 1)).isEmpty())
        return;
    // The report takes the conditions the controls hold now and the signed-in user's name.
    const ReportRequest r = noticeReport(conditions(), frame::gLoginName, caption());
    step([&] { frame::printReport(r); });
}

void FKVQ0107_1::SS_DblClick(int col, int row)
{
    spread::Spread &grid = *sheet().grid;
    // The header row carries no notice line.
    if (row < 1 || row > grid.maxRows())
        return;
    // A row counts only when its COM_CODE (column 1) and STYLE NO (column 4) cells are filled; a
    // row missing either is ignored.
    if (Trim(grid.cellText(1, row)).isEmpty() || Trim(grid.cellText(4, row)).isEmpty())
        return;
    // kLotColumn is 12, the LOT NO column.
    if (col == kLotColumn)
        drillDown(row);
    else
        sbPrintStyleDetail(row);
}

// Only the lot number comes from the row. Every other value is a condition as the controls hold
// it, and the dyeing class is passed as the name combo's index, not as a code.
services::ReceiptDrillDown FKVQ0107_1::drillDownOf(int row) const
{
    services::ReceiptDrillDown d;
    d.dyeingClassIndex = CBOYNAME->currentIndex();
    d.yarnKind = txtYARN_GROUP->Text();
    d.yarnCount = txtTHICK_NAME->Text();
    d.colour = TXTCOLOR->Text();
    d.melange = TXTMI->Text();
    d.otherName = TXTETC->Text();
    d.lotNo = Trim(sheet().grid->cellText(kLotColumn, row));
    d.poNo = TXTPO_NO->Text();
    d.styleNo = TXTSTYLE_NO->Text();
    // The list is always the signed-in customer's, whatever the row says.
    d.customerCode = frame::gComCode;
    d.customerName = txtCust_NAME->Text();
    d.buyerCode = TXTBUY_CODE->Text();
    d.buyerName = TXTBUY_NAME->Text();
    d.chargeManCode = txtDIV_CODE->Text();
    d.chargeManName = txtDIV_NAME->Text();
    step([&] {
        // Three calendar months back; a shorter month ends on its last day.
        QString day = NOWDate->Text();
        const QString moved = services::fnDateAddFormat(QStringLiteral("m"), -3, day);
        // Characters 1–4, 6–7 and 9–10 of the moved date are rejoined with '/', so whatever
        // separators the helper returns become slashes. If the step fails, fromDate keeps its
        // default.
        d.fromDate = vb::Mid(moved, 1, 4) + u'/' + vb::Mid(moved, 6, 2) + u'/' + vb::Mid(moved, 9, 2);
    });
    // The range ends on the notice day itself, as NOWDate shows it.
    d.toDate = NOWDate->Text();
    return d;
}

void FKVQ0107_1::drillDown(int row)
{
    // Without a main form there is nowhere to open the receipt list, so the click does nothing.
    if (!frame::gMainForm)
        return;
    const services::ReceiptDrillDown d = drillDownOf(row);
    step([&] { services::openReceiptList(*frame::gMainForm, d, formName()); });
}

// Prints the row's report from its STYLE NO (column 4), hidden PO NO (column 18), COM_CODE (column
// 1) and 원사코드 (column 8) cells, with the notice day and its weekday. If the weekday step fails,
// the report gets an empty weekday.
void FKVQ0107_1::sbPrintStyleDetail(int row)
{
    const spread::Spread &grid = *sheet().grid;
    QString weekDay;
    step([&] { weekDay = services::fnWeekName(Trim(NOWDate->Text())); });
    const ReportRequest r = rowReport(NOWDate->Text(), weekDay, frame::gLoginName, grid.cellText(4, row),
                                      grid.cellText(kPoColumn, row), grid.cellText(1, row), grid.cellText(8, row));
    step([&] { frame::printReport(r); });
}

} // namespace fkvq0107_1

using fkvq0107_1::FKVQ0107_1;
// Registers the screen in the frame's screen registry under the name "FKVQ0107_1".
QM_REGISTER_SCREEN(FKVQ0107_1, "FKVQ0107_1")
