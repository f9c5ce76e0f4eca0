// The graph window's options bar, layout, cross-hair and the wiring of its
// controls.
#include "app/grid/graph/FrmSSGraph.h"

#include "app/grid/SS_SHEET.h"
#include "app/grid/SheetLayout.h"
#include "app/grid/graph/GraphPaging.h"
#include "controls/layout/xPanel.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>

#include <algorithm>

namespace gridkit {

namespace {

// Wires the graph window's controls to its chart, list and paging handlers, lays the window out in
// twips on resize, and keeps the display options and the cross-hair in step. Options are applied
// through the controls themselves: sbGraphAuto only sets check boxes and combos, and their
// handlers change the chart, hide a showing cross-hair and hand the focus back to the chart. The
// cross-hair follows the mouse over the chart and highlights the matching row of SS_TXT. It
// remembers that row in m_lastIndex so the next move can paint it white again, and hiding it
// whitens every row and resets m_lastIndex to 0. A window smaller than kMinWidth by kMinHeight
// twips is not laid out again.
constexpr int kMinWidth = 10200, kMinHeight = 6600; // twips
// Background of the list row for the point under the cross-hair; rows not under it are white.
const QColor kHighlight(255, 192, 192);

} // namespace

void FrmSSGraph::connectControls()
{
    connect(cmdSS_Reload, &QToolButton::clicked, this, &FrmSSGraph::refreshList);
    connect(SS_TXT, &spread::Spread::Click, this, &FrmSSGraph::listColourClick);
    // Buttons 0 to 7 report both press and release, so the paging handlers can keep acting while
    // one is held; buttons 8 and 9 act once per click.
    for (int i = 0; i < 10; ++i) {
        if (i <= 7) {
            connect(cmdScroll[i], &QToolButton::pressed, this, [this, i] { pagingButtonPressed(i); });
            connect(cmdScroll[i], &QToolButton::released, this, &FrmSSGraph::pagingButtonReleased);
        } else {
            connect(cmdScroll[i], &QToolButton::clicked, this, [this, i] { showAllOrRedraw(i); });
        }
    }
    // A tick moves by the held button's tag in m_scrollTag. Whatever interval the timer was
    // started with is used for the first tick only, and every later tick comes after 60 ms.
    connect(&tmeScroll, &QTimer::timeout, this, [this] {
        if (tmeScroll.interval() != 60)
            tmeScroll.setInterval(60);
        sbGraphMove(m_scrollTag.toInt());
    });
    // Scrolling moves the points under the cross-hair, so a showing cross-hair is hidden before
    // the chart scrolls to the new value.
    connect(sclScroll, &QScrollBar::valueChanged, this, [this](int value) {
        if (crossShowing())
            sbGraphCrossVisible(false);
        sbGraphScrollTo(value);
    });
    connect(sclScroll, &QScrollBar::sliderMoved, this, [this] { focusChart(); });
    connect(cmdPrint, &QToolButton::clicked, this, &FrmSSGraph::printChart);
    connect(cmdSaveJPG, &QToolButton::clicked, this, &FrmSSGraph::saveJpg);

    connect(chkView3D, &QCheckBox::toggled, this, [this](bool on) {
        sbGraph3D(on);
        placeStartMarker();
        focusChart();
    });
    connect(chkViewValue, &QCheckBox::toggled, this, [this](bool on) {
        sbGraphMarks(on);
        focusChart();
    });
    // A choice of mark text or decimals; no choice (index −1) changes nothing.
    auto markChoice = [this](void (FrmSSGraph::*apply)()) {
        // Both combos share this guard; clearing a combo emits index −1, which is ignored here.
        return [this, apply](int index) {
            if (index < 0)
                return;
            (this->*apply)();
            if (crossShowing())
                sbGraphCrossVisible(false);
            focusChart();
        };
    };
    connect(cboValueType, &QComboBox::currentIndexChanged, this, markChoice(&FrmSSGraph::sbGraphMarkStyle));
    connect(cboValueRatio, &QComboBox::currentIndexChanged, this, markChoice(&FrmSSGraph::sbGraphFormat));
    connect(chkViewAuto, &QCheckBox::toggled, this, [this](bool on) {
        sbGraphAuto(on);
        if (crossShowing())
            sbGraphCrossVisible(false);
        focusChart();
    });
    // Switching type also emits toggled(false) for the button switched off; only the one switched
    // on calls typeClick, so the chart is rebuilt once.
    for (int i = 0; i < 3; ++i) {
        connect(optType[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                typeClick(i);
        });
    }
    // Checking the box shows nothing until the mouse moves over the chart; unchecking hides the
    // cross-hair. A pie ignores the box either way.
    connect(chkViewCross, &QCheckBox::toggled, this, [this](bool on) {
        if (fnGraphKind() == kKindPie)
            return;
        if (!on)
            sbGraphCrossVisible(false);
        focusChart();
    });
    // The first argument of MouseMove is dropped; only the chart's x and y in pixels are passed
    // on.
    connect(chtGraph, &chart::Chart::MouseMove, this, [this](int, int x, int y) { chartMouseMove(x, y); });
    connect(chtGraph, &chart::Chart::Click, this, &FrmSSGraph::chartClick);
    connect(cmdCLOSE, &QToolButton::clicked, this, &FrmSSGraph::sbSet_SSGraph_Close);
    // The chart's own editor does not exist here: the hidden button only hands the focus back.
    connect(cmdShowEdit, &QToolButton::clicked, this, &FrmSSGraph::focusChart);
    // These filters let F1 on the close button toggle cmdShowEdit, hide cmdShowEdit when it loses
    // focus, and hide the cross-hair when the mouse leaves the chart.
    cmdCLOSE->installEventFilter(this);
    cmdShowEdit->installEventFilter(this);
    chtGraph->viewport()->installEventFilter(this);
}

// Places the panels for the smallest window, where the left panel is kMinHeight less 90 twips
// tall. Checking chkViewAuto last makes its handler apply the preset for the current type; if the
// box is already checked, Qt emits no toggled signal and no preset is applied.
void FrmSSGraph::Form_Load()
{
    moveTwips(xPanel2, 45, 45, 4350, kMinHeight - 90);
    moveTwips(xPanel1, 4455, 45, 6000, 4000);
    moveTwips(SS_TXT, 90, 270, 4350 - 180, 3000);
    moveTwips(picSS_SUM, 90, 3300, 4350 - 180, 330);
    moveTwips(cmdSS_Reload, 4350 - 360, 0, 300, 240);
    moveTwips(chtGraph, 60, 240, 5880, 3700);
    moveTwips(picScroll, 4455, 4000, 6000, 450);
    moveTwips(picOption, 4455, 4500, 6000, 480);
    m_lineColour = QColor(255, 255, 0);
    sbGraphOptionInit();
    chkViewAuto->setChecked(true);
}

// ---- options ------------------------------------------------------------------------

void FrmSSGraph::sbGraphOptionInit()
{
    // Each combo is filled in table order, so a combo index is also the row of kMarkTexts or
    // kDecimals that sbGraphMarkStyle and sbGraphFormat read.
    cboValueType->clear();
    for (const MarkTextEntry &e : kMarkTexts)
        cboValueType->addItem(QString::fromUtf8(e.entry));
    cboValueType->setCurrentIndex(0);
    cboValueRatio->clear();
    for (const DecimalsEntry &e : kDecimals)
        cboValueRatio->addItem(QString::fromUtf8(e.entry));
    // The decimals start at the third table entry.
    cboValueRatio->setCurrentIndex(2);
}

// The depth is set to 15 even when 3D is off. For a line chart, 3D swaps the markers for a grey
// border: on gives a bordered line without markers, and off gives markers with grey outlines.
// Other kinds keep their series look.
void FrmSSGraph::sbGraph3D(bool on)
{
    chtGraph->setView3D(on);
    chtGraph->setDepth3D(15);
    if (fnGraphKind() != kKindLine)
        return;
    chart::SeriesLook look = chtGraph->seriesLook();
    look.lineBorder = on;
    look.lineBorderColour = QColor(128, 128, 128);
    look.lineMarkers = !on;
    look.markerSize = 3;
    look.markerOutline = true;
    look.markerOutlineColour = QColor(128, 128, 128);
    chtGraph->setSeriesLook(look);
}

// With marks on, a line chart's left axis goes 4% above the largest value (250 becomes 260) to
// leave room above the top point. Bars use the largest value as it is, and a pie's axis is not
// touched. The two mark combos are usable only while marks show.
void FrmSSGraph::sbGraphMarks(bool on)
{
    chart::MarksLook marks = chtGraph->marks();
    marks.visible = on;
    chtGraph->setMarks(marks);
    if (fnGraphKind() != kKindPie)
        chtGraph->setLeftMaximum(on && fnGraphKind() == kKindLine ? m_figures.maxValue * 1.04 : m_figures.maxValue);
    cboValueType->setEnabled(on);
    cboValueRatio->setEnabled(on);
}

void FrmSSGraph::sbGraphMarkStyle()
{
    const int index = cboValueType->currentIndex();
    if (index < 0)
        return;
    chart::MarksLook marks = chtGraph->marks();
    marks.style = kMarkTexts[index].style;
    chtGraph->setMarks(marks);
}

void FrmSSGraph::sbGraphFormat()
{
    const int index = cboValueRatio->currentIndex();
    if (index < 0)
        return;
    chart::MarksLook marks = chtGraph->marks();
    // The value and percent formats both come from the same decimals row.
    marks.formats.value = QString::fromUtf8(kDecimals[index].valueFormat);
    marks.formats.percent = QString::fromUtf8(kDecimals[index].percentFormat);
    chtGraph->setMarks(marks);
}

// Turning auto off leaves every option as it is.
void FrmSSGraph::sbGraphAuto(bool on)
{
    if (!on)
        return;
    const GraphPreset preset = presetFor(fnGraphKind());
    // Set on the controls, so each one's own handler applies it.
    chkView3D->setChecked(preset.view3D);
    chkViewValue->setChecked(preset.marks);
    // A preset without a mark text keeps the current choice.
    if (preset.markText)
        cboValueType->setCurrentIndex(*preset.markText);
    chkViewCross->setChecked(preset.cross);
}

// Index 2 is the pie. The chart is rebuilt and the auto preset reapplied before paging is set. A
// pie gets 0 points per page and no cross-hair; the other kinds get as many points per page as the
// chart can hold.
void FrmSSGraph::typeClick(int index)
{
    sbGraphClear();
    sbGraphBuild(fnGraphKind());
    sbGraphAuto(chkViewAuto->isChecked());
    if (index == 2) {
        if (crossShowing())
            sbGraphCrossVisible(false);
        chkViewCross->setEnabled(false);
        sbGraphScrollSet(kKindPie, 0);
    } else {
        chkViewCross->setEnabled(true);
        sbGraphScrollSet(fnGraphKind(), chtGraph->maxPointsPerPage());
    }
    placeStartMarker();
    sbGraphPageInfo();
    focusChart();
}

// The chart is refreshed first so the plot centre comes from its current layout. The marker runs 3
// px tall from three quarters of the chart's width to its right edge; a 400 px chart gives x 300
// and a width of 100.
void FrmSSGraph::placeStartMarker()
{
    if (fnGraphKind() != kKindPie) {
        lneStart->hide();
        return;
    }
    // The pie is drawn flat in 3D too, so the marker stays on its centre line.
    chtGraph->refresh();
    const int y = int(chtGraph->chart()->plotArea().center().y());
    const int x = chtGraph->width() * 3 / 4;
    lneStart->setGeometry(x, y - 1, chtGraph->width() - x, 3);
    lneStart->show();
}

void FrmSSGraph::focusChart()
{
    if (isVisible())
        chtGraph->setFocus();
}

// ---- the cross-hair -------------------------------------------------------------------

bool FrmSSGraph::crossShowing() const
{
    return lneX->isVisible() || lneY->isVisible();
}

// The box is 6 px wider than the wider label and two lines plus 8 px tall. With labels 120 and 90
// px wide in a 500 px chart, it is 126 px wide.
void FrmSSGraph::crossBoxWidth()
{
    // A line too long for the chart is cut at the box, which stays inside it.
    const int width = std::min(std::max(lblViewCross[0]->sizeHint().width(), lblViewCross[1]->sizeHint().width()) + 6,
                               chtGraph->width());
    const int line = lblViewCross[0]->sizeHint().height();
    lblViewCross[0]->setGeometry(3, 2, width - 6, line);
    lblViewCross[1]->setGeometry(3, 4 + line, width - 6, line);
    fmeViewCross->resize(width, 2 * line + 8);
}

// The box goes 10 px right of and below the pointer, flips left or up when it would pass the
// chart's edge, and is then clamped inside. For a 400 px chart, a 126 px box and x 300: 310 + 126
// > 400, so left becomes 300 − 126 − 10 = 164.
void FrmSSGraph::chartMouseMove(int x, int y)
{
    if (!chkViewCross->isChecked() || fnGraphKind() == kKindPie)
        return;
    if (!lneX->isVisible() || !lneY->isVisible())
        sbGraphCrossVisible(true);
    lneX->setGeometry(x, 0, 1, chtGraph->height());
    lneY->setGeometry(0, y, chtGraph->width(), 1);
    sbGraphCrossShow(crossXText(chtGraph->xScreenToValue(x)), crossYText(chtGraph->yScreenToValue(y)));
    int left = x + 10, top = y + 10;
    if (left + fmeViewCross->width() > chtGraph->width())
        left = x - fmeViewCross->width() - 10;
    if (top + fmeViewCross->height() > chtGraph->height())
        top = y - fmeViewCross->height() - 10;
    fmeViewCross->move(std::clamp(left, 0, std::max(0, chtGraph->width() - fmeViewCross->width())),
                       std::clamp(top, 0, std::max(0, chtGraph->height() - fmeViewCross->height())));
    fmeViewCross->raise();
}

void FrmSSGraph::sbGraphCrossShow(const QString &xText, const QString &yText)
{
    // Nothing is redone while the pointer stays on the same point with the same y number, unless
    // no row is highlighted yet (m_lastIndex 0).
    if (crossNumber(xText) == m_lastIndex && crossNumber(yText) == crossNumber(m_lastText) && m_lastIndex != 0)
        return;
    const QFontMetricsF metrics(lblViewCross[1]->font());
    // Text is measured in the second label's font against the chart's width less the box's 6 px
    // padding.
    const CrossRoom room{[&metrics](const QString &t) { return metrics.horizontalAdvance(t); },
                         double(chtGraph->width() - 6)};
    const std::optional<CrossLabels> shown = crossLabels(xText, yText, m_labels, m_values, room);
    // Without labels the old text and highlight stay as they are.
    if (!shown)
        return;
    lblViewCross[0]->setText(shown->xLine);
    lblViewCross[1]->setText(shown->yLine);
    crossBoxWidth();
    m_lastText = yText;

    SS_TXT->setReDraw(false);
    const int last = SS_TXT->maxCols();
    auto paintRow = [&](int row, const QColor &colour) {
        SS_TXT->setBlockMode(true);
        SS_TXT->setCol(2);
        SS_TXT->setCol2(last);
        SS_TXT->setRow(row);
        SS_TXT->setRow2(row);
        SS_TXT->setBackColor(win::toOleColor(colour));
        SS_TXT->setBlockMode(false);
    };
    // The old row is whitened only while it still lies within the list's rows.
    if (m_lastIndex != 0 && m_lastIndex <= SS_TXT->maxRows())
        paintRow(m_lastIndex, Qt::white);
    paintRow(shown->point, kHighlight);
    // The list scrolls only when the highlighted row would be out of view.
    const int top = topRowShowing(shown->point, SS_TXT->topRow(), fnSS_ViewRows(*SS_TXT, 1));
    if (top != SS_TXT->topRow())
        SS_TXT->setTopRow(top);
    SS_TXT->setReDraw(true);
    m_lastIndex = shown->point;
}

// Showing only switches the cursor, lines and box. Hiding also whitens columns 2 onward of every
// row, and resets m_lastIndex so the next show highlights again.
void FrmSSGraph::sbGraphCrossVisible(bool visible)
{
    chtGraph->viewport()->setCursor(visible ? Qt::CrossCursor : Qt::ArrowCursor);
    lneX->setVisible(visible);
    lneY->setVisible(visible);
    fmeViewCross->setVisible(visible);
    if (visible)
        return;
    if (SS_TXT->maxRows() > 0) {
        SS_TXT->setReDraw(false);
        SS_TXT->setBlockMode(true);
        SS_TXT->setCol(2);
        SS_TXT->setCol2(SS_TXT->maxCols());
        SS_TXT->setRow(1);
        SS_TXT->setRow2(SS_TXT->maxRows());
        SS_TXT->setBackColor(win::toOleColor(Qt::white));
        SS_TXT->setBlockMode(false);
        SS_TXT->setReDraw(true);
    }
    m_lastIndex = 0;
}

// Takes the text between "X: " and " (" in the first cross label; if either is missing or the
// number is below 1, nothing happens. Otherwise the list scrolls to that point's row.
void FrmSSGraph::chartClick()
{
    if (!chkViewCross->isChecked() || fnGraphKind() == kKindPie)
        return;
    const QString text = lblViewCross[0]->text();
    const int from = int(text.indexOf(QStringLiteral("X: ")));
    const int to = int(text.indexOf(QStringLiteral(" (")));
    if (from < 0 || to < from)
        return;
    const int number = crossNumber(text.mid(from + 3, to - from - 3));
    if (number < 1)
        return;
    const int top = topRowForClick(number, SS_TXT->maxRows(), fnSS_ViewRows(*SS_TXT, 1));
    if (top != SS_TXT->topRow())
        SS_TXT->setTopRow(top);
}

// ---- layout, keys and the mouse leaving the chart ------------------------------------------

void FrmSSGraph::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutWindow();
}

void FrmSSGraph::layoutWindow()
{
    // Sizes are compared in twips. Below the minimum nothing moves, so the window keeps its last
    // layout.
    const int W = int(win::pixelsToTwips(width())), H = int(win::pixelsToTwips(height()));
    if (W < kMinWidth || H < kMinHeight)
        return;
    moveTwips(xPanel2, leftTwips(xPanel2), topTwips(xPanel2), widthTwips(xPanel2), H - 90);
    // The list is fitted to the left panel less the total strip, which sits 15 twips up over the
    // list's bottom edge.
    const int listHeight = fnSS_FitHeight(*SS_TXT, heightTwips(xPanel2), heightTwips(picSS_SUM));
    if (SS_TXT->heightTwips() != listHeight)
        SS_TXT->setHeightTwips(listHeight);
    moveTwips(picSS_SUM, leftTwips(picSS_SUM), SS_TXT->topTwips() + listHeight - 15, widthTwips(picSS_SUM),
              heightTwips(picSS_SUM));
    lblSS_SUM[0]->setGeometry(6, 0, picSS_SUM->width() / 2 - 6, picSS_SUM->height());
    lblSS_SUM[1]->setGeometry(picSS_SUM->width() / 2, 0, picSS_SUM->width() / 2 - 6, picSS_SUM->height());
    // The total is redrawn after its label's width changes, since the shown figure depends on the
    // room it has.
    showTotal();

    // The right panel takes what the left panel and a 120 twip gap leave; W 12000 with a 4350 twip
    // left panel gives 7530. Its height excludes both bars and 105 twips.
    const int panelWidth = W - widthTwips(xPanel2) - 120;
    const int panelHeight = H - heightTwips(picOption) - heightTwips(picScroll) - 105;
    moveTwips(xPanel1, leftTwips(xPanel1), topTwips(xPanel1), panelWidth, panelHeight);

    moveTwips(picScroll, leftTwips(xPanel1), topTwips(xPanel1) + panelHeight - 15, panelWidth, heightTwips(picScroll));
    const int inner = widthTwips(picScroll);
    moveTwips(fmeScroll, inner - widthTwips(fmeScroll) - 45, topTwips(fmeScroll), widthTwips(fmeScroll),
              heightTwips(fmeScroll));
    // The scroll bar fills the room left of the page frame but is never under 300 twips wide.
    moveTwips(sclScroll, leftTwips(sclScroll), topTwips(sclScroll),
              std::max(300, inner - leftTwips(sclScroll) - widthTwips(fmeScroll) - 120), heightTwips(sclScroll));

    // Room below the chart is kept for the pie note only while the note shows.
    const int noteRoom = lblRemPie->isVisible() ? heightTwips(lblRemPie) + 15 : 0;
    moveTwips(chtGraph, leftTwips(chtGraph), topTwips(chtGraph), panelWidth - 120, panelHeight - 300 - noteRoom);

    moveTwips(picOption, leftTwips(xPanel1), H - heightTwips(picOption) - 45, panelWidth, heightTwips(picOption));
    moveTwips(cmdCLOSE, widthTwips(picOption) - widthTwips(cmdCLOSE) - 45, 60, widthTwips(cmdCLOSE),
              heightTwips(cmdCLOSE));
    moveTwips(cmdShowEdit, leftTwips(cmdCLOSE) - widthTwips(cmdShowEdit) - 15, 60, widthTwips(cmdShowEdit),
              heightTwips(cmdShowEdit));
    moveTwips(lblRemPie, (panelWidth - widthTwips(lblRemPie)) / 2, panelHeight - heightTwips(lblRemPie) - 75,
              widthTwips(lblRemPie), heightTwips(lblRemPie));
    // After sizes change, the start marker is placed again and a showing cross-hair is hidden.
    placeStartMarker();
    if (crossShowing())
        sbGraphCrossVisible(false);
}

bool FrmSSGraph::eventFilter(QObject *watched, QEvent *event)
{
    // F1 is consumed here so the close button never sees it.
    if (watched == cmdCLOSE && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        cmdShowEdit->setVisible(!cmdShowEdit->isVisible());
        if (cmdShowEdit->isVisible())
            cmdShowEdit->setFocus();
        return true;
    }
    if (watched == cmdShowEdit && event->type() == QEvent::FocusOut)
        cmdShowEdit->hide();
    // The cross-hair lives only while the mouse is over the chart.
    if (watched == chtGraph->viewport() && event->type() == QEvent::Leave && crossShowing())
        sbGraphCrossVisible(false);
    return QWidget::eventFilter(watched, event);
}

} // namespace gridkit
