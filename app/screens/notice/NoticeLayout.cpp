// The notice window's panels: the condition panel that slides open and shut
// under its ribbon buttons, the condition frame centred or at the left, and
// the result panel with the sheet, which takes whatever height is left.
#include "app/screens/notice/NoticeScreen.h"

#include "app/frame/Step.h"
#include "app/frame/uitools/PanelSlide.h"
#include "app/grid/SheetControls.h"
#include "app/grid/SheetLayout.h"
#include "controls/entry/FontObject.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/xPanel.h"
#include "platform/spread/Spread.h"
#include "platform/win/Twips.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

#include <cmath>

namespace notice {

using frame::step;
using services::Ime;
using services::place;

namespace {

// Sizes are in twips, since Form_Resize passes its twips values to place.
constexpr int kRibbonWidth = 225;
constexpr int kRibbonHeight = 240;
constexpr int kFieldHeight = 300;

// Checkable and unable to take focus, so a click leaves the focus in the condition fields;
// Form_Resize later moves it to its place on the ribbon.
QToolButton *ribbonButton(QWidget *parent, Qt::ArrowType arrow, const QString &tip, const QString &name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setArrowType(arrow);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    place(b, 0, 45, kRibbonWidth, kRibbonHeight);
    return b;
}

} // namespace

void NoticeScreen::buildConditionPanel()
{
    // The panel's height comes from the instance; its frame gets the instance's frame height, and
    // one ConditionPanel lays out the shared fields here and the instance's own in
    // buildConditions.
    xPanel1 = services::greyPanel(this);
    place(xPanel1, 45, 45, 15135, m_instance.panelHeight);
    fmeTOP_BACK = new QWidget(xPanel1);
    fmeTOP_BACK->setObjectName(QStringLiteral("fmeTOP_BACK"));
    place(fmeTOP_BACK, 135, 315, 14880, m_instance.frameHeight);
    services::ConditionPanel c(fmeTOP_BACK, m_instance.conditions);

    c.title(QStringLiteral("일  자"), 0, 0);
    NOWDate = new QMOcx::dDate(fmeTOP_BACK);
    NOWDate->setObjectName(QStringLiteral("NOWDate"));
    NOWDate->putFont(QMOcx::gulimChe(9));
    place(NOWDate, c.fieldLeft(0), c.rowTop(0), 1560, kFieldHeight);

    // The column and width of CBOGUBUN come from the instance as well.
    c.title(QStringLiteral("진행구분"), m_instance.gubunColumn, 0);
    CBOGUBUN = new QComboBox(fmeTOP_BACK);
    CBOGUBUN->setObjectName(QStringLiteral("CBOGUBUN"));
    place(CBOGUBUN, c.fieldLeft(m_instance.gubunColumn), c.rowTop(0), m_instance.gubunWidth, kFieldHeight);

    TXTBUY_NAME = c.titledField(QStringLiteral("바이어"), Ime::English, true, 1, 1, 2130);
    // Each hidden box is made right after the titled field before it.
    TXTBUY_CODE = c.hidden(Ime::English);
    txtDIV_NAME = c.titledField(QStringLiteral("담당자"), Ime::Hangul, true, 2, 1, 2130);
    txtDIV_CODE = c.hidden(Ime::Hangul);
    TXTSTYLE_NO = c.titledField(QStringLiteral("STYLE NO"), Ime::English, true, 3, 1, m_instance.styleWidth);
    TXTPO_NO = c.hidden(Ime::English);
    txtCust_NAME = c.hidden(Ime::Hangul);
    setCustomerBoxes(nullptr, txtCust_NAME, CustomerName::LookedUp);

    buildConditions(c);
}

void NoticeScreen::buildRibbonButtons()
{
    // On the window itself, so that the opening button stays when the panel is shut.
    optTOP_UpDown = {ribbonButton(this, Qt::DownArrow, QStringLiteral(" 조건 입력창 열기 "), QStringLiteral("optTOP_UpDown(0)")),
                     ribbonButton(this, Qt::UpArrow, QStringLiteral(" 조건 입력창 닫기 "), QStringLiteral("optTOP_UpDown(1)"))};
    optTOP_UpDown1 = {
        ribbonButton(this, Qt::NoArrow, QStringLiteral(" 조건 입력창 가운데 정렬 "), QStringLiteral("optTOP_UpDown1(0)")),
        ribbonButton(this, Qt::NoArrow, QStringLiteral(" 조건 입력창 왼쪽 정렬 "), QStringLiteral("optTOP_UpDown1(1)"))};
    optTOP_UpDown1[0]->setText(QStringLiteral("="));
    optTOP_UpDown1[1]->setText(QStringLiteral("<"));
    // Open at start: the opening button is down and off.
    optTOP_UpDown[0]->setChecked(true);
    optTOP_UpDown[0]->setEnabled(false);
    // i is captured by value, so each click passes its own button's index.
    for (int i = 0; i < 2; ++i) {
        connect(optTOP_UpDown[size_t(i)], &QToolButton::clicked, this, [this, i] { optTOP_UpDown_Click(i); });
        connect(optTOP_UpDown1[size_t(i)], &QToolButton::clicked, this, [this, i] { optTOP_UpDown1_Click(i); });
    }
}

// Its first place is fixed; Form_Resize then fits its width and height to the window.
void NoticeScreen::buildResultPanel()
{
    xPanel2 = services::greyPanel(this);
    place(xPanel2, 540, 2115, 11895, 6135);
    gridkit::buildSheetControls(*xPanel2, 0, true);
}

// The panel counts as open while the opening button is checked.
bool NoticeScreen::conditionPanelOpen() const { return optTOP_UpDown[0]->isChecked(); }

// Of each pair, the checked button is the disabled one, so only the opposite action can be
// clicked. The alignment buttons work only while the panel is open. Form_Resize runs after the
// slide, so the result panel follows the new height.
void NoticeScreen::optTOP_UpDown_Click(int index)
{
    const bool open = index == 0;
    optTOP_UpDown[0]->setChecked(open);
    optTOP_UpDown[1]->setChecked(!open);
    optTOP_UpDown[0]->setEnabled(!open);
    optTOP_UpDown[1]->setEnabled(open);
    for (QToolButton *b : optTOP_UpDown1)
        b->setEnabled(open);
    // The panel reopens at its designed height, which its lowest row needs.
    step([&] { frame::sbPanelSlide(*xPanel1, *fmeTOP_BACK, m_instance.panelHeight, open); });
    Form_Resize();
}

// Returns when both are disabled, as while the panel is shut. gTopCenter keeps the choice, and
// Form_Resize applies it again on each resize while the panel is open.
void NoticeScreen::optTOP_UpDown1_Click(int index)
{
    if (!optTOP_UpDown1[0]->isEnabled() && !optTOP_UpDown1[1]->isEnabled())
        return;
    gTopCenter = index == 0;
    step([&] { sbTopAlign(); });
    if (sheet().grid)
        sheet().grid->setFocus();
}

void NoticeScreen::sbTopAlign()
{
    // Switched off while set here, so that the value changes made below are
    // not taken for the user's clicks.
    const bool enabled = optTOP_UpDown1[0]->isEnabled() || optTOP_UpDown1[1]->isEnabled();
    for (QToolButton *b : optTOP_UpDown1)
        b->setEnabled(false);
    const int panelWidth = gridkit::widthTwips(xPanel1);
    const int frameWidth = gridkit::widthTwips(fmeTOP_BACK);
    // Example: a panel 15135 twips wide and a frame of 14880 give a centred left of (15135 -
    // 14880) / 2 = 127; left alignment is fixed at 135.
    const int left = gTopCenter ? (panelWidth - frameWidth) / 2 : 135;
    fmeTOP_BACK->move(win::twipsToPixels(left), fmeTOP_BACK->y());
    optTOP_UpDown1[0]->setChecked(gTopCenter);
    optTOP_UpDown1[1]->setChecked(!gTopCenter);
    // The one button shown offers the other alignment.
    optTOP_UpDown1[0]->setVisible(!gTopCenter);
    optTOP_UpDown1[1]->setVisible(gTopCenter);
    // Restores the state found on entry, so a shut panel keeps them disabled.
    for (QToolButton *b : optTOP_UpDown1)
        b->setEnabled(enabled);
}

// Centres the window on the primary screen's available area (it stays where it is when there is
// none). It then puts the panels, condition frame, ribbon buttons and grid at fixed offsets,
// leaving their sizes as they are.
void NoticeScreen::sbFormCenter()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    xPanel1->move(win::twipsToPixels(45), win::twipsToPixels(45));
    xPanel2->move(win::twipsToPixels(45), xPanel2->y());
    fmeTOP_BACK->move(fmeTOP_BACK->x(), win::twipsToPixels(330));
    for (QToolButton *b : {optTOP_UpDown[0], optTOP_UpDown[1], optTOP_UpDown1[0], optTOP_UpDown1[1]})
        b->move(b->x(), win::twipsToPixels(45));
    sheet().grid->move(win::twipsToPixels(90), win::twipsToPixels(270));
    gridkit::sbSS_MOVE_BTNPOS(sheet());
}

void NoticeScreen::resizeEvent(QResizeEvent *event)
{
    InquiryScreen::resizeEvent(event);
    // xPanel1 is null until buildConditionPanel runs, so a resize during construction skips the
    // layout.
    if (xPanel1)
        Form_Resize();
}

void NoticeScreen::Form_Resize()
{
    // Each step on its own: a window too small for one leaves that control as it was.
    auto quietly = [](const auto &body) {
        try {
            body();
        } catch (...) {
        }
    };
    const int scaleWidth = int(win::pixelsToTwips(width()));
    const int scaleHeight = int(win::pixelsToTwips(height()));
    // With the panel shut, the result panel starts 45 twips from the top.
    int top = 45;
    quietly([&] {
        // Both panels get the window width less a 45-twip margin on each side.
        const int w = scaleWidth - 90;
        if (w > 0 && gridkit::widthTwips(xPanel1) != w) {
            place(xPanel1, gridkit::leftTwips(xPanel1), gridkit::topTwips(xPanel1), w, gridkit::heightTwips(xPanel1));
            place(xPanel2, gridkit::leftTwips(xPanel2), gridkit::topTwips(xPanel2), w, gridkit::heightTwips(xPanel2));
        }
    });
    quietly([&] {
        if (conditionPanelOpen()) {
            sbTopAlign();
            // While open, the result panel starts 90 twips below the condition panel's bottom.
            top = gridkit::heightTwips(xPanel1) + 90;
        }
    });
    quietly([&] {
        const int e = gridkit::widthTwips(optTOP_UpDown[1]);
        // Example: a panel 15045 wide and buttons 225 wide put the closing button at 14715, the
        // opening one at 14490, and both alignment buttons at 14265, where only one is visible at
        // a time.
        const int l = gridkit::widthTwips(xPanel1) - e - 105;
        if (gridkit::leftTwips(optTOP_UpDown[1]) != l) {
            const int t = gridkit::topTwips(optTOP_UpDown[1]);
            place(optTOP_UpDown[1], l, t, e, kRibbonHeight);
            place(optTOP_UpDown[0], l - e, t, e, kRibbonHeight);
            place(optTOP_UpDown1[0], l - 2 * e, t, e, kRibbonHeight);
            place(optTOP_UpDown1[1], l - 2 * e, t, e, kRibbonHeight);
        }
    });
    quietly([&] {
        // The result panel takes the height left above a 45-twip bottom margin, and keeps its old
        // height when none is left.
        const int h = scaleHeight - top - 45;
        if (h > 0)
            place(xPanel2, gridkit::leftTwips(xPanel2), top, gridkit::widthTwips(xPanel2), h);
    });
    quietly([&] {
        spread::Spread &grid = *sheet().grid;
        // Example: a result panel 11895 wide gives a grid of 11895 - 345 - 180 + 15 = 11385.
        const int w = gridkit::widthTwips(xPanel2) - 345 - 180 + 15;
        if (w > 0 && grid.widthTwips() != w)
            grid.setWidthTwips(w);
    });
    quietly([&] {
        // Arrangement mode 1 rebuilds the sheet through sbSheetDefine("001"); any other mode moves
        // and resizes the sheet's buttons to the panel height and refreshes them.
        if (gridkit::arrangeMode(sheet()) == 1) {
            sbSheetDefine(QStringLiteral("001"));
        } else {
            gridkit::sbSS_MOVE_RESIZE(sheet(), gridkit::heightTwips(xPanel2));
            gridkit::sbSS_MOVE_REFRESH(sheet());
        }
    });
}

} // namespace notice
