/*
 * Drives a real dDate widget through Qt's test events to check what the user and the host see. It
 * covers typing with automatic separators, arrow and spin stepping, the F4 calendar, the check
 * made when the box loses focus, saved properties and the member table. Each fixture test puts a
 * box in a shown window and sends keys and clicks to its inner QLineEdit. Scripted services answer
 * for the clock, the calendar dialog and message boxes, so today is 2014.03.05.
 */
#include "controls/entry/tests/TestSupport.h"

#include "controls/entry/DateText.h"
#include "controls/entry/FrmDate.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"

#include "platform/com/PropertyBag.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace QMOcx;

namespace {

class DateBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        tests::app();
        window.resize(600, 400);
        date = new dDate(&window);
        date->move(30, 40);
        window.show();
        // line is the QLineEdit inside the box's input box, where every key and click is sent.
        line = date->inputBox()->inputBox();
        date->setFocus();
    }
    void type(const QString &keys) { QTest::keyClicks(line, keys); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(line, k, m); }
    // A click that puts the caret at position p, as the user's would.
    void clickAt(int p)
    {
        // Scans the line edit's width pixel by pixel at half height for the first x whose caret
        // position is p. The click then goes through the box's own mouse handling and is saved as
        // the user's caret. If no such x exists, the test fails.
        for (int x = 0; x < line->width(); ++x)
            if (line->cursorPositionAt(QPoint(x, line->height() / 2)) == p) {
                QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
                return;
            }
        FAIL() << "no place for caret " << p;
    }
    int caret() const { return line->cursorPosition(); }

    // init and scripted are declared before window, so they outlive it: window, and the dDate it
    // owns, is destroyed first.
    tests::AppInit init;
    tests::Scripted scripted;
    QWidget window;
    dDate *date = nullptr;
    QLineEdit *line = nullptr;
};

} // namespace

TEST_F(DateBox, TypingPutsSeparatorsAndKeyPressCarriesZero)
{
    std::vector<int> presses;
    int changes = 0;
    // KeyPress hands its key by reference, and recording it shows each of the eight digits arrives
    // as 0.
    QObject::connect(date, &dDate::KeyPress, [&](int16_t &k) { presses.push_back(k); });
    QObject::connect(date, &dDate::Change, [&] { ++changes; });
    type("20140520");
    EXPECT_EQ(date->Text(), "2014/05/20");
    EXPECT_EQ(caret(), 10);
    EXPECT_EQ(presses, std::vector<int>(8, 0));
    EXPECT_GE(changes, 8);
    // The ninth digit raises its own KeyPress even though the text is cut back, so presses reaches
    // nine here.
    key(Qt::Key_9);
    EXPECT_EQ(date->Text(), "2014/05/20") << "a ninth digit is cut away";
    key(Qt::Key_Backspace);
    EXPECT_EQ(date->Text(), "2014/05/2");
    EXPECT_EQ(presses.size(), 9u) << "Backspace raises no KeyPress";
}

TEST_F(DateBox, ArrowKeysStepThePartUnderTheCaretAndKeepIt)
{
    // Caret 6 is in the month: Up moves 2014/01/31 to 2014/02/28, cutting the day, and puts the
    // caret back. Caret 2 then steps the year.
    date->putText("2014/01/31");
    line->setCursorPosition(6);
    key(Qt::Key_Up);
    EXPECT_EQ(date->Text(), "2014/02/28");
    EXPECT_EQ(caret(), 6);
    line->setCursorPosition(2);
    key(Qt::Key_Down);
    EXPECT_EQ(date->Text(), "2013/02/28");
    EXPECT_EQ(caret(), 2);
}

TEST_F(DateBox, SpinButtonStepsThePartOfTheLastClick)
{
    date->putText("2014/05/20");
    // Only a click saves the caret that spin uses. Position 9 and the typed 1 turn the day into
    // 21, so spinning the saved year gives 2015/05/21 and the caret returns to 2.
    clickAt(2); // in the year
    line->setCursorPosition(9);
    type("1");  // typing moves the caret but saves nothing
    date->spin(1);
    EXPECT_EQ(date->Text(), "2015/05/21");
    EXPECT_EQ(caret(), 2);
}

TEST_F(DateBox, SpinningAnEmptyBoxStartsFromTodayAndABadTextStays)
{
    // putText("") comes before each spin, so the second spin also starts from today, not from the
    // first result.
    date->putText("");
    date->spin(1);
    EXPECT_EQ(date->Text(), "2014/03/06") << "tomorrow by the fixed clock";
    date->putText("");
    date->spin(-1);
    EXPECT_EQ(date->Text(), "2014/03/04");

    date->putText("2014/1");
    date->spin(1);
    EXPECT_EQ(date->Text(), "2014/1") << "what was typed is kept";
}

TEST_F(DateBox, HostDropsKeysThroughKeyDown)
{
    // The handler zeroes key code 46, the code this Delete press sends. The box then drops the
    // key, leaving the text whole.
    QObject::connect(date, &dDate::KeyDown, [](int16_t &code, int16_t &) {
        if (code == 46)
            code = 0;
    });
    date->putText("2014/05/20");
    line->setCursorPosition(0);
    key(Qt::Key_Delete);
    EXPECT_EQ(date->Text(), "2014/05/20");
}

TEST_F(DateBox, CalendarPicksShapedByDateType)
{
    // day selects cells by caption. The expected text shows the pick cut to the date type, with
    // Enter taking the month's first day and Esc keeping the text.
    struct Case {
        const char *dateType;
        const char *text;
        int day;       // 0 presses Enter, -1 presses Esc
        const char *expected;
    } cases[] = {
        {"m", "2014/05", 9, "2014/05"},
        {"y", "2014", 9, "2014"},
        {"d", "2014/05/20", 0, "2014/05/01"},
        {"d", "2014/05/20", 9, "2014/05/09"},
        {"d", "2014/05/20", -1, "2014/05/20"},
        {"d", "", 0, "2014/03/01"}, // an empty box opens on the current month
    };
    for (const Case &c : cases) {
        date->putDateType(c.dateType);
        date->putText(c.text);
        gPickDate = "2000-01-01"; // an earlier pick of any box must not leak in
        QString title;
        // The hook gets the calendar when the box opens it. It reads the title, clicks each of the
        // 42 cells whose caption is the day, or else presses Enter or Esc, and returns the
        // dialog's result.
        scripted.services.onDialog([&](QDialog &d) {
            auto &cal = dynamic_cast<FrmDate &>(d);
            title = cal.model().layout().title;
            if (c.day > 0) {
                for (int i = 0; i < 42; ++i)
                    if (cal.model().layout().cells[size_t(i)].caption == QString::number(c.day))
                        cal.clickDay(i);
            } else {
                QTest::keyClick(&cal, c.day == 0 ? Qt::Key_Return : Qt::Key_Escape);
            }
            return d.result();
        });
        // F4 opens the calendar, and the box's text is set from its pick once the hook returns.
        key(Qt::Key_F4);
        EXPECT_EQ(date->Text(), QString::fromUtf8(c.expected)) << c.dateType << " " << c.text << " " << c.day;
    }
}

TEST_F(DateBox, DoubleClickOpensTheCalendarBeforeDblClick)
{
    QStringList order;
    // The hook logs the calendar and returns 0; DblClick is logged after it.
    scripted.services.onDialog([&](QDialog &) {
        order << "calendar";
        return 0;
    });
    QObject::connect(date, &dDate::DblClick, [&] { order << "DblClick"; });
    QTest::mouseDClick(line, Qt::LeftButton);
    EXPECT_EQ(order, QStringList({"calendar", "DblClick"}));
}

TEST_F(DateBox, LeavingTestsTheDate)
{
    struct Case {
        const char *text;
        const char *after;
        bool message;
        uint32_t color;
    } cases[] = {
        {"2014/02/30", "2014/02/30", true, 0x000000C0},
        {"2014/0520", "2014/05/20", false, 0},
        {"2014/05/20", "2014/05/20", false, 0},
    };
    for (const Case &c : cases) {
        // Each case resets ForeColor first, so a colour left by a bad case does not carry into the
        // next.
        date->putForeColor(0x80000008);
        date->putText(c.text);
        const size_t before = scripted.services.messages().size();
        // LostFocus is emitted directly, so the check runs without a real focus change. A bad day
        // gives one message and ForeColor 0x000000C0. A text that can be mended is rewritten with
        // no message, and its colour is put to 0.
        emit date->inputBox()->LostFocus();
        EXPECT_EQ(date->Text(), QString::fromUtf8(c.after));
        EXPECT_EQ(scripted.services.messages().size() - before, c.message ? 1u : 0u) << c.text;
        EXPECT_EQ(date->ForeColor(), c.color) << c.text;
        if (c.message) {
            EXPECT_EQ(scripted.services.messages().back().text, "날짜 형식이 잘못 되었습니다");
        }
    }
    date->putText("");
    date->putForeColor(0x80000008);
    emit date->inputBox()->LostFocus();
    EXPECT_EQ(date->ForeColor(), 0x80000008u) << "an empty box is left alone";
}

namespace {
// Moves the focus to another box while the first one's message is open.
class BouncingServices : public ui::ScriptedServices {
public:
    // Runs before the base messageBox records the message, so any focus loss it causes happens
    // while the first message is open.
    std::function<void()> duringMessage;
    int messageBox(const QString &text, const QString &title, ui::Icon icon, ui::Buttons buttons,
                   int defaultButton) override
    {
        if (duringMessage)
            duringMessage();
        return ui::ScriptedServices::messageBox(text, title, icon, buttons, defaultButton);
    }
};
} // namespace

TEST_F(DateBox, TwoInvalidBoxesDoNotBounceMessages)
{
    BouncingServices bouncing;
    // While scope lives, bouncing answers for the services, so its messages() counts every message
    // shown.
    ui::ScopedServices scope(bouncing);
    dDate other(&window);
    other.putText("2014/13/01");
    date->putText("2014/02/30");
    // The second box holds a bad month, so a check run during the first message would add a second
    // one. Only one is expected.
    bouncing.duringMessage = [&] { emit other.inputBox()->LostFocus(); };
    emit date->inputBox()->LostFocus();
    EXPECT_EQ(bouncing.messages().size(), 1u);
}

TEST(DateBoxLeaving, OnlyAUserMovingOnIsToldOfABadDate)
{
    // Not a fixture test: each case builds its own top window, since closing that window is part
    // of what is tested.
    tests::app();
    tests::AppInit init;
    tests::Scripted scripted;
    // The box holds a bad day and the focus; then the user moves on, or the
    // window it sits in goes away around it.
    struct Case {
        const char *what;
        bool inSubWindow;
        std::function<void(QWidget &top, QMdiSubWindow *sub, QWidget &next)> act;
        size_t messages;
    };
    const Case cases[] = {
        {"focus to the next box", false, [](QWidget &, QMdiSubWindow *, QWidget &next) { next.setFocus(); }, 1},
        {"window closed", false, [](QWidget &top, QMdiSubWindow *, QWidget &) { top.close(); }, 0},
        {"child window closed", true, [](QWidget &, QMdiSubWindow *sub, QWidget &) { sub->close(); }, 0},
        {"every child window closed", true,
         [](QWidget &top, QMdiSubWindow *, QWidget &) { static_cast<QMdiArea &>(top).closeAllSubWindows(); }, 0},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QWidget> top;
        QMdiSubWindow *sub = nullptr;
        QWidget *host = nullptr;
        // In the sub-window cases, host is deleted on close and takes the box with it, while the
        // QMdiArea owned by top stays.
        if (c.inSubWindow) {
            auto *area = new QMdiArea;
            top.reset(area);
            host = new QWidget;
            host->setAttribute(Qt::WA_DeleteOnClose);
            sub = area->addSubWindow(host);
        } else {
            top = std::make_unique<QWidget>();
            host = top.get();
        }
        top->resize(600, 400);
        auto *date = new dDate(host);
        date->move(30, 40);
        auto *next = new cText(host);
        next->move(30, 100);
        top->show();
        top->activateWindow();
        // The window must be active before focus is set, or the box could not take the focus
        // checked below.
        ASSERT_TRUE(QTest::qWaitForWindowActive(top.get())) << c.what;
        date->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(date->inputBox()->inputBox()->hasFocus()) << c.what;
        // A day its month lacks. A user moving to the next box gets one message, while closing the
        // window around the box gives none.
        date->putText("2026/09/31");
        const size_t before = scripted.services.messages().size();
        c.act(*top, sub, *next);
        QApplication::processEvents();
        EXPECT_EQ(scripted.services.messages().size() - before, c.messages) << c.what;
    }
}

TEST_F(DateBox, DateTypeIsLowerCasedAndSetsTheLength)
{
    // "D" is stored as "d" and sets MaxLength 11. "m" sets 8, and an unknown type keeps the last
    // length set.
    date->putDateType("D");
    EXPECT_EQ(date->DateType(), "d");
    EXPECT_EQ(date->MaxLength(), 11);
    date->putDateType("m");
    EXPECT_EQ(date->MaxLength(), 8);
    date->putDateType("x");
    EXPECT_EQ(date->DateType(), "x");
    EXPECT_EQ(date->MaxLength(), 8) << "an unknown type leaves the length";
}

TEST_F(DateBox, SavedKeysAndDefaults)
{
    dDate placed(&window);
    // InitProperties fills a newly placed box with today in dot form and a height of 300 twips.
    placed.InitProperties();
    EXPECT_EQ(placed.Text(), "2014.03.05") << "a new control shows today";
    EXPECT_DOUBLE_EQ(placed.twipsHeight(), 300);

    com::PropertyBag empty;
    dDate loaded(&window);
    // An empty bag loads every default, so ReadProperties needs no key present.
    loaded.ReadProperties(empty);
    EXPECT_EQ(loaded.ForeColor(), 0x80000008u) << "no key loads the window text colour";
    EXPECT_EQ(loaded.BackColor(), 0x00FFFFFFu);
    EXPECT_EQ(loaded.MaxLength(), 11);
    EXPECT_EQ(loaded.DateType(), "d");

    loaded.putForeColor(0);
    com::PropertyBag saved;
    loaded.WriteProperties(saved);
    EXPECT_FALSE(saved.contains("ForeColor")) << "0 is the save default";

    com::PropertyBag bag;
    // Lowercase key names load here, and the type "M" is lowered to "m", which sets MaxLength 8.
    // WriteProperties writes the mixed-case names read back below.
    bag.write("datetype", QStringLiteral("M"));
    bag.write("text", QStringLiteral("2014/05"));
    bag.write("maskseparator", QStringLiteral("-"));
    bag.write("spinbtndropdown", false);
    dDate month(&window);
    month.ReadProperties(bag);
    EXPECT_EQ(month.DateType(), "m");
    EXPECT_EQ(month.MaxLength(), 8);
    EXPECT_EQ(month.Text(), "2014/05");
    EXPECT_FALSE(month.spinButton()->isVisible());
    com::PropertyBag round;
    month.WriteProperties(round);
    EXPECT_EQ(round.read("DateType", "d").toString(), "m");
    EXPECT_EQ(round.read("MaxLength", int16_t(11)).toInteger(), 8);
    EXPECT_EQ(round.read("MaskSeparator", "/").toString(), "-");
}

TEST_F(DateBox, MemberTableIds)
{
    // object() gives the box's dispatch, where members are found by name and id and methods such
    // as fnCnvDate can be called.
    com::Dispatch &d = *date->object();
    EXPECT_EQ(d.typeName(), "dDate");
    EXPECT_EQ(d.dispIdOf("Text"), 0);
    EXPECT_EQ(d.dispIdOf("BackColor"), -503);
    EXPECT_EQ(d.dispIdOf("Font"), -512);
    EXPECT_EQ(d.dispIdOf("MaskSeparator"), 0x68030000);
    EXPECT_EQ(d.call("fnCnvDate", {com::Variant("2014.05.20"), com::Variant("/")}).toString(), "2014/05/20");
    d.put("ShowBtn", true);
    EXPECT_FALSE(d.get("ShowBtn").toBool());
}

TEST(CalendarWindowMembers, CallersSetItsCaptionAndPlaceInTwipsAndAskForAMonthsLastDay)
{
    tests::app();
    // The calendar is built from a start date and a separator. SetLeft and SetTop take twips, so
    // 1500 and 3000 land at 100 and 200 pixels.
    FrmDate calendar(QStringLiteral("2024/02/10"), QStringLiteral("/"));
    calendar.SetCaption(QStringLiteral("납기일"));
    EXPECT_EQ(calendar.windowTitle(), QStringLiteral("납기일"));
    calendar.SetLeft(1500);
    calendar.SetTop(3000);
    EXPECT_EQ(calendar.pos(), QPoint(100, 200));
    struct Case {
        const char *month;
        int last;
    };
    for (const Case &c : {Case{"2024-02", 29}, Case{"2023-02", 28}, Case{"2024-04", 30}, Case{"2024-12", 31}})
        EXPECT_EQ(calendar.fnLastDay(QString::fromUtf8(c.month)), c.last) << c.month;
    // The members that have nothing to do leave the month as it was.
    calendar.sbHuDay(QStringLiteral("2024-03"), 3);
    calendar.sbSetday(5);
    calendar.sbClsBtn();
    // NowDate holds the first of the start month in dash form, here taken from 2024/02/10.
    EXPECT_EQ(calendar.model().NowDate, QStringLiteral("2024-02-01"));
}
