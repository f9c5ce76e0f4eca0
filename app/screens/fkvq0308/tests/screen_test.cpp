// The fabric shipment list as the main window opens it, on the demo database.
#include "app/screens/fkvq0308/FKVQ0308.h"
#include "testing/screens/ScreenFixture.h"
#include "testing/screens/WindowBoxes.h"
#include "testing/support/LookPath.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/screens/fkvq0203/FKVQ0203.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/layout/lTitle.h"
#include "platform/ado/Connection.h"
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadHeaders.h"
#include "platform/spread/SpreadView.h"
#include "platform/ui/ScriptedServices.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <functional>

using namespace fkvq0308;

namespace {

class ShipmentScreen : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_screen = open<FKVQ0308>(QStringLiteral("FKVQ0308"));
        ASSERT_NE(m_screen, nullptr);
        qmtest::settle();
    }
    spread::Spread &grid() const { return *m_screen->SS; }
    void choose(std::array<int, kLevelCount> options)
    {
        for (int level = 0; level < kLevelCount; ++level)
            m_screen->CBOGUBUN[size_t(level)]->setCurrentIndex(options[size_t(level)]);
    }
    void query(const QString &from = QStringLiteral("2023/01/01"), const QString &to = QStringLiteral("2024/05/31"))
    {
        m_screen->FROMDATE->putText(from);
        m_screen->TODATE->putText(to);
        m_screen->Data_Query();
        qmtest::settle();
    }
    void pick(int level, const QString &value)
    {
        QComboBox *combo = m_screen->CBOGUBUN1[size_t(level)];
        const int at = combo->findText(value);
        ASSERT_GE(at, 0) << qPrintable(value);
        combo->setCurrentIndex(at);
        emit combo->activated(at);
        qmtest::settle();
    }
    // Column col of every data row (the total row left out).
    QStringList column(int col) const
    {
        QStringList out;
        for (int row = 1; row < grid().maxRows(); ++row)
            out << grid().cellText(col, row);
        return out;
    }
    double scalar(const QString &sql, const QStringList &args = {})
    {
        return rowsOf(*connect(), sql, args).front().front().toDouble();
    }
    // The customer drags the boundary right of the header cell of column
    // (0-based) by by pixels, pressing at offset from the boundary's first
    // pixel on its right.
    void dragBoundary(int column, int by, int offset = 1)
    {
        const QHeaderView &header = *grid().view()->horizontalHeader();
        const QPoint from = header.viewport()->mapTo(
            &mainWindow(),
            QPoint(header.sectionViewportPosition(column) + header.sectionSize(column) + offset, header.height() / 2));
        QWindow *window = mainWindow().windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, from + QPoint(by / 2, 0));
        QTest::mouseMove(window, from + QPoint(by, 0));
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(by, 0));
        qmtest::settle();
    }
    // The level's filter is shown over its column's header cell, clear of
    // the margin on either side where a press drags the column's boundary.
    void expectOverItsCell(int level)
    {
        SCOPED_TRACE(level);
        ASSERT_TRUE(m_screen->CBOGUBUN1[size_t(level)]->isVisible());
        expectOverWhatShowsOfItsCell(level);
    }
    // A used level's filter stands over its column's header cell less those
    // margins, and shows of it what the header shows: all of it, its ▾
    // included, where the whole cell is in view; cut at the header's edge,
    // never over the row numbers or the vertical scroll bar, where part of
    // it is; nothing where none is.
    void expectOverWhatShowsOfItsCell(int level)
    {
        SCOPED_TRACE(level);
        const QHeaderView &header = *grid().view()->horizontalHeader();
        const QComboBox &filter = *m_screen->CBOGUBUN1[size_t(level)];
        const int margin = spread::resizeMargin(header);
        const QWidget &headers = *header.viewport();
        const QRect inView(headers.mapTo(m_screen, QPoint(0, 0)), headers.size());
        const QRect cell(headers.mapTo(m_screen, QPoint(header.sectionViewportPosition(level), 0)),
                         QSize(header.sectionSize(level), header.height()));
        const QRect room = cell.adjusted(margin, 0, -margin, 0);
        const QRect shows = room & inView;
        if (shows.isEmpty()) {
            EXPECT_FALSE(filter.isVisible()) << "its cell is out of view";
            return;
        }
        ASSERT_TRUE(filter.isVisible()) << "its cell is in view";
        const QRect at(filter.mapTo(m_screen, QPoint(0, 0)), filter.size());
        EXPECT_EQ(at, room);
        const QRect seen =
            (filter.mask().isEmpty() ? filter.rect() : filter.mask().boundingRect()).translated(at.topLeft());
        EXPECT_EQ(seen, shows);
        const QScrollBar &upDown = *grid().view()->verticalScrollBar();
        if (upDown.isVisible()) {
            EXPECT_FALSE(seen.intersects(QRect(upDown.mapTo(m_screen, QPoint(0, 0)), upDown.size())))
                << "over the vertical scroll bar";
        }
    }

    FKVQ0308 *m_screen = nullptr;
};

TEST_F(ShipmentScreen, OpensWithItsChoicesAndAnEmptyList)
{
    EXPECT_EQ(m_screen->caption(), "거래처 원단 출고 조회");
    EXPECT_EQ(m_screen->FROMDATE->Text(), "2024/05/31");
    EXPECT_EQ(m_screen->TODATE->Text(), "2024/05/31");
    EXPECT_TRUE(m_screen->OPTR[0]->isChecked());
    EXPECT_EQ(m_screen->CBOGUBUN[0]->count(), 13);
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_EQ(m_screen->CBOGUBUN[size_t(level)]->currentText(), QString::number(level + 1) + "차 분류");
        EXPECT_FALSE(m_screen->CBOGUBUN1[size_t(level)]->isVisible());
    }
    EXPECT_EQ(m_screen->CBOGUBUN[5]->count(), 16);
    EXPECT_EQ(m_screen->CBOGUBUN[5]->itemText(15), "오더량");
    EXPECT_EQ(grid().maxRows(), 20);
    EXPECT_EQ(grid().maxCols(), 9);
    EXPECT_EQ(grid().cellText(7, spread::kHeader), "절  수");
    EXPECT_EQ(m_screen->state(), "");

    // The hidden customer pair holds the signed-in customer and its name.
    EXPECT_EQ(m_screen->TxtCust_CODE->Text(), "C001");
    EXPECT_EQ(m_screen->txtCust_NAME->Text(), "한빛어패럴");
    for (QWidget *hidden : std::initializer_list<QWidget *>{m_screen->lTitle13, m_screen->TxtCust_CODE, m_screen->txtCust_NAME})
        EXPECT_FALSE(hidden->isVisible());
}

TEST_F(ShipmentScreen, ThreeLevelsGroupSumAndFilter)
{
    choose({Destination, StyleNo, ShipDate, 0, 0, 0});
    query();
    ASSERT_EQ(m_screen->state(), "조회");
    const int last = grid().maxRows();
    ASSERT_GT(last, 3);
    EXPECT_EQ(grid().cellText(1, last), "합  계");
    const QString orders = "SELECT %1 FROM MK_CHULHA_LOT L JOIN MK_JSTYLE J ON J.PO_NO = L.PO_NO AND J.COM_CODE = L.COM_CODE"
                           " WHERE L.COM_CODE = 'C001' AND J.STYLE_NO <> '샘플' AND L.CHULHA_DATE BETWEEN '2023/01/01' AND '2024/05/31'";
    EXPECT_EQ(grid().cellText(7, last).toDouble(), scalar(orders.arg("SUM(L.TOT_ROLLS)")));
    EXPECT_NEAR(grid().cellText(8, last).toDouble(), scalar(orders.arg("SUM(L.TOT_KG)")), 0.005);
    // Headers from the filters; the unused levels have none.
    EXPECT_EQ(grid().cellText(1, spread::kHeader), "출고처");
    EXPECT_EQ(grid().cellText(2, spread::kHeader), "스타일 번호");
    EXPECT_EQ(grid().cellText(3, spread::kHeader), "출고일자");
    EXPECT_EQ(grid().cellText(4, spread::kHeader), "");
    for (int level = 0; level < kLevelCount; ++level)
        EXPECT_EQ(m_screen->CBOGUBUN1[size_t(level)]->isVisible(), level < 3) << level;
    // Each filter stands over its level's header cell, as wide as its column
    // less the margins where the column's boundaries are dragged.
    const int margin = spread::resizeMargin(*grid().view()->horizontalHeader());
    for (int level = 0; level < 3; ++level) {
        const QComboBox *combo = m_screen->CBOGUBUN1[size_t(level)];
        int x = 0, y = 0, w = 0, h = 0;
        ASSERT_TRUE(grid().getCellPos(level + 1, 1, x, y, w, h));
        const QPoint column = grid().mapTo(m_screen, QPoint(x / 15, 0));
        EXPECT_NEAR(combo->mapTo(m_screen, QPoint(0, 0)).x(), column.x() + margin, 1) << level;
        EXPECT_NEAR(combo->width(), w / 15 - 2 * margin, 1) << level;
        ASSERT_TRUE(grid().getCellPos(level + 1, 0, x, y, w, h));
        EXPECT_NEAR(combo->mapTo(m_screen, QPoint(0, 0)).y(), grid().mapTo(m_screen, QPoint(0, y / 15)).y(), 1) << level;
    }

    // One pick, then a second: only the groups that match both.
    const QString mill = grid().cellText(1, 1), style = grid().cellText(2, 1);
    pick(0, mill);
    EXPECT_TRUE(column(1).count(mill) == column(1).size());
    EXPECT_EQ(grid().cellText(1, spread::kHeader), mill);
    const int millRows = grid().maxRows();
    pick(1, style);
    for (int row = 1; row < grid().maxRows(); ++row) {
        EXPECT_EQ(grid().cellText(1, row), mill);
        EXPECT_EQ(grid().cellText(2, row), style);
    }
    EXPECT_EQ(grid().cellText(2, spread::kHeader), style);
    // The caption again drops that level's filter.
    pick(0, "출고처");
    EXPECT_TRUE(column(2).count(style) == column(2).size());
    EXPECT_EQ(m_screen->state(), "조회");
    pick(1, "스타일 번호");
    EXPECT_EQ(grid().maxRows(), last);
    EXPECT_LE(millRows, last);
}

TEST_F(ShipmentScreen, AnApostropheValueFiltersLikeAnyOther)
{
    choose({LotNo, InvoiceNo, 0, 0, 0, 0});
    query();
    pick(0, "O'NEIL-C001");
    ASSERT_EQ(grid().maxRows(), 2);
    EXPECT_EQ(grid().cellText(2, 1), "B'7-12") << "trailing blanks trimmed";
    EXPECT_EQ(grid().cellText(9, 1), "10-0");
    EXPECT_EQ(grid().cellText(8, 2).toDouble(), 61.25);
}

TEST_F(ShipmentScreen, PicksBeforeAQueryOrAfterAResetChangeNothing)
{
    choose({Destination, 0, 0, 0, 0, 0});
    m_screen->CBOGUBUN1[0]->addItem("x");
    m_screen->CBOGUBUN1[0]->addItem("y");
    m_screen->CBOGUBUN1_Click(0);
    EXPECT_EQ(grid().maxRows(), 20);
    query();
    m_screen->Data_Insert();
    EXPECT_EQ(m_screen->state(), "추가");
    EXPECT_EQ(grid().maxRows(), 20);
    EXPECT_EQ(m_screen->CBOGUBUN[0]->currentIndex(), Destination) << "the reset keeps the grouping";
    pick(0, grid().cellText(1, 1).isEmpty() ? m_screen->CBOGUBUN1[0]->itemText(1) : grid().cellText(1, 1));
    EXPECT_EQ(grid().maxRows(), 20);
    EXPECT_EQ(grid().cellText(1, 1), "");
}

TEST_F(ShipmentScreen, OrderQuantityOnlyWithTheComboName)
{
    choose({Destination, OrderQty, 0, 0, 0, 0});
    query();
    ASSERT_EQ(m_scripted.messages().size(), 1u);
    EXPECT_EQ(m_scripted.messages()[0].text, " 오더량 조회시는 콤보를 선택해야 합니다.");
    EXPECT_EQ(grid().maxRows(), 20) << "nothing ran";

    choose({ComboName, OrderQty, 0, 0, 0, 0});
    query();
    ASSERT_EQ(m_screen->state(), "조회");
    EXPECT_EQ(m_screen->CBOGUBUN1[1]->count(), 1) << "오더량 offers its caption alone";
    // Shown as the export writes them: two places and separators ("1,991.10", not "1991.1").
    const QRegularExpression twoPlaces(QStringLiteral("^-?\\d{1,3}(,\\d{3})*\\.\\d\\d$"));
    int shown = 0;
    for (int row = 1; row < grid().maxRows(); ++row) {
        grid().setCol(2);
        grid().setRow(row);
        EXPECT_EQ(grid().cellType(), spread::CellNumber);
        const QString text = grid().cellText(2, row);
        if (text.isEmpty())
            continue;
        ++shown;
        EXPECT_TRUE(twoPlaces.match(text).hasMatch()) << row << " " << qPrintable(text);
    }
    EXPECT_GT(shown, 0);
    // The moves run without the check.
    choose({Destination, OrderQty, 0, 0, 0, 0});
    m_screen->Data_Top();
    qmtest::settle();
    EXPECT_EQ(m_scripted.messages().size(), 1u);
    EXPECT_EQ(m_screen->state(), "조회");
}

TEST_F(ShipmentScreen, APeriodWithoutShipmentsSaysSoAndSamplesAloneMayFindNone)
{
    choose({Destination, 0, 0, 0, 0, 0});
    query("2010/01/01", "2010/12/31");
    ASSERT_EQ(m_scripted.messages().size(), 1u);
    EXPECT_EQ(m_scripted.messages()[0].text, "조건에 맞는 데이터가 없습니다.");
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(m_screen->state(), "추가");
    EXPECT_EQ(m_screen->CBOGUBUN1[0]->count(), 0);

    // The customer's sample lots of a day with order lots only: no message, the total row alone.
    const auto days = rowsOf(*connect(), "SELECT L.CHULHA_DATE FROM MK_CHULHA_LOT L WHERE L.COM_CODE = 'C001' AND NOT EXISTS"
                                         " (SELECT 1 FROM MK_CHULHA_LOT M WHERE M.COM_CODE = 'C001' AND M.CHULHA_DATE ="
                                         " L.CHULHA_DATE AND M.SMP_NO IS NOT NULL) LIMIT 1");
    ASSERT_FALSE(days.empty());
    m_screen->OPTR[1]->setChecked(true);
    query(days[0][0], days[0][0]);
    EXPECT_EQ(m_scripted.messages().size(), 1u);
    ASSERT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().cellText(1, 1), "합  계");
    EXPECT_EQ(grid().cellText(7, 1).toDouble(), 0);
    EXPECT_EQ(m_screen->state(), "조회");
}

TEST_F(ShipmentScreen, TheProgramEndsWithoutTellingOfTheBadDayInTheBoxItLeaves)
{
    // Another screen open too, and the list made active again.
    ASSERT_NE(open<fkvq0203::FKVQ0203>(QStringLiteral("FKVQ0203")), nullptr);
    ASSERT_EQ(open(QStringLiteral("FKVQ0308")), m_screen);
    qmtest::settle();
    m_screen->TODATE->putText(QStringLiteral("2026/09/31"));
    qmtest::pressIn(*m_screen->TODATE, Qt::Key_F2);
    ASSERT_TRUE(m_screen->TODATE->isAncestorOf(QApplication::focusWidget()));
    const size_t before = m_scripted.messages().size();

    QAction *end = mainWindow().findChild<QAction *>(QStringLiteral("mnuend"));
    ASSERT_NE(end, nullptr);
    end->trigger();
    qmtest::settle();
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(frame::gFormCount, 0);
    for (size_t i = before; i < m_scripted.messages().size(); ++i)
        ADD_FAILURE() << "told while closing: " << qPrintable(m_scripted.messages()[i].text);
}

TEST_F(ShipmentScreen, AllLevelsZeroGiveOneRowAndTheTotal)
{
    m_screen->OPTR[2]->setChecked(true);
    query();
    ASSERT_EQ(grid().maxRows(), 2);
    for (int col = 1; col <= 6; ++col)
        EXPECT_EQ(grid().cellText(col, 1), "");
    EXPECT_EQ(grid().cellText(8, 1), grid().cellText(8, 2));
    EXPECT_NEAR(grid().cellText(8, 2).toDouble(),
                scalar("SELECT SUM(TOT_KG) FROM MK_CHULHA_LOT WHERE COM_CODE = 'C001' AND CHULHA_DATE BETWEEN '2023/01/01' AND '2024/05/31'"),
                0.005);
}

TEST_F(ShipmentScreen, TextsInTheWeightColumnAddNothingToTheGroupsOrTheTotal)
{
    const QString lots =
        "FROM MK_CHULHA_LOT WHERE COM_CODE = 'C001' AND CHULHA_DATE BETWEEN '2023/01/01' AND '2024/05/31'";
    // Texts the embedded engine would read as infinity, in two lots of the period.
    connect()->execute("UPDATE MK_CHULHA_LOT SET TOT_KG = '1e400x' WHERE rowid IN (SELECT rowid " + lots + " LIMIT 2)");
    const double numbers =
        scalar("SELECT SUM(CASE WHEN typeof(TOT_KG) IN ('integer', 'real') THEN TOT_KG END) " + lots);
    ASSERT_GT(numbers, 0);
    m_screen->OPTR[2]->setChecked(true);
    choose({ShipDate, 0, 0, 0, 0, 0});
    query();
    const int last = grid().maxRows();
    ASSERT_GT(last, 2);
    auto number = [](QString text) { return text.remove(u',').toDouble(); };
    EXPECT_NEAR(number(grid().cellText(8, last)), numbers, 0.005);
    double groups = 0;
    for (const QString &weight : column(8)) {
        ASSERT_FALSE(weight.isEmpty());
        groups += number(weight);
    }
    EXPECT_NEAR(groups, numbers, 0.005);
}

TEST_F(ShipmentScreen, EveryStatementCarriesTheSignedInCustomer)
{
    choose({LotNo, 0, 0, 0, 0, 0});
    m_screen->OPTR[2]->setChecked(true);
    query();
    for (const QString &lot : column(1))
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM MK_CHULHA_LOT WHERE LOT_NO = ? AND COM_CODE <> 'C001'", {lot}), 0) << qPrintable(lot);
    for (int i = 1; i < m_screen->CBOGUBUN1[0]->count(); ++i)
        EXPECT_FALSE(m_screen->CBOGUBUN1[0]->itemText(i).contains("C002"));
}

// A column dragged shut takes its filter with it, which comes back over the
// column as it is dragged open again; the other filters stay over theirs.
TEST_F(ShipmentScreen, AColumnDraggedShutHidesItsFilterUntilDraggedOpen)
{
    mainWindow().resize(1280, 820);
    choose({Destination, FabricKind, StyleNo, Weave, ShipDate, LotNo});
    query();
    ASSERT_EQ(m_screen->state(), "조회");
    const QHeaderView &header = *grid().view()->horizontalHeader();
    for (const int level : {5, 2, 0}) {
        SCOPED_TRACE(level);
        // Onto the column's left edge: the header takes no move left of itself.
        dragBoundary(level, -(header.sectionSize(level) + 1));
        ASSERT_EQ(header.sectionSize(level), 0) << "the drag did not reach the boundary";
        EXPECT_FALSE(m_screen->CBOGUBUN1[size_t(level)]->isVisible());
        for (int other = 0; other < kLevelCount; ++other)
            if (other != level)
                expectOverItsCell(other);
        dragBoundary(level, 60);
        ASSERT_EQ(header.sectionSize(level), 60) << "the drag did not open the column";
        for (int any = 0; any < kLevelCount; ++any)
            expectOverItsCell(any);
    }
}

// Two filtered columns side by side: their common boundary is dragged from
// anywhere the header takes hold of it, on either side, and no filter takes
// the press or the keys.
TEST_F(ShipmentScreen, TheBoundaryBetweenTwoFilteredColumnsDrags)
{
    mainWindow().resize(1280, 820);
    choose({Destination, StyleNo, 0, 0, 0, 0});
    query();
    pick(0, grid().cellText(1, 1));
    pick(1, grid().cellText(2, 1));
    ASSERT_EQ(m_screen->state(), "조회");
    grid().view()->setFocus();
    const QHeaderView &header = *grid().view()->horizontalHeader();
    const int margin = spread::resizeMargin(header);
    const struct {
        int offset; // from the boundary's first pixel on its right
        int by;
    } cases[] = {{1 - margin, 30}, {0, -20}, {margin - 1, 25}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offset);
        const int was = header.sectionSize(0);
        dragBoundary(0, c.by, c.offset);
        EXPECT_EQ(header.sectionSize(0), was + c.by);
        const QWidget *focus = QApplication::focusWidget();
        for (int level = 0; level < 2; ++level) {
            const QComboBox *filter = m_screen->CBOGUBUN1[size_t(level)];
            EXPECT_FALSE(focus == filter || filter->isAncestorOf(focus)) << "the keys went to filter " << level;
            expectOverItsCell(level);
        }
    }
}

// The header takes its new width only as the grid lays its viewport out:
// as a restored or maximised window shows again, a turn after the resize
// when a scroll bar goes. Each move leaves every filter over what shows of
// its cell, one cell standing across the header's right edge.
TEST_F(ShipmentScreen, TheFiltersFollowEveryChangeOfTheGridsViewport)
{
    mainWindow().resize(1280, 820);
    qmtest::settle();
    auto *window = qobject_cast<QMdiSubWindow *>(m_screen->parentWidget());
    ASSERT_NE(window, nullptr);
    choose({Destination, FabricKind, StyleNo, YarnKind, Weave, ComboName});
    m_screen->FROMDATE->putText(QStringLiteral("2024/05/01"));
    m_screen->TODATE->putText(QStringLiteral("2024/05/31"));
    qmtest::pressIn(*m_screen->FROMDATE, Qt::Key_F2);
    ASSERT_EQ(m_screen->state(), "조회");
    const QHeaderView &header = *grid().view()->horizontalHeader();
    const QScrollBar &upDown = *grid().view()->verticalScrollBar();
    // The column before the fourth level's dragged wider until that level's
    // cell stands across the header's right edge.
    const auto acrossTheEdge = [&] {
        const int across = 3;
        const int edge = header.viewport()->width();
        dragBoundary(across - 1, edge - header.sectionViewportPosition(across) - header.sectionSize(across) / 2);
        ASSERT_LT(header.sectionViewportPosition(across), edge);
        ASSERT_GT(header.sectionViewportPosition(across) + header.sectionSize(across), edge);
    };
    const struct {
        const char *move;
        std::function<void()> act;
        bool scrollBar; // whether the vertical scroll bar shows after it
    } moves[] = {
        {"restored by its box", [&] { ASSERT_TRUE(qmtest::clickRestoreBox(mainWindow(), *window)); }, false},
        {"a column widened", acrossTheEdge, false},
        {"maximised by its box", [&] { qmtest::clickMaximiseBox(*window); }, false},
        {"restored again", [&] { ASSERT_TRUE(qmtest::clickRestoreBox(mainWindow(), *window)); }, false},
        {"maximised again", [&] { qmtest::clickMaximiseBox(*window); }, false},
        {"the main window narrowed", [&] { mainWindow().resize(1100, 820); }, false},
        {"the main window widened", [&] { mainWindow().resize(1280, 820); }, false},
        {"the main window too short for the rows", [&] { mainWindow().resize(1280, 360); }, true},
        {"restored in it", [&] { ASSERT_TRUE(qmtest::clickRestoreBox(mainWindow(), *window)); }, true},
        {"maximised in it", [&] { qmtest::clickMaximiseBox(*window); }, true},
        {"the main window tall enough for them", [&] { mainWindow().resize(1280, 820); }, false},
    };
    for (const auto &m : moves) {
        SCOPED_TRACE(m.move);
        m.act();
        qmtest::settle();
        EXPECT_EQ(upDown.isVisible(), m.scrollBar) << "the move did not bring the vertical scroll bar or take it";
        for (int level = 0; level < kLevelCount; ++level)
            expectOverWhatShowsOfItsCell(level);
    }
}

TEST_F(ShipmentScreen, LookHasEachUsedLevelsFilterOverItsHeaderCell)
{
    choose({Destination, FabricKind, ShipDate, 0, 0, 0});
    m_screen->OPTR[2]->setChecked(true);
    query("2024/01/01");
    pick(0, grid().cellText(1, 1));
    grid().syncView();
    qmtest::settle();
    ASSERT_GT(grid().maxRows(), 2);
    const QHeaderView *header = grid().view()->horizontalHeader();
    QWidget *window = m_screen->window();
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        const QComboBox *filter = m_screen->CBOGUBUN1[size_t(level)];
        ASSERT_TRUE(filter->isVisible());
        const QPoint centre = filter->mapTo(window, filter->rect().center());
        const QPoint sectionLeft = header->mapTo(window, QPoint(header->sectionViewportPosition(level), 0));
        EXPECT_GE(centre.x(), sectionLeft.x());
        EXPECT_LT(centre.x(), sectionLeft.x() + header->sectionSize(level));
        EXPECT_GE(centre.y(), sectionLeft.y());
        EXPECT_LT(centre.y(), sectionLeft.y() + header->height());
    }
    for (int level = 3; level < 5; ++level)
        EXPECT_FALSE(m_screen->CBOGUBUN1[size_t(level)]->isVisible()) << "an unused level has no filter";
    qmtest::keepLook(mainWindow(), QStringLiteral("fkvq0308.png"));
}

} // namespace
