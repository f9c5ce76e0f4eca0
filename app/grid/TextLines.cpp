/*
 * Counts a cell text's lines, splitting at its own line breaks and, in a wrapping column, dividing
 * each line's estimated width by the usable column width.
 */
#include "app/grid/TextLines.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace gridkit {

namespace {

double estimatedWidth(const QString &line)
{
    double width = 0;
    for (QChar ch : line) {
        const char16_t u = ch.unicode();
        // Hangul Jamo and syllables, the CJK blocks from radicals through Yi, compatibility
        // ideographs and full-width forms count 1.6 units; every other character counts 0.9.
        const bool wide = (u >= 0x1100 && u <= 0x11FF) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
                          || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFF60);
        width += wide ? 1.6 : 0.9;
    }
    return width;
}

} // namespace

int linesNeeded(const QString &text, double columnWidth, bool wraps)
{
    // An empty text still takes one line.
    if (text.isEmpty())
        return 1;
    int lines = 0;
    for (const QString &line : text.split(u'\n')) {
        // A column of half a unit or less does not wrap.
        if (!wraps || columnWidth <= 0.5) {
            ++lines;
            continue;
        }
        // A little room for the cell's margins.
        const double usable = std::max(columnWidth - 0.5, 0.5);
        // Ten narrow characters, 9 units, in a 5-unit column leave 4.5 usable, giving 2 lines; an
        // empty line still counts 1.
        lines += std::max(1, int(std::ceil(estimatedWidth(line) / usable)));
    }
    return lines;
}

} // namespace gridkit
