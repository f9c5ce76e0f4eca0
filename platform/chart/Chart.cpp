#include "platform/chart/Chart.h"

#include "platform/chart/ChartPainting.h"
#include "platform/chart/PieLabels.h"
#include "platform/vb/Error.h"
#include "platform/win/Files.h"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QImageWriter>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QRadialGradient>
#include <QTextDocument>
#include <QValueAxis>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>

namespace chart {

namespace {

constexpr double kBarWidth = 0.6; // of the space of one point
// The pie's width, of the plot's shorter side: as designed, and the least it
// gives way to for its labels.
constexpr double kPieSize = 0.62;
constexpr double kSmallestPie = kPieSize / 2;

// The charts read a slice's label as rich text: a name is shown as it is written.
QString pieLabelText(const QString &mark)
{
    return mark.toHtmlEscaped();
}

// How wide the charts measure a label: its text as a document of theirs, with its margins.
double pieLabelWidth(const QString &mark, const QFont &font)
{
    QTextDocument document;
    document.setDocumentMargin(0.5);
    document.setDefaultFont(font);
    document.setHtml(pieLabelText(mark));
    return document.size().width();
}

// Category labels must differ; equal labels get invisible padding.
QString uniqueLabel(QCategoryAxis &axis, QString label)
{
    const QStringList taken = axis.categoriesLabels();
    if (label.isEmpty())
        label = QStringLiteral(" ");
    while (taken.contains(label))
        label += QChar(0x200B);
    return label;
}

} // namespace

Chart::Chart(QWidget *parent)
    : QChartView(new QChart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    QChart *c = chart();
    c->legend()->hide();
    c->legend()->setAlignment(Qt::AlignTop);
    c->legend()->setBackgroundVisible(false);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 2, 4, 4));
    c->setPlotAreaBackgroundVisible(true);
    setPanelColour(m_panel);
    m_axisFont = font();
    m_marks.font = font();
}

Chart::~Chart() = default;

// ---- the series ------------------------------------------------------------

void Chart::removeAllSeries()
{
    m_hasSeries = false;
    m_points.clear();
    m_first = 0;
    invalidate();
}

void Chart::addSeries(SeriesKind kind)
{
    m_hasSeries = true;
    m_kind = kind;
    m_points.clear();
    m_first = 0;
    invalidate();
}

void Chart::clearPoints()
{
    m_points.clear();
    invalidate();
}

void Chart::addPoint(double value, const QString &label, const QColor &colour)
{
    if (!m_hasSeries)
        return;
    m_points.push_back({value, label, colour});
    invalidate();
}

// ---- panel, title, walls, 3D -----------------------------------------------

void Chart::setTitleText(const QString &text)
{
    m_title = text;
    chart()->setTitle(text);
}

void Chart::setTitleFont(const QFont &font, const QColor &colour)
{
    chart()->setTitleFont(font);
    chart()->setTitleBrush(colour);
}

void Chart::setPanelColour(const QColor &colour)
{
    m_panel = colour;
    chart()->setBackgroundBrush(colour);
    chart()->setBackgroundPen(Qt::NoPen);
    setBackgroundBrush(colour);
}

void Chart::setWallColour(const QColor &colour)
{
    m_wall = colour;
    invalidate();
}

void Chart::setWallEdgeColour(const QColor &colour)
{
    m_wallEdge = colour;
    invalidate();
}

void Chart::setView3D(bool on)
{
    m_view3D = on;
    invalidate();
}

void Chart::setDepth3D(int percent)
{
    m_depth = std::clamp(percent, 0, 100);
    invalidate();
}

// ---- axes --------------------------------------------------------------------

void Chart::setAxisFont(const QFont &font, const QColor &colour)
{
    m_axisFont = font;
    m_axisColour = colour;
    invalidate();
}

void Chart::setBottomLabelAngle(int degrees)
{
    m_labelAngle = degrees;
    invalidate();
}

void Chart::shiftBottomAxis(int points)
{
    m_first += points;
    invalidate();
}

void Chart::setLeftMinimum(double value)
{
    m_leftMin = value;
    invalidate();
}

void Chart::setLeftMaximum(double value)
{
    m_leftMax = value;
    invalidate();
}

void Chart::setLeftTitle(const QString &text)
{
    m_leftTitle = text;
    invalidate();
}

void Chart::setMaxPointsPerPage(int points)
{
    m_perPage = std::max(0, points);
    m_first = 0;
    invalidate();
}

// ---- marks and series look ---------------------------------------------------

void Chart::setMarks(const MarksLook &marks)
{
    m_marks = marks;
    invalidate();
}

void Chart::setSeriesLook(const SeriesLook &look)
{
    m_look = look;
    invalidate();
}

double Chart::seriesTotal() const
{
    double total = 0;
    for (const ChartPoint &p : m_points)
        total += p.value;
    return total;
}

QString Chart::markOf(int index) const
{
    const ChartPoint &p = point(index);
    return markText(m_marks.style, p.value, p.label, seriesTotal(), m_marks.formats);
}

// ---- building the scene ------------------------------------------------------

void Chart::invalidate()
{
    m_dirty = true;
    viewport()->update();
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_rebuildQueued = false;
        refresh();
    }, Qt::QueuedConnection);
}

void Chart::refresh()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    rebuild();
}

int Chart::pageCount() const
{
    const int count = int(m_points.size());
    return m_perPage > 0 ? std::min(m_perPage, count) : count;
}

void Chart::rebuild()
{
    QChart *c = chart();
    c->removeAllSeries();
    m_anchor = nullptr;
    m_pie = nullptr;
    for (QAbstractAxis *axis : c->axes())
        c->removeAxis(axis), delete axis;
    if (!m_hasSeries) {
        c->setPlotAreaBackgroundBrush(m_panel);
        return;
    }
    if (m_kind == SeriesKind::Pie)
        buildPie();
    else
        buildXY();
    // The plot area must be laid out before anything maps values to pixels.
    layOut();
    fitPieLabels();
    viewport()->update();
}

double Chart::faceDepth(double plotWidth) const
{
    return m_view3D ? plotWidth / std::max(1, pageCount()) * kBarWidth * m_depth / 100.0 : 0;
}

void Chart::layOut()
{
    QChart *c = chart();
    QGraphicsLayout *layout = c->layout();
    if (!layout)
        return;
    // The bars' top faces stand one depth above their fronts, the wall's edge
    // too: an empty legend band between the title and the plot gives them that
    // room, so that no face covers the title.
    QLegend *band = c->legend();
    const bool room = m_hasSeries && m_kind == SeriesKind::Bar && m_view3D;
    if (band->isVisible() != room) {
        band->setVisible(room);
        layout->invalidate();
    }
    layout->activate();
    if (!room)
        return;
    for (QLegendMarker *marker : band->markers())
        marker->setVisible(false);
    const double depth = std::ceil(faceDepth(c->plotArea().width()));
    if (band->maximumHeight() == depth && band->minimumHeight() == depth)
        return;
    band->setMinimumHeight(depth);
    band->setMaximumHeight(depth);
    layout->invalidate(); // the band is not one of the layout's own items
    layout->activate();
}

void Chart::buildXY()
{
    QChart *c = chart();
    c->setPlotAreaBackgroundBrush(m_wall);
    auto *axisX = new QCategoryAxis;
    auto *axisY = new QValueAxis;
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(axisX), static_cast<QAbstractAxis *>(axisY)}) {
        axis->setLabelsFont(m_axisFont);
        axis->setLabelsBrush(m_axisColour);
        axis->setTitleFont(m_axisFont);
        axis->setTitleBrush(m_axisColour);
    }
    axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisX->setGridLineVisible(false);
    axisX->setLineVisible(false);
    // 90 degrees reads from the bottom up.
    axisX->setLabelsAngle(m_labelAngle == 0 ? 0 : -m_labelAngle);
    const int shown = std::max(1, pageCount());
    axisX->setStartValue(m_first - 0.5);
    axisX->setRange(m_first - 0.5, m_first + shown - 0.5);
    const int count = int(m_points.size());
    for (int i = std::max(0, m_first); i < std::min(count, m_first + shown); ++i)
        axisX->append(uniqueLabel(*axisX, m_points[size_t(i)].label), i);

    // The axis reckons its labels as a tick's number times the span, which
    // must stay a double: "inf" stands on it otherwise, and a span beyond a
    // double crashes the charts' painting. A figure beyond that reach (or a
    // caller's margin above one) runs off the plot, where the marks stay inside.
    constexpr double kAxisReach = std::numeric_limits<double>::max() / 8;
    m_scale =
        valueScale(std::clamp(m_leftMin, -kAxisReach, kAxisReach), std::clamp(m_leftMax, -kAxisReach, kAxisReach));
    axisY->setRange(m_scale.low, m_scale.high);
    axisY->setLineVisible(false);
    axisY->setGridLineColor(QColor(192, 192, 192));
    axisY->setTickCount(m_scale.ticks);
    axisY->setMinorTickCount(1);
    axisY->setLabelFormat(m_scale.labelFormat());
    axisY->setTitleText(m_leftTitle);
    c->addAxis(axisX, Qt::AlignBottom);
    c->addAxis(axisY, Qt::AlignLeft);

    const bool line = m_kind == SeriesKind::Line;
    auto addLine = [&](const QPen &pen) {
        auto *series = new QLineSeries;
        // One point beyond each side of the page, so the line leaves the plot where it goes on.
        for (int i = std::max(0, m_first - 1); i < std::min(count, m_first + shown + 1); ++i)
            if (std::isfinite(m_points[size_t(i)].value))
                series->append(i, m_points[size_t(i)].value);
        series->setPen(pen);
        c->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
        return series;
    };
    if (line && m_view3D && m_look.lineBorder)
        addLine(QPen(m_look.lineBorderColour, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QColor lineColour = m_points.empty() ? QColor(Qt::yellow) : m_points.front().colour;
    m_anchor = addLine(line ? QPen(lineColour, 2) : QPen(Qt::transparent));
    if (line && m_look.lineMarkers) {
        // A marker of its own, for the outline the line's pen cannot give.
        const int size = std::max(3, m_look.markerSize * 2 + 1);
        QImage marker(size, size, QImage::Format_ARGB32_Premultiplied);
        marker.fill(Qt::transparent);
        QPainter paint(&marker);
        paint.setPen(m_look.markerOutline ? QPen(m_look.markerOutlineColour, 1) : QPen(Qt::NoPen));
        paint.setBrush(lineColour);
        paint.drawRect(0, 0, size - 1, size - 1);
        paint.end();
        m_anchor->setLightMarker(marker);
        m_anchor->setMarkerSize(size);
    }
}

void Chart::buildPie()
{
    QChart *c = chart();
    c->setPlotAreaBackgroundBrush(m_wall);
    m_pie = new QPieSeries;
    m_pie->setPieSize(kPieSize);
    // Rotation 0 starts the first slice at three o'clock.
    m_pie->setPieStartAngle(90 + m_look.pieRotation);
    m_pie->setPieEndAngle(90 + m_look.pieRotation + 360);
    for (size_t i = 0; i < m_points.size(); ++i) {
        const ChartPoint &p = m_points[i];
        // A slice has a size, whatever the sign of the point.
        QPieSlice *slice =
            m_pie->append(pieLabelText(markOf(int(i))), std::isfinite(p.value) ? std::abs(p.value) : 0.0);
        if (m_view3D) {
            QRadialGradient shade(0.5, 0.5, 0.5);
            shade.setCoordinateMode(QGradient::ObjectMode);
            shade.setColorAt(0, p.colour.lighter(130));
            shade.setColorAt(1, p.colour.darker(130));
            slice->setBrush(shade);
        } else {
            slice->setBrush(p.colour);
        }
        slice->setPen(m_look.pieOutline ? QPen(m_look.pieOutlineColour, 1) : QPen(Qt::NoPen));
        slice->setLabelVisible(m_marks.visible);
        slice->setLabelFont(m_marks.font);
        slice->setLabelBrush(m_marks.fontColour);
        slice->setLabelArmLengthFactor(std::clamp(m_marks.arrowLength / 50.0, 0.05, 0.5));
    }
    c->addSeries(m_pie);
}

void Chart::fitPieLabels()
{
    // A pending rebuild fits them once it has run.
    if (m_dirty || !m_pie || m_pie->count() != int(m_points.size()))
        return;
    const QRectF plot = chart()->plotArea();
    if (plot.isEmpty())
        return;
    // A label the charts find too wide for its room is cut with "...", which
    // would leave the head of a figure. The pie gives way to its labels, down
    // to half its size; a figure that still lacks the room is "#".
    const QList<QPieSlice *> slices = m_pie->slices();
    std::vector<PieLabelArm> arms;
    std::vector<QString> marks;
    std::vector<double> widths; // whole, as the charts measure them
    for (qsizetype i = 0; i < slices.size(); ++i) {
        arms.push_back({slices[i]->startAngle() + slices[i]->angleSpan() / 2, slices[i]->labelArmLengthFactor()});
        marks.push_back(markOf(int(i)));
        widths.push_back(pieLabelWidth(marks.back(), m_marks.font));
    }
    // A pixel to spare, as the parts of a label are measured one by one below.
    std::vector<double> needs = widths;
    for (double &need : needs)
        need += 1;
    const double half = std::min(plot.width(), plot.height()) / 2;
    const double radius = m_marks.visible
                              ? pieRadiusForLabels(plot.size(), arms, needs, kSmallestPie * half, kPieSize * half)
                              : kPieSize * half;
    m_pie->setPieSize(radius / half);
    const QFontMetricsF metrics(m_marks.font);
    const auto width = [&metrics](const QString &text) { return metrics.horizontalAdvance(text); };
    const double total = seriesTotal();
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const ChartPoint &p = m_points[size_t(i)];
        // The parts are measured bare: the label's margins come off its room,
        // and so does the pixel a figure may run over the room it is given.
        const double margins = widths[size_t(i)] - width(marks[size_t(i)]);
        const double room = pieLabelRoom(plot.size(), radius, arms[size_t(i)]) - margins - 1;
        slices[i]->setLabel(
            pieLabelText(markInRoom(m_marks.style, p.value, p.label, total, m_marks.formats, room, width)));
    }
}

// ---- painting over the plot ----------------------------------------------------

QPointF Chart::toView(double x, double y) const
{
    return chart()->mapToScene(chart()->mapToPosition(QPointF(x, y), m_anchor));
}

void Chart::drawForeground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawForeground(painter, rect);
    // A pending rebuild repaints when it has run; the scene is not changed while it paints.
    if (m_dirty || !m_hasSeries || m_kind == SeriesKind::Pie || !m_anchor)
        return;
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
    const int count = int(m_points.size());
    const int shown = std::max(1, pageCount());
    const int from = std::max(0, m_first), to = std::min(count, m_first + shown);
    const double step = plot.width() / shown;
    const double depth = faceDepth(plot.width());
    painter->save();
    // Above the plot lies the room the layout gave the faces; to its right, nothing of the plot.
    painter->setClipRect(plot.adjusted(0, -depth - 1, 0, 0));
    // What each bar paints, faces included, for the marks that lie over it.
    std::vector<std::pair<QRectF, QColor>> painted;
    if (m_kind == SeriesKind::Bar) {
        paintWallEdges(*painter, plot, m_wallEdge, depth);
        if (depth > 0) {
            painted.push_back({QRectF(plot.left(), plot.top() - depth, depth, plot.height() + depth), m_wallEdge});
            painted.push_back({QRectF(plot.left(), plot.bottom() - depth, plot.width() + depth, depth), m_wallEdge});
        }
        const double base = std::clamp(0.0, m_scale.low, m_scale.high);
        const double baseY = toView(0, base).y();
        for (int i = from; i < to; ++i) {
            if (!std::isfinite(m_points[size_t(i)].value))
                continue;
            const QPointF top = toView(i, m_points[size_t(i)].value);
            const double half = step * kBarWidth / 2;
            const QRectF front(QPointF(top.x() - half, std::min(top.y(), baseY)),
                               QPointF(top.x() + half, std::max(top.y(), baseY)));
            const QColor colour = m_points[size_t(i)].colour;
            paintBar(*painter, front, colour, m_look.barOutline, depth);
            painted.push_back({front.intersected(plot), colour});
            if (depth > 0) {
                painted.push_back(
                    {QRectF(front.left(), front.top() - depth, front.width() + depth, depth), colour.lighter(125)});
                painted.push_back(
                    {QRectF(front.right(), front.top() - depth, depth, front.height() + depth), colour.darker(140)});
            }
        }
    }
    painter->setClipping(false);
    if (m_marks.visible) {
        const QFontMetricsF metrics(m_marks.font);
        const auto width = [&metrics](const QString &text) { return metrics.horizontalAdvance(text); };
        const double total = seriesTotal();
        for (int i = from; i < to; ++i) {
            const double value = m_points[size_t(i)].value;
            if (!std::isfinite(value))
                continue;
            QPointF anchor = toView(i, value);
            anchor.rx() += depth / 2;
            anchor.ry() -= depth;
            // A mark stays inside the plot, where the wall or a bar lies under
            // it: beyond the plot the panel or the axis would cut it or take its
            // colour. Moved there wherever its point lies, it has the plot's
            // width, and a whole figure may stand over its neighbours' room. A
            // figure the plot cannot hold is only "#": it keeps to its own
            // point's part of the plot, or several would lie over each other.
            const QString &label = m_points[size_t(i)].label;
            QRectF bounds = plot;
            QString text =
                markInRoom(m_marks.style, value, label, total, m_marks.formats, bounds.width() - kMarkPadding, width);
            if (text != markText(m_marks.style, value, label, total, m_marks.formats)) {
                bounds = QRectF(plot.left() + (i - m_first) * step, plot.top(), step, plot.height());
                text = markInRoom(m_marks.style, value, label, total, m_marks.formats, bounds.width() - kMarkPadding,
                                  width);
            }
            const QRectF box = markBox(anchor, value < 0, text, m_marks, bounds);
            std::vector<QColor> under{m_wall};
            for (const auto &[shape, colour] : painted)
                if (shape.intersects(box))
                    under.push_back(colour);
            paintMark(*painter, box, anchor, text, m_marks, readableMarkColour(m_marks, under));
        }
    }
    painter->restore();
}

// ---- reading the screen ---------------------------------------------------------

double Chart::xScreenToValue(int x)
{
    refresh();
    if (!m_anchor)
        return 0;
    const QPointF inChart = chart()->mapFromScene(mapToScene(QPoint(x, 0)));
    return chart()->mapToValue(inChart, m_anchor).x();
}

double Chart::yScreenToValue(int y)
{
    refresh();
    if (!m_anchor)
        return 0;
    const QPointF inChart = chart()->mapFromScene(mapToScene(QPoint(0, y)));
    return chart()->mapToValue(inChart, m_anchor).y();
}

QPoint Chart::pointPosition(int index)
{
    refresh();
    if (!m_anchor || index < m_first || index >= m_first + std::max(1, pageCount()) || index >= pointCount() ||
        !std::isfinite(m_points[size_t(index)].value))
        return {-1, -1};
    return mapFromScene(toView(index, m_points[size_t(index)].value));
}

// ---- output ------------------------------------------------------------------------

void Chart::printLandscape(QPrinter &printer, int marginPercent)
{
    refresh();
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRectF page = painter.viewport();
    const double mx = page.width() * marginPercent / 100.0, my = page.height() * marginPercent / 100.0;
    const QRectF target = page.adjusted(mx, my, -mx, -my);
    const QImage image = picture();
    const QSizeF fitted = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(target.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), image);
    painter.end();
}

QImage Chart::picture()
{
    refresh();
    // The scene alone: what a caller lays over the chart is not part of its picture.
    QImage image(viewport()->size(), QImage::Format_RGB32);
    image.fill(m_panel);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    render(&painter, QRectF(image.rect()), viewport()->rect());
    painter.end();
    return image;
}

void Chart::saveJpeg(const QString &path, int width, int height)
{
    QImage image = picture().convertToFormat(QImage::Format_RGB32);
    if (width > 0 && height > 0 && image.size() != QSize(width, height))
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(100);
    if (!writer.write(image))
        vb::raise(vb::errPathFileAccess);
    // Written as the exported files are: whole or not at all, and a failure
    // told in the system's words. What stands at the name is replaced, a link
    // too: in a folder open to all, a link another user planted would
    // otherwise have the picture overwrite whatever of the customer's it
    // points to, while the question before it named only the link.
    win::ReplacingFile file(path);
    if (file.open() && file.write(bytes) && file.commit())
        return;
    switch (file.error()) {
    case EACCES:
    case EPERM:
        vb::raise(vb::errPermissionDenied);
    case ENOENT: // the picture is made by the save: its folder is missing
    case ENOTDIR:
        vb::raise(vb::errPathNotFound, win::systemMessage(ENOTDIR));
    default:
        vb::raise(vb::errPathFileAccess, win::systemMessage(file.error()));
    }
}

// ---- events ----------------------------------------------------------------------------

void Chart::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void Chart::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit Click();
}

void Chart::mouseMoveEvent(QMouseEvent *event)
{
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    const QPoint at = event->position().toPoint();
    emit MouseMove(shift, at.x(), at.y());
}

void Chart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    layOut();
    fitPieLabels();
}

} // namespace chart
