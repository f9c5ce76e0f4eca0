// The windows the tool strip opens: the row search and the spreadsheet hand-off.
#include "controls/grid/HandOff.h"
#include "controls/grid/RowFind.h"
#include "controls/grid/sSpread.h"

#include "platform/spread/SpreadTypes.h"
#include "platform/ui/Services.h"

namespace QMOcx {

void sSpread::openRowFind()
{
    RowFind window(*m_ss, this);
    if (m_ss->activeRow() >= 1 && m_ss->activeCol() >= 1) {
        m_ss->setRow(m_ss->activeRow());
        m_ss->setCol(m_ss->activeCol());
        m_ss->setAction(spread::ActionActiveCell);
    }
    const bool editModePermanent = m_ss->editModePermanent();
    m_ss->setEditModePermanent(false);
    ui::services().execDialog(window);
    m_ss->setEditModePermanent(editModePermanent);
}

void sSpread::handOff() { sbSSToExcel(*m_ss); }

} // namespace QMOcx
