// The screen kit: condition panel, statements and record walks, the fill's
// redraw guard.
#include "app/services/ConditionPanel.h"
#include "app/services/RecordWalk.h"
#include "app/services/Statement.h"
#include "testing/screens/ScreenFixture.h"

#include "app/grid/GridWrite.h"
#include "controls/entry/cText.h"
#include "controls/layout/lTitle.h"
#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/win/Twips.h"
#include "testing/support/EventCount.h"

#include <QComboBox>
#include <QThread>

#include <cmath>

using namespace services;

namespace {

TEST(ConditionPanelKit, PlacesTitlesAndFieldsOnItsTwipsGrid)
{
    qmtest::app();
    QWidget host;
    // The expected rectangles below show how this grid is read: index 0 of the first two pairs
    // picks 135 and 315, index 1 picks 4620 and 720, 1215 is the title width, 45 the gap between a
    // title and its field, and 300 the row height.
    ConditionPanel panel(&host, PanelGrid{{135, 4620}, {315, 720}, 1215, 45, 300});
    QMOcx::lTitle *title = panel.title(QStringLiteral("기간"), 1, 1);
    // The `true` asks for the dictionary button, checked through isDicBtn below.
    QMOcx::cText *field = panel.field(Ime::Hangul, true, 1, 1, 2400);
    QMOcx::cText *hidden = panel.hidden(Ime::English);
    // The pair is a visible names list with a hidden codes list kept at the same position.
    const ComboPair pair = panel.comboPair(0, 0, 2940);

    // All expectations are written in twips and turned into pixels by win::twipsToPixelsRect. The
    // field starts at 4620 + 1215 + 45 = 5880. The names combo starts at 135 + 1215 + 45 = 1395
    // but sits at 315 − 15 = 300 with height 330, so it is 15 twips above its row and 30 taller.
    struct Case {
        QWidget *widget;
        QRect expected;
    } cases[] = {
        {title, win::twipsToPixelsRect(4620, 720, 1215, 300)},
        {field, win::twipsToPixelsRect(4620 + 1215 + 45, 720, 2400, 300)},
        {pair.names, win::twipsToPixelsRect(135 + 1215 + 45, 315 - 15, 2940, 330)},
    };
    // The class name in the failure message tells which widget's rectangle differs.
    for (const Case &c : cases)
        EXPECT_EQ(c.widget->geometry(), c.expected) << c.widget->metaObject()->className();
    // IME() answers an int16_t, so the enum is cast to compare.
    EXPECT_EQ(field->IME(), int16_t(Ime::Hangul));
    EXPECT_TRUE(field->isDicBtn());
    EXPECT_EQ(field->Font().family(), QStringLiteral("굴림체"));
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_TRUE(pair.codes->isHidden());

    // The two lists keep one position whichever of them is chosen.
    pair.codes->addItems({"", "10", "20"});
    pair.names->addItems({"전체", "가", "나"});
    pair.names->setCurrentIndex(2);
    EXPECT_EQ(pair.codes->currentText(), "20");
    pair.codes->setCurrentIndex(1);
    EXPECT_EQ(pair.names->currentText(), "가");
    // An index of −1 is passed across as well, so clearing one list leaves neither pointing at an
    // entry.
    pair.names->setCurrentIndex(-1);
    EXPECT_EQ(pair.codes->currentIndex(), -1);
}

class QueryKit : public qmtest::DemoTest {
protected:
    // Base setup runs first, because the query's connection comes from it. The scripted services
    // are put in scope before the query is connected, so every message raised during a test lands
    // in m_scripted, where the tests count it.
    void SetUp() override
    {
        DemoTest::SetUp();
        m_ui = std::make_unique<ui::ScopedServices>(m_scripted);
        m_query.setConnect(connectShared());
    }

    ui::ScriptedServices m_scripted;
    // This is held by pointer so the scope can be made in SetUp. Because it is declared after
    // m_scripted, it is destroyed before the services it refers to.
    std::unique_ptr<ui::ScopedServices> m_ui;
    data::clsDataModule m_query;
};

TEST_F(QueryKit, WalkVisitsEveryRecordInOrderWithItsBoundValues)
{
    const QString customer = demo::demoLogins().front().comCode;
    // The count is taken with an independent statement, so the walk's own total is checked against
    // it.
    const int expected = rowsOf(*connect(), QStringLiteral("SELECT count(*) FROM MK_JSTYLE WHERE COM_CODE = ?"),
                                {customer})
                             .front()
                             .front()
                             .toInt();
    // At least two records are needed for the order check below to mean anything.
    ASSERT_GT(expected, 1);

    Statement styles(QStringLiteral("SELECT STYLE_NO, COM_CODE FROM MK_JSTYLE WHERE COM_CODE = ? ORDER BY STYLE_NO"));
    styles.bind(customer);
    ASSERT_TRUE(open(m_query, styles));
    m_query.MoveLast(); // the walk starts from the first record wherever the query stands
    QStringList seen;
    const int32_t visited = forEachRecord(m_query, [&](data::clsDataModule &q) {
        const auto fields = fieldTexts(q, 2);
        EXPECT_EQ(fields[1].trimmed(), customer);
        seen << fields[0];
    });
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(seen.size(), expected);
    // A sorted copy equal to the visit order shows that the records came in the statement's ORDER
    // BY sequence.
    QStringList sorted = seen;
    sorted.sort();
    EXPECT_EQ(seen, sorted);
    m_query.MClose();

    // A value with a quote is a value, not text of the statement: nothing matches.
    ASSERT_TRUE(open(m_query, Statement(QStringLiteral("SELECT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = ?"),
                                        QStringList{customer + QStringLiteral("' OR '1'='1")})));
    // The visitor fails the test if it is ever called, and the returned count must be zero.
    EXPECT_EQ(forEachRecord(m_query, [](data::clsDataModule &) { ADD_FAILURE() << "an empty result was visited"; }),
              0);
    m_query.MClose();
    // Neither the walks nor the quoted value raised any message.
    EXPECT_TRUE(m_scripted.messages().empty());
}

TEST_F(QueryKit, AListWalkHandsTheFiguresItIsAskedForAsNumbers)
{
    const QString customer = demo::demoLogins().front().comCode;
    // A figure, a figure not asked for, a Null and a number kept as text,
    // placed in reverse into a record one field longer.
    Statement lines(QStringLiteral("SELECT ORDER_KG, TODAY_KG, NULL, '12' FROM MK_OUT_NOTICE WHERE COM_CODE = ?"
                                   " ORDER BY NOTICE_DATE, PO_NO, WS_SERL, STEP, NAME_NO, REQ_SERL, LOT_SEQ"));
    lines.bind(customer);
    ASSERT_TRUE(open(m_query, lines));
    std::vector<std::vector<QString>> texts;
    // The first walk keeps every field as plain text, as the reference for what the list walk
    // hands over.
    forEachRecord(m_query, [&](data::clsDataModule &q) { texts.push_back(fieldTexts(q, 4)); });
    ASSERT_GT(texts.size(), 1u);

    std::vector<gridkit::ListRecord> handed;
    // This rewinds before the second pass over the same result.
    m_query.MoveFirst();
    // The record is five slots wide, and fields 0..3 go to slots 4, 3, 2 and 1, leaving slot 0
    // unused. The flags that follow are per slot: slot 4 (ORDER_KG) is asked as a number, slot 3
    // (TODAY_KG) is not, slot 2 (NULL) is asked, and slot 1 ('12') is asked although it is text.
    const gridkit::FieldPlacement reversed{5, {4, 3, 2, 1}};
    recordFields(m_query, 4, reversed)([&](gridkit::ListRecord &&r) { handed.push_back(std::move(r)); },
                                       {false, true, true, false, true});
    ASSERT_EQ(handed.size(), texts.size());
    // Each record carries a text and a number per slot. Where a slot yields no number, its number
    // is NaN.
    for (size_t i = 0; i < handed.size(); ++i) {
        const gridkit::ListRecord &r = handed[i];
        ASSERT_EQ(r.texts.size(), 5u);
        ASSERT_EQ(r.numbers.size(), 5u);
        EXPECT_TRUE(r.texts[4].isEmpty()) << "a figure asked for comes without its text";
        EXPECT_EQ(r.numbers[4], texts[i][0].toDouble());
        EXPECT_EQ(r.texts[3], texts[i][1]) << "a figure not asked for comes as its text";
        EXPECT_TRUE(std::isnan(r.numbers[3]));
        EXPECT_TRUE(r.texts[2].isEmpty());
        EXPECT_TRUE(std::isnan(r.numbers[2])) << "a Null is no number";
        EXPECT_EQ(r.texts[1], "12") << "a text stays a text, whatever it holds";
        EXPECT_TRUE(std::isnan(r.numbers[1]));
    }
    m_query.MClose();
}

TEST_F(QueryKit, AWalkThatLastsLetsTheWindowsPaint)
{
    QWidget window;
    window.resize(60, 30);
    window.show();
    // Paints from showing the window are finished before the counting starts.
    qmtest::settle();
    const qmtest::EventCount paints(window, QEvent::Paint);
    ASSERT_TRUE(open(m_query, Statement(QStringLiteral("SELECT STYLE_NO FROM MK_JSTYLE"))));
    // There must be records after the busy first one, so the walk has a later point at which the
    // pending paint can have arrived.
    ASSERT_GT(m_query.RowCount(), 2);
    // The first record keeps the walk busy past a moment; the window asked to
    // paint meanwhile has painted by the last record.
    int paintsAtLast = -1;
    int visited = 0;
    forEachRecord(m_query, [&](data::clsDataModule &) {
        if (visited++ == 0) {
            window.update();
            // Three moments is longer than one of LongWork's moments, which makes this walk one
            // that lasts.
            QThread::msleep(3 * ui::LongWork::kMomentMs);
        }
        // Overwritten on each record, so the value kept is the count seen at the last record.
        paintsAtLast = paints.count();
    });
    m_query.MClose();
    EXPECT_GT(paintsAtLast, 0);
}

// Opening fails and exactly one message reaches the scripted services.
TEST_F(QueryKit, FailedStatementIsReportedByTheQueryObject)
{
    EXPECT_FALSE(open(m_query, Statement(QStringLiteral("SELECT * FROM NO_SUCH_TABLE"))));
    EXPECT_EQ(m_scripted.messages().size(), 1u);
}

TEST(GridWriteKit, RedrawComesBackOnWhenTheFillFails)
{
    spread::SpreadModel grid;
    grid.setMaxCols(4);
    grid.setMaxRows(3);
    try {
        // The guard turns redraw off while it lives. The throw below unwinds it, and redraw must
        // be on again after the catch.
        const gridkit::RedrawOff quiet(grid);
        EXPECT_FALSE(grid.reDraw());
        throw std::runtime_error("fill failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_TRUE(grid.reDraw());

    // Row 2 is shaded over columns 2 and 3 with 220 = 0xDC per channel, that is 0xDCDCDC. Columns
    // 1 and 4 must keep the colours they had.
    gridkit::shadeRowSpan(grid, 2, 2, 3, QColor(220, 220, 220));
    // Column 4 of row 2 is compared with the untouched row 1's column 4.
    const uint32_t expected[] = {grid.cellStyle(1, 2).backColor, 0xDCDCDC, 0xDCDCDC, grid.cellStyle(4, 1).backColor};
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(grid.cellStyle(col, 2).backColor, expected[col - 1]) << "column " << col;
    // This makes sure column 1's unchanged colour is not the shade itself, which would make its
    // check vacuous.
    EXPECT_NE(grid.cellStyle(1, 2).backColor, 0xDCDCDCu);
}

} // namespace
