/*
 * Builds and reads back the texts of the sheet's pop-up menus. graphMenuItems writes each X and Y
 * column number in parentheses. graphPairOf recovers the pair from an entry by reading the first
 * parentheses before and after "Y: ". Graph tags are parsed part by part, so a tag missing a
 * bracket or comma still yields the parts it has, with the others left at 0.
 */
#include "app/grid/MenuItems.h"

#include "platform/vb/Convert.h"

#include <algorithm>

namespace gridkit {

namespace {

int numberIn(const QString &text)
{
    // vb::Val reads the leading number of the text; the cast to int drops any fraction.
    return int(vb::Val(text));
}

// The number inside the first parentheses of text.
int firstParenthesised(const QString &text)
{
    const qsizetype open = text.indexOf(u'(');
    const qsizetype close = text.indexOf(u')', open + 1);
    // For "(12) Name" this returns 12; a text without both parentheses yields 0.
    if (open < 0 || close < 0)
        return 0;
    return numberIn(text.mid(open + 1, close - open - 1));
}

} // namespace

const QStringList &arrangeModeNames()
{
    static const QStringList names{QStringLiteral("시트 크기에 맞게 정렬"), QStringLiteral("글자 크기에 맞게 정렬"),
                                   QStringLiteral("기준 크기로 정렬"), QStringLiteral("정렬 안함")};
    return names;
}

GraphTag parseGraphTag(const QString &tag)
{
    // Each part is read on its own. For "[3]2,5": entry 3, x 2, y 5. x needs the comma after "]",
    // while y is read after the first comma even without brackets.
    const qsizetype open = tag.indexOf(u'['), close = tag.indexOf(u']'), comma = tag.indexOf(u',');
    GraphTag t;
    if (open >= 0 && close > open)
        t.entry = numberIn(tag.mid(open + 1, close - open - 1));
    if (close >= 0 && comma > close)
        t.x = numberIn(tag.mid(close + 1, comma - close - 1));
    if (comma >= 0)
        t.y = numberIn(tag.mid(comma + 1));
    return t;
}

QString graphTagText(const GraphTag &tag)
{
    return QStringLiteral("[%1]%2,%3").arg(tag.entry).arg(tag.x).arg(tag.y);
}

GraphTag clampGraphTag(GraphTag tag, int firstX, int lastX, int firstY, int lastY)
{
    tag.x = tag.x < firstX ? firstX : tag.x > lastX ? lastX : tag.x;
    tag.y = tag.y < firstY ? firstY : tag.y > lastY ? lastY : tag.y;
    return tag;
}

QStringList graphMenuItems(const std::vector<int> &xColumns, const std::vector<int> &yColumns,
                           const std::function<QString(int)> &header, const QString &xText,
                           const QString &yText)
{
    QStringList items;
    // A "-" separator precedes every X group but the first; GraphTag::entry counts these
    // separators. For example, two X columns and three Y columns give seven items, the fourth
    // being "-".
    for (size_t i = 0; i < xColumns.size(); ++i) {
        if (i > 0)
            items << QStringLiteral("-");
        const int x = xColumns[i];
        QString xLabel = QStringLiteral("X: (%1) %2").arg(x).arg(header(x));
        if (!xText.isEmpty())
            xLabel += u' ' + xText;
        for (int y : yColumns) {
            QString entry = xLabel + QStringLiteral("  Y: (%1) %2").arg(y).arg(header(y));
            if (!yText.isEmpty())
                entry += u' ' + yText;
            items << entry;
        }
    }
    return items;
}

GraphTag graphPairOf(const QString &entry)
{
    // Splitting at "Y: " keeps each lookup to its own half, so the Y number is not taken from the
    // X part.
    const qsizetype at = entry.indexOf(QStringLiteral("Y: "));
    GraphTag pair;
    pair.x = firstParenthesised(at < 0 ? entry : entry.left(at));
    pair.y = at < 0 ? 0 : firstParenthesised(entry.mid(at));
    return pair;
}

} // namespace gridkit
