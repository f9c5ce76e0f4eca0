// The list's two column layouts and the storage blocks of a clicked row.
#include "app/screens/fkvq0203/FKVQ0203.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/grid/GridClear.h"
#include "app/grid/GridWrite.h"
#include "app/screens/fkvq0203/ReceiptColumns.h"
#include "app/screens/fkvq0203/ReceiptGridLayout.h"
#include "app/services/RecordWalk.h"
#include "app/services/Statement.h"
#include "data/clsDataModule.h"
#include "platform/spread/Spread.h"
#include "platform/ui/Services.h"

#include <QRadioButton>

namespace fkvq0203 {

using frame::step;

namespace {

constexpr int kQueryCommand = 0;

} // namespace

void FKVQ0203::sbGridLayout()
{
    // A choice that cannot be read lays out the first grouping.
    Layout chosen = Layout::ByStyle;
    step([&] { chosen = layout(); });
    layoutReceiptGrid(*SS, chosen, m_columns, m_columnCount);
    m_layoutWidths = gridkit::columnWidths(*SS);
    step([&] { fitResultColumns(); });
    step([&] { fitBlockColumn(); });
}

void FKVQ0203::fitResultColumns()
{
    // The row numbers first: the fit leaves room for them.
    gridkit::fitRowHeader(*SS);
    gridkit::fitFromLayout(*SS, m_layoutWidths, kFigureColumns);
}

void FKVQ0203::fitBlockColumn()
{
    constexpr int blockColumn[] = {1};
    gridkit::fitRowHeader(*SS1);
    gridkit::fitFromLayout(*SS1, {}, blockColumn);
}

void FKVQ0203::OPTSTYLE_Click()
{
    sbGridLayout();
    // The option queries as the query command would, so only where that is on.
    if (frame::gBtnOn[kQueryCommand])
        Data_Query();
}

void FKVQ0203::SS_Click(int, int row)
{
    if (!isBlockListRow([&](int col) { return SS->cellText(col, row); }))
        return;
    // A click on the column headers leaves the active row where it was: its
    // blocks are listed again rather than those of the header texts.
    const int valuesRow = row >= 1 ? row : SS->activeRow();
    if (!query())
        return; // released: the screen is closing
    services::Statement blocks(blockListStatement(),
                               blockListValues([&](int col) { return SS->cellText(col, valuesRow); }));
    data::clsDataModule &q = *query();
    const bool opened = services::open(q, std::move(blocks));
    if (!opened) {
        gridkit::emptyGrid(*SS1, 0);
        Data_Exit(); // the query object has explained the failure
        return;
    }
    gridkit::emptyGrid(*SS1, q.Eof() ? 1 : q.RowCount());
    int at = 0;
    services::forEachRecord(q, [&](data::clsDataModule &record) { SS1->setText(1, ++at, record.GData(0)); });
    q.MClose();
    step([&] { fitBlockColumn(); });
}

} // namespace fkvq0203
