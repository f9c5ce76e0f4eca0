#include "app/screens/fkvq0309/StyleReportScreen.h"

#include "app/frame/BusyPointer.h"
#include "app/frame/FrameView.h"
#include "app/frame/Globals.h"
#include "app/frame/ReportPrint.h"
#include "app/frame/ScreenRegistry.h"
#include "app/frame/Step.h"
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
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"
#include "platform/win/Twips.h"

#include <QCheckBox>
#include <QDate>

#include <algorithm>

namespace fkvq0309 {

using frame::step;
using services::place;

namespace {

constexpr int kPanelHeight = 750;
constexpr int kFieldHeight = 315;
constexpr int kReportZoom = 150;

QCheckBox *checkBox(QWidget *parent, const QString &caption, int left, int top, int width)
{
    auto *box = new QCheckBox(caption, parent);
    box->setFont(QMOcx::gulimChe(9));
    place(box, left, top, width, 255);
    return box;
}

} // namespace

StyleReportScreen::StyleReportScreen(const Instance &instance, QWidget *parent)
    : InquiryScreen(instance.code, instance.caption, parent), m_instance(instance)
{
    setTitleFontSize(13);
    services::setScreenFace(*this, 15240, 9300);
    buildConditionPanel();
    CRViewer1 = new report::ReportViewer(this);
    place(CRViewer1, 90, 810, 15015, 8445);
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

    txtCust_NAME = c.hidden(Ime::English);
    TXTSTYLE_NO = c.titledField(QStringLiteral("STYLE NO"), Ime::English, true, 1, 0, 2145);
    TXTPO_NO = c.hidden(Ime::Hangul);
    connect(TXTSTYLE_NO, &QMOcx::cText::Change, this, [this] { TXTSTYLE_NO_Change(); });
    Check1 = checkBox(panel, QStringLiteral("전체보기"), 12975, 360, 1080);
    CHK_UNION = checkBox(panel, QStringLiteral("대표"), 14070, 345, 855);
    CHK_UNION->setVisible(m_instance.unionShown);
}

void StyleReportScreen::resizeEvent(QResizeEvent *event)
{
    InquiryScreen::resizeEvent(event);
    const int w = int(win::pixelsToTwips(width())) - 90;
    const int h = int(win::pixelsToTwips(height())) - 90;
    place(xPanel1, 45, 45, w, kPanelHeight);
    const int top = kPanelHeight + 90;
    place(CRViewer1, 45, top, w, std::max(0, h - top));
}

void StyleReportScreen::sbForm_Default()
{
    const QString date = services::fnTodaySlashed();
    step([&] { FROMDate->putText(date); });
    step([&] { TODATE->putText(date); });
    for (QMOcx::cText *box : {txtCust_NAME, TXTSTYLE_NO, TXTPO_NO})
        step([&] { box->putText(QString()); });
    Check1->setChecked(false);
    Check3->setChecked(true);
    m_rptShown = false;
    setCustCode(frame::gComCode);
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
    if (const frame::FrameView *view = frame::installedFrameView())
        c.userName = view->panelText(3);
    c.factoryName = frame::gSName;
    return c;
}

QString StyleReportScreen::serverDate()
{
    QString statement = QStringLiteral(" SELECT CONVERT(CHAR(10), GETDATE(), 111) ");
    data::clsDataModule &q = *query();
    if (!q.OpenResult(statement, ado::adOpenKeyset, ado::adLockOptimistic)) {
        q.MClose();
        Data_Exit(); // the query object has explained the failure
        return {};
    }
    QString date;
    if (q.Eof())
        ui::msgBox(QStringLiteral("서버시간을 읽어올수 없습니다. "), QStringLiteral("오류"));
    else
        date = q.GData(0);
    q.MClose();
    return date;
}

void StyleReportScreen::fnDataSSQuery()
{
    const QString date = serverDate();
    // Without the server's date the report would print a wrong heading; the
    // viewer keeps what it showed.
    if (date.isEmpty())
        return;
    step([] { services::sbCompanyInfo(); });
    frame::BusyPointer busy;
    ReportRequest request;
    if (!step([&] { request = buildReportRequest(m_instance, conditions(), date); }))
        return;
    const auto report = frame::openReport(request.reportName, request.formulas, request.parameters);
    if (!report)
        return; // openReport has shown why; the last report stays shown
    CRViewer1->setReportSource(report);
    CRViewer1->viewReport();
    CRViewer1->zoom(kReportZoom);
    m_rptShown = true;
}

void StyleReportScreen::Data_Print()
{
    if (m_rptShown)
        step([&] { CRViewer1->printReport(); });
    frame::BusyPointer::restoreDefaultPointer();
}

void StyleReportScreen::TXTSTYLE_NO_Change()
{
    // The PO number stands for the style the box shows: any change of the
    // style must not leave the report filtering by one the user no longer sees.
    TXTPO_NO->putText(QString());
}

} // namespace fkvq0309

namespace {
const bool qmYarnStyleReportRegistered = ::frame::registerScreen(
    fkvq0309::yarnInstance().code,
    [](QWidget *parent) -> ::frame::InquiryScreen * { return new fkvq0309::StyleReportScreen(fkvq0309::yarnInstance(), parent); });
const bool qmFabricStyleReportRegistered = ::frame::registerScreen(
    fkvq0309::fabricInstance().code,
    [](QWidget *parent) -> ::frame::InquiryScreen * { return new fkvq0309::StyleReportScreen(fkvq0309::fabricInstance(), parent); });
} // namespace
