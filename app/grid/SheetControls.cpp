/*
 * Creates one sheet's controls inside a result panel and gives each the object name "name(index)",
 * so that sbSS_MOVE_BIND can later find them by name and index. The controls are the data grid, an
 * optional total grid, a grey strip holding the move buttons and scroll bar, two line-box pictures
 * and a hidden go-to panel. Only rough places are set here: sbSS_MOVE_BTNPOS, sbSS_MOVE_RESIZE and
 * sbSS_MOVE_TXTPOS move them afterwards. The button icons are painted at run time by glyphIcon.
 * fitGoPanel widens the go-to panel's caption and box when the caption's text needs more room.
 */
#include "app/grid/SheetControls.h"

#include "app/grid/SheetLayout.h"
#include "controls/entry/cFloat.h"
#include "platform/spread/Spread.h"
#include "platform/win/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace gridkit {

namespace {

// The go-to panel as designed: caption over box, both 120 twips in from either side.
constexpr int kGoPanelWidth = 1410, kGoInset = 120;

enum class Glyph { Top, PageUp, LineUp, LineDown, PageDown, End, Export, Graph, Find, Refresh };

// The move bar's small pictures, drawn rather than shipped.
QIcon glyphIcon(Glyph glyph)
{
    // Every icon is painted on a transparent 16x14 pixmap. Shapes are filled with the brush
    // because the pen starts as NoPen.
    QPixmap pixmap(16, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x30, 0x60));
    // Each triangle is 10 px wide and 5 px tall. An up triangle has its apex at (8, y) and its
    // base on y + 5. A down triangle has its base on y and its apex at (8, y + 5).
    auto triangle = [&](double y, bool up) {
        QPainterPath path;
        if (up) {
            path.moveTo(8, y);
            path.lineTo(13, y + 5);
            path.lineTo(3, y + 5);
        } else {
            path.moveTo(3, y);
            path.lineTo(13, y);
            path.lineTo(8, y + 5);
        }
        p.drawPath(path);
    };
    // Top draws a bar on rows 1–2, then triangles with apexes at 4 and 8. The second one ends on
    // row 13, the pixmap's last row. End mirrors this, with its bar on rows 11–12. Export, Find
    // and Refresh change the pen or brush for their own strokes.
    switch (glyph) {
    case Glyph::Top: p.drawRect(3, 1, 10, 2); triangle(4, true); triangle(8, true); break;
    case Glyph::PageUp: triangle(2, true); triangle(7, true); break;
    case Glyph::LineUp: triangle(4, true); break;
    case Glyph::LineDown: triangle(4, false); break;
    case Glyph::PageDown: triangle(2, false); triangle(7, false); break;
    case Glyph::End: triangle(1, false); triangle(5, false); p.drawRect(3, 11, 10, 2); break;
    case Glyph::Export:
        p.setBrush(QColor(0x1d, 0x6f, 0x42));
        p.drawRect(2, 1, 12, 12);
        p.setPen(QPen(Qt::white, 1.6));
        p.drawLine(5, 4, 11, 10);
        p.drawLine(11, 4, 5, 10);
        break;
    case Glyph::Graph:
        p.setBrush(QColor(0x2a, 0x5d, 0xb0));
        p.drawRect(2, 8, 3, 5);
        p.drawRect(7, 4, 3, 9);
        p.drawRect(12, 1, 3, 12);
        break;
    case Glyph::Find:
        p.setPen(QPen(QColor(0x20, 0x30, 0x60), 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(6.5, 6), 4, 4);
        p.drawLine(QPointF(9.5, 9), QPointF(14, 13));
        break;
    case Glyph::Refresh:
        p.setPen(QPen(QColor(0x1d, 0x6f, 0x42), 1.8));
        p.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree. The arc starts at 60° and sweeps 280°,
        // leaving an open gap near the top right where the filled arrowhead is drawn.
        p.drawArc(QRectF(3, 2, 10, 10), 60 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1d, 0x6f, 0x42));
        p.drawPolygon(QPolygonF({QPointF(10, 0), QPointF(14, 3), QPointF(10, 5)}));
        break;
    }
    return QIcon(pixmap);
}

// Returns the control it was given, so creation and naming fit in one expression. For example,
// "SS" with index 2 becomes the object name "SS(2)".
template <class T> T *named(T *control, const QString &name, int index)
{
    control->setObjectName(controlName(name, index));
    return control;
}

// NoFocus keeps a click on a move button from taking keyboard focus. An empty tip leaves the
// button without a tooltip.
QToolButton *button(QWidget *parent, const QString &name, int index, Glyph glyph, const QString &tip = {})
{
    auto *b = named(new QToolButton(parent), name, index);
    b->setIcon(glyphIcon(glyph));
    b->setAutoRaise(false);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

// The box fills no place yet. sbSS_MOVE_TXTPOS later sets it 30 twips in from its picture's edge
// and 90 twips narrower than it.
QLineEdit *lineBox(QWidget *picture, const QString &name, int index)
{
    auto *box = named(new QLineEdit(picture), name, index);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setText(QStringLiteral("00,000"));
    box->setCursor(Qt::ArrowCursor);
    box->setStyleSheet(QStringLiteral("QLineEdit { background: white; font-size: 8pt; }"));
    return box;
}

// The fill colour shows only because autoFillBackground is set. Without it, the palette's Window
// colour would not be painted.
QFrame *picture(QWidget *parent, const QString &name, int index, const QString &colour)
{
    auto *frame = named(new QFrame(parent), name, index);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor(colour));
    frame->setPalette(palette);
    return frame;
}

} // namespace

// Every control gets the same index. With withTotal false there is no "SS_SUM", so binding a sheet
// whose hasTotal is -1 would raise an error when it looks for one.
void buildSheetControls(QWidget &panel, int index, bool withTotal)
{
    auto *grid = named(new spread::Spread(&panel), QStringLiteral("SS"), index);
    // The move bar scrolls the rows; the layout gives a horizontal bar where needed.
    grid->setScrollBars(spread::ScrollBarsNone);
    // A grid passed to moveTwips is placed through its own twips setters, not through pixels.
    moveTwips(grid, 90, 270, 6840, 4110);
    if (withTotal) {
        auto *total = named(new spread::Spread(&panel), QStringLiteral("SS_SUM"), index);
        total->setDisplayColHeaders(false);
        // Its one row is the grand total; the label names it in the grid and in an export.
        total->setMaxRows(1);
        // The grand-total caption goes into column 0 of the total grid's only row.
        total->setText(0, 1, QStringLiteral("합계"));
        moveTwips(total, 90, 5085, 6840, 555);
    }
    QFrame *back = picture(&panel, QStringLiteral("picSS_BACK"), index, QStringLiteral("#c0c0c0"));
    // The strip's left here is a starting place only. sbSS_MOVE_RESIZE moves it against the grid's
    // right edge, and sbSS_MOVE_BTNPOS places the buttons inside it.
    moveTwips(back, 11430, 270, 350, 5685);
    button(back, QStringLiteral("cmdSS_MOVE_XLS"), index, Glyph::Export);
    button(back, QStringLiteral("cmdSS_MOVE_FND"), index, Glyph::Find);
    button(back, QStringLiteral("cmdSS_MOVE_TOP"), index, Glyph::Top, QStringLiteral(" 최 상위로 이동 "));
    button(back, QStringLiteral("cmdSS_MOVE_PUP"), index, Glyph::PageUp, QStringLiteral(" 1 페이지 위로 이동 "));
    button(back, QStringLiteral("cmdSS_MOVE_1UP"), index, Glyph::LineUp, QStringLiteral(" 1 라인 위로 이동 "));
    auto *bar = named(new QScrollBar(Qt::Vertical, back), QStringLiteral("sclSS_MOVE"), index);
    bar->setFocusPolicy(Qt::NoFocus);
    button(back, QStringLiteral("cmdSS_MOVE_GRP"), index, Glyph::Graph);
    // Down, page-down, end and refresh sit in this inner frame, so sbSS_MOVE_RESIZE moves all four
    // together when it drops the frame to the strip's bottom.
    QFrame *lower = picture(back, QStringLiteral("fmeSS_MOVE"), index, QStringLiteral("#c0c0c0"));
    button(lower, QStringLiteral("cmdSS_MOVE_1DN"), index, Glyph::LineDown, QStringLiteral(" 1 라인 아래로 이동 "));
    button(lower, QStringLiteral("cmdSS_MOVE_PDN"), index, Glyph::PageDown, QStringLiteral(" 1 페이지 아래로 이동 "));
    button(lower, QStringLiteral("cmdSS_MOVE_END"), index, Glyph::End, QStringLiteral(" 최 하위로 이동 "));
    button(lower, QStringLiteral("cmdSS_MOVE_REF"), index, Glyph::Refresh);

    // At design width, the caption and box fill kGoPanelWidth - 2 * kGoInset = 1170 twips.
    QFrame *go = picture(&panel, QStringLiteral("picSS_MOVE_GO"), index, QStringLiteral("white"));
    moveTwips(go, 8010, 45, kGoPanelWidth, 720);
    auto *goLabel = named(new QLabel(QStringLiteral("(1 ~ 99,999)"), go), QStringLiteral("lblSS_MOVE_GO"), index);
    goLabel->setAlignment(Qt::AlignCenter);
    goLabel->setStyleSheet(QStringLiteral("color: #404040;"));
    moveTwips(goLabel, kGoInset, 105, kGoPanelWidth - 2 * kGoInset, 195);
    // The go-to box shows whole numbers only, with thousands separators.
    auto *goBox = named(new QMOcx::cFloat(go), QStringLiteral("txtSS_MOVE_GO"), index);
    goBox->putFont(QFont(QStringLiteral("굴림체"), 10));
    goBox->putMaskDecimalPlaces(0);
    goBox->putMaskShowThousandSep(true);
    goBox->putText(QStringLiteral("999999"));
    moveTwips(goBox, kGoInset, 315, kGoPanelWidth - 2 * kGoInset, 285);
    go->hide();

    // Both pictures start 690 twips wide. sbSS_MOVE_TXTPOS recomputes their left edge and width
    // from the text their boxes hold.
    QFrame *now = picture(&panel, QStringLiteral("picSS_MOVE_NOW"), index, QStringLiteral("#808080"));
    moveTwips(now, 10800, 90, 690, 285);
    lineBox(now, QStringLiteral("txtSS_MOVE_NOW"), index);
    QFrame *max = picture(&panel, QStringLiteral("picSS_MOVE_MAX"), index, QStringLiteral("#808080"));
    moveTwips(max, 10035, 90, 690, 285);
    lineBox(max, QStringLiteral("txtSS_MOVE_MAX"), index);
}

// Only the widths change; the caption and box keep their tops and heights. The caller must resize
// the panel itself from the returned width. For example, a caption 100 px wide at 15 twips per
// pixel gives 102 × 15 = 1530 twips. That is more than 1170, so 1530 + 240 = 1770 is returned.
int fitGoPanel(QLabel &caption, QWidget &box)
{
    // The designed width holds five digits; the panel widens leftwards for
    // more, as the line boxes do, so that no digit or parenthesis is cut.
    caption.ensurePolished();
    // ensurePolished applies the style sheet before the font is measured. The two spare pixels
    // keep a tight fit from clipping the last character.
    const int textTwips = (caption.fontMetrics().horizontalAdvance(caption.text()) + 2) * win::twipsPerPixel;
    const int inner = std::max(kGoPanelWidth - 2 * kGoInset, textTwips);
    moveTwips(&caption, kGoInset, topTwips(&caption), inner, heightTwips(&caption));
    moveTwips(&box, kGoInset, topTwips(&box), inner, heightTwips(&box));
    return inner + 2 * kGoInset;
}

} // namespace gridkit
