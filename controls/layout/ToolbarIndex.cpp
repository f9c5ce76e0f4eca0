/*
 * Maps between the toolbar's fourteen positions, which include separators at positions 3, 8 and
 * 12, and the command indexes 0..10. The order of commandKeys defines the index, and
 * positionOfIndex gives each index its 1-based slot, skipping the separators.
 */
#include "controls/layout/ToolbarIndex.h"

namespace QMOcx {

namespace {
constexpr std::array<const char *, 11> commandKeys{"Search", "Find", "First", "Prev", "Next", "Last",
                                                    "New",    "Save", "Delete", "Print", "Exit"};
// For example, index 6 ("New") maps to position 9, which is element 8 of the 0-based positions
// array.
constexpr std::array<int, 11> positionOfIndex{1, 2, 4, 5, 6, 7, 9, 10, 11, 13, 14};
} // namespace

const std::array<ToolbarPosition, 14> &toolbarPositions()
{
    static const std::array<ToolbarPosition, 14> positions{{
        {"Search", "조회 (F2)", 1},
        {"Find", "찾기 (Shift+F2)", 2},
        {"", "", 0},
        {"First", "처음 (Shift+F11)", 3},
        {"Prev", "이전 (F11)", 4},
        {"Next", "다음 (F12)", 5},
        {"Last", "마지막 (Shift+F12)", 6},
        {"", "", 0},
        {"New", "신규 (F3)", 7},
        {"Save", "저장 (F5)", 8},
        {"Delete", "삭제 (F4)", 9},
        {"", "", 0},
        {"Print", "인쇄 (F10)", 10},
        {"Exit", "종료 (Alt+X)", 11},
    }};
    return positions;
}

int toolbarIndexOfKey(const QString &key)
{
    // The search is linear and case-sensitive, and the first match wins; -1 means the key is not
    // one of the eleven commands.
    for (size_t i = 0; i < commandKeys.size(); ++i)
        if (key == QLatin1String(commandKeys[i]))
            return int(i);
    return -1;
}

int toolbarPositionOfIndex(int index)
{
    if (index < 0 || index >= int(positionOfIndex.size()))
        return 0;
    return positionOfIndex[size_t(index)];
}

} // namespace QMOcx
