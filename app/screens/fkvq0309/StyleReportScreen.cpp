/*
 * Builds the style report screen in twips and runs its query. The constructor lays out the
 * condition panel, the hidden leftover panels and the report viewer, then wires the STYLE NO
 * lookup and Enter-as-Tab. fnDataSSQuery needs the lookup applied and the server's date read; it
 * then builds a ReportRequest from conditions() and shows the opened report in CRViewer1.
 * m_rptShown records a shown report so Data_Print prints only then, and sbForm_Default clears it.
 * The two registrations at the end map each Instance's code to a factory that makes this screen
 * with that Instance.
 */
#include "app/screens/fkvq0309/StyleReportScreen.h"

#include "app/frame/BusyPointer.h"
#include "app/frame/FrameView.h"
#include "app/frame/Globals.h"
#include "app/frame/ReportPrint.h"
#include "app/frame/ScreenRegistry.h"
#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "app/services/StyleLookup.h"
#include "app/services/CodeLookup.h"
#include "app/services/ComboFill.h"
#include "app/services/CompanyInfo.h"
#include "app/services/ConditionPanel.h"
#include "app/services/DateText.h"
#include "app/services/EnterTab.h"
#include "controls/entry/FontObject.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/lTitle.h"
#include "controls/layout/xPanel.h"
#include "data/clsDataModule.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/spread/Spread.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"
#include "platform/win/Twips.h"

#include <QCheckBox>
#include <QDate>
#include <QTextEdit>

#include <algorithm>

namespace fkvq0309 {

using frame::step;
using services::place;

namespace {

// Also sets the viewer's top in resizeEvent: 750 + 90 = 840 twips.
constexpr int kPanelHeight = 750;
constexpr int kFieldHeight = 315;
constexpr int kReportZoom = 150;

// Every check box here gets GulimChe 9 and a fixed height of 255 twips.
QCheckBox *checkBox(QWidget *parent, const QString &caption, int left, int top, int width)
{
    auto *box = new QCheckBox(caption, parent);
    box->setFont(QMOcx::gulimChe(9));
    place(box, left, top, width, 255);
    return box;
}

} // namespace

// The constructor's order matters: wireLookups needs TXTSTYLE_NO and TXTPO_NO from
// buildConditionPanel, and wireEnterAsTab runs last so every box exists.
StyleReportScreen::StyleReportScreen(const Instance &instance, QWidget *parent)
    : InquiryScreen(instance.code, instance.caption, parent), m_instance(instance)
{
    setTitleFontSize(13);
    services::setScreenFace(*this, 15240, 9300);
    buildConditionPanel();
    buildLeftovers();
    CRViewer1 = new report::ReportViewer(this);
    place(CRViewer1, 90, 810, 15015, 8445);
    wireLookups();
    services::wireEnterAsTab(*this);
}

StyleReportScreen::~StyleReportScreen() = default;

void StyleReportScreen::buildConditionPanel()
{
    using services::Ime;
    xPanel1 = services::greyPanel(this);
    place(xPanel1, 90, 15, 15015, kPanelHeight);
    services::PanelGrid grid;
    grid.columnLefts = {195, 9540};
    grid.rowTops = {315};
    grid.titleWidth = 1215;
    grid.fieldHeight = kFieldHeight;
    services::ConditionPanel c(xPanel1, grid);
    QWidget *panel = c.panel();

    lTitle1 = c.title(m_instance.dateTitle, 0, 0);
    FROMDate = new QMOcx::dDate(panel);
    TODATE = new QMOcx::dDate(panel);
    place(FROMDate, 1470, 315, 1500, kFieldHeight);
    place(TODATE, 3330, 300, 1500, kFieldHeight);
    for (QMOcx::dDate *d : {FROMDate, TODATE})
        d->putFont(QMOcx::gulimChe(9));
    auto *tilde = new QMOcx::lTitle(panel);
    tilde->putCaption(QStringLiteral("~"));
    tilde->putIs3D(false);
    place(tilde, 3090, 300, 200, kFieldHeight);
    Check3 = checkBox(panel, QStringLiteral("전기간"), 4860, 360, 1095);

    // The customer code and name boxes and the PO box are never shown. setCustomerBoxes pairs code
    // and name, so the name follows the code.
    txtCust_NAME = c.hidden(Ime::English);
    txtCust_NAME->putisDicBtn(true);
    TxtCust_CODE = c.hidden(Ime::Hangul);
    setCustomerBoxes(TxtCust_CODE, txtCust_NAME, CustomerName::LookedUp);
    TXTSTYLE_NO = c.titledField(QStringLiteral("STYLE NO"), Ime::English, true, 1, 0, 2145);
    TXTPO_NO = c.hidden(Ime::Hangul);
    Check1 = checkBox(panel, QStringLiteral("전체보기"), 12975, 360, 1080);
    CHK_UNION = checkBox(panel, QStringLiteral("대표"), 14070, 345, 855);
    // conditions() and the lookup callback also test unionShown, so a hidden 대표 box counts as
    // unticked even if it is checked.
    CHK_UNION->setVisible(m_instance.unionShown);
}

void StyleReportScreen::buildLeftovers()
{
    xPanel2 = services::greyPanel(this);
    place(xPanel2, 90, 810, 15015, 3900);
    SS = new spread::Spread(xPanel2);
    place(SS, 90, 90, 14835, 3720);
    xPanel3 = services::greyPanel(this);
    place(xPanel3, 90, 4755, 15015, 4500);
    // A caption row over two rows of eight boxes.
    constexpr int kLeft = 90, kWidth = 1845, kTop = 90, kCaptionHeight = 300, kBoxHeight = 1950;
    // Grid placement: i % 8 gives the column and i / 8 the row, each row 300 + 1950 = 2250 twips
    // tall. SSPanel has 17 entries, so i = 16 lands alone at column 0, row 2, top 90 + 2 × 2250 =
    // 4590.
    for (size_t i = 0; i < SSPanel.size(); ++i) {
        SSPanel[i] = new QMOcx::lTitle(xPanel3);
        const int column = int(i % 8), row = int(i / 8);
        place(SSPanel[i], kLeft + column * kWidth, kTop + row * (kCaptionHeight + kBoxHeight), kWidth,
              kCaptionHeight);
    }
    for (size_t i = 0; i < TXTORDER.size(); ++i) {
        auto *box = new QTextEdit(xPanel3);
        box->setEnabled(false);
        box->setAlignment(Qt::AlignCenter);
        // Each text box sits under its caption. For example, i = 9 gives column 1, row 1: left 90
        // + 1845 = 1935, top 90 + 300 + 2250 = 2640.
        const int column = int(i % 8), row = int(i / 8);
        place(box, kLeft + column * kWidth, kTop + kCaptionHeight + row * (kCaptionHeight + kBoxHeight), kWidth,
              kBoxHeight);
        TXTORDER[i] = box;
    }
    // The viewer covers their whole area; shown, they would only bleed
    // through where the viewer paints no background of its own.
    xPanel2->hide();
    xPanel3->hide();
}

void StyleReportScreen::wireLookups()
{
    m_styleLookup = new services::CodeLookup(
        *TXTSTYLE_NO, *TXTPO_NO, services::styleLookupRules(), [this](services::LookupUse use, const QString &typed) {
            services::StyleLookupContext context;
            context.customerCode = custCode();
            context.showAll = Check1->isChecked();
            context.unionTicked = m_instance.unionShown && CHK_UNION->isChecked();
            return services::styleLookupRun(use, context, typed);
        });
}

void StyleReportScreen::Form_Load()
{
    // fnDataSSQuery tests step's result; here it is ignored.
    step([&] { clearResult(); });
}

void StyleReportScreen::clearResult()
{
    gridkit::emptyGrid(*SS, 1);
}

void StyleReportScreen::resizeEvent(QResizeEvent *event)
{
    InquiryScreen::resizeEvent(event);
    // A 90-twip margin is taken off both sides. The viewer's height is clamped at 0, so a window
    // shorter than 840 twips plus the margin leaves it empty rather than negative. For example,
    // height 5000 gives h = 4910 and a viewer 4070 tall.
    const int w = int(win::pixelsToTwips(width())) - 90;
    const int h = int(win::pixelsToTwips(height())) - 90;
    place(xPanel1, 45, 45, w, kPanelHeight);
    const int top = kPanelHeight + 90;
    place(CRViewer1, 45, top, w, std::max(0, h - top));
}

void StyleReportScreen::sbForm_Default()
{
    // The date is read once, so both date boxes get the same value.
    const QString date = services::fnTodaySlashed();
    step([&] { FROMDate->putText(date); });
    step([&] { TODATE->putText(date); });
    for (QMOcx::cText *box : {TXTSTYLE_NO, TXTPO_NO})
        step([&] { box->putText(QString()); });
    for (QTextEdit *box : TXTORDER)
        box->clear();
    Check1->setChecked(false);
    // 전기간 starts ticked, so a first query covers the whole period.
    Check3->setChecked(true);
    // Print does nothing until the next query shows a report.
    m_rptShown = false;
    restoreCustomerCode();
}

Conditions StyleReportScreen::conditions() const
{
    Conditions c;
    c.fromDate = FROMDate->Text();
    c.toDate = TODATE->Text();
    c.wholePeriod = Check3->isChecked();
    c.customerCode = custCode();
    c.styleNo = TXTSTYLE_NO->Text();
    c.poNo = TXTPO_NO->Text();
    c.unionTicked = m_instance.unionShown && CHK_UNION->isChecked();
    // The user name comes from status panel 3 only when a frame view is installed; otherwise it
    // stays empty.
    if (const frame::FrameView *view = frame::installedFrameView())
        c.userName = view->panelText(3);
    c.factoryName = frame::gSName;
    return c;
}

QString StyleReportScreen::serverDate()
{
    // CONVERT style 111 yields yyyy/mm/dd, the form dateLabel expects.
    QString statement = QStringLiteral(" SELECT CONVERT(CHAR(10), GETDATE(), 111) ");
    data::clsDataModule &q = *query();
    // On a failed open the query is closed and an empty date is returned, which makes
    // fnDataSSQuery stop.
    if (!q.OpenResult(statement, ado::adOpenKeyset, ado::adLockOptimistic)) {
        q.MClose();
        Data_Exit(); // the query object has explained the failure
        return {};
    }
    QString date;
    // No row at all: the user is told, and the empty date stops the query the same way.
    if (q.Eof())
        ui::msgBox(QStringLiteral("서버시간을 읽어올수 없습니다. "), QStringLiteral("오류"));
    else
        date = q.GData(0);
    q.MClose();
    return date;
}

void StyleReportScreen::fnDataSSQuery()
{
    // The report applies the style through its PO number: a typed style is
    // resolved first, or the query stops rather than report every style.
    if (!m_styleLookup->applied())
        return;
    const QString date = serverDate();
    // Without the server's date the report would print a wrong heading; the
    // viewer keeps what it showed.
    if (date.isEmpty())
        return;
    step([] { services::sbCompanyInfo(); });
    // The busy pointer lasts until the function returns, covering the report's opening.
    frame::BusyPointer busy;
    ReportRequest request;
    if (!step([&] { request = buildReportRequest(m_instance, conditions(), date); }))
        return;
    const auto report = frame::openReport(request.reportName, request.formulas, request.parameters);
    if (!report)
        return; // openReport has shown why; the last report stays shown
    // The viewer gets the new source only after openReport succeeded.
    CRViewer1->setReportSource(report);
    CRViewer1->viewReport();
    CRViewer1->zoom(kReportZoom);
    m_rptShown = true;
}

void StyleReportScreen::Data_Print()
{
    if (m_rptShown)
        step([&] { CRViewer1->printReport(); });
    // The default pointer is restored whether or not anything printed.
    frame::BusyPointer::restoreDefaultPointer();
}

} // namespace fkvq0309

namespace {
// Static initializers register both codes when the program loads; the bools only keep
// registerScreen's result.
const bool qmYarnStyleReportRegistered = ::frame::registerScreen(
    fkvq0309::yarnInstance().code,
    [](QWidget *parent) -> ::frame::InquiryScreen * { return new fkvq0309::StyleReportScreen(fkvq0309::yarnInstance(), parent); });
const bool qmFabricStyleReportRegistered = ::frame::registerScreen(
    fkvq0309::fabricInstance().code,
    [](QWidget *parent) -> ::frame::InquiryScreen * { return new fkvq0309::StyleReportScreen(fkvq0309::fabricInstance(), parent); });
} // namespace
