/*
 * Converts each twip value of a child's design rectangle to pixels and sets the result as its
 * geometry.
 */
#include "data/lookup/DicLayout.h"

#include "platform/win/Twips.h"

#include <QWidget>

namespace data::lookup {

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(win::twipsToPixels(left), win::twipsToPixels(top), win::twipsToPixels(width),
                        win::twipsToPixels(height));
}

} // namespace data::lookup
