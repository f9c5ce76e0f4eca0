/*
 * Converts between a line edit's settings and the values the boxes' members hold: alignment as a
 * number, colours as OLE values, and the frame edge colour for each state.
 */
#include "platform/controls3d/LineRelay.h"

#include "platform/win/OleColor.h"

namespace controls3d {

int lineAlignment(const QLineEdit &line)
{
    const Qt::Alignment a = line.alignment() & Qt::AlignHorizontal_Mask;
    // Right is tested before centred; left, or no horizontal flag at all, gives 0.
    return a & Qt::AlignRight ? 1 : a & Qt::AlignHCenter ? 2 : 0;
}

void setLineAlignment(QLineEdit &line, int alignment)
{
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    // Any number other than 1 or 2 aligns left, and the text always stays vertically centred.
    line.setAlignment(h | Qt::AlignVCenter);
}

void setLineColors(QLineEdit &line, uint32_t backOle, uint32_t foreOle)
{
    QPalette pal = line.palette();
    pal.setColor(QPalette::Base, win::fromOleColor(backOle));
    pal.setColor(QPalette::Text, win::fromOleColor(foreOle));
    line.setPalette(pal);
}

QColor frameEdgeColor(bool enabled, bool focused)
{
    return !enabled ? QColor(0xc8, 0xcc, 0xd0) : focused ? QColor(0x3d, 0x7e, 0xc6) : QColor(0x9a, 0xa4, 0xae);
}

} // namespace controls3d
