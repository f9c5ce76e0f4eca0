#pragma once
// The main toolbar's fourteen positions and the system-wide command index
// (0 query … 10 exit) that its eleven buttons stand for.
#include <QString>
#include <array>

namespace QMOcx {

struct ToolbarPosition {
    const char *key;     // the button's key, "" for a separator
    const char *tooltip; // UTF-8
    int picture;         // 1..11, 0 for a separator
};

// Positions 1..14 of the toolbar, in order.
const std::array<ToolbarPosition, 14> &toolbarPositions();

// The command index of a button key (exact, case-sensitive), -1 for none.
int toolbarIndexOfKey(const QString &key);
// The 1-based position of command index 0..10, 0 for any other index.
int toolbarPositionOfIndex(int index);

} // namespace QMOcx
