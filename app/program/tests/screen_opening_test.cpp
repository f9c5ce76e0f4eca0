// A screen's opening is no work the customer waits on: what he types as it
// opens is meant for it, however long its hourglass stands.
#include "testing/screens/ScreenFixture.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/MdiWorkspace.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/Typing.h"
#include "testing/screens/ScreenMenu.h"
#include "testing/support/GivenInput.h"
#include "testing/support/HeldDatabase.h"
#include "testing/support/InputRead.h"
#include "testing/support/WindowManager.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>

#include <optional>

namespace {

namespace busy = ui::busy;

class ScreenOpening : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The offscreen platform cannot move the pointer.
        m_scripted.setCursorMovable(false);
    }
};

// The box with the focus, and what it holds.
QLineEdit *focusBox()
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

} // namespace

// The customer chooses a screen from its menu and types at once, while the
// screen loads from a database another user holds: long after he could have
// seen its hourglass, what he typed lands in the box the screen opens with.
TEST_F(ScreenOpening, KeysTypedWhileTheScreenLoadsLandInItHoweverLongItsHourglassStands)
{
    const QString code = QStringLiteral("FKVQ0107_1");
    const qmtest::WindowManager manager;
    frame::FCFMAIN &main = mainWindow();
    QApplication::setActiveWindow(&main);
    qmtest::OtherUser other(m_demo->path());
    other.hold();
    QMenu *menu = qmtest::menuAtItemOf(main, code);
    ASSERT_NE(menu, nullptr);

    const qint64 chosen = busy::nowMs();
    // The first turn of the load's wait for the database, its hourglass up by then.
    std::optional<qint64> loading;
    bool typed = false;
    m_scripted.duringTurns([&] {
        const qint64 now = busy::nowMs();
        if (!loading)
            loading = now;
        // Once he could have reacted to the hourglass, and as a run of typing
        // apart from the Return that chose the screen.
        if (typed || now < *loading + busy::kReactionMs || now <= chosen + ui::Typing::kPauseMs)
            return;
        typed = true;
        qmtest::giveKey(Qt::Key_Home, Qt::NoModifier, quint32(now));
        qmtest::giveText(QStringLiteral("19990101"), quint32(now));
        other.letGo();
    });
    qmtest::giveKey(Qt::Key_Return, Qt::NoModifier, quint32(chosen));
    qmtest::untilInputRead();
    m_scripted.duringTurns({});
    other.letGo();

    ASSERT_TRUE(typed) << "the screen's load waited for nothing";
    QMdiSubWindow *opened = main.workspace()->activeSubWindow();
    ASSERT_NE(opened, nullptr) << "the screen did not open";
    EXPECT_EQ(opened->widget()->objectName(), code);
    QLineEdit *box = focusBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(opened->isAncestorOf(box));
    EXPECT_EQ(box->text(), QStringLiteral("1999/01/01"));
}
