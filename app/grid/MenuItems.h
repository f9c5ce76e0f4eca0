#pragma once
// What the sheet's two pop-up menus list and store, without the menus: the
// arrangement modes, and the graph's column pairs with the Tag "[n]x,y".
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace gridkit {

// The four arrangement modes in menu order (mode 1 first).
const QStringList &arrangeModeNames();

struct GraphTag {
    int entry = 0; // 1-based menu position, separators counted
    int x = 0;     // column of the labels
    int y = 0;     // column of the values
    bool operator==(const GraphTag &) const = default;
};

// "[n]x,y" read leniently, each number as the leading number of its part.
GraphTag parseGraphTag(const QString &tag);
QString graphTagText(const GraphTag &tag);
// The tag with x brought into firstX..lastX and y into firstY..lastY.
GraphTag clampGraphTag(GraphTag tag, int firstX, int lastX, int firstY, int lastY);

// The menu's entries for the shown X and Y columns, ascending: each X column
// with each Y column, a "-" between the groups of two X columns.
QStringList graphMenuItems(const std::vector<int> &xColumns, const std::vector<int> &yColumns,
                           const std::function<QString(int)> &header, const QString &xText,
                           const QString &yText);
// The X and Y column an entry names.
GraphTag graphPairOf(const QString &entry);

} // namespace gridkit
