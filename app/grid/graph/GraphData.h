#pragma once
// The graph window's points, without a window: grid cells in, labelled values
// with their shares, figures, captions and the pie's plan out.
#include <QColor>
#include <QString>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace gridkit {

// What the point building reads of a grid (rows and columns 1-based).
class GraphSource {
public:
    virtual ~GraphSource() = default;
    virtual int maxRows() const = 0;
    virtual int maxCols() const = 0;
    // The cell's text as the grid shows it.
    virtual QString text(int col, int row) const = 0;
    // The cell's value as the grid gives it.
    virtual QString value(int col, int row) const = 0;
    // True when the cell continues a span that starts on an earlier row.
    virtual bool continuesSpan(int col, int row) const = 0;
};

struct GraphPoints {
    std::vector<QString> labels;
    std::vector<double> values;
    int count() const { return int(labels.size()); }
};

// One point per distinct X text (exact, case-sensitive), summing the Y cells
// of its rows. A row counts when the Y cell's value is a figure as the lists
// read one (vb::figureValue), within a double's range, and the Y cell does not
// continue a span; a total row (any cell from column 1, or the X cell, ending
// in "계" once trimmed) never counts, not even the first. A sum may go beyond
// a double: that point's value is then not finite.
GraphPoints collectPoints(const GraphSource &grid, int xCol, int yCol);

// Company and customer axes keep the grid's order.
bool keepsGridOrder(const QString &xCaption);
// Ascending by label, case ignored, values moving with their labels.
void fnGraphSort(std::vector<QString> &labels, std::vector<double> &values);

// A figure beyond a double (not finite) cannot be shown: the lists leave its
// place empty, and so does the graph window.
struct GraphFigures {
    // Percent of the total, 0 when the total is 0; not finite where the
    // point, the total or the share itself is beyond a double.
    std::vector<double> ratios;
    double total = 0;
    double maxValue = 0; // of the finite points, never below 0
    double minValue = 0; // of the finite points, never above 0
    int count = 0;
    int labelBytes = 0; // longest label in the ANSI code page
};
GraphFigures figuresOf(const GraphPoints &points, const std::function<int(const QString &)> &byteLength);

// A point's colour: red and green 50 to 249, blue 0 to 99.
QColor randomPointColour(std::mt19937 &random);

// ---- captions ----------------------------------------------------------------
QString xCaptionOf(const QString &xCaption, const QString &xHeader);
QString yCaptionOf(const QString &yCaption, const QString &yHeader);
// "<X> 별 <Y part>": the Y caption before "(kg)", or before its first "(", line breaks removed.
QString chartTitleOf(const QString &xCaption, const QString &yCaption);
QString windowCaptionOf(const QString &title);
QString withoutLineBreaks(QString text);

// ---- the pie ----------------------------------------------------------------------
enum class PieFate { Slice, Others, LeftOut };

struct PiePlan {
    std::vector<PieFate> fates;
    double othersSum = 0;
    bool hasOthers = false;
    bool hasLeftOut = false;
    QString note; // empty when nothing was gathered or left out
};

inline const QString kOthersLabel = QStringLiteral("기타");

// A point of value 0 or of the other sign than the total (every point when
// the total is 0) is left out, and so is one whose share cannot be shown
// (every point when the total is beyond a double); a drawn point under 1
// percent goes to others. The note tells each of these that happened.
PiePlan planPie(const std::vector<double> &values, const std::vector<double> &ratios, double total);

} // namespace gridkit
