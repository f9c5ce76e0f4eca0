#include "app/screens/fkvq0118/FKVQ0118.h"

#include "app/frame/Globals.h"
#include "app/frame/ScreenRegistry.h"
#include "app/frame/Step.h"
#include "app/grid/GridClear.h"
#include "app/grid/GridWrite.h"
#include "app/screens/fkvq0118/DetailFill.h"
#include "app/screens/fkvq0118/GridLayout.h"
#include "app/screens/fkvq0118/Texts.h"
#include "app/services/ComboFill.h"
#include "app/services/ConditionPanel.h"
#include "app/services/DateText.h"
#include "app/services/EnterTab.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/lTitle.h"
#include "platform/spread/Spread.h"
#include "platform/vb/Error.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>

namespace fkvq0118 {

using frame::step;

FKVQ0118::FKVQ0118(QWidget *parent)
    : InquiryScreen(texts::formName, texts::caption, parent)
{
    services::setScreenFace(*this, 17535, 10140);
    buildConditionPanel();
    buildGridPanel();
    wireLookups();
    services::wireEnterAsTab(*this);
    Form_Resize();
}

FKVQ0118::~FKVQ0118() = default;

void FKVQ0118::Form_Load()
{
    step([&] { sbTGComboFill(); });
}

void FKVQ0118::Form_Activate()
{
    if (!applyPermissions())
        return;
    step([&] { showTitle(); });
    restorePointer();
    copyCustomerCode();
    // Refitted on every return to the screen, not on a resize; once the
    // window has taken its place, as a screen is activated before the main
    // window lays it out. The fit starts from the layout's widths, so a fit
    // made in a small window leaves nothing behind.
    QMetaObject::invokeMethod(this, [this] { fitGrids(); }, Qt::QueuedConnection);
}

void FKVQ0118::fitGrids()
{
    for (spread::Spread *grid : grids())
        fitGrid(*grid);
}

void FKVQ0118::fitGrid(spread::Spread &grid)
{
    const auto all = grids();
    const size_t n = size_t(std::find(all.begin(), all.end(), &grid) - all.begin());
    if (n >= all.size())
        return;
    static const DetailGrid details[] = {DetailGrid::Yarn, DetailGrid::Receipt, DetailGrid::Fabric,
                                         DetailGrid::Shipment};
    const std::vector<int> figures = n == 0 ? orderFigureColumns() : detailFigureColumns(details[n - 1]);
    // A grid too narrow for its columns keeps its widths.
    try {
        gridkit::fitFromLayout(grid, m_layoutWidths[n], figures);
    } catch (const vb::Error &) {
    }
}

void FKVQ0118::sbTGComboFill()
{
    // Nothing is chosen after the fill: the class stays open until the user picks.
    services::sbComboFill2(*cboTG_Gubun, *cboTG_Gubun1,
                           QStringLiteral("SELECT '' AS tg_code, '전체' AS tg_name, 0 AS SORT_SEQ UNION "
                                          "SELECT rtrim(tg_code), rtrim(tg_name), SORT_SEQ FROM mk_textile_group "
                                          "ORDER BY SORT_SEQ"));
}

void FKVQ0118::CHK_UNION_Click()
{
    for (QMOcx::cText *box : {TXTSTYLE_NO, TXTMSTYLE_NO90, TXTMSTYLE_NO901, TXTSTYLE_NO901})
        step([&] { box->putText(QString()); });
    const bool representative = CHK_UNION->isChecked();
    step([&] { lTitle3->putCaption(representative ? texts::representativeStyle : texts::styleNo); });
    step([&] {
        TXTSTYLE_NO->setVisible(!representative);
        TXTMSTYLE_NO90->setVisible(representative);
        if (representative)
            TXTMSTYLE_NO90->setFocus();
    });
}

void FKVQ0118::sbForm_Default()
{
    const QString date = services::todayText();
    step([&] { cFromDate->putText(date); });
    step([&] { cToDate->putText(date); });
    restoreCustomerCode();
    step([&] { TXTSTYLE_NO->putText(QString()); });
    step([&] { TXTMSTYLE_NO90->putText(QString()); });
    step([&] {
        if (!CHK_UNION->isChecked())
            return;
        CHK_UNION->setChecked(false);
        CHK_UNION_Click();
    });
    for (QMOcx::cText *box : {TXTMSTYLE_NO901, TXTSTYLE_NO901, TXTBUY_NAME, TXTBUY_CODE, txtDIV_NAME, txtDIV_CODE})
        step([&] { box->putText(QString()); });
    for (spread::Spread *grid : grids())
        step([&] { gridkit::emptyGrid(*grid, 1); });
    m_rowKeys.clear();
    m_drillKeys.reset();
}

Conditions FKVQ0118::conditions() const
{
    Conditions c;
    c.fromDate = cFromDate->Text();
    c.toDate = cToDate->Text();
    c.customerCode = custCode();
    c.styleNo = TXTSTYLE_NO->Text();
    c.representativeCode = TXTSTYLE_NO901->Text();
    c.representative = CHK_UNION->isChecked();
    c.buyerCode = TXTBUY_CODE->Text();
    c.chargeMan = txtDIV_CODE->Text();
    c.teamCode = TxtTeam_CODE->Text();
    c.textileGroupCode = cboTG_Gubun->currentText();
    return c;
}

void FKVQ0118::fnDataSSQuery()
{
    if (!lookupsApplied())
        return;
    m_queried = conditions();
    m_drillKeys.reset();
    for (spread::Spread *grid : {SS02, SS03, SS04, SS05})
        step([&] { gridkit::emptyGrid(*grid, 1); });
    const OrderFillOutcome outcome = queryAndFill(*query(), *SS01, m_queried, m_rowKeys);
    if (!outcome.opened) {
        Data_Exit(); // the query object has explained the failure
        return;
    }
    // Totals may be wider than any figure the layout was made for.
    fitGrid(*SS01);
}

// ---- the drill-down ----------------------------------------------------------

DetailConditions FKVQ0118::detailConditions() const
{
    // The order grid's own conditions, so that the details belong to the
    // rows it shows even after the boxes were edited; the period boxes as they
    // stand go along at the end, as the detail procedures take them.
    DetailConditions d;
    d.queriedFrom = m_queried.fromDate;
    d.queriedTo = m_queried.toDate;
    d.customerCode = custCode();
    d.styleCondition = m_queried.representative ? m_queried.representativeCode : m_queried.styleNo;
    d.representative = m_queried.representative;
    d.teamCode = m_queried.teamCode;
    d.textileGroupCode = m_queried.textileGroupCode;
    d.currentFrom = cFromDate->Text();
    d.currentTo = cToDate->Text();
    return d;
}

void FKVQ0118::SS01_Click(int col, int row)
{
    // The keys come from the row's data kept beside the grid, never from its
    // cells; the header or a click before any query has none.
    if (row < 1 || size_t(row) > m_rowKeys.size())
        return;
    const std::optional<OrderKeys> keys = fkvq0118::drillKeys(m_rowKeys[size_t(row - 1)], col);
    if (!keys)
        return;
    m_drillKeys = keys;
    const frame::HeldFigureMessages held;
    if (SS02_SET())
        SS04_SET();
}

void FKVQ0118::SS02_Click(int, int row)
{
    const frame::HeldFigureMessages held;
    if (m_drillKeys)
        SS03_SET(row);
}

void FKVQ0118::SS04_Click(int, int row)
{
    const frame::HeldFigureMessages held;
    if (m_drillKeys)
        SS05_SET(row >= 1 ? row : SS04->activeRow());
}

bool FKVQ0118::fill(spread::Spread &grid, DetailGrid kind, const QString &procedure, const QStringList &arguments)
{
    if (!fillDetail(*query(), grid, kind, procedure, arguments)) {
        Data_Exit(); // the query object has explained the failure
        return false;
    }
    fitGrid(grid);
    // The first line leads the chain on; the grid starts at it.
    step([&] { grid.setActiveCell(detailLabelColumn(kind), 1); });
    return true;
}

bool FKVQ0118::SS02_SET()
{
    if (!fill(*SS02, DetailGrid::Yarn, QStringLiteral("FKVQ0118_1"), yarnArguments(detailConditions(), *m_drillKeys)))
        return false;
    return SS03_SET(SS02->activeRow());
}

bool FKVQ0118::SS03_SET(int row)
{
    const std::optional<YarnPick> yarn = receiptYarn(row, [&](int col) { return SS02->cellText(col, row); });
    if (!yarn) {
        step([&] { gridkit::emptyGrid(*SS03, 1); });
        return true;
    }
    return fill(*SS03, DetailGrid::Receipt, QStringLiteral("FKVQ0118_2"),
                receiptArguments(detailConditions(), *m_drillKeys, *yarn));
}

bool FKVQ0118::SS04_SET()
{
    if (!fill(*SS04, DetailGrid::Fabric, QStringLiteral("FKVQ0118_3"), fabricArguments(detailConditions(), *m_drillKeys)))
        return false;
    return SS05_SET(SS04->activeRow());
}

bool FKVQ0118::SS05_SET(int row)
{
    const FabricPick fabric = shipmentFabric([&](int col) { return SS04->cellText(col, row); });
    return fill(*SS05, DetailGrid::Shipment, QStringLiteral("FKVQ0118_4"),
                shipmentArguments(detailConditions(), *m_drillKeys, fabric));
}

} // namespace fkvq0118

using fkvq0118::FKVQ0118;
QM_REGISTER_SCREEN(FKVQ0118, "FKVQ0118")
