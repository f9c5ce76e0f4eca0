#pragma once
// Draws one cell of the grid (data, header or row header) the way its style,
// type and the grid-wide settings say: colours, fonts, alignment, check boxes,
// buttons, borders, grid lines, merges and the active-cell frame.
#include "platform/spread/SpreadModel.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <vector>

class QPainter;
class QPalette;

namespace spread {

class SpreadPainter {
public:
    explicit SpreadPainter(const SpreadModel &model) : m_model(model) {}

    struct State {
        bool selected = false;
        bool current = false;
        bool header = false;
    };
    void paint(QPainter &painter, const QRect &rect, int col, int row, State state);

    // The text a header cell shows: its own, or the column's number or letters
    // in the last header row when the grid shows them.
    QString headerText(int col, int row) const;
    QFont font(std::uint16_t id);
    QColor color(OleColor ole, const QColor &fallback) const;
    QColor gridLineColor() const;

private:
    const SpreadModel &m_model;
    std::vector<QFont> m_fonts; // by font id; fonts are only ever added
    std::vector<bool> m_fontReady;
};

QString columnLetters(int col);
QFont toQFont(const CellFont &face);

} // namespace spread
