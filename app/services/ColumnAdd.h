#pragma once
// Adds one column to a result grid in one call and records it in the screen's
// column list.
#include <QString>

#include <cstdint>
#include <vector>

namespace spread {
class SpreadModel;
}
namespace QMOcx {
class sSpread;
}

namespace services {

// One element of a screen's column list; element i describes grid column i + 1.
struct SS_FIELD {
    QString Field;     // result field shown, e.g. "COM_CODE"
    int16_t Flags = 0; // column flag word (1 key column, 4 and 64 locked, …)
    int32_t Extra = 0;
};

// Appends the definition, makes the grid wide enough, writes the header,
// shows the column with width, gives it the cell kind of kindLetter ("F"
// numbers, "D" dates, "M" combos, "H" check boxes, "S" patterns, "B" buttons;
// any other letter leaves edit cells) and, for edit cells with a length and a
// flag word other than 4, the edit length. Each failing step is shown and the
// next one runs; count stays at 32767 once there.
void sbSSColAdd(std::vector<SS_FIELD> &list, spread::SpreadModel &grid, const QString &field,
                const QString &header, const QString &kindLetter, const QString &kindText, int16_t width,
                int16_t length, int16_t decimals, int16_t flags, int16_t &count, int32_t extra = 0);
// The same on the library's grid control, whose columns carry flag words: the
// new column's word becomes flags as well. The outside grid keeps none.
void sbSSColAdd(std::vector<SS_FIELD> &list, QMOcx::sSpread &grid, const QString &field, const QString &header,
                const QString &kindLetter, const QString &kindText, int16_t width, int16_t length, int16_t decimals,
                int16_t flags, int16_t &count, int32_t extra = 0);

} // namespace services
