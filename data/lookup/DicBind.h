#pragma once
// Writing a picked value into a caller's control, by the kind of control:
// a number box takes a number, a combo box selects the entry with that text,
// a masked box takes the text with its mask set aside, any other control
// takes the text. Controls of the library are reached through their
// late-bound members, so any box that offers Text (and Mask) qualifies.
#include "platform/com/Variant.h"

#include <QString>

class QComboBox;
class QObject;
class QWidget;

namespace data::lookup {

// The control's current text: its Text member, a combo's text, a line's text.
QString controlText(QObject *control);
// Writes the text; raises 424 when the object is no control and 438 when it has no text.
void putControlText(QObject *control, const QString &text);
// DicBindData's write of one picked value, by the control's kind.
void bindValue(QObject *control, const com::Variant &value);
// Selects the first entry whose text equals text exactly, or none.
void sbComboFindText(QComboBox &combo, const QString &text);
// The focus goes to the control when it is shown and enabled.
void focusWhenShown(QObject *control);
// One Tab keystroke, as if typed, to the focused control of window. Right
// after a dialog closed, window may not be active again yet: the Tab then
// moves the focus it will get back, so the next key lands after the box the
// lookup filled. Without window: the focused control of the active window.
void sendTab(QWidget *window = nullptr);
// The window a control sits in, when it is a widget.
QWidget *windowOf(QObject *control);

} // namespace data::lookup
