/*
 * Shows a customer's fabric shipments for a period, grouped by up to six levels picked in the
 * CBOGUBUN combos. Data_Query first applies fnCheckOrderQty and only then passes to fnDataQuery.
 * fnDataSSQuery clears the value filters, counts lots, builds the grouped statement in the shared
 * connection's dialect, fills each level's filter, runs and shows the statement, and keeps it in
 * m_last. Once m_state is "조회", a pick in a filter runs m_last again limited to the picks.
 * m_filling and m_state together decide when a filter change counts as a pick.
 */
#include "app/screens/fkvq0308/FKVQ0308.h"

#include "app/frame/BusyPointer.h"
#include "app/frame/Globals.h"
#include "app/frame/ScreenRegistry.h"
#include "app/frame/SharedConnection.h"
#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "app/grid/ListExport.h"
#include "app/screens/fkvq0308/ShipmentFill.h"
#include "app/screens/fkvq0308/Texts.h"
#include "app/services/ComboFill.h"
#include "app/services/ConditionPanel.h"
#include "app/services/DateText.h"
#include "app/services/EnterTab.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "platform/ado/Connection.h"
#include "platform/spread/Spread.h"
#include "platform/ui/Services.h"

#include <QComboBox>
#include <QRadioButton>

#include <algorithm>

namespace fkvq0308 {

using frame::step;

namespace {

// The two values of m_state: kShown once a result is on the grid, kReset after a reset and from
// the start of each query.
const QString kShown = QStringLiteral("조회");
const QString kReset = QStringLiteral("추가");

// The statement is spelled for the engine behind the shared connection.
ado::Dialect sharedDialect()
{
    // With no data init, or with a connection that cannot be made, the statement falls back to a
    // default Dialect.
    if (frame::gDataInit) {
        if (const std::shared_ptr<ado::Connection> connection = frame::gDataInit->Connect())
            return connection->dialect();
    }
    return ado::Dialect();
}

} // namespace

FKVQ0308::FKVQ0308(QWidget *parent)
    : InquiryScreen(texts::formName, texts::caption, parent)
{
    services::setScreenFace(*this, 16965, 9300);
    buildConditionPanel();
    buildResultPanel();
    services::wireEnterAsTab(*this);
}

FKVQ0308::~FKVQ0308() = default;

void FKVQ0308::Form_Load()
{
    step([&] { sbGroupComboInit(); });
    step([&] { layoutShipmentGrid(*SS); });
}

void FKVQ0308::sbGroupComboInit()
{
    for (int level = 0; level < kLevelCount; ++level) {
        QComboBox *combo = CBOGUBUN[size_t(level)];
        combo->clear();
        for (int option = 0; option < optionsOffered(level); ++option)
            combo->addItem(optionItemText(option, level));
        // Each level lists only the options offered at its depth and starts at NoGrouping.
        combo->setCurrentIndex(NoGrouping);
    }
}

void FKVQ0308::sbForm_Default()
{
    const QString today = services::todayText();
    step([&] { FROMDATE->putText(today); });
    step([&] { TODATE->putText(today); });
}

void FKVQ0308::clearResult()
{
    step([&] { gridkit::emptyGrid(*SS, 20); });
}

void FKVQ0308::Data_Insert()
{
    InquiryScreen::Data_Insert();
    // The reset state makes CBOGUBUN1_Click ignore the filters until a new result is shown.
    m_state = kReset;
}

void FKVQ0308::Data_Query()
{
    bool allowed = false;
    step([&] { allowed = fnCheckOrderQty(); });
    // allowed starts false, so the query runs only when fnCheckOrderQty has run and returned true.
    if (allowed)
        fnDataQuery(QStringLiteral("V"));
}

GroupRequest FKVQ0308::request() const
{
    GroupRequest r;
    for (int level = 0; level < kLevelCount; ++level)
        r.options[size_t(level)] = CBOGUBUN[size_t(level)]->currentIndex();
    r.fromDate = FROMDATE->Text();
    r.toDate = TODATE->Text();
    r.customerCode = custCode();
    // OPTR[1] means samples and OPTR[2] means all; any other state, including no button checked,
    // counts as order work.
    r.work = OPTR[1]->isChecked() ? WorkKind::Sample : OPTR[2]->isChecked() ? WorkKind::All : WorkKind::Order;
    return r;
}

bool FKVQ0308::fnCheckOrderQty()
{
    const GroupRequest r = request();
    // The level is stored even when the check refuses the query.
    m_orderQtyLevel = orderQtyLevel(r.options);
    if (orderQtyAllowed(r.options))
        return true;
    ui::services().messageBox(texts::orderQtyNeedsCombo, frame::gMsgTitle);
    return false;
}

void FKVQ0308::fnDataSSQuery()
{
    // Filters, listed flags and state are cleared before anything can fail, so an empty or failed
    // query leaves no old filter visible and no pick active.
    for (QComboBox *combo : CBOGUBUN1) {
        combo->clear();
        combo->setVisible(false);
    }
    m_filterListed.fill(false);
    m_state = kReset;
    const frame::BusyPointer busy;
    const GroupRequest r = request();
    // The level of 오더량 is checked here too, for the moves that skip the check.
    m_orderQtyLevel = orderQtyLevel(r.options);

    const std::optional<int32_t> lots = countLots(*query(), existenceCount(r));
    // No count means the query failed and the screen closes; a count of zero or less gets a
    // message and a one-row empty grid.
    if (!lots) {
        Data_Exit(); // the query object has explained the failure
        return;
    }
    if (*lots <= 0) {
        ui::services().messageBox(texts::nothingFound, frame::gMsgTitle);
        step([&] { gridkit::emptyGrid(*SS, 1); });
        return;
    }
    GroupStatement statement = buildGroupStatement(r, sharedDialect());
    step([&] { fillLevelFilters(statement); });
    // The statement is kept before it is shown; if showing fails, the state stays kReset, so the
    // kept statement cannot be rerun by a pick.
    m_last = std::move(statement);
    if (!sbShowGroupGrid(m_last->text()))
        return;
    m_state = kShown;
    // Zero means no level carries 오더량; otherwise the quantities go to column m_orderQtyLevel + 1.
    if (m_orderQtyLevel > 0)
        step([&] { showOrderQuantities(*SS, m_orderQtyLevel + 1); });
}

// Fills each used level's value filter: its caption first, then its values.
void FKVQ0308::fillLevelFilters(const GroupStatement &statement)
{
    // CBOGUBUN1_Click returns while m_filling is set, so writing the lists never counts as a pick.
    m_filling = true;
    for (int level = 0; level < kLevelCount; ++level) {
        const LevelPlan &plan = statement.levels[size_t(level)];
        QComboBox *combo = CBOGUBUN1[size_t(level)];
        // A blank level keeps an empty list, which showFilterHeaders then marks as not listed.
        if (plan.blank)
            continue;
        if (plan.valueList)
            step([&] { services::sbComboFill(*combo, plan.valueList->text, plan.filterCaption, plan.valueList->values); });
        else
            combo->addItem(plan.filterCaption);
        // Item 0 is the caption, so selecting it puts the caption in the header and means "no
        // pick" to CBOGUBUN1_Click.
        if (combo->count() > 0)
            combo->setCurrentIndex(0);
    }
    m_filling = false;
}

bool FKVQ0308::sbShowGroupGrid(const services::Statement &statement)
{
    const FillOutcome outcome = showGroupGrid(*query(), *SS, statement);
    // Returning false leaves the caller's state at kReset.
    if (!outcome.opened) {
        Data_Exit(); // the query object has explained the failure
        return false;
    }
    showFilterHeaders();
    return true;
}

void FKVQ0308::showFilterHeaders()
{
    for (int level = 0; level < kLevelCount; ++level) {
        QComboBox *combo = CBOGUBUN1[size_t(level)];
        combo->setVisible(false);
        const bool listed = combo->count() > 0;
        // Column level + 1 gets the filter's current text, with item 0 used when nothing is
        // current, or an empty header for a level without a list; placeFilterCombos later shows
        // the listed filters that are in view.
        step([&] { SS->setText(level + 1, 0, listed ? combo->itemText(std::max(combo->currentIndex(), 0)) : QString()); });
        m_filterListed[size_t(level)] = listed;
    }
    arrangeHeaders();
}

void FKVQ0308::CBOGUBUN1_Click(int level)
{
    Q_UNUSED(level);
    if (m_filling || m_state != kShown || !m_last)
        return;
    const frame::BusyPointer busy;
    FilterPicks picks;
    // The picks are rebuilt from all six filters each time, and m_last itself never changes, so a
    // new pick replaces the earlier set instead of adding to it.
    for (int i = 0; i < kLevelCount; ++i) {
        const QComboBox *combo = CBOGUBUN1[size_t(i)];
        // Only a pick from the list counts, not a text typed into the box.
        if (combo->currentIndex() > 0)
            picks[size_t(i)] = combo->itemText(combo->currentIndex());
    }
    sbShowGroupGrid(m_last->text(picks));
}

void FKVQ0308::CMD_EXCEL_Click()
{
    gridkit::exportList(*SS, texts::exportName);
}

} // namespace fkvq0308

using fkvq0308::FKVQ0308;
// Registers the screen under the name "FKVQ0308".
QM_REGISTER_SCREEN(FKVQ0308, "FKVQ0308")
