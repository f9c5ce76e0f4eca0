#pragma once
// The user at the code/name lookup dialog, for the screens' lookup tests:
// what the next dialog showed (caption, columns, initial letters, the rows
// it listed at once) is recorded, then a row is picked or the dialog is
// cancelled.
#include "platform/ui/ScriptedServices.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace qmtest {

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

} // namespace qmtest
