#pragma once
// The graph window: two columns of a screen's grid as a line, bar or pie
// chart, with the list of points, their shares and totals, paging, printing,
// a JPEG picture, display options and a cross-hair. One for the whole
// program, made on first use and only hidden when closed, so its options,
// folder and paging memory last for the run.
#include "app/grid/graph/GraphData.h"
#include "platform/chart/Chart.h"
#include "platform/spread/Spread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <vector>

namespace QMOcx {
class xPanel;
}

namespace gridkit {

class FrmSSGraph : public QWidget {
    Q_OBJECT
public:
    // The program's graph window, made on first use.
    static FrmSSGraph &instance();

    // Builds the points of grid's xCol (labels) and yCol (values) and shows
    // the window; empty captions come from the grid's last header row.
    void sbDisp_SS_Graph_Init(spread::Spread &grid, int xCol, int yCol, const QString &title,
                              const QString &xCaption, const QString &yCaption, bool sort);
    // Forgets the points and hides the window.
    void sbSet_SSGraph_Close();

    // ---- the chart (building, filling) -------------------------------------
    int fnGraphKind() const;
    void sbGraphClear();
    void sbGraphBuild(int kind);
    void sbGraphFill(int kind);
    void refreshList();

    // ---- paging --------------------------------------------------------------
    void sbGraphPageSize(int n);
    void sbGraphScrollSet(int kind, int n);
    void sbGraphMove(int index);
    void sbGraphScrollTo(int value);
    void sbGraphPageInfo();
    void showAllOrRedraw(int index);
    void printChart();
    void saveJpg();

    // ---- options, cross-hair, layout ------------------------------------------
    void sbGraphOptionInit();
    void sbGraph3D(bool on);
    void sbGraphMarks(bool on);
    void sbGraphMarkStyle();
    void sbGraphFormat();
    void sbGraphAuto(bool on);
    void sbGraphCrossShow(const QString &xText, const QString &yText);
    void sbGraphCrossVisible(bool visible);
    bool crossShowing() const;
    void layoutWindow();

    // The points as built (for the list, the chart and the tests).
    const std::vector<QString> &labels() const { return m_labels; }
    const std::vector<double> &values() const { return m_values; }
    const std::vector<double> &ratios() const { return m_figures.ratios; }
    const std::vector<QColor> &colours() const { return m_colours; }
    QColor lineColour() const { return m_lineColour; }
    double total() const { return m_figures.total; }
    QString xCaption() const { return m_xCaption; }
    QString yCaption() const { return m_yCaption; }
    int lastIndex() const { return m_lastIndex; }

    QMOcx::xPanel *xPanel1;
    QMOcx::xPanel *xPanel2;
    spread::Spread *SS_TXT;
    QToolButton *cmdSS_Reload;
    QFrame *picSS_SUM;
    QLabel *lblSS_SUM[2];
    chart::Chart *chtGraph;
    QLabel *lblRemPie;
    QFrame *picScroll;
    QToolButton *cmdScroll[10];
    QScrollBar *sclScroll;
    QFrame *fmeScroll;
    QLabel *lblScroll[3];
    QToolButton *cmdSaveJPG;
    QToolButton *cmdPrint;
    QTimer tmeScroll;
    QFrame *picOption;
    QCheckBox *chkView3D;
    QCheckBox *chkViewValue;
    QComboBox *cboValueType;
    QComboBox *cboValueRatio;
    QCheckBox *chkViewCross;
    QRadioButton *optType[3];
    QCheckBox *chkViewAuto;
    QToolButton *cmdShowEdit;
    QToolButton *cmdCLOSE;
    QFrame *lneX;
    QFrame *lneY;
    QFrame *lneStart;
    QFrame *fmeViewCross;
    QLabel *lblViewCross[2];

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FrmSSGraph(QWidget *owner);
    void buildControls();
    void buildPagingBar();
    void buildOptionsBar();
    void connectControls();
    void Form_Load();
    void listColourClick(int col, int row);
    void typeClick(int index);
    void chartMouseMove(int x, int y);
    void chartClick();
    void placeStartMarker();
    void focusChart();
    void pagingButtonPressed(int index);
    void pagingButtonReleased();
    void crossBoxWidth();
    // The total as wide as its label lets a figure be.
    void showTotal();

    std::vector<QString> m_labels;
    std::vector<double> m_values;
    std::vector<QColor> m_colours;
    GraphFigures m_figures;
    QString m_totalText; // the total's figure, whatever room its label has
    QColor m_lineColour;
    QString m_xCaption;
    QString m_yCaption;
    int m_lastScroll = 0;
    QString m_lastFolder;
    int m_lastIndex = 0;
    QString m_lastText;
    QString m_scrollTag; // the held paging button
};

// Opens the graph window on a grid (what the sheets' graph button calls).
void sbDisp_SS_Graph_Init(spread::Spread &grid, int xCol, int yCol, const QString &title, const QString &xCaption,
                          const QString &yCaption, bool sort);

// Makes the graph window what the sheets' graph button opens. The program
// calls it once at start-up; screens need nothing of their own.
void installGraphWindow();

} // namespace gridkit
