#pragma once
// The grid's headers: the column header with several header rows (spans and
// merged runs drawn as one cell), the row-header column (column 0, whose text
// the system writes), and the corner where they meet.
#include <QHeaderView>
#include <QWidget>
#include <utility>

namespace spread {

class Spread;
class SpreadPainter;

class SpreadHeaderView : public QHeaderView {
    Q_OBJECT
public:
    SpreadHeaderView(Qt::Orientation orientation, Spread &grid, SpreadPainter &painter, QWidget *parent);

    // Pixel height of the header rows (column header) or width of column 0 (row header).
    int extent() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // First and last visual index in view.
    std::pair<int, int> visibleSections() const;
    void paintColumnHeader(QPainter &p);
    void paintRowHeader(QPainter &p);
    Spread &m_grid;
    SpreadPainter &m_painter;
};

class SpreadCorner : public QWidget {
    Q_OBJECT
public:
    SpreadCorner(Spread &grid, SpreadPainter &painter, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Spread &m_grid;
    SpreadPainter &m_painter;
};

// Pixel offset of header row k (0-based) from the top of the column header.
int headerRowTop(const Spread &grid, int k);

// How near a boundary between two sections, in pixels either side of it, a
// press on header takes hold of the boundary to drag it rather than pressing
// a cell. What is laid over a header cell leaves that much of it free on
// each side, or the boundary can no longer be dragged.
int resizeMargin(const QHeaderView &header);

} // namespace spread
