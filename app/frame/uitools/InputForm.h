#pragma once
// Form-wide passes over a screen's entry controls, by their class: date boxes
// (dDate), text boxes (cText and plain line edits, "TextBox"), number boxes
// (cFloat) and drop-down lists ("ComboBox"). Other controls are passed over.
// Controls are met in the form's order, hidden ones included; a control
// whose name (any letter case) is among the exceptions is left out.
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace frame {

// Whether any entry control holds a value: non-blank text, a number other
// than 0, a list with text or an item past the first. False also when a
// control could not be read.
bool fnIsInputFilled(QWidget &form, const QStringList &exceptions = {});

// Empties every entry control: today for date boxes, "" for text boxes, "0"
// for number boxes, no item for lists. A control that fails does not stop
// the pass; the result is false when one did.
bool sbInputClear(QWidget &form, const QStringList &exceptions = {});

// The entry controls with their class names, in the form's order.
struct EntryControl {
    QWidget *widget;
    QString className;
};
std::vector<EntryControl> entryControls(QWidget &form);

} // namespace frame
