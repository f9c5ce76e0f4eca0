#pragma once
// The user at the lookup dialogs, for the services' and screens' lookup
// tests: what the next code/name dialog showed (caption, columns, initial
// letters, the rows it listed at once) is recorded, then a row is picked or
// the dialog is cancelled; any other dialog is shown and handed to the test.
#include "platform/ui/ScriptedServices.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace data::lookup {
class DicGrid;
}

namespace qmtest {

// The next dialog, shown as the user sees it, is handed to act as a Form;
// its result is the dialog's answer.
template <class Form>
void atDialog(ui::ScriptedServices &ui, std::function<void(Form &)> act)
{
    ui.onDialog([act = std::move(act)](QDialog &dialog) {
        auto &form = dynamic_cast<Form &>(dialog);
        form.show();
        act(form);
        form.hide();
        return form.result();
    });
}

struct CodeDialogSeen {
    bool opened = false;
    QString caption;
    QString title1, title2;
    int width1 = -1, width2 = -1;
    QString letters;        // the initial-letter mode: "H", "E" or "N"
    QStringList codes, names; // the rows listed, column 1 and column 2
};

// The next code/name dialog is recorded into the answer, then data row
// pickRow (from 1) is picked, or the dialog is cancelled when pickRow is 0.
std::shared_ptr<const CodeDialogSeen> atCodeDialog(ui::ScriptedServices &ui, int pickRow);

// The user double-clicks data row (from 1) of a lookup dialog's grid.
void doubleClickRow(data::lookup::DicGrid &grid, int row);

} // namespace qmtest
