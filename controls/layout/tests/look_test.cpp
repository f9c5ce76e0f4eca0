// Renders every control in its main states into pictures for review by eye
// (look/controls_*.png), which scripts/looks writes.
#include "controls/entry/tests/TestSupport.h"

#include "controls/entry/Calculator.h"
#include "controls/entry/FrmDate.h"
#include "controls/entry/cFloat.h"
#include "controls/entry/cMask.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/Artwork.h"
#include "controls/layout/btnButton.h"
#include "controls/layout/lTitle.h"
#include "controls/layout/xPanel.h"
#include "controls/layout/xToolbar.h"

#include "platform/controls3d/MaskedNumberBox.h"
#include "platform/controls3d/MaskedTextBox.h"
#include "testing/support/LookPath.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace QMOcx;

namespace {

// A sheet with captioned rows, one control state per row.
class Sheet : public QWidget {
public:
    // The caller fixes the width; the height starts small and grows with each row.
    explicit Sheet(int width)
    {
        // The light grey fill makes control edges and white backgrounds stand out in the picture.
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0xf2, 0xf3, 0xf5));
        setPalette(pal);
        resize(width, 20);
    }
    // Takes a newly created control, reparents it onto the sheet at x 190 beside a caption label,
    // and returns it typed so the caller can set properties. The row is as tall as the larger of
    // the given height and the control, followed by a 12-pixel gap, and the sheet grows to fit.
    template <class T>
    T *row(const QString &caption, T *control, int height = 0)
    {
        auto *label = new QLabel(caption, this);
        label->setGeometry(10, m_y, 170, std::max(height, control->height()));
        control->setParent(this);
        control->move(190, m_y);
        m_y += std::max(height, control->height()) + 12;
        resize(width(), m_y + 4);
        return control;
    }
    // With the focus in one control, as a user who tabbed into it sees it.
    void saveFocused(QWidget *focus, const QString &name)
    {
        // The window is shown, its events are processed and it is activated before setFocus, so
        // that the focus change takes effect and its look is drawn.
        show();
        QCoreApplication::processEvents();
        activateWindow();
        focus->setFocus(Qt::TabFocusReason);
        save(name);
    }
    void save(const QString &name)
    {
        // Showing the sheet and processing events first lets pending layout and painting happen
        // before keepLook captures it.
        show();
        QCoreApplication::processEvents();
        qmtest::keepLook(*this, name);
    }

private:
    // Top of the next row, in pixels.
    int m_y = 10;
};

class Look : public ::testing::Test {
protected:
    void SetUp() override
    {
        QM_LOOK_ONLY();
        // A fixed clock keeps date-dependent drawing, such as the calendar's today mark, the same
        // on every run.
        scripted.services.setNow(QDateTime(QDate(2014, 5, 20), QTime(9, 0)));
    }
    tests::AppInit init;
    tests::Scripted scripted;
};

} // namespace

TEST_F(Look, EntryControls)
{
    Sheet sheet(420);
    sheet.row("cText", new cText)->putText(QStringLiteral("거래처 코드"));
    auto *lookup = sheet.row("cText lookup, yellow", new cText);
    lookup->putisDicBtn(true);
    lookup->putBackColor(0x00C0FFFF);
    lookup->putText("BUYER01");
    auto *focused = sheet.row("cText focused", new cText);
    focused->putText("STYLE-2014");
    auto *disabled = sheet.row("cText disabled", new cText);
    disabled->putText(QStringLiteral("사용 안 함"));
    disabled->putEnabled(false);
    auto *password = sheet.row("cText password", new cText);
    password->putPasswordChar("*");
    password->putText("secret");

    sheet.row("dDate", new dDate)->putText("2014/05/20");
    auto *invalid = sheet.row("dDate invalid (dark red)", new dDate);
    invalid->putText("2014/02/30");
    invalid->putForeColor(0x000000C0);
    auto *month = sheet.row("dDate month, no spin", new dDate);
    month->putDateType("m");
    month->putText("2014/05");
    month->putSpinBtnDropDown(false);
    // The second save, with focus in one field, uses the same name and replaces the first.
    sheet.save("controls_entry.png");
    focused->setFocus();
    sheet.save("controls_entry.png");
}

TEST_F(Look, Calendar)
{
    Sheet sheet(440);
    sheet.row("May 2014, today 20th", new FrmDate("2014/05/20", "/"));
    auto *six = sheet.row("Aug 2014, six rows", new FrmDate("2014/08/05", "/"));
    // The month grid has 42 cells, six weeks of seven days, and each cell captioned 13 is pressed
    // to show a selected day.
    for (int i = 0; i < 42; ++i)
        if (six->model().layout().cells[size_t(i)].caption == "13")
            six->pressDay(i);
    sheet.row("Feb 2015, five rows", new FrmDate("2015/02/01", "/"));
    sheet.save("controls_calendar.png");
}

TEST_F(Look, NumberBox)
{
    Sheet sheet(420);
    sheet.row("cFloat", new cFloat)->putText("0");
    auto *go = sheet.row("cFloat go-to line, spin", new cFloat);
    go->putMaskDecimalPlaces(0);
    go->putMaskDecimalFixed(true);
    go->putMaskShowThousandSep(true);
    go->putText("999999");
    go->putSpinButton(true);
    auto *calc = sheet.row("cFloat calculator button", new cFloat);
    calc->putMaskDecimalPlaces(2);
    calc->putMaskDecimalFixed(true);
    calc->putMaskShowThousandSep(true);
    calc->putText("1234567.5");
    calc->putCalcDropDown(true);
    auto *money = sheet.row("cFloat currency, yellow", new cFloat);
    money->putMaskShowCurrency(true);
    money->putMaskShowThousandSep(true);
    money->putBackColor(0x00C0FFFF);
    money->putText("-25000");
    auto *focused = sheet.row("cFloat focused, selected", new cFloat);
    focused->putMaskShowThousandSep(true);
    focused->putText("48210");
    auto *off = sheet.row("cFloat disabled", new cFloat);
    off->putText("17");
    off->putEnabled(false);
    sheet.saveFocused(focused, "controls_number_box.png");
}

TEST_F(Look, Calculator)
{
    Sheet sheet(440);
    sheet.row("fresh", new Calculator);
    auto *sum = sheet.row("200 + 10 %", new Calculator);
    // Keys are clicked through the calculator's own buttons, so its display shows the running
    // entry.
    for (const char *k : {"2", "0", "0", "+", "1", "0", "%"})
        sum->button(QString::fromLatin1(k))->click();
    auto *entry = sheet.row("- 7 . 2 5", new Calculator);
    for (const char *k : {"-", "7", ".", "2", "5"})
        entry->button(QString::fromLatin1(k))->click();
    sheet.save("controls_calculator.png");
}

TEST_F(Look, MaskBox)
{
    Sheet sheet(420);
    sheet.row("cMask, no caption", new cMask)->putText(QStringLiteral("자유 입력"));
    auto caption = [&](const QString &row, const QString &text, bool isKey, bool isQuery) {
        auto *m = sheet.row(row, new cMask);
        m->putCaption(text);
        // Caption_Width takes a string, and every captioned row gets the same 900.
        m->putCaption_Width("900");
        // Each flag's put colours the caption on its own; the last one wins.
        if (isKey)
            m->putIsKey(true);
        else if (isQuery)
            m->putIsQuery(true);
        return m;
    };
    caption("cMask caption", QStringLiteral("비고"), false, false)->putText("ABC");
    caption("cMask query field (green)", QStringLiteral("거래처"), false, true)->putText("BUYER01");
    auto *phone = caption("cMask key field (blue), mask", QStringLiteral("전화"), true, false);
    phone->putInputMask("###-####");
    phone->putInputText("123");
    auto *off = caption("cMask disabled", QStringLiteral("코드"), false, true);
    off->putText("A-100");
    off->putEnabled(false);
    auto *focused = caption("cMask focused, all selected", QStringLiteral("STYLE"), false, false);
    focused->resizeTwips(2800, 330);
    focused->putText("ST-2014-05");
    sheet.saveFocused(focused, "controls_mask_box.png");
}

TEST_F(Look, Toolbar)
{
    Sheet sheet(900);
    sheet.row("xToolbar", new xToolbar);
    auto *some = sheet.row("xToolbar, screen rights", new xToolbar);
    // Indexes 6, 7 and 8 are New, Save and Delete.
    for (int16_t i : {6, 7, 8})
        some->putBtnEnabled(i, false);
    auto *plain = sheet.row("xToolbar, BorderStyle 0", new xToolbar);
    plain->putBorderStyle(0);

    // The three treatments of every picture, side by side.
    auto *strip = new QLabel;
    // Each picture and tone gets a 40-pixel cell, with the eleven pictures across and the three
    // tones down, and each picture is drawn 3 pixels in from its cell's corner.
    QPixmap pm(11 * 40, 3 * 40);
    pm.fill(Qt::white);
    QPainter p(&pm);
    for (int tone = 0; tone < 3; ++tone)
        for (int i = 1; i <= 11; ++i)
            p.drawPixmap((i - 1) * 40 + 3, tone * 40 + 3, toolbarPicture(i, ToolbarTone(tone)));
    p.end();
    strip->setPixmap(pm);
    strip->resize(pm.size());
    sheet.row("normal / hot / disabled", strip);
    sheet.save("controls_toolbar.png");
}

TEST_F(Look, ButtonsTitlesAndPanels)
{
    Sheet sheet(660);
    auto button = [&](const QString &caption, int image, const QString &text) {
        auto *b = sheet.row(caption, new btnButton);
        b->putCaption(text);
        b->putImageType(int16_t(image));
        // Reading ImageType is what shows the icon; the put alone only stores it.
        b->ImageType();
        return b;
    };
    button("btnButton", 0, QStringLiteral("조회"));
    button("btnButton icon 5", 5, QStringLiteral("로그인"));
    auto *pressed = button("btnButton pressed", 4, QStringLiteral("종료"));
    // A press with no release leaves the button in its pressed look for the picture.
    QTest::mousePress(pressed, Qt::LeftButton);
    auto *off = button("btnButton disabled", 5, QStringLiteral("변경"));
    off->putEnabled(false);
    // A one-letter caption on the smallest tested button size, 645 by 390 twips.
    auto *consonant = sheet.row("btnButton small", new btnButton);
    consonant->resizeTwips(645, 390);
    consonant->putCaption(QStringLiteral("ㄱ"));

    auto *icons = new QLabel;
    // The icons go into eighteen 24-pixel cells on a transparent strip, each drawn 2 pixels in.
    QPixmap pm(18 * 24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    for (int i = 1; i <= 18; ++i)
        p.drawPixmap((i - 1) * 24 + 2, 2, buttonIcon(i));
    p.end();
    icons->setPixmap(pm);
    icons->resize(pm.size());
    sheet.row("icons 1..18", icons);

    for (int16_t type : {1, 2, 3}) {
        auto *t = sheet.row(QStringLiteral("lTitle ColorType %1").arg(type), new lTitle);
        t->putCaption(type == 2 ? QStringLiteral("대표 STYLE") : QStringLiteral("STYLE NO"));
        t->putColorType(type);
        // Reading ColorType makes the stored type the shown gradient.
        t->ColorType();
    }
    auto *flat = sheet.row("lTitle Is3D False", new lTitle);
    flat->putCaption(QStringLiteral("바이어"));
    flat->putIs3D(false);

    auto *panel = sheet.row("xPanel", new xPanel);
    panel->putCaption(QStringLiteral("자료검색"));
    panel->putBackColor(0x00F5F5F5);
    panel->resizeTwips(4200, 1500);
    // A child control inside the panel, placed in pixels from the panel's corner, so that the
    // picture shows it drawn over the panel.
    auto *inside = new cText(panel);
    inside->move(12, 30);
    inside->putText(QStringLiteral("패널 안의 컨트롤"));
    sheet.save("controls_buttons_titles_panels.png");
}
