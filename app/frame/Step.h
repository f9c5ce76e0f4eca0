#pragma once
// The routines' trap: a step that fails shows its error in a warning box
// titled gMsgTitle, and the routine goes on with its next step.
#include <QString>

#include <functional>

namespace frame {

// True when the step ran through.
bool step(const std::function<void()> &body);

// The one type-mismatch box a fill shows when a figure was not a number,
// naming the column by its heading and the first grid row it was met on,
// titled with the active screen's caption; fills call it once per query,
// never once per cell.
void reportBadNumber(const QString &column, int row);

// The one overflow box a fill shows when a figure was beyond the largest
// double (a sum that overflowed), naming its column and grid row the same way.
void reportUnshowableFigure(const QString &column, int row);

} // namespace frame
