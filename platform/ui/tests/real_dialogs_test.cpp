/*
 * Runs ui::msgBox through qmtest::RealDialogs wrapped around a ScriptedServices, so an actual
 * modal box comes up and the test answers it with keys from a whenModal callback. The first test
 * checks that Enter picks the default button, that the box's text is recorded and that keyboard
 * focus returns to the box that asked. The second checks that Escape answers no while
 * services().now() still gives the scripted time.
 */
#include "testing/support/RealDialogs.h"

#include "platform/ui/Services.h"
#include "testing/support/TestApplication.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window with two boxes; the first asks a question on Enter, as a screen's
// query command does.
struct AskingWindow : QWidget {
    QLineEdit first, second;
    int answer = 0;
    AskingWindow()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(&first);
        layout->addWidget(&second);
        // msgBox blocks inside the returnPressed handler until the box closes, then stores the
        // button it returns in answer.
        QObject::connect(&first, &QLineEdit::returnPressed, [this] {
            answer = ui::msgBox(QStringLiteral("다시 조회를 하시겠습니까?"), QStringLiteral("확인"), ui::Icon::Question,
                                ui::Buttons::YesNo);
        });
    }
};

TEST(RealDialogs, KeysReachTheOpenBoxAndFocusComesBackToTheWindow)
{
    qmtest::app();
    ui::ScriptedServices scripted;
    qmtest::RealDialogs real(scripted);
    AskingWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    window.first.setFocus();
    qmtest::settle();

    // The callback runs while the box is the open modal window, so its Return reaches the box and
    // closes it; only then does the Return given at the next step finish.
    real.whenModal([](QWidget &box) {
        EXPECT_NE(qobject_cast<QMessageBox *>(&box), nullptr);
        qmtest::pressKey(Qt::Key_Return); // the default button, 예
    });
    qmtest::pressKey(Qt::Key_Return);
    EXPECT_EQ(window.answer, ui::vbYes);
    EXPECT_EQ(real.opened(), 1);
    EXPECT_EQ(real.messageTexts(), QStringList{QStringLiteral("다시 조회를 하시겠습니까?")});

    // The box gave the activation back: the next letter lands in the box that asked.
    qmtest::typeKeys(QStringLiteral("Q"));
    EXPECT_EQ(window.first.text(), QStringLiteral("Q"));
}

TEST(RealDialogs, EscapeAnswersNoAndTheClockStaysScripted)
{
    qmtest::app();
    ui::ScriptedServices scripted;
    scripted.setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    qmtest::RealDialogs real(scripted);
    // With RealDialogs installed, now() still comes from the scripted clock and not from the
    // system's.
    EXPECT_EQ(ui::services().now().date(), QDate(2026, 3, 2));

    real.whenModal([](QWidget &) { qmtest::pressKey(Qt::Key_Escape); });
    EXPECT_EQ(ui::msgBox(QStringLiteral("?"), QStringLiteral("t"), ui::Icon::Question, ui::Buttons::YesNo), ui::vbNo);
}

} // namespace
