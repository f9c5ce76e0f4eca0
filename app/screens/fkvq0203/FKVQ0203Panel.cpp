// The window's two panels: conditions above, list and blocks below; placed
// in twips as the window was designed.
#include "app/screens/fkvq0203/FKVQ0203.h"

#include "app/grid/GridClear.h"
#include "app/screens/fkvq0203/Texts.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/btnButton.h"
#include "controls/layout/lTitle.h"
#include "controls/layout/xPanel.h"
#include "platform/spread/Spread.h"
#include "platform/win/Twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

namespace fkvq0203 {

namespace {

constexpr int kPanelHeight = 1890;
constexpr int kRowTops[] = {315, 720, 1110, 1500};
constexpr int kFieldHeight = 300;
constexpr int kTitleWidth = 1215;
// Left edges of the four title-and-field columns.
constexpr int kColumnLefts[] = {135, 4620, 8310, 11400};
constexpr int kFieldLeftOffset = kTitleWidth + 45;
constexpr int kBlockGridWidth = 1725;
constexpr int kGridLeft = 90;
constexpr int kGridTop = 300;

void place(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(win::twipsToPixelsRect(left, top, width, height));
}

QFont entryFont()
{
    QFont font(QStringLiteral("굴림체"));
    font.setPointSizeF(9);
    return font;
}

QMOcx::lTitle *title(QWidget *panel, const QString &caption, int column, int row)
{
    auto *t = new QMOcx::lTitle(panel);
    t->putCaption(caption);
    place(t, kColumnLefts[column], kRowTops[row], kTitleWidth, kFieldHeight);
    return t;
}

enum class Ime : int16_t { English = 8, Hangul = 10 };

QMOcx::cText *entry(QWidget *parent, Ime ime, bool lookup)
{
    auto *box = new QMOcx::cText(parent);
    box->putFont(entryFont());
    box->putIME(int16_t(ime));
    box->putisDicBtn(lookup);
    return box;
}

QMOcx::cText *field(QWidget *panel, Ime ime, bool lookup, int column, int row, int width)
{
    QMOcx::cText *box = entry(panel, ime, lookup);
    place(box, kColumnLefts[column] + kFieldLeftOffset, kRowTops[row], width, kFieldHeight);
    return box;
}

QMOcx::cText *titledField(QWidget *panel, const QString &caption, Ime ime, bool lookup, int column, int row,
                          int width)
{
    title(panel, caption, column, row);
    return field(panel, ime, lookup, column, row, width);
}

QMOcx::cText *hidden(QWidget *panel, Ime ime)
{
    QMOcx::cText *box = entry(panel, ime, false);
    box->setVisible(false);
    return box;
}

QComboBox *list(QWidget *panel, int column, int row, int width)
{
    auto *combo = new QComboBox(panel);
    combo->setFont(entryFont());
    place(combo, kColumnLefts[column] + kFieldLeftOffset, kRowTops[row] - 15, width, kFieldHeight + 30);
    return combo;
}

QComboBox *hiddenList(QWidget *panel)
{
    auto *combo = new QComboBox(panel);
    combo->setVisible(false);
    return combo;
}

} // namespace

void FKVQ0203::buildConditionPanel()
{
    xPanel1 = new QMOcx::xPanel(this);
    xPanel1->putCaption(QString());
    xPanel1->putBackColor(0xE0E0E0);
    QWidget *p = xPanel1;
    constexpr int wide = 2400, narrow = 1700;

    // Row 1: period and style.
    title(p, texts::period, 0, 0);
    cFromDate = new QMOcx::dDate(p);
    cToDate = new QMOcx::dDate(p);
    const int dateLeft = kColumnLefts[0] + kFieldLeftOffset, dateWidth = 1440;
    place(cFromDate, dateLeft, kRowTops[0], dateWidth, kFieldHeight);
    auto *tilde = new QMOcx::lTitle(p);
    tilde->putCaption(texts::periodSeparator);
    tilde->putIs3D(false);
    place(tilde, dateLeft + dateWidth + 15, kRowTops[0], 240, kFieldHeight);
    place(cToDate, dateLeft + dateWidth + 270, kRowTops[0], dateWidth, kFieldHeight);
    for (QMOcx::dDate *d : {cFromDate, cToDate})
        d->putFont(entryFont());

    TXTSTYLE_NO = titledField(p, texts::styleNo, Ime::English, true, 1, 0, wide);
    TXTPO_NO = hidden(p, Ime::English);
    txtCust_NAME = hidden(p, Ime::Hangul);
    connect(TXTSTYLE_NO, &QMOcx::cText::Change, this, [this] { TXTSTYLE_NO_Change(); });

    // Row 2: textile group, yarn kind and count, order kind.
    title(p, texts::textileGroup, 0, 1);
    cboTG_Gubun1 = list(p, 0, 1, 2940);
    cboTG_Gubun = hiddenList(p);
    TXTCM = titledField(p, texts::yarnKind, Ime::English, true, 1, 1, wide);
    TXTNUM = titledField(p, texts::yarnCount, Ime::Hangul, true, 2, 1, narrow);
    lTitle28 = title(p, texts::sampleStyle, 3, 1);
    lTitle28->setVisible(false);
    TxtSmp_Style = field(p, Ime::English, true, 3, 1, narrow);
    TxtSmp_Style->putMaxLength(30);
    TxtSmp_Style->setVisible(false);
    m_order = new QButtonGroup(this);
    const QString orderCaptions[] = {texts::orderMain, texts::orderSample, texts::orderAll};
    for (int i = 0; i < 3; ++i) {
        OPTR[size_t(i)] = new QRadioButton(orderCaptions[i], p);
        place(OPTR[size_t(i)], kColumnLefts[3] + i * 1000, kRowTops[1], 980, kFieldHeight);
        m_order->addButton(OPTR[size_t(i)], i);
    }
    OPTR[0]->setChecked(true);

    // Row 3: dyeing class, colour, melange, other name, and the export button.
    title(p, texts::dyeingClass, 0, 2);
    CBOYNAME = list(p, 0, 2, 2940);
    CBOYCODE = hiddenList(p);
    TXTCOLOR = titledField(p, texts::colour, Ime::English, true, 1, 2, wide);
    TXTMI = titledField(p, texts::melange, Ime::English, true, 2, 2, narrow);
    TXTETC = titledField(p, texts::otherName, Ime::English, true, 3, 2, narrow);
    CMD_EXCEL = new QMOcx::btnButton(p);
    CMD_EXCEL->putCaption(texts::excelButton);
    place(CMD_EXCEL, kColumnLefts[3] + kFieldLeftOffset + narrow + 240, kRowTops[2] + 15, 1155, 585);

    // Row 4: grouping, person in charge, buyer, lot.
    auto *frame = new QGroupBox(p);
    place(frame, kColumnLefts[0], kRowTops[3] - 75, kTitleWidth + 45 + 2940, kFieldHeight + 120);
    m_grouping = new QButtonGroup(this);
    const QString groupingCaptions[] = {texts::byStyle, texts::byYarn};
    for (int i = 0; i < 2; ++i) {
        OPTSTYLE[size_t(i)] = new QRadioButton(groupingCaptions[i], frame);
        place(OPTSTYLE[size_t(i)], 240 + i * 1800, 75, 1500, kFieldHeight);
        m_grouping->addButton(OPTSTYLE[size_t(i)], i);
    }
    OPTSTYLE[0]->setChecked(true);
    connect(m_grouping, &QButtonGroup::idClicked, this, [this] { OPTSTYLE_Click(); });
    txtDIV_NAME = titledField(p, texts::chargeMan, Ime::English, true, 1, 3, wide);
    txtDIV_CODE = hidden(p, Ime::English);
    TXTBUY_NAME = titledField(p, texts::buyer, Ime::English, true, 2, 3, narrow);
    TXTBUY_CODE = hidden(p, Ime::English);
    TXTLOT_NO = titledField(p, texts::lotNo, Ime::English, false, 3, 3, narrow);

    pairCombos(cboTG_Gubun, cboTG_Gubun1);
    pairCombos(CBOYCODE, CBOYNAME);
}

void FKVQ0203::buildResultPanel()
{
    xPanel2 = new QMOcx::xPanel(this);
    xPanel2->putCaption(QString());
    xPanel2->putBackColor(0xE0E0E0);
    SS = new spread::Spread(xPanel2);
    SS1 = new spread::Spread(xPanel2);
    for (spread::Spread *grid : {SS, SS1}) {
        grid->setBlockMode(true);
        grid->setCol(-1);
        grid->setRow(-1);
        grid->setFontName(QStringLiteral("MS Sans Serif"));
        grid->setBlockMode(false);
    }
    SS1->setMaxCols(1);
    SS1->setMaxRows(5);
    SS1->setText(1, 0, texts::blockHeader);
    SS1->setColWidth(1, 10);
    connect(SS, &spread::Spread::Click, this, [this](int col, int row) { SS_Click(col, row); });
    Form_Resize();
}

void FKVQ0203::resizeEvent(QResizeEvent *event)
{
    InquiryScreen::resizeEvent(event);
    Form_Resize();
}

void FKVQ0203::Form_Resize()
{
    // Sizes follow the window; a failure here is not worth a message.
    try {
        const double width = win::pixelsToTwips(this->width());
        const double height = win::pixelsToTwips(this->height());
        place(xPanel1, 45, 45, width - 90, kPanelHeight);
        const double top2 = 45 + kPanelHeight + 45;
        place(xPanel2, 45, top2, width - 90, (height - 90) - top2);
        const double panelWidth = win::pixelsToTwips(xPanel2->width());
        const double panelHeight = win::pixelsToTwips(xPanel2->height());
        const double gridWidth = panelWidth - 315 - kBlockGridWidth;
        const double gridHeight = panelHeight - 360;
        place(SS, kGridLeft, kGridTop, gridWidth, gridHeight);
        place(SS1, gridWidth + 135, kGridTop, kBlockGridWidth, gridHeight);
        gridkit::sbSSColWidthFit(*SS);
        gridkit::sbSSColWidthFit(*SS1);
    } catch (...) {
    }
}

} // namespace fkvq0203
