#include "app/grid/graph/GraphData.h"

#include "platform/vb/FigureValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gridkit {

namespace {

bool isTotalRow(const GraphSource &grid, int row, int xCol)
{
    const QChar mark(u'계');
    if (grid.text(xCol, row).trimmed().endsWith(mark))
        return true;
    for (int c = 1; c <= grid.maxCols(); ++c) {
        if (grid.text(c, row).trimmed().endsWith(mark))
            return true;
    }
    return false;
}

// Read as the lists read a figure, so that a text a list shows as it stands
// and leaves out of its sums ("&H10", "1,234.50") is no point either. A
// figure beyond a double shows in no grid, so it draws nowhere.
std::optional<double> figureOf(const QString &value)
{
    const std::optional<double> figure = vb::figureValue(value);
    if (!figure || !std::isfinite(*figure))
        return std::nullopt;
    return figure;
}

} // namespace

GraphPoints collectPoints(const GraphSource &grid, int xCol, int yCol)
{
    GraphPoints points;
    for (int r = 1; r <= grid.maxRows(); ++r) {
        // The value, not the text: a number cell shows its figure grouped ("1,234.50").
        const std::optional<double> value = figureOf(grid.value(yCol, r));
        if (!value || grid.continuesSpan(yCol, r) || isTotalRow(grid, r, xCol))
            continue;
        const QString label = grid.text(xCol, r);
        const auto found = std::find(points.labels.begin(), points.labels.end(), label);
        if (found != points.labels.end()) {
            points.values[size_t(found - points.labels.begin())] += *value;
        } else {
            points.labels.push_back(label);
            points.values.push_back(*value);
        }
    }
    return points;
}

bool keepsGridOrder(const QString &xCaption)
{
    return xCaption.contains(QStringLiteral("업체")) || xCaption.contains(QStringLiteral("거래처"));
}

void fnGraphSort(std::vector<QString> &labels, std::vector<double> &values)
{
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            if (QString::compare(labels[i], labels[j], Qt::CaseInsensitive) > 0) {
                std::swap(labels[i], labels[j]);
                std::swap(values[i], values[j]);
            }
        }
    }
}

GraphFigures figuresOf(const GraphPoints &points, const std::function<int(const QString &)> &byteLength)
{
    GraphFigures f;
    for (double v : points.values)
        f.total += v;
    f.count = points.count();
    f.ratios.reserve(points.values.size());
    for (int i = 0; i < f.count; ++i) {
        const double v = points.values[size_t(i)];
        if (std::isfinite(v)) {
            f.maxValue = std::max(f.maxValue, v);
            f.minValue = std::min(f.minValue, v);
        }
        f.labelBytes = std::max(f.labelBytes, byteLength(points.labels[size_t(i)]));
        // A share of a total beyond a double is none that can be shown, not 0.
        const double ratio = !std::isfinite(f.total) ? std::numeric_limits<double>::quiet_NaN()
                             : f.total != 0          ? v / f.total * 100
                                                     : 0;
        f.ratios.push_back(std::isfinite(ratio) ? ratio : std::numeric_limits<double>::quiet_NaN());
    }
    return f;
}

QColor randomPointColour(std::mt19937 &random)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const int red = 50 + int(200 * u(random));
    const int green = 50 + int(200 * u(random));
    const int blue = int(100 * u(random));
    return QColor(red, green, blue);
}

QString withoutLineBreaks(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

QString xCaptionOf(const QString &xCaption, const QString &xHeader)
{
    return xCaption.isEmpty() ? xHeader : xCaption;
}

QString yCaptionOf(const QString &yCaption, const QString &yHeader)
{
    if (yCaption.isEmpty())
        return yHeader;
    if (yCaption == yHeader)
        return yCaption;
    return yHeader + u' ' + yCaption;
}

QString chartTitleOf(const QString &xCaption, const QString &yCaption)
{
    QString yPart = yCaption;
    const int kg = int(yPart.indexOf(QStringLiteral("(kg)")));
    if (kg >= 0)
        yPart = yPart.left(kg);
    else if (yPart.contains(u'('))
        yPart = yPart.left(yPart.indexOf(u'('));
    return xCaption + QStringLiteral(" 별 ") + withoutLineBreaks(yPart);
}

QString windowCaptionOf(const QString &title)
{
    return QStringLiteral("Graph [") + title + u']';
}

PiePlan planPie(const std::vector<double> &values, const std::vector<double> &ratios, double total)
{
    PiePlan plan;
    plan.fates.reserve(values.size());
    // Why points are left out, for the note: a point of 0 or of the other
    // sign, or one of the slices' sign whose share no double holds.
    bool zeroOrBelow = false, tooLarge = false;
    for (size_t i = 0; i < values.size(); ++i) {
        const double v = values[i];
        // Sums beyond a double each way leave a total of no sign: the positive points are the slices' then.
        const bool ofSlicesSign = total > 0 ? v > 0 : total < 0 ? v < 0 : std::isnan(total) && v > 0;
        const bool drawn = ofSlicesSign && std::isfinite(ratios[i]);
        if (!drawn) {
            plan.fates.push_back(PieFate::LeftOut);
            plan.hasLeftOut = true;
            (ofSlicesSign ? tooLarge : zeroOrBelow) = true;
        } else if (ratios[i] < 1) {
            plan.fates.push_back(PieFate::Others);
            plan.hasOthers = true;
            plan.othersSum += v;
        } else {
            plan.fates.push_back(PieFate::Slice);
        }
    }
    QString note;
    const auto add = [&note](const QString &part) {
        note += (note.isEmpty() ? QString() : QStringLiteral(", ")) + part;
    };
    if (plan.hasOthers)
        add(QStringLiteral("비율이 1% 이하인 값은 기타로 표시"));
    if (zeroOrBelow)
        add(QStringLiteral("0 이거나 0 보다 작은값은 표시 않됨"));
    if (tooLarge)
        add(QStringLiteral("너무 큰값은 표시 않됨"));
    if (!note.isEmpty())
        plan.note = QStringLiteral("※ [주] : ") + note;
    return plan;
}

} // namespace gridkit
