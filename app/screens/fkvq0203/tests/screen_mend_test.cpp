// The yarn receipt list as a user tries it: keys, edits, bad dates, wide
// figures and rights, each on the screen the main window opens.
#include "app/screens/fkvq0203/tests/ReceiptScreenFixture.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/Permissions.h"
#include "platform/spread/SpreadPainter.h"
#include "platform/spread/SpreadView.h"
#include "platform/ui/testing/LookPath.h"

#include "platform/ado/Connection.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <functional>

using namespace fkvq0203;

namespace {

using fkvq0203::test::ReceiptScreen;

TEST_F(ReceiptScreen, AltXFromEitherGridClosesWithoutAMessage)
{
    queryPeriod("2024/03/01", "2024/05/31");
    for (int which : {0, 1}) {
        FKVQ0203 *screen = which == 0 ? m_screen : open<FKVQ0203>(QStringLiteral("FKVQ0203"));
        ASSERT_NE(screen, nullptr);
        spread::Spread *target = which == 0 ? screen->SS : screen->SS1;
        QApplication::setActiveWindow(m_main.get());
        target->view()->setFocus();
        settle();
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && target->isAncestorOf(focus)) << which;
        QTest::keyClick(focus, Qt::Key_X, Qt::AltModifier);
        settle();
        EXPECT_EQ(frame::gFormCount, 0) << which;
        EXPECT_TRUE(m_scripted.messages().empty()) << which << ": " << qPrintable(m_scripted.messages().front().text);
    }
}

TEST_F(ReceiptScreen, ResultGridsTakeNoEdits)
{
    queryPeriod("2024/03/01", "2024/05/31");
    QApplication::setActiveWindow(m_main.get());
    for (spread::Spread *target : {m_screen->SS, m_screen->SS1}) {
        const int col = target == m_screen->SS ? 11 : 1;
        const QString before = target->cellText(col, 1);
        target->setActiveCell(col, 1);
        target->syncView();
        target->view()->setFocus();
        QTest::keyClick(target->view(), Qt::Key_F2, Qt::ShiftModifier);
        QTest::keyClicks(target->view(), QStringLiteral("99"));
        QTest::keyClick(target->view(), Qt::Key_F2);
        QTest::keyClicks(target->view(), QStringLiteral("7"));
        QTest::keyClick(target->view(), Qt::Key_Return);
        settle();
        EXPECT_FALSE(target->editMode());
        EXPECT_EQ(target->cellText(col, 1), before);
    }
    EXPECT_TRUE(m_scripted.messages().empty());
}

TEST_F(ReceiptScreen, QueryWithAnInvalidDateIsRefusedBeforeAnyStatement)
{
    struct Case {
        const char *from, *to;
    };
    const Case cases[] = {{"2026/13/45", "2024/05/31"}, {"0000/00/00", "2024/05/31"}, {"2024/03/01", "2024/02/30"}};
    for (const Case &c : cases) {
        grid().setText(3, 1, QStringLiteral("kept"));
        const size_t before = m_scripted.messages().size();
        queryPeriod(c.from, c.to);
        ASSERT_EQ(m_scripted.messages().size(), before + 1) << c.from << c.to;
        EXPECT_EQ(m_scripted.messages().back().text, "날짜 형식이 잘못 되었습니다") << c.from << c.to;
        EXPECT_EQ(grid().cellText(3, 1), "kept") << "no query ran: " << c.from << c.to;
    }
    queryPeriod("2024/03/01", "2024/05/31");
    EXPECT_NE(grid().cellText(3, 1), "kept");
}

} // namespace
