// The graph window's controls, its points and list, and the building and
// filling of the chart.
#include "app/grid/graph/FrmSSGraph.h"

#include "app/frame/Step.h"
#include "app/grid/CellTypes.h"
#include "app/grid/GridWrite.h"
#include "app/grid/SheetLayout.h"
#include "app/grid/SheetMenus.h"
#include "app/grid/SheetServices.h"
#include "app/grid/graph/GraphPaging.h"
#include "controls/layout/xPanel.h"
#include "platform/chart/ChartMarks.h"
#include "platform/spread/CellFormat.h"
#include "platform/ui/Activation.h"
#include "platform/ui/Services.h"
#include "platform/vb/Format.h"
#include "platform/win/Cp949.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>

#include <cmath>
#include <optional>
#include <random>
#include <utility>

namespace gridkit {

namespace {

// Used for the window's background, the chart's panel and the pie's wall.
const QColor kPanelGrey(224, 224, 224);
const QColor kWall(128, 128, 255);
const QColor kWallEdge(0, 0, 192);
const QColor kSumBlue(0, 0, 100);
// The window takes this size when made and again at each opening.
constexpr int kWindowWidth = 15000, kWindowHeight = 9945; // twips

// The grid as the point building reads it; the grid's current cell is put back.
class SpreadSource : public GraphSource {
public:
    explicit SpreadSource(spread::Spread &grid)
        : m_grid(grid)
    {
    }
    int maxRows() const override { return m_grid.maxRows(); }
    int maxCols() const override { return m_grid.maxCols(); }
    QString text(int col, int row) const override { return m_grid.cellText(col, row); }
    QString value(int col, int row) const override
    {
        // Value reads the grid's current cell, so the cell moves there and the previous one is put
        // back; text reads by column and row directly.
        const int c = m_grid.col(), r = m_grid.row();
        m_grid.setCol(col);
        m_grid.setRow(row);
        const QString v = m_grid.value();
        m_grid.setCol(c);
        m_grid.setRow(r);
        return v;
    }
    bool continuesSpan(int col, int row) const override
    {
        int anchorCol = 0, anchorRow = 0, cols = 0, rows = 0;
        // True only for a cell inside a span below its top row; a span's top row and a cell
        // outside any span give false.
        return m_grid.getCellSpan(col, row, anchorCol, anchorRow, cols, rows) && anchorRow != row;
    }

private:
    // Held by reference, so the source must not outlive the grid; it is made and used within one
    // opening.
    spread::Spread &m_grid;
};

spread::OleColor ole(const QColor &c)
{
    return win::toOleColor(c);
}

// Where the list first leaves a figure empty, as its column's heading and
// its row, for the lists' one message: a point's value, else the total,
// which stands after the last point, else a share. Nothing when all show.
std::optional<std::pair<QString, int>> firstUnshown(const std::vector<double> &values, const GraphFigures &figures,
                                                    const QString &valueHeading, const QString &ratioHeading)
{
    // Checked in the order the message speaks of: values, then the total at row count + 1, then
    // shares; four finite values with a non-finite total give the value heading and row 5.
    for (size_t i = 0; i < values.size(); ++i)
        if (!std::isfinite(values[i]))
            return std::pair{valueHeading, int(i) + 1};
    if (!std::isfinite(figures.total))
        return std::pair{valueHeading, int(values.size()) + 1};
    for (size_t i = 0; i < figures.ratios.size(); ++i)
        if (!std::isfinite(figures.ratios[i]))
            return std::pair{ratioHeading, int(i) + 1};
    return std::nullopt;
}

// A list cell's back colour.
void paintCell(spread::Spread &list, int col, int row, const QColor &colour)
{
    // Leaves the list's current cell at col and row.
    list.setCol(col);
    list.setRow(row);
    list.setBackColor(ole(colour));
}

} // namespace

FrmSSGraph &FrmSSGraph::instance()
{
    // Made once, owned by the main window, and kept for the run.
    return singleWindow<FrmSSGraph>([](QWidget *owner) { return new FrmSSGraph(owner); });
}

FrmSSGraph::FrmSSGraph(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("FrmSSGraph"));
    setWindowTitle(QStringLiteral(" Graph..."));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, kPanelGrey);
    setPalette(back);
    // Twips are converted to pixels for the fixed window size.
    resize(win::twipsToPixelsSize(kWindowWidth, kWindowHeight));
    // Controls are built before their signals are connected, and Form_Load runs last, when both
    // exist.
    buildControls();
    connectControls();
    Form_Load();
}

void FrmSSGraph::buildControls()
{
    const QFont face(QStringLiteral("굴림체"), 9);
    // Set on the window so the controls made below take it as their font.
    setFont(face);

    xPanel2 = new QMOcx::xPanel(this);
    xPanel2->putCaption(QStringLiteral("목록"));
    SS_TXT = new spread::Spread(xPanel2);
    SS_TXT->setObjectName(QStringLiteral("SS_TXT"));
    // Columns 1 to 4 hold colour, item, share and value, with column 0 numbering the rows; no rows
    // until a graph is opened.
    SS_TXT->setMaxCols(4);
    SS_TXT->setMaxRows(0);
    // The item column's heading stands over the colour column and the items:
    // the colour column alone is too narrow for it.
    SS_TXT->addCellSpan(1, spread::kHeader, 2, 1);
    // The values are figures as the lists' are: one too wide for its cell
    // fills it with "#" rather than show a part of it.
    sbSSCellFloat(*SS_TXT, 4, QString(), 15, 2);
    cmdSS_Reload = new QToolButton(xPanel2);
    cmdSS_Reload->setText(QStringLiteral("↻"));
    cmdSS_Reload->setAutoRaise(true);
    cmdSS_Reload->setToolTip(QStringLiteral(" 새로 고침 "));
    picSS_SUM = new QFrame(xPanel2);
    picSS_SUM->setFrameShape(QFrame::Box);
    picSS_SUM->setStyleSheet(QStringLiteral("QFrame { background: #f4f4ec; border: 1px solid #909090; }"));
    for (int i = 0; i < 2; ++i) {
        lblSS_SUM[i] = new QLabel(picSS_SUM);
        lblSS_SUM[i]->setStyleSheet(QStringLiteral("border: none;"));
        // Label 0, on the left, shows the count; label 1, on the right, shows the total.
        lblSS_SUM[i]->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    }

    xPanel1 = new QMOcx::xPanel(this);
    xPanel1->putCaption(QStringLiteral("그래프"));
    chtGraph = new chart::Chart(xPanel1);
    chtGraph->setObjectName(QStringLiteral("chtGraph"));
    chtGraph->setFocusPolicy(Qt::StrongFocus);
    chtGraph->setTitleFont(QFont(QStringLiteral("굴림체"), 10, QFont::Bold), Qt::blue);
    chtGraph->setTitleText(QStringLiteral("Chart"));
    chtGraph->setAxisFont(QFont(QStringLiteral("굴림체"), 9), Qt::black);
    chtGraph->setLeftTitle(QStringLiteral("중량(㎏)"));
    // Hidden until the first build makes it visible.
    chtGraph->setVisible(false);
    lblRemPie = new QLabel(xPanel1);
    lblRemPie->setStyleSheet(QStringLiteral("color: #800000;"));
    // Shown only while a pie leaves a note.
    lblRemPie->hide();

    // The cross-hair and the pie's start marker float over the chart and let the mouse through.
    auto overChart = [this](const QString &style) {
        // Parented to the chart, so they move with it.
        auto *f = new QFrame(chtGraph);
        f->setStyleSheet(style);
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        f->hide();
        return f;
    };
    lneX = overChart(QStringLiteral("background: red;"));
    lneY = overChart(QStringLiteral("background: red;"));
    lneStart = overChart(QStringLiteral("background: rgb(255, 128, 128);"));
    fmeViewCross = overChart(QStringLiteral("QFrame { background: rgb(255, 255, 192); border: 1px solid #404040; }"));
    for (int i = 0; i < 2; ++i) {
        lblViewCross[i] = new QLabel(fmeViewCross);
        lblViewCross[i]->setStyleSheet(QStringLiteral("border: none;"));
        lblViewCross[i]->setFont(QFont(QStringLiteral("굴림체"), 9));
    }

    buildPagingBar();
    buildOptionsBar();
}

void FrmSSGraph::buildPagingBar()
{
    picScroll = new QFrame(this);
    picScroll->setFrameShape(QFrame::StyledPanel);
    const char *glyphs[10] = {"|◀", "◀◀", "◀", "▶", "▶▶", "▶|", "－", "＋", "⇔", "↻"};
    const char *tips[10] = {" 페이지 처음으로 이동 ", " 왼쪽으로 한페이지 이동 ", " 왼쪽으로 한칸 이동 ",
                            " 오른쪽으로 한칸 이동 ", " 오른쪽으로 한페이지 이동 ", " 페이지 끝으로 이동 ",
                            " 오른쪽 크기 축소 ", " 오른쪽 크기 확대 ", " 그래프 모두 보기 ", " 그래프 다시 그리기 "};
    fmeScroll = new QFrame(picScroll);
    for (int i = 0; i < 10; ++i) {
        // Buttons 0 to 2 sit on the bar left of the scroll bar; 3 to 9 sit in the frame, placed as
        // one block.
        cmdScroll[i] = new QToolButton(i < 3 ? picScroll : fmeScroll);
        cmdScroll[i]->setText(QString::fromUtf8(glyphs[i]));
        cmdScroll[i]->setToolTip(QString::fromUtf8(tips[i]));
        cmdScroll[i]->setObjectName(QStringLiteral("cmdScroll%1").arg(i));
    }
    const char *labelTips[3] = {" 현제 페이지 ", " 총 페이지 수 ", " 한 화면 표시 그래프 개수 "};
    for (int i = 0; i < 3; ++i) {
        lblScroll[i] = new QLabel(fmeScroll);
        lblScroll[i]->setToolTip(QString::fromUtf8(labelTips[i]));
        lblScroll[i]->setAlignment(Qt::AlignCenter);
        lblScroll[i]->setFrameShape(QFrame::Panel);
        lblScroll[i]->setFrameShadow(QFrame::Sunken);
    }
    cmdPrint = new QToolButton(picScroll);
    cmdPrint->setText(QStringLiteral("인쇄"));
    cmdPrint->setToolTip(QStringLiteral(" 프린트로 출력하기 "));
    cmdSaveJPG = new QToolButton(picScroll);
    cmdSaveJPG->setText(QStringLiteral("JPG"));
    cmdSaveJPG->setToolTip(QStringLiteral(" 그림파일로 저장하기 "));
    sclScroll = new QScrollBar(Qt::Horizontal, picScroll);
    // An empty range until the scroll is set for a graph.
    sclScroll->setRange(0, 0);

    // Left part: print, picture, first, page left, one left.
    int x = 60;
    // Each control starts 15 twips after the last: 60, 615, 1170, 1575 and 1980, ending at 2385,
    // so the scroll bar starts at 2430.
    for (QWidget *w : {static_cast<QWidget *>(cmdPrint), static_cast<QWidget *>(cmdSaveJPG),
                       static_cast<QWidget *>(cmdScroll[0]), static_cast<QWidget *>(cmdScroll[1]),
                       static_cast<QWidget *>(cmdScroll[2])}) {
        const int width = (w == cmdPrint || w == cmdSaveJPG) ? 540 : 390;
        moveTwips(w, x, 60, width, 330);
        x += width + 15;
    }
    moveTwips(sclScroll, x + 45, 75, 3000, 300);
    // The frame: one right, page right, last, position / last position, fewer, per page, more, all, redraw.
    int f = 0;
    auto put = [&](QWidget *w, int width) {
        moveTwips(w, f, 0, width, 330);
        f += width + 15;
    };
    put(cmdScroll[3], 390);
    put(cmdScroll[4], 390);
    put(cmdScroll[5], 390);
    put(lblScroll[0], 540);
    put(lblScroll[1], 540);
    put(cmdScroll[6], 390);
    put(lblScroll[2], 480);
    put(cmdScroll[7], 390);
    put(cmdScroll[8], 390);
    put(cmdScroll[9], 390);
    // After the ten controls f is 4440, so the frame is 4770 twips wide.
    moveTwips(fmeScroll, 0, 60, f + 330, 330);
}

void FrmSSGraph::buildOptionsBar()
{
    picOption = new QFrame(this);
    picOption->setFrameShape(QFrame::StyledPanel);
    chkView3D = new QCheckBox(QStringLiteral("입체"), picOption);
    chkView3D->setToolTip(QStringLiteral(" 입체(3D) 모양의 그래프 보기 "));
    chkViewValue = new QCheckBox(QStringLiteral("값"), picOption);
    chkViewValue->setToolTip(QStringLiteral(" X축 항목의 그래프별 값 보기 "));
    cboValueType = new QComboBox(picOption);
    cboValueRatio = new QComboBox(picOption);
    chkViewCross = new QCheckBox(QStringLiteral("십자선"), picOption);
    chkViewCross->setToolTip(QStringLiteral(" 그래프 X, Y 라인 보기 "));
    const char *types[3] = {"선형", "막대", "원형"};
    const char *typeTips[3] = {" 선형(Line) 타입 그래프 보기 ", " 막대(Bar) 타입 그래프 보기 ",
                               " 원형(Pie) 타입 그래프 보기 "};
    for (int i = 0; i < 3; ++i) {
        optType[i] = new QRadioButton(QString::fromUtf8(types[i]), picOption);
        optType[i]->setToolTip(QString::fromUtf8(typeTips[i]));
    }
    // A bar graph is the kind on first opening.
    optType[1]->setChecked(true);
    chkViewAuto = new QCheckBox(QStringLiteral("자동"), picOption);
    chkViewAuto->setToolTip(QStringLiteral(" 그래프 타입별 자동 설정하기 "));
    cmdShowEdit = new QToolButton(picOption);
    cmdShowEdit->setText(QStringLiteral("⚙"));
    cmdShowEdit->setToolTip(QStringLiteral(" 그래프 고급 설정 "));
    // Stays hidden here and is hidden again on every close.
    cmdShowEdit->hide();
    cmdCLOSE = new QToolButton(picOption);
    cmdCLOSE->setText(QStringLiteral("닫기"));

    int x = 120;
    auto put = [&](QWidget *w, int width) {
        // Controls start at 120 twips with 60 between them.
        moveTwips(w, x, 75, width, 330);
        x += width + 60;
    };
    put(chkView3D, 780);
    put(chkViewValue, 600);
    put(cboValueType, 1950);
    put(cboValueRatio, 1050);
    put(chkViewCross, 1020);
    put(optType[0], 780);
    put(optType[1], 780);
    put(optType[2], 780);
    put(chkViewAuto, 780);
    moveTwips(cmdCLOSE, 0, 60, 720, 360);
    moveTwips(cmdShowEdit, 0, 60, 360, 360);
}

// ---- opening and closing ---------------------------------------------------------

void FrmSSGraph::sbDisp_SS_Graph_Init(spread::Spread &grid, int xCol, int yCol, const QString &title,
                                      const QString &xCaption, const QString &yCaption, bool sort)
{
    // A figure that cannot show is told once the window shows the list it speaks of.
    const frame::HeldFigureMessages held;
    // A grid without column header rows reads its captions from the header row itself.
    const int headerRow = spread::kHeader + std::max(1, grid.colHeaderRows()) - 1;
    m_xCaption = xCaptionOf(xCaption, grid.cellText(xCol, headerRow));
    m_yCaption = yCaptionOf(yCaption, grid.cellText(yCol, headerRow));

    // The source puts the grid's current cell back after reading values.
    GraphPoints points = collectPoints(SpreadSource(grid), xCol, yCol);
    // Sorting happens only when asked for and when keepsGridOrder rejects the X caption.
    if (sort && !keepsGridOrder(m_xCaption))
        fnGraphSort(points.labels, points.values);
    // Labels are measured in CP949 bytes; the byte count later decides the angle of the bottom
    // labels.
    m_figures = figuresOf(points, win::cp949Length);
    // Moved only after the figures have been computed from them.
    m_labels = std::move(points.labels);
    m_values = std::move(points.values);

    // The list: headers, then one row a point with its colour, label, share and value.
    refreshList();
    SS_TXT->setReDraw(false);
    SS_TXT->setText(0, spread::kHeader, QStringLiteral("NO"));
    SS_TXT->setText(1, spread::kHeader, m_xCaption);
    const QString ratioHeading = QStringLiteral("비율(%)");
    SS_TXT->setText(3, spread::kHeader, ratioHeading);
    SS_TXT->setText(4, spread::kHeader, m_yCaption);
    gridkit::emptyGrid(*SS_TXT, m_figures.count);
    // Seeded with the current time, so point colours differ from one opening to the next.
    std::mt19937 random(uint32_t(ui::services().now().toMSecsSinceEpoch()));
    m_colours.clear();
    for (int i = 0; i < m_figures.count; ++i) {
        const int r = i + 1;
        m_colours.push_back(randomPointColour(random));
        SS_TXT->setText(0, r, QString::number(r));
        SS_TXT->setText(2, r, m_labels[size_t(i)]);
        const double ratio = m_figures.ratios[size_t(i)];
        // A non-finite share leaves its cell blank, and a negative share shows red.
        SS_TXT->setText(3, r, std::isfinite(ratio) ? vb::Format(ratio, QStringLiteral("0.00")) + u'%' : QString());
        SS_TXT->setCol(3);
        SS_TXT->setRow(r);
        SS_TXT->setForeColor(ole(ratio < 0 ? QColor(255, 0, 0) : QColor(Qt::black)));
        const double value = m_values[size_t(i)];
        // A non-finite value stays blank; the first such figure is reported below.
        if (std::isfinite(value))
            SS_TXT->setNumber(4, r, value);
    }
    lblSS_SUM[0]->setText(vb::Format(double(m_figures.count), QStringLiteral("###,###,##0")) + QStringLiteral(" 건"));
    // Kept so that showTotal can fit the same figure into the label again.
    m_totalText = chart::shownFigure(m_figures.total, QStringLiteral("#,###,###,##0.00"));
    showTotal();
    lblSS_SUM[0]->setStyleSheet(QStringLiteral("border: none; color: rgb(0, 0, 100);"));
    // A negative total shows red.
    lblSS_SUM[1]->setStyleSheet(m_figures.total >= 0 ? QStringLiteral("border: none; color: rgb(0, 0, 100);")
                                                     : QStringLiteral("border: none; color: rgb(255, 0, 0);"));
    // Drawing resumes before the unshown figure, if any, is reported.
    SS_TXT->setReDraw(true);
    if (const auto unshown = firstUnshown(m_values, m_figures, m_yCaption, ratioHeading))
        frame::reportUnshowableFigure(unshown->first, unshown->second);

    setWindowTitle(windowCaptionOf(title));
    chtGraph->setTitleText(chartTitleOf(m_xCaption, m_yCaption));

    // The series is cleared and rebuilt for the checked kind before the default page size, the
    // scroll bar and the page labels are set for it.
    sbGraphClear();
    sbGraphBuild(fnGraphKind());
    sbGraphPageSize(kDefaultPerPage);
    sbGraphScrollSet(fnGraphKind(), kDefaultPerPage);
    sbGraphPageInfo();

    lblViewCross[0]->setText(QStringLiteral("X: ()"));
    lblViewCross[1]->setText(QStringLiteral("Y: ()"));
    crossBoxWidth();

    // A minimised or maximised window is restored first, so the fixed size and the centring apply
    // to the normal window.
    if (isMinimized() || isMaximized())
        showNormal();
    if (size() != win::twipsToPixelsSize(kWindowWidth, kWindowHeight))
        resize(win::twipsToPixelsSize(kWindowWidth, kWindowHeight));
    layoutWindow();
    const QSize screen = ui::services().screenSize();
    // Centred on the screen.
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    // The keys are the customer's in the window at once, in the list.
    ui::showActive(*this);
    // Keys go to the list as soon as the window shows.
    SS_TXT->setFocus();
}

void FrmSSGraph::sbSet_SSGraph_Close()
{
    m_labels.clear();
    m_values.clear();
    m_figures.ratios.clear();
    m_colours.clear();
    // Without the points there is nothing to count; an option clicked on the hidden window draws nothing.
    m_figures.count = 0;
    cmdShowEdit->hide();
    hide();
}

void FrmSSGraph::closeEvent(QCloseEvent *event)
{
    // The close box only hides: the options and memories stay for the next graph.
    event->ignore();
    // Clearing the points here leaves the window's options as they were for the next opening.
    sbSet_SSGraph_Close();
}

// ---- the chart ------------------------------------------------------------------------

int FrmSSGraph::fnGraphKind() const
{
    if (optType[0]->isChecked())
        return kKindLine;
    if (optType[1]->isChecked())
        return kKindBar;
    if (optType[2]->isChecked())
        return kKindPie;
    // With no option checked a line graph is drawn.
    return kKindLine;
}

void FrmSSGraph::sbGraphClear()
{
    // The scroll bar returns to the start before the series goes.
    sclScroll->setValue(0);
    chtGraph->removeAllSeries();
    // A new series starts at the first point, whatever the last scroll was.
    m_lastScroll = 0;
}

void FrmSSGraph::sbGraphBuild(int kind)
{
    chtGraph->addSeries(chart::SeriesKind(kind));
    chtGraph->setPanelColour(kPanelGrey);
    // Labels longer than 4 bytes stand upright.
    chtGraph->setBottomLabelAngle(m_figures.labelBytes > 4 ? 90 : 0);
    chtGraph->setLeftTitle(withoutLineBreaks(m_yCaption));
    if (kind == kKindPie) {
        chtGraph->setWallColour(kPanelGrey);
    } else {
        // A line with values shown gets 4% more room at the top; other kinds end at the highest
        // value.
        chtGraph->setLeftMaximum(kind == kKindLine && chkViewValue->isChecked() ? m_figures.maxValue * 1.04
                                                                                : m_figures.maxValue);
        chtGraph->setLeftMinimum(m_figures.minValue);
        chtGraph->setWallColour(kWall);
        chtGraph->setWallEdgeColour(kWallEdge);
    }
    // Three-dimensional view, marks, mark style and format are applied before the marks and look
    // are read, so the settings below start from them.
    sbGraph3D(chkView3D->isChecked());
    sbGraphMarks(chkViewValue->isChecked());
    sbGraphMarkStyle();
    sbGraphFormat();

    chart::MarksLook marks = chtGraph->marks();
    chart::SeriesLook look = chtGraph->seriesLook();
    marks.font = QFont(QStringLiteral("굴림체"), 9);
    if (kind == kKindPie) {
        look.pieRotation = 0;
        look.pieOutline = true;
        look.pieOutlineColour = kWall;
        marks.transparent = false;
        marks.backColour = Qt::white;
        marks.frameVisible = true;
        marks.arrowVisible = true;
        marks.arrowColour = Qt::black;
        marks.arrowLength = 8;
        marks.fontColour = Qt::black;
    } else {
        look.barOutline = false;
        marks.transparent = true;
        marks.frameVisible = false;
        marks.arrowVisible = false;
        // Marks stand 14 from a line's points and 4 from a bar's.
        marks.arrowLength = kind == kKindLine ? 14 : 4;
        marks.font.setBold(true);
        marks.fontColour = Qt::white;
    }
    chtGraph->setMarks(marks);
    chtGraph->setSeriesLook(look);
    // Points go in last, and only then is the chart shown.
    sbGraphFill(kind);
    chtGraph->setVisible(true);
}

void FrmSSGraph::sbGraphFill(int kind)
{
    // Points are cleared each fill, so a colour change redraws every point.
    chtGraph->clearPoints();
    SS_TXT->setReDraw(false);
    const int count = m_figures.count;
    QString note;
    if (kind == kKindPie) {
        // Each row's fate sets its colour cell: a left-out row black, one counted in the others
        // white, a slice its own colour.
        const PiePlan plan = planPie(m_values, m_figures.ratios, m_figures.total);
        for (int i = 0; i < count; ++i) {
            switch (plan.fates[size_t(i)]) {
            case PieFate::LeftOut:
                paintCell(*SS_TXT, 1, i + 1, Qt::black);
                break;
            case PieFate::Others:
                paintCell(*SS_TXT, 1, i + 1, Qt::white);
                break;
            case PieFate::Slice:
                chtGraph->addPoint(m_values[size_t(i)], m_labels[size_t(i)], m_colours[size_t(i)]);
                paintCell(*SS_TXT, 1, i + 1, m_colours[size_t(i)]);
                break;
            }
        }
        if (plan.hasOthers)
            chtGraph->addPoint(plan.othersSum, kOthersLabel, Qt::white);
        note = plan.note;
    } else {
        for (int i = 0; i < count; ++i) {
            // A line draws every point and colour cell in the one line colour.
            const QColor colour = kind == kKindLine ? m_lineColour : m_colours[size_t(i)];
            chtGraph->addPoint(m_values[size_t(i)], m_labels[size_t(i)], colour);
            paintCell(*SS_TXT, 1, i + 1, colour);
        }
    }
    lblRemPie->setText(note);
    lblRemPie->adjustSize();
    // The note shows only when a pie leaves one, and the window is laid out again for its size.
    lblRemPie->setVisible(!note.isEmpty());
    layoutWindow();
    SS_TXT->setReDraw(true);
}

void FrmSSGraph::refreshList()
{
    SS_TXT->setReDraw(false);
    SS_TXT->setRowHeight(spread::kHeader, 21.077);
    // Widths of columns 0 to 4 in order.
    const double widths[5] = {4, 2.5, 10.62, 6, 9};
    for (int c = 0; c < 5; ++c)
        SS_TXT->setColWidth(c, widths[c]);
    SS_TXT->setRowHeight(-1, 10.22);
    SS_TXT->setReDraw(true);
    // Focus goes to the list only while the window shows.
    if (isVisible())
        SS_TXT->setFocus();
}

void FrmSSGraph::showTotal()
{
    const QFontMetricsF metrics(lblSS_SUM[1]->font());
    // The total is fitted to the label's inner width, measured in the label's own font.
    lblSS_SUM[1]->setText(spread::figureInRoom(m_totalText, lblSS_SUM[1]->contentsRect().width(),
                                               [&metrics](const QString &t) { return metrics.horizontalAdvance(t); }));
}

void FrmSSGraph::listColourClick(int col, int row)
{
    // Only the colour column of an existing row is handled.
    if (col != 1 || row < 1 || row > int(m_values.size()))
        return;
    const int kind = fnGraphKind();
    if (kind == kKindPie) {
        const PieFate fate = planPie(m_values, m_figures.ratios, m_figures.total).fates[size_t(row - 1)];
        // Rows that are left out or counted in the others keep their fixed colour; the message
        // names which.
        if (fate != PieFate::Slice) {
            const QString first = fate == PieFate::LeftOut
                                      ? QStringLiteral("그래프에서 표시되지 않은 영역의 색은 흑색이며,")
                                      : QStringLiteral("그래프에서 기타로 표시되는 영역의 색은 백색이며,");
            sheetMessage(1, 1, QStringLiteral("색지정을 할 수 없습니다."),
                         first + QStringLiteral("\r\n다른색으로 지정을 할 수 없습니다."));
            return;
        }
    }
    // A line edits the shared line colour, any other kind the row's own.
    const QColor current = kind == kKindLine ? m_lineColour : m_colours[size_t(row - 1)];
    const std::optional<QColor> chosen = ui::services().chooseColor(current, QStringLiteral("그래프 색"));
    // A cancelled colour dialog changes nothing.
    if (!chosen)
        return;
    if (kind == kKindLine)
        m_lineColour = *chosen;
    else
        m_colours[size_t(row - 1)] = *chosen;
    // Refilling shows the new colour in both the chart and the list.
    sbGraphFill(kind);
}

// ---- the entry points ------------------------------------------------------------------

void sbDisp_SS_Graph_Init(spread::Spread &grid, int xCol, int yCol, const QString &title, const QString &xCaption,
                          const QString &yCaption, bool sort)
{
    // Forwards to the single window.
    FrmSSGraph::instance().sbDisp_SS_Graph_Init(grid, xCol, yCol, title, xCaption, yCaption, sort);
}

void installGraphWindow()
{
    // Once installed, opening a graph for a sheet reaches this window.
    setGraphWindowOpener(&sbDisp_SS_Graph_Init);
}

} // namespace gridkit
