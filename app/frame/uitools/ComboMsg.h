#pragma once
// The combo-box messages the find window sends (show the list, find, add,
// insert, delete, select, widen the list), and the list width its longest
// item needs.
#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;

namespace frame {

// op: 0 show the list, 1 find the first item starting with text, 2 find the
// item equal to text (from item 1, wrapping round to item 0), 3 add, 4 insert
// at index, 5 delete index, 6 select index, 9 widen the list to its items.
// Finds ignore letter case. The result is the message's: an index, a count or
// a width, -1 for nothing found or an index out of range; 0 for other ops.
int32_t fnComboMsg(QComboBox &combo, const QString &text, int16_t op, int16_t index = 0);

// Pixels for the longest item at the font's point size: 6.5 a code-page byte
// (a Hangul syllable is two) at 9 points, 15 more or less a point.
int32_t comboDropWidth(const QStringList &items, double fontPoints);
int32_t fnComboDropWidth(const QComboBox &combo);

} // namespace frame
