/*
 * Paints a single grid cell for the view. paint works out colours from the cell's style, the grid
 * settings and the application palette, then fills the background. It draws the content by cell
 * type: a check box, a push button, or aligned text with number fitting and a combo arrow. After
 * that come grid lines or a header bevel, the style's borders and, last, the active-cell frame.
 * headerText supplies generated column and row labels, and font caches QFonts built from the
 * store's font table by id.
 */
#include "platform/spread/SpreadPainter.h"

#include "platform/spread/CellFormat.h"
#include "platform/win/OleColor.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace spread {

namespace {

double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// The contrast of two colours, 1 (none) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// True when the pair reaches a contrast of at least 3:1; paint uses it to decide whether a
// selected cell's text colour can stay.
bool readableOn(const QColor &back, const QColor &fore)
{
    return contrastRatio(back, fore) >= 3.0;
}

// Inset of text and check boxes from the cell's left and right edges, in pixels.
constexpr int kPadding = 3;
constexpr OleColor kButtonFace = 0x8000000Fu;

// Maps the style's alignment to Qt flags: any value but right or centre draws left, and anything
// but top or bottom is vertically centred.
int alignmentOf(const CellStyle &style)
{
    int flags = 0;
    switch (style.hAlign) {
    case HAlignRight: flags |= Qt::AlignRight; break;
    case HAlignCenter: flags |= Qt::AlignHCenter; break;
    default: flags |= Qt::AlignLeft; break;
    }
    switch (style.vAlign) {
    case VAlignTop: flags |= Qt::AlignTop; break;
    case VAlignBottom: flags |= Qt::AlignBottom; break;
    default: flags |= Qt::AlignVCenter; break;
    }
    return flags;
}

void drawCheck(QPainter &p, const QRect &cell, const TypeSettings &types, const QString &text, const QColor &fore)
{
    // The box follows the row height but stays within 6..13 px: a 20 px row gives 13, and an 8 px
    // row gives max(4, 6) = 6.
    const int box = std::min(13, std::max(cell.height() - 4, 6));
    // The box is centred only when there is no label; with a label it sits at the left, or at the
    // right edge when the label is aligned left.
    const bool centred = types.checkCenter && types.checkText.isEmpty();
    int x = centred ? cell.center().x() - box / 2 : cell.left() + kPadding;
    if (!types.checkText.isEmpty() && types.checkTextAlign == HAlignLeft)
        x = cell.right() - kPadding - box;
    const QRect square(x, cell.center().y() - box / 2, box, box);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::white);
    p.drawRect(square.adjusted(0, 0, -1, -1));
    // The tick is drawn only when the cell text is exactly 1; any other text shows an empty box.
    if (text == u'1') {
        QPen pen(fore, 2);
        p.setPen(pen);
        p.drawPolyline(QPolygon({QPoint(square.left() + 3, square.center().y()),
                                 QPoint(square.left() + box / 2 - 1, square.bottom() - 3),
                                 QPoint(square.right() - 2, square.top() + 3)}));
    }
    if (!types.checkText.isEmpty()) {
        p.setPen(fore);
        // A left-aligned label fills the space before the box; otherwise it runs from just after
        // the box to the right edge.
        const QRect label = types.checkTextAlign == HAlignLeft
                                ? QRect(cell.left() + kPadding, cell.top(), x - cell.left() - 2 * kPadding, cell.height())
                                : QRect(square.right() + kPadding, cell.top(), cell.right() - square.right() - kPadding,
                                        cell.height());
        p.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, types.checkText);
    }
}
// The cell keeps its own face, where the print first draws a figure too wide
// for its box in a smaller face.
void drawFigure(QPainter &p, const QRect &inner, int flags, const QString &text)
{
    // Measures with the painter's current font, which paint has already set to the cell's font, so
    // the fit matches what is drawn.
    const QFontMetricsF metrics(p.font(), p.device());
    const QString shown =
        figureInRoom(text, inner.width(), [&metrics](const QString &t) { return metrics.horizontalAdvance(t); });
    // Text that fits whole is drawn unclipped, a shortened result is drawn clipped to the inner
    // rect, and an empty result draws nothing.
    if (shown == text)
        p.drawText(inner, flags | Qt::TextDontClip, text);
    else if (!shown.isEmpty())
        p.drawText(inner, flags, shown);
}
} // namespace

QFont toQFont(const CellFont &face)
{
    QFont f(face.name);
    f.setPointSizeF(face.size);
    f.setBold(face.bold);
    f.setItalic(face.italic);
    f.setStrikeOut(face.strikethru);
    f.setUnderline(face.underline);
    return f;
}

// Bijective base 26: A..Z, then AA. For 28, n=28 gives 27%26=1, so B, then n=27/26=1 gives A,
// making AB. Zero or a negative column returns an empty string.
QString columnLetters(int col)
{
    QString letters;
    for (int n = col; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

// Lazy cache: both vectors grow to cover id, and the QFont is built from the store's font table
// only the first time the id is asked for; later calls return the stored copy.
QFont SpreadPainter::font(std::uint16_t id)
{
    if (m_fonts.size() <= id) {
        m_fonts.resize(size_t(id) + 1);
        m_fontReady.resize(size_t(id) + 1, false);
    }
    if (!m_fontReady[id]) {
        m_fonts[id] = toQFont(m_model.store().fontAt(id));
        m_fontReady[id] = true;
    }
    return m_fonts[id];
}

// kDefaultColor means the style leaves the colour unset, so the caller's fallback is used; any
// other value is converted from its OLE form.
QColor SpreadPainter::color(OleColor ole, const QColor &fallback) const
{
    return ole == kDefaultColor ? fallback : win::fromOleColor(ole);
}

QColor SpreadPainter::gridLineColor() const
{
    return color(m_model.gridColor(), QColor(0xC0, 0xC0, 0xC0));
}

QString SpreadPainter::headerText(int col, int row) const
{
    const QString own = m_model.cellText(col, row);
    if (!own.isEmpty())
        return own;
    const SpreadStore &store = m_model.store();
    // Generated column labels go only in the last header row. With zero header rows, max(1, ...)
    // still makes row 0 that row.
    const bool lastHeaderRow = store.isHeaderRow(row)
                               && (row == 0 ? 0 : row - kHeader) == std::max(1, store.headerRows()) - 1;
    if (col >= 1 && lastHeaderRow) {
        if (m_model.colHeaderDisplay() == DisplayNumbers)
            return QString::number(col);
        if (m_model.colHeaderDisplay() == DisplayLetters)
            return columnLetters(col);
    }
    // Row labels go in column 0 of data rows, numbered like the rows themselves; the letters
    // option uses the column scheme.
    if (col == 0 && store.isDataRow(row)) {
        if (m_model.rowHeaderDisplay() == DisplayNumbers)
            return QString::number(row);
        if (m_model.rowHeaderDisplay() == DisplayLetters)
            return columnLetters(row);
    }
    return {};
}

void SpreadPainter::paint(QPainter &p, const QRect &rect, int col, int row, State state)
{
    const SpreadStore &store = m_model.store();
    const CellStyle &style = m_model.cellStyle(col, row);
    const TypeSettings &types = store.typesAt(style.types);
    const GridSettings &grid = m_model.settings();
    const QPalette &palette = QApplication::palette();
    // Locked colours apply only to data cells of a protected grid whose lock flag is set, and only
    // where the style leaves that colour at default.
    const bool lockedLook = !state.header && grid.protect && style.lock;

    // Default background is the button face for headers and the palette's Base for data cells; an
    // explicit style colour wins over both.
    QColor back = state.header ? color(style.backColor, win::fromOleColor(kButtonFace))
                               : color(style.backColor, palette.color(QPalette::Base));
    if (lockedLook && style.backColor == kDefaultColor)
        back = color(grid.lockBackColor, back);
    QColor fore = color(style.foreColor, palette.color(QPalette::Text));
    if (lockedLook && style.foreColor == kDefaultColor)
        fore = color(grid.lockForeColor, fore);
    // Selection always replaces the background. The selected text colour is used if it reaches 3:1
    // on it. Failing that, the ordinary text colour stays if readable; otherwise black or white is
    // used, whichever contrasts more.
    if (state.selected && !state.header) {
        back = color(grid.selBackColor, palette.color(QPalette::Highlight));
        const QColor selectedFore = color(grid.selForeColor, palette.color(QPalette::HighlightedText));
        // A light selection colour of the grid's own under the system's
        // selected-text white reads as an empty row: the text keeps a colour
        // it can be read in.
        if (readableOn(back, selectedFore))
            fore = selectedFore;
        else if (!readableOn(back, fore))
            fore = contrastRatio(back, Qt::black) >= contrastRatio(back, Qt::white) ? QColor(Qt::black)
                                                                                    : QColor(Qt::white);
    }
    p.fillRect(rect, back);

    // Headers and column 0 go through headerText, so row and column labels appear even with no
    // stored text.
    QString text = state.header || col == 0 ? headerText(col, row) : m_model.cellText(col, row);
    // A cell covered by a merge from above or from the left shows no text of its own.
    if (m_model.mergesWithAbove(col, row) || m_model.mergesWithLeft(col, row))
        text.clear();
    // Red applies only to cells with a number look whose types ask for it, and the test is just a
    // leading minus in the shown text.
    if (const auto look = numberLook(style, types, grid); look && types.negRed && text.startsWith(u'-'))
        fore = Qt::red;
    // Password edits show one asterisk per character, so the length still shows.
    if (style.cellType == CellEdit && types.editPassword)
        text = QString(text.size(), u'*');

    p.setFont(font(style.font));
    // Text area: kPadding in from each side (one more on the right), 1 px from the top and 2 from
    // the bottom.
    const QRect inner = rect.adjusted(kPadding, 1, -kPadding - 1, -2);
    switch (style.cellType) {
    case CellCheck:
        drawCheck(p, rect, types, text, fore);
        break;
    case CellButton: {
        QStyleOptionButton button;
        button.rect = rect.adjusted(1, 1, -2, -2);
        // buttonText, when set, replaces the cell text as the caption.
        button.text = types.buttonText.isEmpty() ? text : types.buttonText;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        button.palette = palette;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &button, &p);
        break;
    }
    default: {
        p.setPen(fore);
        int flags = alignmentOf(style);
        // Wrapping applies to static cells that ask for it, and to multi-line edits only when the
        // text really holds a newline.
        if ((style.cellType == CellStatic && types.textWordWrap)
            || (style.cellType == CellEdit && types.editMultiLine && text.contains(u'\n')))
            flags |= Qt::TextWordWrap;
        // Number cells outside headers go through drawFigure so a figure too wide for the cell is
        // fitted rather than cut.
        if (isNumberCell(style) && !state.header)
            drawFigure(p, inner, flags, text);
        else
            p.drawText(inner, flags, text);
        // The drop arrow shows only on the current combo cell: a downward triangle up to 12 px
        // wide and half as tall, near the right edge.
        if (style.cellType == CellCombo && state.current) {
            const int s = std::min(rect.height() - 4, 12);
            const QRect arrow(rect.right() - s - 2, rect.center().y() - s / 4, s, s / 2);
            p.setBrush(fore);
            p.setPen(Qt::NoPen);
            p.drawPolygon(QPolygon({arrow.topLeft(), arrow.topRight(), QPoint(arrow.center().x(), arrow.bottom())}));
        }
        break;
    }
    }

    // Grid lines on the right and bottom edges, left out inside merged runs.
    if (state.header) {
        // Headers get a raised bevel: light top and left, dark bottom and right.
        p.setPen(palette.color(QPalette::Light));
        p.drawLine(rect.topLeft(), rect.topRight());
        p.drawLine(rect.topLeft(), rect.bottomLeft());
        p.setPen(palette.color(QPalette::Dark));
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        p.drawLine(rect.topRight(), rect.bottomRight());
    } else {
        QPen line(gridLineColor());
        if (!grid.gridSolid)
            line.setStyle(Qt::DotLine);
        p.setPen(line);
        // The right line is skipped when the next column merges into this cell, and the bottom one
        // when the row below does, so a merged block shows no inner lines.
        if (grid.gridShowVert && !m_model.mergesWithLeft(col + 1, row))
            p.drawLine(rect.topRight(), rect.bottomRight());
        if (grid.gridShowHoriz && !m_model.mergesWithAbove(col, row + 1))
            p.drawLine(rect.bottomLeft(), rect.bottomRight());
    }

    // Cell borders set by SetCellBorder.
    const QColor borderColor = win::fromOleColor(style.borderColor);
    // Edge order is left, right, top, bottom; borderStyle is read with the same index.
    const QLine edges[4] = {{rect.topLeft(), rect.bottomLeft()},
                            {rect.topRight(), rect.bottomRight()},
                            {rect.topLeft(), rect.topRight()},
                            {rect.bottomLeft(), rect.bottomRight()}};
    for (int e = 0; e < 4; ++e) {
        if (style.borderStyle[e] == BorderStyleNone)
            continue;
        QPen pen(borderColor);
        // Dash and dot map to Qt styles; any other style that is not none draws solid.
        pen.setStyle(style.borderStyle[e] == BorderStyleDash  ? Qt::DashLine
                     : style.borderStyle[e] == BorderStyleDot ? Qt::DotLine
                                                               : Qt::SolidLine);
        p.setPen(pen);
        p.drawLine(edges[e]);
    }

    // The frame is drawn last so it sits over grid lines and borders; the 2 px pen inset by 1
    // keeps it inside the cell.
    if (state.current && !state.header) {
        QPen frame(palette.color(QPalette::WindowText), 2);
        frame.setJoinStyle(Qt::MiterJoin);
        p.setPen(frame);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect.adjusted(1, 1, -1, -1));
    }
}

} // namespace spread
