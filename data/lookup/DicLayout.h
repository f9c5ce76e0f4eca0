#pragma once
// Places a dialog's child by its design position and size in twips.
class QWidget;

namespace data::lookup {

void place(QWidget *widget, int left, int top, int width, int height);

} // namespace data::lookup
