// The ground the tests of the customer's input stand on, offscreen and on a
// desktop with a window manager (qm_add_desktop_tests): input given as the
// window system gives it reaches the window active then, a window is active
// only once the window manager made it so, input given during work waits
// for its end, and untilInputRead() returns once the program has handled it.
#include "platform/ui/LongWork.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/Services.h"
#include "testing/support/EventCount.h"
#include "testing/support/GivenInput.h"
#include "testing/support/InputRead.h"
#include "testing/support/RealDialogs.h"
#include "testing/support/TestApplication.h"
#include "testing/support/WindowManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A window the customer types into and clicks in, which keeps or refuses a close.
struct Window : QWidget {
    QLineEdit field;
    QPushButton button{QStringLiteral("확인")};
    bool refusesClose = false;

    explicit Window(const QString &title)
    {
        setWindowTitle(title);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(&field);
        layout->addWidget(&button);
        resize(320, 120);
    }

protected:
    void closeEvent(QCloseEvent *event) override { event->setAccepted(!refusesClose); }
};

class GivenInput : public ::testing::Test {
protected:
    // Waits until the window manager has made window active.
    static bool untilActive(const QWidget &window)
    {
        return qmtest::settleUntil([&window] { return window.isActiveWindow(); });
    }
    // Shows window and waits until the window manager has made it active.
    static void showActive(Window &window)
    {
        window.show();
        ASSERT_TRUE(untilActive(window)) << window.windowTitle().toStdString() << " never became active";
        window.field.setFocus();
    }
    // Types text, which lands in the field of the window typed in, none in the other's.
    static void typeInto(const Window &typedIn, const Window &other, const QString &text)
    {
        qmtest::giveText(text);
        qmtest::untilInputRead();
        EXPECT_EQ(typedIn.field.text(), text);
        EXPECT_EQ(other.field.text(), QString()) << "the keys went to " << other.windowTitle().toStdString();
    }

    qmtest::AppInit m_init;
    ui::ScriptedServices m_scripted;
    ui::ScopedServices m_scope{m_scripted};
    // Offscreen the stand-in; on a desktop it leaves all to the real one.
    qmtest::WindowManager m_manager;
};

TEST_F(GivenInput, KeysReachTheFocusOfTheWindowActiveAsTheyAreGiven)
{
    Window first(QStringLiteral("first")), second(QStringLiteral("second"));
    showActive(first);
    showActive(second);
    m_manager.choose(first);
    ASSERT_TRUE(untilActive(first)) << "the chosen window stayed inactive";

    const struct {
        const char *name;
        std::function<void()> give;
        QString typed;
    } cases[] = {
        {"small letters, capitals, digits and signs", [] { qmtest::giveText(QStringLiteral("aZ9/,")); }, "aZ9/,"},
        {"a letter with Shift", [] { qmtest::giveKey(Qt::Key_B, Qt::ShiftModifier); }, "B"},
        {"Backspace after letters",
         [] {
             qmtest::giveText(QStringLiteral("ab"));
             qmtest::giveKey(Qt::Key_Backspace);
         },
         "a"},
        // Ctrl is let go after the A, or the q would type nothing.
        {"Ctrl+A, then a letter over what it selected",
         [] {
             qmtest::giveText(QStringLiteral("xy"));
             qmtest::giveKey(Qt::Key_A, Qt::ControlModifier);
             qmtest::giveText(QStringLiteral("q"));
         },
         "q"},
        {"a press and its release given apart",
         [] {
             qmtest::giveKeyPress(Qt::Key_K);
             qmtest::giveKeyRelease(Qt::Key_K);
         },
         "k"},
    };
    for (const auto &c : cases) {
        first.field.clear();
        c.give();
        qmtest::untilInputRead();
        EXPECT_EQ(first.field.text(), c.typed) << c.name;
        EXPECT_EQ(second.field.text(), QString()) << c.name << ": the keys went to the window not active";
    }

    m_manager.choose(second);
    ASSERT_TRUE(untilActive(second)) << "the chosen window stayed inactive";
    first.field.clear();
    typeInto(second, first, QStringLiteral("c"));
}

TEST_F(GivenInput, ANewWindowIsActiveOnlyOnceTheWindowManagerHasMadeItSo)
{
    Window first(QStringLiteral("first")), second(QStringLiteral("second"));
    showActive(first);

    const qmtest::EventCount activations(second, QEvent::WindowActivate);
    second.show();
    EXPECT_FALSE(second.isActiveWindow()) << "active as it was shown, before the window manager could answer";
    ASSERT_TRUE(untilActive(second)) << "the window manager never activated the new window";
    EXPECT_EQ(activations.count(), 1);
    EXPECT_FALSE(first.isActiveWindow());

    second.field.setFocus();
    typeInto(second, first, QStringLiteral("new"));
}

TEST_F(GivenInput, KeysGivenDuringWorkAreReadOnceItHasEnded)
{
    Window window(QStringLiteral("worked"));
    showActive(window);
    {
        const ui::LongWork work;
        qmtest::giveText(QStringLiteral("xyz"));
        qmtest::untilInputHeld();
        EXPECT_EQ(window.field.text(), QString()) << "a turn of the work read the keys";
        EXPECT_NONFATAL_FAILURE(qmtest::untilInputRead(), "once the work has ended");
        EXPECT_EQ(window.field.text(), QString()) << "untilInputRead() read the keys inside the work";
    }
    qmtest::untilInputRead();
    EXPECT_EQ(window.field.text(), QStringLiteral("xyz"));
}

TEST_F(GivenInput, AClickReachesWhatIsUnderItInTheActiveWindow)
{
    Window window(QStringLiteral("clicked"));
    showActive(window);
    const qmtest::EventCount clicks(window.button, QEvent::MouseButtonRelease);
    int clicked = 0;
    QObject::connect(&window.button, &QPushButton::clicked, [&clicked] { ++clicked; });

    qmtest::giveClick(*window.windowHandle(), window.button.mapTo(&window, window.button.rect().center()));
    qmtest::untilInputRead();
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(GivenInput, AWindowManagersCloseAsksTheWindowToClose)
{
    for (const bool refuses : {false, true}) {
        Window window(QStringLiteral("closed"));
        window.refusesClose = refuses;
        showActive(window);
        const qmtest::EventCount closes(window, QEvent::Close);

        qmtest::giveClose(*window.windowHandle());
        qmtest::untilInputRead();
        EXPECT_EQ(closes.count(), 1) << "refuses: " << refuses;
        EXPECT_EQ(window.isVisible(), refuses) << "refuses: " << refuses;
    }
}

// A real modal window is acted in once the window manager has activated it,
// and its close hands the keys back to the window it was opened over.
TEST_F(GivenInput, AModalWindowTakesTheKeysOnceActiveAndHandsThemBackAsItCloses)
{
    qmtest::RealDialogs real(m_scripted);
    Window window(QStringLiteral("asking"));
    int answer = 0;
    QObject::connect(&window.field, &QLineEdit::returnPressed, [&answer] {
        answer = ui::msgBox(QStringLiteral("다시 조회를 하시겠습니까?"), QStringLiteral("확인"), ui::Icon::Question,
                            ui::Buttons::YesNo);
    });
    showActive(window);

    bool activeWhenActed = false;
    real.whenModal([&activeWhenActed](QWidget &box) {
        activeWhenActed = box.isActiveWindow();
        qmtest::giveKey(Qt::Key_Escape); // 아니요
    });
    qmtest::giveKey(Qt::Key_Return);
    qmtest::untilInputRead();
    EXPECT_EQ(real.opened(), 1);
    EXPECT_TRUE(activeWhenActed);
    EXPECT_EQ(answer, ui::vbNo);

    ASSERT_TRUE(untilActive(window)) << "the activation never came back to the window the question was asked from";
    qmtest::giveText(QStringLiteral("q"));
    qmtest::untilInputRead();
    EXPECT_EQ(window.field.text(), QStringLiteral("q"));
}

} // namespace
