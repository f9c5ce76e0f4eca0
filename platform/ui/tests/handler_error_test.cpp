// An error a handler lets out: told in the program's message box after the
// event, not inside it, and the program goes on.
#include "platform/ui/Application.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/vb/Error.h"
#include "testing/support/TestApplication.h"

#include <QEventLoop>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A window whose paint and click fail as the test says, counting what reached it.
class Failing : public QWidget {
public:
    std::function<void()> paintFails, clickFails;
    int paints = 0, clicks = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        if (paintFails)
            paintFails();
    }
    void mousePressEvent(QMouseEvent *) override
    {
        ++clicks;
        if (clickFails)
            clickFails();
    }
};

class HandlerErrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window.resize(80, 40);
        m_window.show();
        qmtest::settle();
    }
    // Runs the loop until what was queued for after the work so far has run:
    // a call queued the same way comes after it.
    void untilIdleCallsRan()
    {
        QEventLoop loop;
        ui::LongWork::whenIdle(&m_window, [&loop] { loop.quit(); });
        loop.exec();
    }
    std::vector<QString> told() const
    {
        std::vector<QString> texts;
        for (const ui::RecordedMessage &m : m_scripted.messages())
            texts.push_back(m.text);
        return texts;
    }

    qmtest::AppInit m_init;
    ui::ScriptedServices m_scripted;
    ui::ScopedServices m_scope{m_scripted};
    Failing m_window;
};

} // namespace

// A paint that fails at every repaint is told once, in the program's box, and
// only after the paint; the window goes on being painted.
TEST_F(HandlerErrorTest, AFailingPaintIsToldOnceAfterThePaint)
{
    m_window.paints = 0;
    m_window.paintFails = [] { vb::raise(vb::errOverflow); };
    m_window.repaint();
    EXPECT_EQ(m_window.paints, 1);
    EXPECT_TRUE(m_scripted.messages().empty()) << "no box inside the paint";
    m_window.repaint();
    untilIdleCallsRan();
    m_window.repaint();
    untilIdleCallsRan();
    EXPECT_EQ(m_window.paints, 3);
    ASSERT_EQ(m_scripted.messages().size(), 1u);
    EXPECT_EQ(m_scripted.messages().front().text, QStringLiteral("오버플로입니다."));
    EXPECT_EQ(m_scripted.messages().front().icon, ui::Icon::Critical);
    EXPECT_TRUE(m_window.isVisible());
}

// What the user's click lets out is told for each click, whatever it threw.
TEST_F(HandlerErrorTest, AFailingClickIsToldForEachClick)
{
    const struct {
        const char *name;
        std::function<void()> fail;
        QString text;
    } cases[] = {
        {"runtime error", [] { vb::raise(vb::errDivisionByZero); }, QStringLiteral("0으로 나누었습니다.")},
        {"standard exception", [] { throw std::runtime_error("no such row"); }, QStringLiteral("no such row")},
        {"anything else", [] { throw 42; }, vb::standardDescription(0)},
    };
    for (const auto &c : cases) {
        const size_t before = m_scripted.messages().size();
        m_window.clickFails = c.fail;
        QTest::mouseClick(&m_window, Qt::LeftButton);
        untilIdleCallsRan();
        QTest::mouseClick(&m_window, Qt::LeftButton);
        untilIdleCallsRan();
        ASSERT_EQ(m_scripted.messages().size(), before + 2) << c.name;
        EXPECT_EQ(told()[before], c.text) << c.name;
        EXPECT_EQ(told()[before + 1], c.text) << c.name;
    }
    EXPECT_EQ(m_window.clicks, 6);
    EXPECT_TRUE(m_window.isVisible());
}
