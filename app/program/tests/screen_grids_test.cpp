// The grids of several screens open at once, as the menu opens them on the
// demo database: row numbers that stay their own grid's when the user
// switches between screens, row numbers shown whole, and the move bar of the
// notice screens: its go-to box jumps, its boxes cover no figure and its
// counter follows the find window.
#include "app/grid/tests/MessageAnswers.h"
#include "app/screens/fkvq0107/FKVQ0107.h"
#include "app/screens/fkvq0107_1/FKVQ0107_1.h"
#include "app/screens/fkvq0112/FKVQ0112.h"
#include "app/screens/fkvq0118/FKVQ0118.h"
#include "app/screens/fkvq0308/FKVQ0308.h"
#include "testing/screens/ScreenFixture.h"
#include "testing/support/ScrollBarParts.h"

#include "app/frame/FCFMAIN.h"
#include "app/grid/FrmSSFind.h"
#include "app/grid/MoveBar.h"
#include "app/grid/SheetLayout.h"
#include "controls/entry/cFloat.h"
#include "controls/entry/dDate.h"
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadPainter.h"
#include "platform/spread/SpreadView.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

namespace {

using frame::InquiryScreen;
using qmtest::settle;

template <class Screen>
Screen &as(InquiryScreen &s)
{
    return *qobject_cast<Screen *>(&s);
}

struct ScreenCase {
    const char *code;
    // Sets the conditions that find the customer's rows.
    std::function<void(InquiryScreen &)> conditions;
    // The grids that show the result.
    std::function<std::vector<spread::Spread *>(InquiryScreen &)> grids;
};

std::vector<spread::Spread *> noticeGrids(notice::NoticeScreen &s)
{
    return {s.sheet().grid, s.sheet().totalGrid};
}

const char *const kNoticeScreens[] = {"FKVQ0107", "FKVQ0107_1"};

// The screens that size their rows to their texts.
const std::vector<ScreenCase> &rowSizingScreens()
{
    static const std::vector<ScreenCase> cases = {
        {"FKVQ0107", [](InquiryScreen &) {}, [](InquiryScreen &s) { return noticeGrids(as<fkvq0107::FKVQ0107>(s)); }},
        {"FKVQ0107_1", [](InquiryScreen &) {},
         [](InquiryScreen &s) { return noticeGrids(as<fkvq0107_1::FKVQ0107_1>(s)); }},
        {"FKVQ0112", [](InquiryScreen &s) { as<fkvq0112::FKVQ0112>(s).FromDate->putText("2024/01/01"); },
         [](InquiryScreen &s) { return std::vector<spread::Spread *>{as<fkvq0112::FKVQ0112>(s).SS}; }},
        {"FKVQ0118", [](InquiryScreen &s) { as<fkvq0118::FKVQ0118>(s).cFromDate->putText("2023/06/01"); },
         [](InquiryScreen &s) {
             const auto &f = as<fkvq0118::FKVQ0118>(s);
             return std::vector<spread::Spread *>{f.SS01, f.SS02, f.SS03, f.SS04, f.SS05};
         }},
    };
    return cases;
}

// The screens whose grids number their rows.
const std::vector<ScreenCase> &numberedScreens()
{
    static const std::vector<ScreenCase> cases = [] {
        std::vector<ScreenCase> all = rowSizingScreens();
        all.push_back({"FKVQ0308",
                       [](InquiryScreen &s) {
                           auto &f = as<fkvq0308::FKVQ0308>(s);
                           f.FROMDATE->putText("2023/01/01");
                       },
                       [](InquiryScreen &s) { return std::vector<spread::Spread *>{as<fkvq0308::FKVQ0308>(s).SS}; }});
        return all;
    }();
    return cases;
}

// What the window shows of widget, read back from the screen.
QImage shownOf(QWidget &widget)
{
    QWidget *top = widget.window();
    const QPoint at = widget.mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What widget draws of itself as it stands now.
QImage drawnOf(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect globalRect(const QWidget &widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

struct ShownFigure {
    int col, row;
    QString text;
    QRect visible; // the part of its cell in view, on the screen
};

// The figures of the cells the grid's view shows, wholly or in part.
std::vector<ShownFigure> shownFigures(spread::Spread &grid)
{
    static const QRegularExpression figure(QStringLiteral("^-?[0-9][0-9,]*(\\.[0-9]+)?$"));
    const spread::SpreadView &view = *grid.view();
    const QWidget &viewport = *view.viewport();
    const QRect area = globalRect(viewport);
    const int first = std::max(0, view.rowAt(0));
    const int bottom = view.rowAt(viewport.height() - 1);
    const int last = bottom < 0 ? grid.maxRows() - 1 : bottom;
    std::vector<ShownFigure> shown;
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c < grid.maxCols(); ++c) {
            const QString text = grid.cellText(c + 1, r + 1);
            if (view.isColumnHidden(c) || !figure.match(text).hasMatch())
                continue;
            const QRect cell = view.visualRect(view.model()->index(r, c));
            const QRect visible = QRect(viewport.mapToGlobal(cell.topLeft()), cell.size()) & area;
            if (!visible.isEmpty())
                shown.push_back({c + 1, r + 1, text, visible});
        }
    }
    return shown;
}

// Drags the handle of a scroll bar to one end of its groove with the mouse.
void dragScrollBar(QScrollBar &bar, bool toEnd)
{
    const QRect handle = qmtest::scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = qmtest::scrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    const QPoint from = handle.center();
    // Past the groove's end, as a hand overshoots.
    const QPoint to(toEnd ? groove.right() + handle.width() : groove.left() - handle.width(), from.y());
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&bar, from + (to - from) * step / 4);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, to);
}

// Each figure of the total grid stands under its column of the grid: the two
// scroll as one.
void totalsUnderTheirColumns(gridkit::SS_SHEET &s, const QString &code, int rows)
{
    const spread::SpreadView &grid = *s.grid->view();
    const spread::SpreadView &total = *s.totalGrid->view();
    for (int c = 0; c < s.grid->maxCols(); ++c) {
        if (grid.isColumnHidden(c))
            continue;
        EXPECT_EQ(grid.viewport()->mapToGlobal(QPoint(grid.columnViewportPosition(c), 0)).x(),
                  total.viewport()->mapToGlobal(QPoint(total.columnViewportPosition(c), 0)).x())
            << qPrintable(code) << " " << rows << " rows, column " << c + 1;
    }
}

class ScreenGrids : public qmtest::ScreenFixture {
protected:
    InquiryScreen &openAndQuery(const ScreenCase &c)
    {
        InquiryScreen *screen = open(QString::fromLatin1(c.code));
        EXPECT_NE(screen, nullptr) << c.code;
        c.conditions(*screen);
        screen->Data_Query();
        settle();
        return *screen;
    }
    notice::NoticeScreen &openNotice(const char *code)
    {
        InquiryScreen *screen = open(QString::fromLatin1(code));
        EXPECT_NE(screen, nullptr) << code;
        return *qobject_cast<notice::NoticeScreen *>(screen);
    }
    // The screen brought to the front through the window menu's list.
    void switchTo(InquiryScreen &screen)
    {
        auto *list = mainWindow().findChild<QMenu *>(QStringLiteral("mnuwinsub_4"));
        ASSERT_NE(list, nullptr);
        emit list->aboutToShow();
        QAction *item = nullptr;
        for (QAction *a : list->actions())
            if (a->text() == screen.caption())
                item = a;
        ASSERT_NE(item, nullptr) << qPrintable(screen.caption());
        item->trigger();
        settle();
    }
};

TEST_F(ScreenGrids, EachRowHeaderShowsItsOwnGridsNumbersWithScreensOpenAndSwitched)
{
    std::vector<InquiryScreen *> screens;
    auto headersShowTheirRows = [&](size_t i, const char *when) {
        // A window paints at its update request, which the loop's pass hands on.
        settle();
        const ScreenCase &c = rowSizingScreens()[i];
        for (spread::Spread *grid : c.grids(*screens[i])) {
            if (!grid->isVisible() || grid->maxRows() < 1)
                continue;
            QHeaderView *header = grid->view()->verticalHeader();
            if (!header->isVisible())
                continue;
            EXPECT_TRUE(shownOf(*header) == drawnOf(*header))
                << c.code << " " << qPrintable(grid->objectName()) << " " << when;
        }
    };
    for (const ScreenCase &c : rowSizingScreens())
        screens.push_back(&openAndQuery(c));
    // Each in turn to the front, through the window menu and through the
    // menu item of a screen already open; then scrolled and queried again.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < screens.size(); ++i) {
            if (round == 0)
                switchTo(*screens[i]);
            else
                open(QString::fromLatin1(rowSizingScreens()[i].code));
            ASSERT_EQ(mainWindow().activeScreen(), static_cast<QObject *>(screens[i]));
            headersShowTheirRows(i, "switched to");
            for (spread::Spread *grid : rowSizingScreens()[i].grids(*screens[i]))
                if (grid->maxRows() > 3)
                    grid->setTopRow(3);
            settle();
            headersShowTheirRows(i, "scrolled");
        }
    }
    sheettest::MessageAnswers answers(m_scripted);
    for (size_t i = 0; i < screens.size(); ++i) {
        switchTo(*screens[i]);
        answers.next(2); // yes, again
        rowSizingScreens()[i].conditions(*screens[i]);
        screens[i]->Data_Query();
        settle();
        headersShowTheirRows(i, "queried again");
    }
}

TEST_F(ScreenGrids, TheGoToBoxMovesTheViewInsideANoticeScreen)
{
    // The panel slides out on the clock.
    m_scripted.setAdvancePerProcessEvents(10);
    std::vector<notice::NoticeScreen *> notices;
    for (const char *code : kNoticeScreens) {
        notices.push_back(&openNotice(code));
        notices.back()->Data_Query();
        settle();
    }
    struct Jump {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
    };
    for (notice::NoticeScreen *screen : notices) {
        switchTo(*screen);
        QApplication::setActiveWindow(&mainWindow());
        gridkit::SS_SHEET &s = screen->sheet();
        for (const Jump jump :
             {Jump{Qt::Key_Return, Qt::NoModifier, 50}, Jump{Qt::Key_Enter, Qt::KeypadModifier, 70}}) {
            const QString code = screen->formName();
            ASSERT_GT(gridkit::endTopRow(s), jump.row) << qPrintable(code);
            QTest::mouseDClick(s.nowBox, Qt::LeftButton);
            settle();
            ASSERT_TRUE(s.goPicture->isVisible()) << qPrintable(code);
            ASSERT_TRUE(s.goBox->isAncestorOf(QApplication::focusWidget()) || s.goBox->hasFocus()) << qPrintable(code);
            s.goBox->putText(QString::number(jump.row));
            QTest::keyClick(QApplication::focusWidget(), jump.key, jump.modifiers);
            settle();
            EXPECT_EQ(s.grid->topRow(), jump.row) << qPrintable(code) << " key " << jump.key;
            EXPECT_EQ(s.grid->view()->rowAt(0) + 1, jump.row) << qPrintable(code);
            EXPECT_EQ(s.nowBox->text().toStdString(), gridkit::lineText(jump.row).toStdString()) << qPrintable(code);
            EXPECT_FALSE(s.goPicture->isVisible()) << qPrintable(code);
            QWidget *focus = QApplication::focusWidget();
            EXPECT_TRUE(focus && (focus == s.grid || s.grid->isAncestorOf(focus))) << qPrintable(code);
        }
        // Enter on the row already on top moves nothing and keeps the panel
        // for another number; Escape closes it.
        QTest::mouseDClick(s.nowBox, Qt::LeftButton);
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        EXPECT_TRUE(s.goPicture->isVisible()) << qPrintable(screen->formName());
        EXPECT_EQ(s.grid->topRow(), 70);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        EXPECT_FALSE(s.goPicture->isVisible()) << qPrintable(screen->formName());
    }
}

TEST_F(ScreenGrids, TheTopRowCounterFollowsTheFindWindowsJump)
{
    sheettest::MessageAnswers answers(m_scripted);
    std::vector<notice::NoticeScreen *> notices;
    for (const char *code : kNoticeScreens) {
        notices.push_back(&openNotice(code));
        notices.back()->Data_Query();
        settle();
    }
    gridkit::FrmSSFind &find = gridkit::FrmSSFind::instance();
    for (notice::NoticeScreen *screen : notices) {
        switchTo(*screen);
        gridkit::SS_SHEET &s = screen->sheet();
        spread::Spread &grid = *s.grid;
        const QString code = screen->formName();
        ASSERT_EQ(grid.topRow(), 1) << qPrintable(code);
        // A text of the last row, looked for from the row before it.
        const int last = grid.maxRows();
        QString text;
        for (int col = 1; col <= grid.maxCols() && text.isEmpty(); ++col) {
            grid.setCol(col);
            if (!grid.colHidden())
                text = grid.cellText(col, last).trimmed();
        }
        ASSERT_FALSE(text.isEmpty()) << qPrintable(code);
        grid.setActiveCell(1, last - 1);
        s.fndButton->click();
        settle();
        ASSERT_TRUE(find.isVisible()) << qPrintable(code);
        find.chkSSFind[0]->setChecked(false);
        find.chkSSFind[1]->setChecked(false);
        find.cboSSFind->setEditText(text);
        QTest::keyClick(find.cboSSFind->lineEdit(), Qt::Key_Return);
        settle();
        ASSERT_GE(grid.activeRow(), last - 1) << qPrintable(code);
        const int shownTop = grid.view()->rowAt(0) + 1;
        EXPECT_GT(shownTop, 1) << qPrintable(code);
        EXPECT_EQ(grid.topRow(), shownTop) << qPrintable(code);
        EXPECT_EQ(s.nowBox->text().toStdString(), gridkit::lineText(shownTop).toStdString()) << qPrintable(code);
        find.sbSet_SSFind_Close();
    }
}

TEST_F(ScreenGrids, RowNumbersShowWholeOnEveryScreen)
{
    // Six-digit row numbers, laid out again where each screen lays out its
    // grids: a window made small and maximised again, a return to the screen.
    constexpr int kRows = 123456;
    std::vector<InquiryScreen *> screens;
    for (const ScreenCase &c : numberedScreens())
        screens.push_back(&openAndQuery(c));
    for (size_t i = 0; i < screens.size(); ++i) {
        const ScreenCase &c = numberedScreens()[i];
        InquiryScreen &screen = *screens[i];
        switchTo(screen);
        auto *notice = qobject_cast<notice::NoticeScreen *>(&screen);
        std::vector<spread::Spread *> numbered;
        for (spread::Spread *grid : c.grids(screen)) {
            // The total grid's one row is named, not numbered.
            if (notice && grid == notice->sheet().totalGrid)
                continue;
            if (grid->displayRowHeaders() && grid->rowHeaderDisplay() == spread::DisplayNumbers) {
                grid->setMaxRows(kRows);
                numbered.push_back(grid);
            }
        }
        ASSERT_FALSE(numbered.empty()) << c.code;
        auto *window = qobject_cast<QMdiSubWindow *>(screen.parentWidget());
        ASSERT_NE(window, nullptr) << c.code;
        window->showNormal();
        window->resize(700, 500);
        settle();
        window->showMaximized();
        settle();
        switchTo(*screens[(i + 1) % screens.size()]);
        switchTo(screen);
        for (size_t g = 0; g < numbered.size(); ++g) {
            spread::Spread *grid = numbered[g];
            grid->syncView();
            const QFontMetrics metrics(spread::toQFont(grid->store().fontAt(grid->cellStyle(0, kRows).font)));
            const int header = grid->view()->verticalHeader()->width();
            // The number and the cell's margins: three pixels each side and its line.
            EXPECT_LE(metrics.horizontalAdvance(QString::number(kRows)) + 7, header) << c.code << " grid " << g;
            // The total grid's name column stays under the row numbers.
            if (notice) {
                EXPECT_EQ(notice->sheet().totalGrid->view()->verticalHeader()->width(), header) << c.code;
            }
        }
    }
}

TEST_F(ScreenGrids, NoFigureOfANoticeGridLiesUnderTheMoveBarsBoxes)
{
    std::vector<notice::NoticeScreen *> notices;
    for (const char *code : kNoticeScreens) {
        notices.push_back(&openNotice(code));
        notices.back()->Data_Query();
        settle();
    }
    for (notice::NoticeScreen *screen : notices) {
        switchTo(*screen);
        gridkit::SS_SHEET &s = screen->sheet();
        const QString code = screen->formName();
        const int queried = s.grid->maxRows();
        ASSERT_GT(queried, 100) << qPrintable(code);
        // Scrolled to the right end, the last columns show whole as well.
        auto figuresClearOfTheBoxes = [&](int rows, bool atEnd) {
            int figures = 0;
            for (spread::Spread *grid : {s.grid.data(), s.totalGrid.data()}) {
                const std::vector<ShownFigure> shown = shownFigures(*grid);
                figures += int(shown.size());
                for (const ShownFigure &f : shown)
                    for (QWidget *box : {s.nowPicture.data(), s.maxPicture.data()})
                        EXPECT_FALSE(f.visible.intersects(globalRect(*box)))
                            << qPrintable(code) << " " << rows << " rows, " << qPrintable(grid->objectName()) << " row "
                            << f.row << " column " << f.col << " " << qPrintable(f.text) << " under "
                            << qPrintable(box->objectName());
                if (!atEnd)
                    continue;
                const spread::SpreadView &view = *grid->view();
                for (int c = 0; c < grid->maxCols(); ++c) {
                    if (view.isColumnHidden(c) || view.columnViewportPosition(c) < 0)
                        continue;
                    EXPECT_LE(view.columnViewportPosition(c) + view.columnWidth(c), view.viewport()->width())
                        << qPrintable(code) << " " << rows << " rows, " << qPrintable(grid->objectName()) << " column "
                        << c + 1;
                }
            }
            EXPECT_GT(figures, 0) << qPrintable(code);
        };
        // As queried, and as a list of a million lines would stand.
        for (const int rows : {queried, 1000000}) {
            if (rows != queried) {
                s.grid->setMaxRows(rows);
                s.refButton->click();
                settle();
            }
            ASSERT_EQ(s.maxBox->text().toStdString(), gridkit::lineText(rows).toStdString());
            // The columns scrolled as a user scrolls them: the total grid's
            // bar dragged to its right end and back. Columns fitted to what
            // the boxes leave have no bar, and every one shows whole as it is.
            QScrollBar &bar = *s.totalGrid->view()->horizontalScrollBar();
            const bool scrolls = bar.isVisible();
            EXPECT_EQ(scrolls, s.totalGrid->scrollBars() == spread::ScrollBarsHorizontal) << qPrintable(code);
            for (const bool atEnd : {true, false}) {
                if (scrolls) {
                    ASSERT_GT(bar.maximum(), 0) << qPrintable(code);
                    dragScrollBar(bar, atEnd);
                    settle();
                    ASSERT_EQ(bar.value(), atEnd ? bar.maximum() : bar.minimum()) << qPrintable(code);
                }
                figuresClearOfTheBoxes(rows, atEnd || !scrolls);
                totalsUnderTheirColumns(s, code, rows);
            }
            if (scrolls) {
                dragScrollBar(bar, true);
                settle();
            }
            // The last line on top and its box clicked, which widens it for
            // its longest number.
            gridkit::sbSS_MOVE_GO(s, QStringLiteral("END"));
            QTest::mouseClick(s.nowBox, Qt::LeftButton);
            settle();
            ASSERT_TRUE(s.nowBox->hasFocus()) << qPrintable(code);
            figuresClearOfTheBoxes(rows, true);
            totalsUnderTheirColumns(s, code, rows);
            s.grid->setFocus();
            gridkit::sbSS_MOVE_GO(s, QStringLiteral("TOP"));
        }
    }
}

// Every shown column of grid, scrolled to its left end, ends inside what its
// view shows: no figure needs the horizontal bar to be read whole.
void columnsInsideTheView(spread::Spread &grid, const std::string &when)
{
    grid.syncView();
    const spread::SpreadView &view = *grid.view();
    ASSERT_EQ(view.horizontalScrollBar()->value(), 0) << when;
    const QRect shown = globalRect(*view.viewport());
    int last = -1;
    for (int c = 0; c < grid.maxCols(); ++c)
        if (!view.isColumnHidden(c))
            last = c;
    ASSERT_GE(last, 0) << when;
    const int right =
        view.viewport()->mapToGlobal(QPoint(view.columnViewportPosition(last), 0)).x() + view.columnWidth(last) - 1;
    EXPECT_LE(right, shown.right()) << when << ", " << qPrintable(grid.objectName()) << " column " << last + 1
                                    << " ends " << right - shown.right() << " px past the view";
}

TEST_F(ScreenGrids, ColumnsFittedToTheSheetStayInsideItsGridAfterEveryFillResizeAndSlide)
{
    // The panel slides on the clock.
    m_scripted.setAdvancePerProcessEvents(10);
    sheettest::MessageAnswers answers(m_scripted);
    struct Step {
        const char *name;
        std::function<void(notice::NoticeScreen &)> act;
    };
    auto window = [](notice::NoticeScreen &s) { return qobject_cast<QMdiSubWindow *>(s.parentWidget()); };
    auto query = [&answers](notice::NoticeScreen &s) {
        if (s.queried())
            answers.next(2); // yes, again
        qmtest::pressIn(*s.sheet().grid, Qt::Key_F2);
        settle();
    };
    const std::vector<Step> steps = {
        {"queried", query},
        {"made smaller",
         [&](notice::NoticeScreen &s) {
             window(s)->showNormal();
             window(s)->resize(900, 560);
             settle();
         }},
        {"queried again at that size", query},
        {"condition panel slid shut",
         [](notice::NoticeScreen &s) {
             QTest::mouseClick(s.optTOP_UpDown[1], Qt::LeftButton);
             settle();
             EXPECT_FALSE(s.conditionPanelOpen());
         }},
        {"condition panel slid open",
         [](notice::NoticeScreen &s) {
             QTest::mouseClick(s.optTOP_UpDown[0], Qt::LeftButton);
             settle();
             EXPECT_TRUE(s.conditionPanelOpen());
         }},
        {"maximised",
         [&](notice::NoticeScreen &s) {
             window(s)->showMaximized();
             settle();
         }},
        {"a million lines laid out",
         [](notice::NoticeScreen &s) {
             s.sheet().grid->setMaxRows(1000000);
             QTest::mouseClick(s.sheet().refButton, Qt::LeftButton);
             settle();
         }},
    };
    std::vector<notice::NoticeScreen *> opened;
    for (const char *code : kNoticeScreens) {
        notice::NoticeScreen &s = openNotice(code);
        opened.push_back(&s);
        switchTo(s);
        ASSERT_EQ(gridkit::arrangeMode(s.sheet()), 1) << code;
        for (const Step &step : steps) {
            step.act(s);
            const std::string when = std::string(code) + " " + step.name;
            ASSERT_TRUE(s.queried()) << when;
            // More lines than the grid shows: the move bar scrolls them.
            ASSERT_GT(s.sheet().grid->maxRows(), s.sheet().grid->visibleRows()) << when;
            EXPECT_TRUE(s.sheet().scrollBar->isEnabled()) << when;
            for (spread::Spread *grid : noticeGrids(s))
                columnsInsideTheView(*grid, when);
            EXPECT_FALSE(s.sheet().totalGrid->view()->horizontalScrollBar()->isVisible()) << when;
        }
    }
    // Both open, each brought to the front again after the other was resized
    // and refilled: what lay behind fits the size it comes back at.
    for (notice::NoticeScreen *s : opened) {
        switchTo(*s);
        settle();
        const std::string when = s->formName().toStdString() + " in front again";
        for (spread::Spread *grid : noticeGrids(*s))
            columnsInsideTheView(*grid, when);
        EXPECT_FALSE(s->sheet().totalGrid->view()->horizontalScrollBar()->isVisible()) << when;
    }
}

} // namespace
