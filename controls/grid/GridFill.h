#pragma once
// Loading the grid from a data object reached by member name (RowCount, EOF,
// MoveNext, MoveFirst, Fields(i), AbsolutePosition, GData(i), MaxCols and,
// when it has one, RecordCount), whole or a page at a time, in the three
// variants the grid control offers. Widget-free: the progress window is
// reached through FillProgress.
//
// Every fill stops at the end of the data and at the first read that fails,
// shows one message for it and returns false. After a whole fill only the
// second variant counts the rows it wrote as loaded; the other two leave no
// loaded rows, so every row edits as a new one.
#include <QString>
#include <cstdint>
#include <optional>

namespace com {
class Dispatch;
}

namespace QMOcx {

class GridCore;

// The progress window as the fill drives it.
class FillProgress {
public:
    virtual ~FillProgress() = default;
    virtual void open(double maximum) = 0;
    // value: the grid row before it advances; percent: value / total × 100.
    virtual void step(double value, double percent) = 0;
    virtual void close(double total) = 0;
};

enum class FillVariant {
    Fill,  // sbDataSSFill: combo cells by item text
    Fill2, // sbDataSSFill2: trimmed texts, pattern cells by GData, combo selection from the next column
    Fill3, // sbDataSSFill3: number cells by the leading-number rule, flagged columns locked first
};

struct FillRequest {
    FillVariant variant = FillVariant::Fill;
    std::optional<int> rowLen;   // page mode when given without startRow
    std::optional<int> startRow; // the grid row of the first row (whole mode)
    int16_t mtype = 0;           // Fill2: anything but 0 shows no progress
};

// Rows above this many (or a count the data object cannot tell) show progress.
inline constexpr int kProgressThreshold = 50;

bool fillGrid(GridCore &core, com::Dispatch &data, const FillRequest &request, FillProgress *progress);

// The item of a TAB-separated combo list whose code (the text before its
// first blank) or whole text is value; empty when none is.
QString comboItemFor(const QString &list, const QString &value);

} // namespace QMOcx
