#pragma once
// Where a scroll bar's style draws a part of it (an arrow, a page area, the
// handle, the groove), so that a case presses there as the customer does.
#include <QRect>
#include <QStyle>

class QScrollBar;

namespace qmtest {

QRect scrollBarPart(const QScrollBar &bar, QStyle::SubControl part);

} // namespace qmtest
