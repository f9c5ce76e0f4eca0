#include "app/screens/notice/NoticeScreen.h"

#include "app/frame/BusyPointer.h"
#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/frame/tooltip/ToolTip.h"
#include "app/frame/uitools/InputForm.h"
#include "app/grid/ControlTag.h"
#include "app/grid/FrmSSFind.h"
#include "app/grid/MoveBar.h"
#include "app/grid/SheetControls.h"
#include "app/grid/SheetExport.h"
#include "app/grid/SheetLayout.h"
#include "app/grid/SheetMenus.h"
#include "app/grid/SheetServices.h"
#include "app/services/CompanyInfo.h"
#include "app/services/EnterTab.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/xPanel.h"
#include "platform/spread/Spread.h"
#include "platform/vb/Strings.h"
#include "platform/win/Twips.h"

#include <QComboBox>

namespace notice {

bool gTopCenter = false;

void bindNoticeSheet(QWidget &resultPanel, gridkit::SS_SHEET &sheet)
{
    sheet.hasTotal = -1;
    sheet.totalRows = 1;
    sheet.headerRows = 1;
    sheet.colCount = 20;
    sheet.lockColour = -1;
    sheet.rowHeightMode = -1;
    sheet.fixedVisibleRows = 11;
    gridkit::sbSS_MOVE_BIND(resultPanel, sheet, 0);
    gridkit::sbSS_MOVE_INIT(sheet);
}

int sbCheckCmdKey(int keyCode)
{
    const bool command = (keyCode >= 112 && keyCode <= 123) || keyCode == 13 || keyCode == 27;
    return command ? 0 : -1;
}

using frame::step;
using services::place;

namespace {

const QString kResultTipTitle = QStringLiteral("조회정보");
const QString kNoResult = QStringLiteral("없음");

} // namespace

NoticeScreen::NoticeScreen(NoticeInstance instance, QWidget *parent)
    : InquiryScreen(instance.formName, instance.caption, parent)
    , m_instance(std::move(instance))
{
    services::setScreenFace(*this, 15240, 9300);
    setTitleFontSize(m_instance.titleFontSize);
    // Find, the moves and delete have nothing to act on here.
    setUnservedCommands({{1, 5}, {8, 8}});
    services::wireEnterAsTab(*this);
}

NoticeScreen::~NoticeScreen() = default;

void NoticeScreen::Form_Load()
{
    // The panels are built here, not in the constructor, because the screen's
    // own boxes come from a virtual call.
    buildConditionPanel();
    buildResultPanel();
    // Last, so that they stand in front of both panels: the result panel
    // takes the closed condition panel's place, under the opening button.
    buildRibbonButtons();
    step([&] { sbComboInit(); });
    if (m_instance.dicInitAfterCombos)
        step([&] { sbForm_DicInit(); });
    try {
        sbSheetBind(-1);
        sbSheetDefine(QStringLiteral("111"));
        gridkit::sbSS_MOVE_ROWS(m_sheet, 1);
    } catch (...) {
        // Passed over: the next resize lays the sheet out again.
    }
    wireMoveBar();
    step([&] { sbFormCenter(); });
    step([&] { Form_Resize(); });
    // The reset follows from the frame once the load is done.
    if (!m_instance.dicInitAfterCombos)
        step([&] { sbForm_DicInit(); });
}

void NoticeScreen::sbComboInit()
{
    step([&] { fillCombos(); });
    step([&] {
        CBOGUBUN->clear();
        CBOGUBUN->addItems(m_instance.gubunItems);
    });
    step([&] { services::sbCompanyInfo(); });
}

void NoticeScreen::sbForm_Default()
{
    m_jobState = kStateNew;
    // The condition panel holds every condition box (the hidden codes too);
    // the move bar's boxes are the sheet's own to reset.
    step([&] { frame::sbInputClear(*xPanel1); });
    step([&] { gridkit::sbSS_MOVE_CLEAR(m_sheet); });
    step([&] { setResultTip(kNoResult); });
    // The clearing emptied the customer's name with the other boxes; writing
    // the code back fills it again.
    restoreCustomerCode();
}

void NoticeScreen::setResultTip(const QString &text)
{
    auto &tip = m_sheet.tips[gridkit::tipTotal];
    if (!tip)
        tip = std::make_unique<frame::ToolTip>();
    frame::fnSetToolTip(tip.get(), m_sheet.totalGrid, 1, false, text, kResultTipTitle, 1);
}

void NoticeScreen::Data_Query()
{
    frame::gNoFocus = true;
    fnDataQuery(QStringLiteral("V"));
    frame::gNoFocus = false;
}

void NoticeScreen::Data_Insert()
{
    if (!m_jobState.isEmpty() && m_jobState != kStateNew) {
        const bool yes = gridkit::sheetMessage(3, 2, QStringLiteral("초기화를 확인합니다."),
                                               QStringLiteral("입력된 조회조건 및 조회된 데이타를 모두\r\n"
                                                              "초기화 하시겠습니까?\r\n"
                                                              "초기화를 원하시면 예 버튼을 누르십시오."));
        if (!yes)
            return;
    }
    step([&] { gridkit::sbSS_MOVE_ROWS(m_sheet, 1); });
    step([&] { sbForm_Default(); });
}

void NoticeScreen::sbSS_MOVE_AUTO()
{
    gridkit::sbSS_MOVE_GO(m_sheet, gridkit::tagOf(m_sheet.scrollBar));
}

void NoticeScreen::SS_DblClick(int, int) {}

// The sheet ------------------------------------------------------------------

void NoticeScreen::sbSheetBind(int mode)
{
    if (mode != -1) {
        gridkit::sbSS_MOVE_FREE(m_sheet);
        return;
    }
    bindNoticeSheet(*xPanel2, m_sheet);
}

void NoticeScreen::sbSheetDefine(const QString &flags)
{
    defineColumns();
    const QString f = vb::Trim(flags);
    if (f.mid(0, 1) == u"1")
        gridkit::sbSS_COL_APPLY(m_sheet);
    if (f.mid(1, 1) == u"1")
        gridkit::sbSS_HEAD_SET(m_sheet);
    if (f.mid(2, 1) == u"1") {
        gridkit::sbSS_COL_ARRANGE(m_sheet, 4);
        gridkit::sbSS_MOVE_RESIZE(m_sheet, gridkit::heightTwips(xPanel2));
        gridkit::sbSS_MOVE_REFRESH(m_sheet);
    }
}

void NoticeScreen::wireMoveBar()
{
    gridkit::MoveBarHandlers h;
    h.queried = [this] { return queried(); };
    h.exportClick = [this] {
        if (queried())
            step([&] { gridkit::sbSS_MOVE_EXCEL(m_sheet, caption(), true); });
        m_sheet.grid->setFocus();
    };
    h.findClick = [this] {
        if (queried())
            step([&] { gridkit::sbSet_SSFind_Init(*m_sheet.grid); });
        else
            m_sheet.grid->setFocus();
    };
    h.graphClick = [this] { graphClick(); };
    h.graphMenu = [this] {
        bool chosen = false;
        step([&] {
            chosen = gridkit::fnSS_MOVE_GRPMENU(m_sheet, int16_t(m_instance.graphFirstX), int16_t(m_instance.graphLastX),
                                                int16_t(m_instance.graphFirstY), int16_t(m_instance.graphLastY), {}, {});
        });
        if (chosen)
            graphClick();
    };
    h.refreshClick = [this] {
        m_sheet.refButton->setEnabled(false);
        {
            const frame::BusyPointer busy;
            step([&] { sbSheetDefine(QStringLiteral("001")); });
        }
        m_sheet.refButton->setEnabled(true);
        m_sheet.grid->setFocus();
    };
    h.refreshMenu = [this] {
        bool changed = false;
        step([&] { changed = gridkit::fnSS_MOVE_REFMENU(m_sheet, queried()); });
        if (changed)
            m_sheet.refButton->click();
    };
    h.containerHeight = [this] { return gridkit::heightTwips(xPanel2); };
    gridkit::connectMoveBar(m_sheet, this, std::move(h));
    // The go-to box jumps on Enter itself: as a Tab, Enter would only move
    // the focus on, and the panel would close before the box saw the key.
    services::handleEnterIn(*m_sheet.goBox, [this] {
        gridkit::sbSS_MOVE_GOKEY(m_sheet, 13);
        return true;
    });
    connect(m_sheet.grid, &spread::Spread::DblClick, this,
            [this](int col, int row) { step([&] { SS_DblClick(col, row); }); });
}

void NoticeScreen::graphClick()
{
    // The default pair is the button's from its first click on, with or
    // without a result to draw.
    gridkit::GraphTag pair;
    step([&] { pair = gridkit::graphPairOfButton(m_sheet, m_instance.defaultGraphTag); });
    if (!queried()) {
        m_sheet.grid->setFocus();
        return;
    }
    step([&] { gridkit::sbSS_MOVE_GRAPH(m_sheet, pair.x, pair.y, caption(), {}, {}, true); });
}

} // namespace notice
