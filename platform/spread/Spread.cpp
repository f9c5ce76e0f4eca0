#include "platform/spread/Spread.h"

#include "platform/spread/CellFormat.h"
#include "platform/spread/SpreadPainter.h"
#include "platform/spread/SpreadView.h"
#include "platform/ui/Services.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace spread {

namespace {

// The line spacing of a cell font; a fill measures row after row in the same
// few fonts, so the last one asked for is kept (as a number: no font object
// outlives the application).
double lineSpacingOf(const CellFont &font)
{
    thread_local CellFont last;
    thread_local double spacing = -1;
    if (spacing < 0 || !(font == last)) {
        spacing = QFontMetricsF(toQFont(font)).lineSpacing();
        last = font;
    }
    return spacing;
}

} // namespace

Spread::Spread(QWidget *parent) : QWidget(parent)
{
    setObserver(this);
    // Text sizes in the grid's units, as the cells draw them (3 pixels of padding a side).
    setTextMeasure({[](const QString &text, const CellFont &font) {
                        const QFontMetricsF metrics(toQFont(font));
                        double widest = 0;
                        for (const QString &line : text.split(u'\n'))
                            widest = std::max(widest, metrics.horizontalAdvance(line));
                        return (widest + 7) * double(kWidthUnitsPerPixel);
                    },
                    [](const QString &text, const CellFont &font, double wrapWidth) {
                        double lines = double(text.count(u'\n') + 1);
                        if (wrapWidth > 0) {
                            // Broken as the cell draws it, inside its padding.
                            const QFontMetricsF metrics(toQFont(font));
                            const double inner = std::max(1, colWidthToPixels(wrapWidth) - 7);
                            const QRectF box = metrics.boundingRect(QRectF(0, 0, inner, 1e6), Qt::TextWordWrap, text);
                            lines = std::max(lines, std::round(box.height() / metrics.lineSpacing()));
                        }
                        return (lineSpacingOf(font) * lines + 4) * double(kHeightUnitsPerPixel);
                    }});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new SpreadView(*this);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
}

Spread::~Spread()
{
    // The view (and an open editor committing its text) goes while the cells,
    // which the model base holds, are still there.
    blockSignals(true);
    setObserver(nullptr);
    delete m_view;
    m_view = nullptr;
}

// ---- following the model ------------------------------------------------------

void Spread::spreadChanged(SpreadObserver::Change change, int col1, int, int, int)
{
    m_pending |= SpreadObserver::bit(change);
    using C = SpreadObserver::Change;
    if (change == C::Scroll && col1 > 0)
        m_scrollToActive = true;
    // TopRow, LeftCol and Action 0 move the view at once: hosts read the view's
    // rows and cell places right after setting them.
    if (change == C::Scroll || change == C::Reset)
        syncView();
    else
        scheduleSync();
}

void Spread::scheduleSync()
{
    if (m_syncQueued)
        return;
    m_syncQueued = true;
    QMetaObject::invokeMethod(this, [this] { syncView(); }, Qt::QueuedConnection);
}

QString Spread::editText(int col, int row) const
{
    if (m_editing.active && m_editing.col == col && m_editing.row == row)
        return m_editing.text;
    return cellText(col, row);
}

void Spread::syncView()
{
    m_syncQueued = false;
    const unsigned pending = m_pending;
    const bool toActive = m_scrollToActive;
    m_pending = 0;
    m_scrollToActive = false;
    if (!pending)
        return;
    if (reDraw())
        m_view->sync(pending, toActive);
    else
        notify(SpreadObserver::Change::Reset); // held by the model until ReDraw comes back on
}

int Spread::reachableTopRow(int row)
{
    // A view stops where its last row is in sight: a top row asked beyond that
    // becomes the one it shows, so TopRow never names a row that is not on top.
    // A held or hidden view takes the row as asked.
    if (!reDraw() || !m_view->isVisible() || m_view->viewport()->height() <= 0)
        return row;
    syncView();
    return m_view->shownTopFor(row);
}

void Spread::topLeftChanged(int oldLeft, int oldTop, int newLeft, int newTop)
{
    emit TopLeftChange(oldLeft, oldTop, newLeft, newTop);
}

void Spread::viewScrolled(int topRow, int leftCol)
{
    setViewOrigin(topRow, leftCol);
}

bool Spread::commitUserEdit(int col, int row, const QString &typed)
{
    if (!store().isCol(col) || !store().isDataRow(row))
        return false;
    const CellStyle &style = cellStyle(col, row);
    const TypeSettings &types = store().typesAt(style.types);
    QString text = typed;
    if (const auto look = numberLook(style, types, settings()); look && !text.trimmed().isEmpty()) {
        const auto number = parseNumber(text, *look);
        // The user may type only numbers within the cell's bounds.
        const double min = style.cellType == CellInteger ? types.integerMin : types.floatMin;
        const double max = style.cellType == CellInteger   ? types.integerMax
                           : style.cellType == CellNumber ? types.numberMax
                                                          : types.floatMax;
        if (!number || *number < (style.cellType == CellNumber ? -max : min) || *number > max) {
            ui::services().beep();
            return false;
        }
        text = formatNumber(*number, *look);
    } else if (style.cellType == CellEdit && types.editCharCase != 1) {
        text = types.editCharCase == 0 ? text.toLower() : text.toUpper();
    }
    if (text == cellText(col, row))
        return true;
    setText(col, row, text);
    emit Change(col, row);
    return true;
}

// ---- place and size -------------------------------------------------------------

int Spread::widthTwips() const { return int(win::pixelsToTwips(width())); }
void Spread::setWidthTwips(int twips) { resize(win::twipsToPixels(twips), height()); }
int Spread::heightTwips() const { return int(win::pixelsToTwips(height())); }
void Spread::setHeightTwips(int twips) { resize(width(), win::twipsToPixels(twips)); }
int Spread::leftTwips() const { return int(win::pixelsToTwips(x())); }
void Spread::setLeftTwips(int twips) { move(win::twipsToPixels(twips), y()); }
int Spread::topTwips() const { return int(win::pixelsToTwips(y())); }
void Spread::setTopTwips(int twips) { move(x(), win::twipsToPixels(twips)); }

int Spread::viewWidthTwips() const
{
    return int(win::pixelsToTwips(std::max(0, width() - m_reservedRight)));
}

void Spread::setReservedRight(int pixels)
{
    pixels = std::max(0, pixels);
    if (pixels == m_reservedRight)
        return;
    m_reservedRight = pixels;
    layout()->setContentsMargins(0, 0, pixels, 0);
    // Hosts read the view's size right after.
    layout()->activate();
}

void Spread::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

// ---- editor -----------------------------------------------------------------------

bool Spread::editMode() const
{
    return m_view->isEditing();
}

void Spread::setEditMode(bool on)
{
    syncView();
    if (on) {
        if (m_view->currentIndex().isValid())
            m_view->edit(m_view->currentIndex());
    } else {
        m_view->finishEditing();
    }
}

int Spread::selStart() const
{
    const QLineEdit *line = m_view->lineEditor();
    return line ? (line->hasSelectedText() ? line->selectionStart() : line->cursorPosition()) : 0;
}

void Spread::setSelStart(int pos)
{
    if (QLineEdit *line = m_view->lineEditor())
        line->setCursorPosition(pos);
}

int Spread::selLength() const
{
    const QLineEdit *line = m_view->lineEditor();
    return line ? int(line->selectedText().size()) : 0;
}

void Spread::setSelLength(int length)
{
    if (QLineEdit *line = m_view->lineEditor())
        line->setSelection(line->cursorPosition(), length);
}

bool Spread::getCellPos(int col, int row, int &x, int &y, int &width, int &height)
{
    syncView();
    const QRect r = m_view->cellRect(col, row);
    if (r.isEmpty())
        return false;
    x = int(win::pixelsToTwips(r.x()));
    y = int(win::pixelsToTwips(r.y()));
    width = int(win::pixelsToTwips(r.width()));
    height = int(win::pixelsToTwips(r.height()));
    return true;
}

int Spread::visibleRows()
{
    syncView();
    return m_view->visibleRows();
}

QString Spread::clipboardText() const
{
    return ui::services().clipboardText();
}

void Spread::setClipboardText(const QString &text)
{
    ui::services().setClipboardText(text);
}

} // namespace spread
