// The window's two panels: the conditions on two rows above, the five framed
// grids below; placed in twips as the window was designed, and resized step
// by step so that one size that cannot be applied leaves the rest to follow.
#include "app/screens/fkvq0118/FKVQ0118.h"

#include "app/frame/Step.h"
#include "app/grid/GridClear.h"
#include "app/screens/fkvq0118/GridLayout.h"
#include "app/screens/fkvq0118/Texts.h"
#include "app/services/ConditionPanel.h"
#include "controls/entry/FontObject.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/lTitle.h"
#include "controls/layout/xPanel.h"
#include "platform/spread/Spread.h"
#include "platform/win/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cmath>
#include <functional>

namespace fkvq0118 {

using frame::step;
using services::place;

namespace {

// Twips; the condition panel's height, which also places the grid panel below it.
constexpr int kPanelHeight = 1200;
constexpr int kFieldHeight = 300;

// Three title-and-field columns at these lefts and two rows at these tops, in twips; the
// ConditionPanel calls below give the column first and the row second.
services::PanelGrid conditionGrid()
{
    services::PanelGrid g;
    g.columnLefts = {210, 5190, 9330};
    g.rowTops = {315, 690};
    g.titleWidth = 1215;
    g.fieldHeight = kFieldHeight;
    return g;
}

// The frame's four values are relative to the grid panel, and the grid's four to the frame, since
// each grid is the frame's child.
struct FramePlace {
    const QString *caption;
    int left, top, width, height; // the frame in the grid panel
    int gridLeft, gridTop, gridWidth, gridHeight;
};

// Entries follow the order of Frame and SS01 to SS05: orders across the full width on top, yarns
// and receipts on the left, fabrics and shipments on the right.
const FramePlace kFrames[5] = {
    {&texts::orderFrame, 90, 300, 17325, 2835, 60, 150, 17175, 2535},
    {&texts::yarnFrame, 120, 3150, 8500, 2295, 60, 240, 8340, 1935},
    {&texts::receiptFrame, 120, 5490, 8500, 2295, 60, 240, 8340, 1935},
    {&texts::fabricFrame, 8880, 3150, 8500, 2295, 90, 240, 8340, 1935},
    {&texts::shipmentFrame, 8880, 5490, 8500, 2295, 60, 240, 8340, 1935},
};

// The panels' face: "굴림" 9.
QFont gulim9()
{
    QFont f(QStringLiteral("굴림"));
    f.setPointSizeF(9);
    return f;
}

// autoFillBackground makes the frame paint its Window colour, so the grey fills the whole frame.
QGroupBox *greyFrame(QWidget *parent, const QString &caption)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    frame->setPalette(p);
    frame->setFont(gulim9());
    return frame;
}

// Where the frame's caption stands, as its style draws it.
QRect captionRect(const QGroupBox &frame)
{
    // Builds the same option the style draws the frame with, so the label rect matches the drawn
    // caption.
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.lineWidth = 1;
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (frame.isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
}

// The grid starts under its frame's caption: the designed top suits a
// smaller caption than the frame's face draws, and would cover it.
void keepUnderCaption(QWidget *grid, const QGroupBox &frame)
{
    // bottom() is the caption's last pixel row, so plus one is the first free row; the height
    // shrinks by the same amount so the bottom edge stays. For example, a grid at y 10 under a
    // caption ending at 15 moves to 16 and loses 6 pixels, never going below 0.
    const int below = captionRect(frame).bottom() + 1;
    if (grid->y() < below)
        grid->setGeometry(grid->x(), below, grid->width(), std::max(0, grid->height() - (below - grid->y())));
}

// One side of a control, in twips.
double leftOf(const QWidget *w) { return win::pixelsToTwips(w->x()); }
double topOf(const QWidget *w) { return win::pixelsToTwips(w->y()); }
double widthOf(const QWidget *w) { return win::pixelsToTwips(w->width()); }
double heightOf(const QWidget *w) { return win::pixelsToTwips(w->height()); }

// Each assignment of the resize stands alone: one the control cannot take (a
// negative size in a very small window) is skipped and the control keeps its value.
void setLeft(QWidget *w, double v) { w->move(win::twipsToPixels(v), w->y()); }
// Positions take any value, so only the size setters are guarded.
void setTop(QWidget *w, double v) { w->move(w->x(), win::twipsToPixels(v)); }
void setWidth(QWidget *w, double v)
{
    // A negative width is skipped and the control keeps its current width; setHeight does the same
    // for heights.
    if (v >= 0)
        w->resize(win::twipsToPixels(v), w->height());
}
void setHeight(QWidget *w, double v)
{
    if (v >= 0)
        w->resize(w->width(), win::twipsToPixels(v));
}

} // namespace

void FKVQ0118::buildConditionPanel()
{
    using services::Ime;
    xPanel1 = services::greyPanel(this);
    place(xPanel1, 30, 30, 17475, kPanelHeight);
    services::ConditionPanel c(xPanel1, conditionGrid());
    QWidget *p = c.panel();

    // Row 1: period, person in charge, style.
    c.title(texts::period, 0, 0);
    cFromDate = new QMOcx::dDate(p);
    cToDate = new QMOcx::dDate(p);
    place(cFromDate, 1470, c.rowTop(0), 1500, kFieldHeight);
    auto *tilde = new QMOcx::lTitle(p);
    tilde->putCaption(texts::periodSeparator);
    tilde->putIs3D(false);
    place(tilde, 3000, c.rowTop(0), 180, kFieldHeight);
    place(cToDate, 3195, c.rowTop(0), 1515, kFieldHeight);
    for (QMOcx::dDate *d : {cFromDate, cToDate})
        d->putFont(QMOcx::gulimChe(9));
    txtDIV_NAME = c.titledField(texts::chargeMan, Ime::Hangul, true, 1, 0, 1950);
    txtDIV_CODE = c.hidden(Ime::Hangul);
    lTitle3 = c.title(texts::styleNo, 2, 0);
    TXTSTYLE_NO = c.field(Ime::English, false, 2, 0, 2055);
    // Shares TXTSTYLE_NO's place; CHK_UNION_Click swaps which of the two is shown.
    TXTMSTYLE_NO90 = c.field(Ime::English, true, 2, 0, 2055);
    TXTMSTYLE_NO90->setVisible(false);
    CHK_UNION = new QCheckBox(texts::representative, p);
    CHK_UNION->setFont(gulim9());
    // Placed by its own twip values, not through the panel grid.
    place(CHK_UNION, 12690, 360, 660, 285);
    TXTSTYLE_NO901 = c.hidden(Ime::English);
    TXTMSTYLE_NO901 = c.hidden(Ime::English);

    // Row 2: buyer, fabric class.
    TXTBUY_NAME = c.titledField(texts::buyer, Ime::English, true, 0, 1, 2130);
    TXTBUY_CODE = c.hidden(Ime::English);
    const services::ComboPair classes = c.titledComboPair(texts::textileGroup, 1, 1, 1950);
    cboTG_Gubun1 = classes.names;
    cboTG_Gubun = classes.codes;

    // Never shown: the customer's name and the sales team stay empty.
    txtCust_NAME = c.hidden(Ime::Hangul);
    setCustomerBoxes(nullptr, txtCust_NAME, CustomerName::Emptied);
    TxtTeam_NAME = c.hidden(Ime::Hangul);
    TxtTeam_NAME->putMaxLength(20);
    TxtTeam_CODE = c.hidden(Ime::English);
    TxtTeam_CODE->putMaxLength(8);

    // QCheckBox::clicked fires only on user action, not on setChecked, which is why sbForm_Default
    // calls CHK_UNION_Click itself after unchecking.
    connect(CHK_UNION, &QCheckBox::clicked, this, [this] { step([&] { CHK_UNION_Click(); }); });
}

void FKVQ0118::buildGridPanel()
{
    xPanel2 = services::greyPanel(this);
    // Top 1260 is the condition panel's top 30 plus its height 1200 plus a 30-twip gap.
    place(xPanel2, 30, 1260, 17475, 8835);
    std::array<spread::Spread *, 5> made{};
    for (size_t i = 0; i < 5; ++i) {
        const FramePlace &f = kFrames[i];
        Frame[i] = greyFrame(xPanel2, *f.caption);
        place(Frame[i], f.left, f.top, f.width, f.height);
        made[i] = new spread::Spread(Frame[i]);
        place(made[i], f.gridLeft, f.gridTop, f.gridWidth, f.gridHeight);
        // Runs after place, so it checks the grid's placed position against the caption.
        keepUnderCaption(made[i], *Frame[i]);
    }
    SS01 = made[0];
    SS02 = made[1];
    SS03 = made[2];
    SS04 = made[3];
    SS05 = made[4];
    layoutOrderGrid(*SS01);
    layoutDetailGrid(*SS02, DetailGrid::Yarn);
    layoutDetailGrid(*SS03, DetailGrid::Receipt);
    layoutDetailGrid(*SS04, DetailGrid::Fabric);
    layoutDetailGrid(*SS05, DetailGrid::Shipment);
    // Captured after the layouts and before any fit; fitGrid always starts from these widths.
    for (size_t i = 0; i < 5; ++i)
        m_layoutWidths[i] = gridkit::columnWidths(*made[i]);
    // Only the order, yarn and fabric grids get click handlers; the receipt and shipment grids end
    // the chain.
    connect(SS01, &spread::Spread::Click, this, [this](int col, int row) { SS01_Click(col, row); });
    connect(SS02, &spread::Spread::Click, this, [this](int col, int row) { SS02_Click(col, row); });
    connect(SS04, &spread::Spread::Click, this, [this](int col, int row) { SS04_Click(col, row); });
}

void FKVQ0118::resizeEvent(QResizeEvent *event)
{
    InquiryScreen::resizeEvent(event);
    Form_Resize();
}

void FKVQ0118::Form_Resize()
{
    // A resize before buildGridPanel has made the grid panel finds no panels to size and does
    // nothing.
    if (!xPanel2)
        return;
    // The window's size in twips less a 90-twip margin, rounded.
    const double H = std::round(win::pixelsToTwips(height()) - 90);
    const double W = std::round(win::pixelsToTwips(width()) - 90);
    QWidget *const P1 = xPanel1, *const P2 = xPanel2;
    QWidget *const F1 = Frame[0], *const F2 = Frame[1], *const F3 = Frame[2], *const F4 = Frame[3], *const F5 = Frame[4];
    // Steps run in list order and later ones read sizes set by earlier ones, as F2's top reads
    // F1's height; a skipped size leaves the old value for the steps that follow.
    const std::function<void()> steps[] = {
        [&] { setTop(P1, 45), setLeft(P1, 45), setWidth(P1, W); },
        [&] {
            // For example, the condition panel at top 45 with height 1200 puts the grid panel at
            // 1290.
            setTop(P2, topOf(P1) + heightOf(P1) + 45);
            setLeft(P2, 45);
            setWidth(P2, W);
            setHeight(P2, H - topOf(P2));
        },
        [&] { setWidth(F1, widthOf(P2) - 225); },
        [&] { setWidth(SS01, widthOf(F1) - 135); },
        [&] { setHeight(F1, heightOf(P2) * 0.4); },
        [&] { setHeight(SS01, heightOf(F1) - topOf(SS01) - 90); },
        [&] { setTop(F2, topOf(F1) + heightOf(F1) + 45), setWidth(F2, (widthOf(P2) - 225) / 2); },
        [&] { setWidth(SS02, widthOf(F2) - 160); },
        [&] { setHeight(F2, heightOf(P2) * 0.2); },
        [&] { setHeight(SS02, heightOf(F2) - topOf(SS02) - 90); },
        [&] {
            // For example, a grid panel 17475 twips wide gives a usable width of 17250, so the
            // fabric frame is 8625 wide and starts at 8725, 100 twips right of the yarn frame's
            // width.
            setWidth(F4, (widthOf(P2) - 225) / 2);
            setLeft(F4, (widthOf(P2) - 225) / 2 + 100);
            setTop(F4, topOf(F2));
        },
        [&] { setWidth(SS04, widthOf(F4) - 160); },
        [&] { setHeight(F4, heightOf(F2)), setHeight(SS04, heightOf(SS02)); },
        [&] { setTop(F3, topOf(F2) + heightOf(F2) + 45), setWidth(F3, widthOf(F2)); },
        [&] { setWidth(SS03, widthOf(F3) - 160); },
        [&] { setHeight(F3, heightOf(P2) - topOf(F3) - 90); },
        [&] { setHeight(SS03, heightOf(F3) - topOf(SS03) - 90); },
        [&] { setTop(F5, topOf(F3)), setWidth(F5, widthOf(F4)), setLeft(F5, leftOf(F4)); },
        [&] { setWidth(SS05, widthOf(F5) - 160); },
        [&] { setHeight(F5, heightOf(F3)), setHeight(SS05, heightOf(SS03)); },
    };
    // Each step runs once, in list order, on every resize.
    for (const auto &assign : steps)
        assign();
}

} // namespace fkvq0118
