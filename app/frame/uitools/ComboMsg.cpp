/*
 * Carries out numbered list messages on a QComboBox and works out how wide its drop-down list must
 * be from the byte length of the longest item. fnComboMsg dispatches on the op code; op 9 goes
 * through setDroppedWidth, which sizes the list's view from fnComboDropWidth.
 */
#include "app/frame/uitools/ComboMsg.h"

#include "platform/vb/Convert.h"
#include "platform/win/Cp949.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <algorithm>

namespace frame {

namespace {

constexpr int32_t kNotFound = -1;

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int32_t findPrefix(const QComboBox &combo, const QString &text)
{
    for (int i = 0; i < combo.count(); ++i)
        if (combo.itemText(i).startsWith(text, Qt::CaseInsensitive))
            return i;
    return kNotFound;
}

int32_t findExact(const QComboBox &combo, const QString &text)
{
    const int n = combo.count();
    for (int k = 1; k <= n; ++k) {
        // The search starts at item 1 and ends on item 0: with 3 items, k of 1, 2, 3 gives 1, 2,
        // 0. With no items the loop never runs, so there is no division by zero.
        const int i = k % n;
        if (sameText(combo.itemText(i), text))
            return i;
    }
    return kNotFound;
}

int32_t setDroppedWidth(QComboBox &combo)
{
    int32_t width = fnComboDropWidth(combo);
    // Beyond 8 items the scroll bar's width is added.
    if (combo.count() > 8)
        width += combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo);
    // The width travels as a 16-bit value; the list is never narrower than the box.
    width = std::max<int32_t>(int16_t(width), combo.width());
    combo.view()->setMinimumWidth(width);
    return width;
}

} // namespace

int32_t fnComboMsg(QComboBox &combo, const QString &text, int16_t op, int16_t index)
{
    switch (op) {
    case 0:
        combo.showPopup();
        return 1;
    case 1: return findPrefix(combo, text);
    case 2: return findExact(combo, text);
    case 3:
        combo.addItem(text);
        return combo.count() - 1;
    case 4: {
        // An index equal to the count appends, a negative index also appends, and anything beyond
        // the count fails.
        if (index > combo.count())
            return kNotFound;
        const int at = index < 0 ? combo.count() : index;
        combo.insertItem(at, text);
        return at;
    }
    case 5:
        if (index < 0 || index >= combo.count())
            return kNotFound;
        combo.removeItem(index);
        // Deletion answers with the count left, not an index.
        return combo.count();
    case 6:
        if (index < 0 || index >= combo.count()) {
            // An index out of range clears the selection before failing.
            combo.setCurrentIndex(-1);
            return kNotFound;
        }
        combo.setCurrentIndex(index);
        return index;
    case 9: return setDroppedWidth(combo);
    default: return 0;
    }
}

int32_t comboDropWidth(const QStringList &items, double fontPoints)
{
    if (items.isEmpty())
        return 0;
    int bytes = 0;
    for (const QString &item : items)
        bytes = std::max(bytes, win::cp949Length(item));
    // At 9 points and 3 bytes, 0 + 19.5 rounded half to even gives 20; at 10 points and 4 bytes,
    // 15 + 26 gives 41.
    return int32_t(vb::roundHalfEven((fontPoints - 9) * 15 + bytes * 6.5));
}

int32_t fnComboDropWidth(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return comboDropWidth(items, combo.font().pointSizeF());
}

} // namespace frame
