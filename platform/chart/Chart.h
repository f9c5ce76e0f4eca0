#pragma once
// The chart control: one series of labelled, coloured points drawn as a line,
// bars or a pie, on QtCharts.
//
// The chart holds at most one series; every call goes to it. Line and bar
// charts show a page of points at a time (MaxPointsPerPage, 0 = all), starting
// at the first visible point, which shiftBottomAxis moves without a limit
// check. The left axis takes exactly the range it is given (an empty one as
// valueScale widens it), its figures in as many decimals as read its ticks. A
// pie shows every point and turns by its rotation angle; with its marks on, it
// gives way to them down to half its size.
//
// A point whose value is not finite (a sum beyond a double) keeps its place
// on the bottom axis and is drawn nowhere; its mark shows no figure.
//
// What QtCharts cannot draw is approximated: the 3D view gives bars a top and
// a side face and slices a shaded face, and puts a grey border under the
// line; there is no editor dialog of the chart's own.
//
// Positions in events and screen-to-value calls are pixels from the control's
// top-left corner.
#include "platform/chart/ChartMarks.h"
#include "platform/chart/ValueScale.h"

#include <QChartView>
#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

class QPrinter;
class QChart;
class QLineSeries;
class QPieSeries;

namespace chart {

enum class SeriesKind { Line = 0, Bar = 1, Pie = 5 };

struct ChartPoint {
    double value = 0;
    QString label;
    QColor colour;
};

struct MarksLook {
    bool visible = false;
    int style = MarkValue;
    MarkFormats formats;
    bool transparent = true; // no back colour behind the text
    bool frameVisible = false;
    bool arrowVisible = false;
    QColor arrowColour = Qt::black;
    int arrowLength = 8; // pixels between the point and its mark
    QColor backColour = Qt::white;
    QFont font;
    QColor fontColour = Qt::black;
};

struct SeriesLook {
    bool barOutline = true;
    int pieRotation = 0; // degrees from three o'clock, clockwise, 0 to 359
    bool pieOutline = true;
    QColor pieOutlineColour = Qt::black;
    bool lineBorder = false; // the grey border under the line in 3D
    QColor lineBorderColour = QColor(128, 128, 128);
    bool lineMarkers = true;
    int markerSize = 3;
    bool markerOutline = true;
    QColor markerOutlineColour = QColor(128, 128, 128);
};

class Chart : public QChartView {
    Q_OBJECT
public:
    explicit Chart(QWidget *parent = nullptr);
    ~Chart() override;

    // ---- the series --------------------------------------------------------
    void removeAllSeries();
    // The new series is the chart's only one.
    void addSeries(SeriesKind kind);
    bool hasSeries() const { return m_hasSeries; }
    SeriesKind seriesKind() const { return m_kind; }
    void clearPoints();
    void addPoint(double value, const QString &label, const QColor &colour);
    int pointCount() const { return int(m_points.size()); }
    const ChartPoint &point(int index) const { return m_points.at(size_t(index)); }

    // ---- panel, title, walls, 3D -------------------------------------------
    QString titleText() const { return m_title; }
    void setTitleText(const QString &text);
    void setTitleFont(const QFont &font, const QColor &colour);
    void setPanelColour(const QColor &colour);
    // The plot area behind the points, and the edge the 3D view draws along it.
    void setWallColour(const QColor &colour);
    void setWallEdgeColour(const QColor &colour);
    bool view3D() const { return m_view3D; }
    void setView3D(bool on);
    // Depth of the 3D faces in percent of a bar's width.
    void setDepth3D(int percent);

    // ---- axes ---------------------------------------------------------------
    void setAxisFont(const QFont &font, const QColor &colour);
    int bottomLabelAngle() const { return m_labelAngle; }
    void setBottomLabelAngle(int degrees);
    int firstVisiblePoint() const { return m_first; }
    void shiftBottomAxis(int points);
    double leftMinimum() const { return m_leftMin; }
    double leftMaximum() const { return m_leftMax; }
    void setLeftMinimum(double value);
    void setLeftMaximum(double value);
    QString leftTitle() const { return m_leftTitle; }
    void setLeftTitle(const QString &text);
    int maxPointsPerPage() const { return m_perPage; }
    // Also brings the first point back into view.
    void setMaxPointsPerPage(int points);

    // ---- marks and series look ----------------------------------------------
    const MarksLook &marks() const { return m_marks; }
    void setMarks(const MarksLook &marks);
    const SeriesLook &seriesLook() const { return m_look; }
    void setSeriesLook(const SeriesLook &look);
    // The text of point index's mark, whole: where it is too wide for the
    // room the mark has, its figures are drawn as "#" (markInRoom).
    QString markOf(int index) const;

    // ---- reading the screen -------------------------------------------------
    // The X value (0-based point number, fractional between points) under pixel x.
    double xScreenToValue(int x);
    // The Y value under pixel y.
    double yScreenToValue(int y);
    // The pixel centre of a point, for tests and pointers; (-1, -1) when not drawn.
    QPoint pointPosition(int index);

    // ---- output -------------------------------------------------------------
    // Prints the chart on one landscape page, marginPercent of the page kept free on each side.
    void printLandscape(QPrinter &printer, int marginPercent);
    // Writes the chart as a colour JPEG of width × height pixels at the highest
    // quality, replacing a file of that name only once the picture is whole;
    // a link of that name is replaced, never written through.
    // Raises vb::Error 70 when the file cannot be written for want of rights,
    // 76 when its folder is missing, 75 for any other failure, with the
    // system's words for it (a name too long, a full disk).
    void saveJpeg(const QString &path, int width, int height);
    // The chart as a picture of its present size, without the widgets laid over it.
    QImage picture();

    // Applies pending changes now (they are otherwise applied at the next turn of the event loop).
    void refresh();

signals:
    void Click();
    void MouseMove(int shift, int x, int y);

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void invalidate();
    void rebuild();
    void buildXY();
    void buildPie();
    int pageCount() const; // points shown on the page
    // How far the 3D faces stand behind a bar's front, in pixels, on a plot plotWidth wide.
    double faceDepth(double plotWidth) const;
    // Lays the chart out, with the room the bars' 3D faces take above the plot.
    void layOut();
    // The laid-out pie's size and its labels: each label with the room its
    // slice leaves it, the pie smaller where a label needs it.
    void fitPieLabels();
    double seriesTotal() const;
    QPointF toView(double x, double y) const;

    std::vector<ChartPoint> m_points;
    bool m_hasSeries = false;
    SeriesKind m_kind = SeriesKind::Bar;
    QString m_title;
    QString m_leftTitle;
    QColor m_panel = QColor(224, 224, 224);
    QColor m_wall = QColor(128, 128, 255);
    QColor m_wallEdge = QColor(0, 0, 192);
    QFont m_axisFont;
    QColor m_axisColour = Qt::black;
    bool m_view3D = false;
    int m_depth = 15;
    int m_labelAngle = 0;
    int m_first = 0;
    int m_perPage = 0;
    double m_leftMin = 0;
    double m_leftMax = 100;
    ValueScale m_scale; // the left axis as drawn
    MarksLook m_marks;
    SeriesLook m_look;
    bool m_dirty = false;
    bool m_rebuildQueued = false;
    QLineSeries *m_anchor = nullptr; // the series the axes and the mapping hang on
    QPieSeries *m_pie = nullptr;
};

} // namespace chart
