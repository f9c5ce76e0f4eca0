// What a customer reaches on the two notice screens, open side by side in the
// main window and switched between: the condition panel's ribbon buttons,
// clicked where they stand in every state of the panel, and the find window,
// which takes the keys the moment it opens and gives them back to the grid
// when it closes. Every click is given at a place of the window, every key to
// the window that is active, as a user's are.
#include "app/grid/tests/MessageAnswers.h"
#include "app/screens/notice/NoticeScreen.h"
#include "testing/screens/ScreenFixture.h"
#include "testing/support/WindowManager.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/MdiWorkspace.h"
#include "app/grid/FrmSSFind.h"
#include "app/grid/SheetLayout.h"
#include "controls/layout/xPanel.h"
#include "platform/spread/Spread.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using notice::NoticeScreen;
using qmtest::settle;

const char *const kNoticeScreens[] = {"FKVQ0107_1", "FKVQ0107"};

std::string nameOf(const QWidget *w)
{
    return w ? w->objectName().toStdString() + " (" + w->metaObject()->className() + ")" : "nothing";
}

// What lies at control's centre in its window, and a click there given to
// the window.
void clickAt(QWidget &control)
{
    QWidget *top = control.window();
    const QPoint at = control.mapTo(top, control.rect().center());
    QWidget *there = top->childAt(at);
    ASSERT_EQ(there, &control) << nameOf(&control) << " is covered by " << nameOf(there);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
    settle();
}

// Whether the grid has the focus (its view takes it for the grid).
bool inGrid(spread::Spread &grid)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == &grid || grid.isAncestorOf(focus));
}

// Keys typed on the keyboard: they go to the window that is active.
void type(const QString &text)
{
    for (const QChar c : text) {
        QWindow *active = QGuiApplication::focusWindow();
        ASSERT_NE(active, nullptr) << "no window is active";
        QTest::keyClick(active, c.toLatin1());
    }
    settle();
}

void press(Qt::Key key)
{
    QWindow *active = QGuiApplication::focusWindow();
    ASSERT_NE(active, nullptr) << "no window is active";
    QTest::keyClick(active, key);
    settle();
}

class NoticeReach : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The panel slides on the clock.
        m_scripted.setAdvancePerProcessEvents(10);
        for (const char *code : kNoticeScreens) {
            m_screens.push_back(qobject_cast<NoticeScreen *>(open(QString::fromLatin1(code))));
            ASSERT_NE(m_screens.back(), nullptr) << code;
        }
        QApplication::setActiveWindow(&mainWindow());
        settle();
    }
    void TearDown() override
    {
        gridkit::FrmSSFind::instance().sbSet_SSFind_Close();
        m_screens.clear();
        ScreenFixture::TearDown();
    }

    void switchTo(NoticeScreen &screen)
    {
        mainWindow().workspace()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(screen.parentWidget()));
        settle();
        ASSERT_EQ(mainWindow().activeScreen(), &screen);
    }
    void query(NoticeScreen &screen)
    {
        qmtest::pressIn(*screen.sheet().grid, Qt::Key_F2);
        ASSERT_TRUE(screen.queried()) << qPrintable(screen.formName());
        ASSERT_GT(screen.sheet().grid->maxRows(), 3) << qPrintable(screen.formName());
    }

    std::vector<NoticeScreen *> m_screens;
};

// The four ribbon buttons stand where the layout puts them, right-aligned
// over the condition panel, and each button shown is what lies at its place.
void ribbonAtItsPlaces(NoticeScreen &s, const std::string &when)
{
    const int e = gridkit::widthTwips(s.optTOP_UpDown[1]);
    const int l = gridkit::widthTwips(s.xPanel1) - e - 105;
    const std::array<std::pair<QToolButton *, int>, 4> places = {{{s.optTOP_UpDown[1], l},
                                                                  {s.optTOP_UpDown[0], l - e},
                                                                  {s.optTOP_UpDown1[0], l - 2 * e},
                                                                  {s.optTOP_UpDown1[1], l - 2 * e}}};
    // One of the two alignment buttons is shown, offering the other alignment.
    EXPECT_NE(s.optTOP_UpDown1[0]->isVisible(), s.optTOP_UpDown1[1]->isVisible()) << when;
    for (const auto &[button, left] : places) {
        EXPECT_EQ(gridkit::leftTwips(button), left) << when << ": " << nameOf(button);
        EXPECT_EQ(gridkit::topTwips(button), 45) << when << ": " << nameOf(button);
        if (!button->isVisible())
            continue;
        const QPoint at = button->mapTo(s.window(), button->rect().center());
        EXPECT_EQ(s.window()->childAt(at), button)
            << when << ": " << nameOf(button) << " is covered by " << nameOf(s.window()->childAt(at));
    }
}

TEST_F(NoticeReach, TheConditionPanelShutsAndOpensAgainByItsButtonsInEveryState)
{
    for (const bool filled : {false, true}) {
        for (NoticeScreen *screen : m_screens) {
            NoticeScreen &s = *screen;
            switchTo(s);
            if (filled)
                query(s);
            const std::string code = s.formName().toStdString() + (filled ? " with a list" : " before a query");
            const int openHeight = s.instance().panelHeight;
            ribbonAtItsPlaces(s, code + ", at start");
            for (int round = 1; round <= 3; ++round) {
                const std::string when = code + ", round " + std::to_string(round);
                clickAt(*s.optTOP_UpDown[1]); // ▲ 닫기
                ASSERT_FALSE(s.conditionPanelOpen()) << when;
                EXPECT_FALSE(s.xPanel1->isVisible()) << when;
                EXPECT_EQ(gridkit::topTwips(s.xPanel2), 45) << when;
                EXPECT_FALSE(s.optTOP_UpDown1[0]->isEnabled() || s.optTOP_UpDown1[1]->isEnabled()) << when;
                ribbonAtItsPlaces(s, when + ", shut");
                // In front of the result panel, they leave its line boxes free.
                for (QWidget *box :
                     {static_cast<QWidget *>(s.sheet().nowBox), static_cast<QWidget *>(s.sheet().maxBox)}) {
                    const QRect shown(box->mapTo(s.window(), QPoint(0, 0)), box->size());
                    for (QToolButton *b :
                         {s.optTOP_UpDown[0], s.optTOP_UpDown[1], s.optTOP_UpDown1[0], s.optTOP_UpDown1[1]})
                        EXPECT_FALSE(b->isVisible() && b->geometry().intersects(shown))
                            << when << ": " << nameOf(b) << " covers " << nameOf(box);
                }

                clickAt(*s.optTOP_UpDown[0]); // ▼ 열기
                ASSERT_TRUE(s.conditionPanelOpen()) << when;
                EXPECT_TRUE(s.xPanel1->isVisible() && s.fmeTOP_BACK->isVisible()) << when;
                EXPECT_EQ(gridkit::heightTwips(s.xPanel1), openHeight) << when;
                EXPECT_EQ(gridkit::topTwips(s.xPanel2), openHeight + 90) << when;
                ribbonAtItsPlaces(s, when + ", open again");
            }
            // The alignment button shown answers at its place once the panel is open again.
            const bool centred = notice::gTopCenter;
            clickAt(*s.optTOP_UpDown1[centred ? 1 : 0]);
            EXPECT_NE(notice::gTopCenter, centred) << code;
            ribbonAtItsPlaces(s, code + ", aligned");
        }
    }
    notice::gTopCenter = false;
}

TEST_F(NoticeReach, TheFindWindowTakesTheKeysWhenItOpensAndGivesThemBackToTheGrid)
{
    // Under a window manager a window that appears does not take the
    // activation by itself.
    const qmtest::WindowManager manager;
    sheettest::MessageAnswers answers(m_scripted);
    gridkit::FrmSSFind &find = gridkit::FrmSSFind::instance();
    for (NoticeScreen *screen : m_screens) {
        switchTo(*screen);
        query(*screen);
    }
    for (NoticeScreen *screen : m_screens) {
        switchTo(*screen);
        const std::string code = screen->formName().toStdString();
        spread::Spread &grid = *screen->sheet().grid;
        // The next other style number down the cursor's column, to be typed and looked for.
        const QString first = grid.cellText(4, 1);
        const auto typeable = [&](int r) {
            const QString text = grid.cellText(4, r);
            return !text.isEmpty() && text != first &&
                   std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        };
        int row = 2;
        while (row < grid.maxRows() && !typeable(row))
            ++row;
        ASSERT_TRUE(typeable(row)) << code;
        const QString wanted = grid.cellText(4, row);
        grid.setFocus();
        settle();
        ASSERT_TRUE(inGrid(grid)) << code;

        for (int round = 1; round <= 2; ++round) {
            const std::string when = code + ", opening " + std::to_string(round);
            grid.setActiveCell(4, 1);
            clickAt(*screen->sheet().fndButton);
            ASSERT_TRUE(find.isVisible()) << when;
            EXPECT_EQ(QApplication::activeWindow(), &find) << when;
            QWidget *focus = QApplication::focusWidget();
            EXPECT_TRUE(focus == find.cboSSFind || find.cboSSFind->isAncestorOf(focus))
                << when << ": the focus is in " << nameOf(focus);
            // What the customer types replaces the cell's text in the box.
            type(wanted);
            EXPECT_EQ(find.cboSSFind->currentText().toStdString(), wanted.toStdString()) << when;
            EXPECT_EQ(std::pair(grid.activeCol(), grid.activeRow()), std::pair(4, 1))
                << when << ": the typing moved the grid's cursor";
            press(Qt::Key_Return);
            EXPECT_EQ(std::pair(grid.activeCol(), grid.activeRow()), std::pair(4, row)) << when;
            EXPECT_EQ(answers.windows(), 0u) << when;

            if (round == 1) {
                clickAt(*find.cmdCLOSE);
            } else {
                // The find button again, while the window is open, closes it.
                clickAt(*screen->sheet().fndButton);
            }
            EXPECT_FALSE(find.isVisible()) << when;
            EXPECT_EQ(QApplication::activeWindow(), &mainWindow()) << when;
            EXPECT_TRUE(inGrid(grid)) << when << ": the focus is in " << nameOf(QApplication::focusWidget());
            EXPECT_EQ(mainWindow().activeScreen(), screen) << when;
        }
    }
}

} // namespace
