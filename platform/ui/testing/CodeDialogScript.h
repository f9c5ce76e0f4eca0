#pragma once
// The user at the code/name lookup dialog, for the screens' lookup tests:
// what the next dialog showed (caption, columns, initial letters, the rows
// it listed at once) is recorded, then a row is picked or the dialog is
// cancelled.
#include "platform/ui/ScriptedServices.h"

#include <QString>
#include <QStringList>

namespace qmtest {

struct CodeDialogSeen {
    bool opened = false;
    QString caption;
    QString title1, title2;
    int width1 = -1, width2 = -1;
    QString letters;        // the initial-letter mode: "H", "E" or "N"
    QStringList codes, names; // the rows listed, column 1 and column 2
};

// The next code/name dialog records into seen, then picks data row pickRow
// (from 1), or is cancelled when pickRow is 0.
void atCodeDialog(ui::ScriptedServices &ui, CodeDialogSeen &seen, int pickRow);

} // namespace qmtest
