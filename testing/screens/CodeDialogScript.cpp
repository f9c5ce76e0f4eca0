/*
 * Scripts the user at lookup dialogs: atCodeDialog registers a handler for the next dialog that
 * fills a shared record with what the dialog shows, then picks a row or cancels. doubleClickRow
 * clicks a row with the mouse. The record is returned at once but stays empty until the dialog
 * actually opens.
 */
#include "testing/screens/CodeDialogScript.h"

#include "controls/grid/sSpread.h"
#include "data/lookup/FrmDatadic.h"
#include "platform/spread/SpreadView.h"

#include <QTest>

namespace qmtest {

std::shared_ptr<const CodeDialogSeen> atCodeDialog(ui::ScriptedServices &ui, int pickRow)
{
    auto record = std::make_shared<CodeDialogSeen>();
    ui.onDialog([record, pickRow](QDialog &dialog) {
        CodeDialogSeen &seen = *record;
        auto &form = dynamic_cast<data::lookup::FrmDatadic &>(dialog);
        form.show(); // the first search runs when the window is shown
        seen.opened = true;
        seen.caption = form.windowTitle();
        data::lookup::DicGrid &grid = form.SS();
        seen.title1 = grid.header(1);
        seen.title2 = grid.header(2);
        seen.width1 = grid.columnWidth(1);
        seen.width2 = grid.columnWidth(2);
        seen.letters = form.modeTag();
        for (int row = 1; row <= grid.maxRows(); ++row) {
            // Rows empty in both columns are left out, so codes and names list only filled rows.
            if (grid.cellText(1, row).isEmpty() && grid.cellText(2, row).isEmpty())
                continue;
            seen.codes << grid.cellText(1, row);
            seen.names << grid.cellText(2, row);
        }
        // Any pickRow of 0 or below cancels.
        if (pickRow > 0)
            emit qobject_cast<QMOcx::sSpread *>(grid.widget())->DblClick(1, pickRow);
        else
            form.reject();
        form.hide();
        return form.result();
    });
    return record;
}

void doubleClickRow(data::lookup::DicGrid &grid, int row)
{
    spread::SpreadView *view = qobject_cast<QMOcx::sSpread *>(grid.widget())->grid().view();
    // Data row numbers start at 1 while model rows start at 0.
    const QRect cell = view->visualRect(view->model()->index(row - 1, 0));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

} // namespace qmtest
