#pragma once
// The daily requirement notice screens: one window design shared by the yarn
// receipt notice and the fabric shipment notice. This base builds what both
// have (notice day, 진행구분, buyer, 담당자 and STYLE NO boxes, the sliding
// condition panel, the sheet with its total grid and move bar), keeps the
// job state, and answers the toolbar. A notice screen derives from it, passes
// its NoticeInstance and adds its own conditions, combos, columns, query,
// print and row double-click.
#include "app/frame/InquiryScreen.h"
#include "app/grid/SS_SHEET.h"
#include "app/services/ConditionPanel.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QToolButton;

namespace services {
class CodeLookup;
}

namespace QMOcx {
class cText;
class dDate;
class xPanel;
} // namespace QMOcx

namespace notice {

// What tells the two notice screens apart in the shared frame.
struct NoticeInstance {
    QString formName;
    QString caption;
    int titleFontSize = 10;
    int panelHeight = 1635;          // condition panel, as designed
    int frameHeight = 1230;          // condition frame inside it
    services::PanelGrid conditions;  // title columns and rows of the frame
    int gubunColumn = 2;             // where 진행구분 stands in the frame (row 0)
    int gubunWidth = 2130;
    QStringList gubunItems;          // 진행구분 entries, the empty one first
    int styleWidth = 3510;
    bool dicInitAfterCombos = false; // lookup sets built right after the combos, else last
    QString defaultGraphTag;         // "[1]x,y"
    int graphFirstX = 2, graphLastX = 4, graphFirstY = 14, graphLastY = 17;
};

// Job states: after a reset and while a query runs, and once rows are shown.
inline const QString kStateNew = QStringLiteral("추가");
inline const QString kStateQueried = QStringLiteral("조회");

// The key filter of the fields whose precondition an ordinary key checks:
// 0 for F1 to F12, Enter and Esc, -1 for every other key.
int sbCheckCmdKey(int keyCode);

// Binds the sheet to the grids and move bar built in the result panel, as
// both notice screens set it up: a one-row total grid, one header row,
// columns 1 to 20, locked columns coloured, eleven rows a page.
void bindNoticeSheet(QWidget &resultPanel, gridkit::SS_SHEET &sheet);

// The condition frame's alignment, shared by both notice screens: true
// centres it in the panel, false keeps it at the panel's left.
extern bool gTopCenter;

class NoticeScreen : public frame::InquiryScreen {
    Q_OBJECT

public:
    explicit NoticeScreen(NoticeInstance instance, QWidget *parent = nullptr);
    ~NoticeScreen() override;

    const NoticeInstance &instance() const { return m_instance; }
    gridkit::SS_SHEET &sheet() { return m_sheet; }
    const gridkit::SS_SHEET &sheet() const { return m_sheet; }

    // mJobState: empty before the first reset, then kStateNew or kStateQueried.
    const QString &jobState() const { return m_jobState; }
    void setJobState(const QString &state) { m_jobState = state; }
    bool queried() const { return m_jobState == kStateQueried; }

    // Stores the column definitions and applies them by the flags: character 1
    // the definitions, 2 the headers, 3 the widths and the move bar's layout.
    void sbSheetDefine(const QString &flags);
    // Condition frame centred or at the left, by gTopCenter.
    void sbTopAlign();
    // Opens (0) or closes (1) the condition panel, as its ribbon buttons do.
    void optTOP_UpDown_Click(int index);
    // Centres (0) or left-aligns (1) the condition frame, as its buttons do.
    void optTOP_UpDown1_Click(int index);
    bool conditionPanelOpen() const;

    // Shared controls; the hidden code boxes are never shown.
    QMOcx::dDate *NOWDate = nullptr;
    QComboBox *CBOGUBUN = nullptr;
    QMOcx::cText *TXTBUY_NAME = nullptr;
    QMOcx::cText *TXTBUY_CODE = nullptr;
    QMOcx::cText *txtDIV_NAME = nullptr;
    QMOcx::cText *txtDIV_CODE = nullptr;
    QMOcx::cText *TXTSTYLE_NO = nullptr;
    QMOcx::cText *TXTPO_NO = nullptr;
    QMOcx::cText *txtCust_NAME = nullptr;

    QMOcx::xPanel *xPanel1 = nullptr;
    QWidget *fmeTOP_BACK = nullptr;
    std::array<QToolButton *, 2> optTOP_UpDown{};  // 열기, 닫기
    std::array<QToolButton *, 2> optTOP_UpDown1{}; // 가운데 정렬, 왼쪽 정렬
    QMOcx::xPanel *xPanel2 = nullptr;

public slots:
    void sbForm_Default() override;
    void Data_Query() override;
    void Data_Insert() override;
    // The main window's repeat timer: the held move button moves once more.
    void sbSS_MOVE_AUTO();

protected:
    // The screen's own condition boxes, placed in the condition frame.
    virtual void buildConditions(services::ConditionPanel &frame) = 0;
    // The screen's own combos, before 진행구분 and the company texts.
    virtual void fillCombos() {}
    // The lookup column sets.
    virtual void sbForm_DicInit() {}
    // Column definitions 0 to colCount with gridkit::sbSS_COL_SET.
    virtual void defineColumns() = 0;
    // A double-click on a cell of the data grid.
    virtual void SS_DblClick(int col, int row);
    // The hidden customer code changed (activation, reset): the boxes that
    // belong to a customer are emptied.
    void TxtCust_CODE_Change() override;
    // STYLE NO is looked up within a customer: without one, tells the user,
    // empties the style and returns false.
    bool fnCheckCustForStyle();
    // The checks before a query: a valid notice day, a yes to querying again
    // and to querying without conditions, every visible lookup resolved.
    bool noticeQueryAllowed(const std::vector<services::CodeLookup *> &lookups);
    // After the fill: the no-rows message, or the result tip of the query
    // that began at startTick.
    void showNoticeOutcome(int64_t records, int64_t lines, quint32 startTick);

    void Form_Load() override;
    void resizeEvent(QResizeEvent *event) override;

    // The total grid's result tip, set again with text under "조회정보".
    void setResultTip(const QString &text);

private:
    void buildConditionPanel();
    void buildRibbonButtons();
    void buildResultPanel();
    void wireMoveBar();
    void sbComboInit();
    void sbSheetBind(int mode);
    void sbFormCenter();
    void Form_Resize();
    void graphClick();

    NoticeInstance m_instance;
    gridkit::SS_SHEET m_sheet;
    QString m_jobState;
};

} // namespace notice
