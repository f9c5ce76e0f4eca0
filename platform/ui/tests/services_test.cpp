/*
 * Tests the ui::Services layer from both sides. ScriptedServices answers message boxes, dialogs,
 * file and colour choices, clock, clipboard and beeps from what the test queued, and it records
 * each request. ScopedServices installs a service for one scope and puts back the previous one,
 * with QtServices in force when no scope is open. tryStep turns a thrown error into a message box.
 * The real Qt message box, font substitutes, save dialog and Korean translation are driven through
 * RealDialogs or timers. Tests that touch widgets call app() first, and scripted tests open a
 * ScopedServices before calling services() or msgBox.
 */
#include "platform/ui/KoreanStartup.h"
#include "platform/ui/QtServices.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/vb/Error.h"
#include "testing/support/RealDialogs.h"
#include "testing/support/TestApplication.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ui;

namespace {

using qmtest::app;

// The buttons shown, the one-based default button and the answer the scripted box must give.
struct BoxCase {
    Buttons buttons;
    int defaultButton;
    int expected;
};

} // namespace

class ScriptedDefaultAnswer : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ScriptedDefaultAnswer, EmptyQueueGivesTheDefaultButton)
{
    ScriptedServices scripted;
    ScopedServices scope(scripted);
    const auto c = GetParam();
    // Nothing is queued, so the scripted box answers with its default button and records that
    // answer with the message.
    EXPECT_EQ(msgBox("질문", "제목", Icon::Question, c.buttons, c.defaultButton), c.expected);
    ASSERT_EQ(scripted.messages().size(), 1u);
    EXPECT_EQ(scripted.messages()[0].answer, c.expected);
}

// The default counts buttons from one, so YesNoCancel with 3 gives vbCancel and AbortRetryIgnore
// with 2 gives vbRetry.
INSTANTIATE_TEST_SUITE_P(Boxes, ScriptedDefaultAnswer,
                         ::testing::Values(BoxCase{Buttons::OK, 1, vbOK},
                                           BoxCase{Buttons::OKCancel, 2, vbCancel},
                                           BoxCase{Buttons::YesNo, 1, vbYes},
                                           BoxCase{Buttons::YesNo, 2, vbNo},
                                           BoxCase{Buttons::YesNoCancel, 3, vbCancel},
                                           BoxCase{Buttons::AbortRetryIgnore, 2, vbRetry},
                                           BoxCase{Buttons::RetryCancel, 1, vbRetry},
                                           // a default that names no button falls back to the first
                                           BoxCase{Buttons::YesNo, 3, vbYes},
                                           BoxCase{Buttons::OK, 0, vbOK}));

TEST(ScriptedServicesTest, RecordsMessagesAndAnswersFromTheQueueInOrder)
{
    ScriptedServices scripted;
    ScopedServices scope(scripted);
    // Answers are taken from the queue in order. The third box finds the queue empty and gets its
    // default, vbOK.
    scripted.queueAnswer(vbNo);
    scripted.queueAnswer(vbCancel);
    EXPECT_EQ(msgBox("저장할까요?", "확인", Icon::Question, Buttons::YesNo), vbNo);
    EXPECT_EQ(msgBox("계속할까요?", "확인", Icon::Question, Buttons::OKCancel), vbCancel);
    EXPECT_EQ(msgBox("완료", "알림", Icon::Information), vbOK);
    ASSERT_EQ(scripted.messages().size(), 3u);
    EXPECT_EQ(scripted.messages()[0].text, "저장할까요?");
    EXPECT_EQ(scripted.messages()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(scripted.messages()[2].icon, Icon::Information);
    EXPECT_EQ(scripted.messages()[2].title, "알림");
}

TEST(ScriptedServicesTest, AnswerTheBoxDoesNotOfferIsAScriptError)
{
    ScriptedServices scripted;
    ScopedServices scope(scripted);
    scripted.queueAnswer(vbYes);
    // A queued answer the box has no button for throws std::logic_error instead of being returned.
    EXPECT_THROW(msgBox("완료", "알림", Icon::Information, Buttons::OK), std::logic_error);
}

TEST(ScriptedServicesTest, DialogsUseHandlersInOrderThenReject)
{
    app();
    ScriptedServices scripted;
    ScopedServices scope(scripted);
    QDialog first, second, third;
    first.setWindowTitle("코드 조회");
    scripted.onDialog([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "코드 조회");
        return int(QDialog::Accepted);
    });
    // Handlers are used once each, in order. The third dialog finds none left, so it is rejected
    // and its result() is set to Rejected as well.
    scripted.onDialog([](QDialog &) { return 7; });
    EXPECT_EQ(services().execDialog(first), QDialog::Accepted);
    EXPECT_EQ(services().execDialog(second), 7);
    EXPECT_EQ(services().execDialog(third), QDialog::Rejected);
    EXPECT_EQ(third.result(), QDialog::Rejected);
    EXPECT_EQ(scripted.dialogs().size(), 3u);
}

TEST(ScriptedServicesTest, SaveAndColourDialogsCancelWhenNothingIsQueued)
{
    ScriptedServices scripted;
    ScopedServices scope(scripted);
    // Only one name is queued, so the second request gets std::nullopt, and both requests are
    // still recorded. The colour dialog with nothing queued also cancels.
    scripted.queueSaveFileName(QString("/tmp/a.xls"));
    SaveFileRequest request{"저장", "/tmp", "a.xls", "Excel (*.xls)", "xls"};
    EXPECT_EQ(services().saveFileName(request), QString("/tmp/a.xls"));
    EXPECT_EQ(services().saveFileName(request), std::nullopt);
    ASSERT_EQ(scripted.saveRequests().size(), 2u);
    EXPECT_EQ(scripted.saveRequests()[1].defaultExt, "xls");
    EXPECT_EQ(services().chooseColor(Qt::red), std::nullopt);
}

TEST(ScriptedServicesTest, ClockTicksAndScreenAreScripted)
{
    ScriptedServices scripted;
    ScopedServices scope(scripted);
    // The scripted screen defaults to 1024 by 768.
    EXPECT_EQ(services().screenSize(), QSize(1024, 768));
    const QDateTime start = services().now();
    // 0xFFFFFF00 + 0x200 is 0x100000100, and kept to 32 bits that leaves 0x100. The date and time
    // move on by the same 0x200 ms without wrapping.
    scripted.setTickCount(0xFFFFFF00u);
    scripted.advance(0x200);
    EXPECT_EQ(services().now(), start.addMSecs(0x200));
    EXPECT_EQ(services().tickCount(), 0x100u); // wraps like the 32-bit counter
    // Each processEvents advances the scripted clock by 10 ms, so 0x100 becomes 0x10A.
    scripted.setAdvancePerProcessEvents(10);
    services().processEvents();
    EXPECT_EQ(services().tickCount(), 0x10Au);
    services().beep();
    services().setClipboardText("SELECT 1");
    EXPECT_EQ(services().clipboardText(), "SELECT 1");
    services().clearClipboard();
    EXPECT_TRUE(services().clipboardText().isEmpty());
    // Each beep is counted and nothing is played.
    EXPECT_EQ(scripted.beeps(), 1);
}

TEST(ScopedServicesTest, NestedScopesPutBackThePreviousService)
{
    ScriptedServices outer, inner;
    {
        ScopedServices a(outer);
        {
            ScopedServices b(inner);
            EXPECT_EQ(&services(), &inner);
        }
        EXPECT_EQ(&services(), &outer);
    }
    // Once both scopes end, services() no longer returns outer but whatever was in force before
    // it.
    EXPECT_NE(&services(), &outer);
}

// The interface names no Qt implementation; linking qm_ui is what makes it the default.
TEST(ScopedServicesTest, WithNoneInstalledTheQtImplementationServes)
{
    // Before any scope is opened, services() returns a QtServices.
    EXPECT_NE(dynamic_cast<QtServices *>(&services()), nullptr);
    ScriptedServices scripted;
    {
        ScopedServices scope(scripted);
        EXPECT_EQ(dynamic_cast<QtServices *>(&services()), nullptr);
    }
    EXPECT_NE(dynamic_cast<QtServices *>(&services()), nullptr);
}

TEST(TryStepTest, FailingStepShowsItsTextAndTheNextStepRuns)
{
    ScriptedServices scripted;
    ScopedServices scope(scripted);
    int ran = 0;
    // A failing step returns false and shows its error's text in an OK-only exclamation box. The
    // type-mismatch error supplies its own message, and the title falls back to the default when
    // none is passed.
    EXPECT_FALSE(tryStep([] { vb::raise(vb::errTypeMismatch); }));
    EXPECT_TRUE(tryStep([&] { ++ran; }));
    // The second argument becomes the box's title, and the runtime_error's what() becomes its
    // text.
    EXPECT_FALSE(tryStep([] { throw std::runtime_error("disk"); }, "다운로드"));
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(scripted.messages().size(), 2u);
    EXPECT_EQ(scripted.messages()[0].text, "형식이 일치하지 않습니다.");
    EXPECT_EQ(scripted.messages()[0].title, "자료 관리");
    EXPECT_EQ(scripted.messages()[0].icon, Icon::Exclamation);
    EXPECT_EQ(scripted.messages()[0].buttons, Buttons::OK);
    EXPECT_EQ(scripted.messages()[1].text, "disk");
    EXPECT_EQ(scripted.messages()[1].title, "다운로드");
}

// The real box: a key pressed while it runs gives the classic answer.
struct KeyCase {
    Buttons buttons;
    int defaultButton;
    Qt::Key key;
    int expected;
};

class QtMessageBoxKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(QtMessageBoxKeys, KeyGivesTheClassicAnswer)
{
    app();
    const auto c = GetParam();
    QtServices qt;
    bool pressed = false;
    // A zero-delay timer fires only once the modal loop of messageBox is running, so the box is
    // then the active modal widget. pressed shows that the key really was sent.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        pressed = true;
        QTest::keyClick(box, c.key);
    });
    EXPECT_EQ(qt.messageBox("본문", "제목", Icon::Question, c.buttons, c.defaultButton), c.expected);
    EXPECT_TRUE(pressed);
}

// Escape answers Cancel where there is one, vbOK on an OK-only box and vbNo on YesNo.
INSTANTIATE_TEST_SUITE_P(Keys, QtMessageBoxKeys,
                         ::testing::Values(KeyCase{Buttons::YesNo, 2, Qt::Key_Return, vbNo},
                                           KeyCase{Buttons::YesNo, 1, Qt::Key_Return, vbYes},
                                           KeyCase{Buttons::OKCancel, 1, Qt::Key_Escape, vbCancel},
                                           KeyCase{Buttons::OK, 1, Qt::Key_Escape, vbOK},
                                           KeyCase{Buttons::YesNo, 1, Qt::Key_Escape, vbNo}));

TEST(FontSubstitutesTest, KoreanFacesResolveToInstalledFaces)
{
    app();
    installKoreanFontSubstitutes();
    // QFontInfo reports the family actually resolved for each requested face after the substitutes
    // are installed.
    const struct { const char *face; const char *family; } table[] = {
        {"굴림체", "NanumGothicCoding"}, {"굴림", "NanumGothic"}, {"돋움", "NanumGothic"},
        {"바탕", "NanumMyeongjo"},
    };
    for (const auto &row : table)
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(row.face))).family(), row.family) << row.face;
}

TEST(QtSaveDialog, OverwritingAnExistingFileIsLeftToTheProgramsOwnQuestion)
{
    app();
    // An existing old.xls in a temporary folder, so the name typed into the dialog names a file
    // that is already there.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.xls"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    ScriptedServices scripted;
    std::optional<QString> chosen;
    {
        qmtest::RealDialogs real(scripted);
        real.whenModal([&](QWidget &window) {
            auto *dialog = qobject_cast<QFileDialog *>(&window);
            ASSERT_NE(dialog, nullptr);
            // The user types the name of the file that is there.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QFileInfo(path).fileName());
            // As the user's click on Save does.
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            // A dialog that asked on its own and was not answered yes stays
            // open; close it so that the test ends.
            if (dialog->isVisible())
                dialog->reject();
        });
        SaveFileRequest request;
        request.title = QStringLiteral("엑셀로 내보내기");
        request.initialDir = dir.path();
        request.filter = QStringLiteral("Excel File (*.xls)");
        request.defaultExt = QStringLiteral("xls");
        chosen = services().saveFileName(request);
        // No box of the dialog's own came up in between: one modal window, no message.
        EXPECT_EQ(real.opened(), 1);
        EXPECT_TRUE(real.messageTexts().isEmpty());
    }
    ASSERT_TRUE(chosen.has_value());
    // Canonical paths are compared, so a folder reached through a symbolic link still matches.
    EXPECT_EQ(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
}

TEST(QtKoreanTranslation, StandardButtonsAndTheSaveDialogSpeakKorean)
{
    app();
    // This returns false when Qt's Korean translation cannot be loaded, and the test then stops
    // with the message.
    ASSERT_TRUE(installQtKoreanTranslation()) << "Qt's translations (qtbase_ko.qm) are not installed";
    ScriptedServices scripted;
    qmtest::RealDialogs real(scripted);
    QStringList buttons;
    real.whenModal([&](QWidget &window) {
        auto *box = qobject_cast<QMessageBox *>(&window);
        ASSERT_NE(box, nullptr);
        // Records the text of each of these buttons the box has, in this order.
        for (auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            if (QAbstractButton *button = box->button(which))
                buttons << button->text();
        ASSERT_NE(box->button(QMessageBox::No), nullptr);
        // Clicking No closes the box, and messageBox returns vbNo.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(services().messageBox("본문", "제목", Icon::Question, Buttons::YesNoCancel), vbNo);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("예(&Y)"), QStringLiteral("아니요(&N)"), QStringLiteral("취소")}));

    QString nameLabel;
    // This callback serves the save dialog: it records the file name label and rejects, so
    // saveFileName returns std::nullopt.
    real.whenModal([&](QWidget &window) {
        auto *dialog = qobject_cast<QFileDialog *>(&window);
        ASSERT_NE(dialog, nullptr);
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel")))
            nameLabel = label->text();
        dialog->reject();
    });
    SaveFileRequest request;
    request.title = QStringLiteral("엑셀로 내보내기");
    EXPECT_FALSE(services().saveFileName(request).has_value());
    EXPECT_EQ(nameLabel, QStringLiteral("파일 이름(&N):"));
}
