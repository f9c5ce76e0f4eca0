// The launcher's windows: what they preset, where the focus goes, which key
// does what, and how they look.
#include "app/record/DatRecord.h"
#include "controls/layout/btnButton.h"
#include "launcher/DownRun.h"
#include "launcher/FormShape.h"
#include "launcher/Installer.h"
#include "launcher/LauncherSession.h"
#include "launcher/PasswordChange.h"
#include "launcher/QMCopy.h"
#include "launcher/frmInit.h"
#include "launcher/frmLogin.h"
#include "launcher/frmPwChg.h"
#include "launcher/tests/LauncherFixture.h"
#include "platform/win/Paths.h"
#include "platform/win/Process.h"
#include "platform/win/SingleInstance.h"
#include "platform/win/tests/HeldLock.h"
#include "platform/win/tests/HostileFiles.h"
#include "testing/support/LookPath.h"
#include "testing/support/RealDialogs.h"
#include "testing/support/TestApplication.h"
#include "testing/support/WindowManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace launcher::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The exact messages a wrong id and a wrong password must produce: text, title and icon.
const Message kWrongId{text::wrongId, "에러", ui::Icon::Exclamation};
const Message kWrongPassword{text::wrongPassword, "에러", ui::Icon::Exclamation};

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    // An ASSERT here ends only this helper; the test goes on with an inactive window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

class LoginWindowTest : public LauncherHome {
protected:
    void SetUp() override
    {
        LauncherHome::SetUp();
        // Each login test starts with one customer, CUST with password SECRET, and a fresh
        // session.
        putLogin("CUST", QStringLiteral("SECRET"), "C300");
        m_session = std::make_unique<LauncherSession>(settings());
    }
    std::unique_ptr<LauncherSession> m_session;
};

TEST_F(LoginWindowTest, OptionPresetFollowsTheRecordsFirstCharacter)
{
    struct Case {
        std::optional<QString> plainRecord; // nothing: no file
        int checked;
    };
    // Only a record beginning with "1" checks the internal option (index 0); no file, "2", "X" and
    // an empty record leave external (1).
    const Case cases[] = {
        {std::nullopt, 1},
        {QString("1") + QString(240, u' '), 0},
        {QString("2") + QString(240, u' '), 1},
        {QString("X") + QString(240, u' '), 1},
        {QString(""), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.plainRecord ? c.plainRecord->left(1).toStdString() : "no file");
        // Removed each round, so a case never sees the previous case's file.
        QFile::remove(frame::datFilePath());
        if (c.plainRecord) {
            QFile file(frame::datFilePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Encoded, written as Latin-1 and ended with CRLF, the shape writtenRecord reads back.
            file.write(frame::fnDatEncode(*c.plainRecord).toLatin1() + "\r\n");
        }
        // A new window per case, since the preset is made in the constructor.
        frmLogin window(*m_session);
        EXPECT_TRUE(window.Opt_Conn(c.checked)->isChecked());
        EXPECT_FALSE(window.Opt_Conn(1 - c.checked)->isChecked());
    }
}

TEST_F(LoginWindowTest, FailedChecksTellTheUserAndMoveTheFocus)
{
    frmLogin window(*m_session);
    QSignalSpy signedIn(&window, &frmLogin::signedIn);
    showActive(window);

    // An unknown id gives its message, moves the focus back to the id, and leaves the typed
    // password alone.
    window.cUserId()->setText("NOBODY");
    window.cPassword()->setText("secret");
    window.cPassword()->setFocus();
    window.btnLogin_Click();
    EXPECT_THAT(messagesOf(m_ui), ElementsAre(kWrongId));
    EXPECT_EQ(QApplication::focusWidget(), window.cUserId());
    EXPECT_EQ(window.cPassword()->text(), "secret") << "typed texts stay";

    // Known id, wrong password: a second message, the focus in the password box, no sign-in, and
    // the window still shown.
    window.cUserId()->setText("CUST");
    window.cPassword()->setText("wrong");
    window.btnLogin_Click();
    EXPECT_THAT(messagesOf(m_ui), ElementsAre(kWrongId, kWrongPassword));
    EXPECT_EQ(QApplication::focusWidget(), window.cPassword());
    EXPECT_EQ(signedIn.count(), 0);
    EXPECT_TRUE(window.isVisible());

    QSignalSpy exited(&window, &frmLogin::exitRequested);
    // Exit without a sign-in asks once for the launcher's end and hides the window.
    window.btnExit_Click();
    EXPECT_EQ(exited.count(), 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(LoginWindowTest, EnterMovesOnFromTheIdAndSignsInFromThePassword)
{
    frmLogin window(*m_session);
    QSignalSpy signedIn(&window, &frmLogin::signedIn);
    QSignalSpy exited(&window, &frmLogin::exitRequested);
    showActive(window);
    window.cUserId()->setFocus();
    // The leading space stays in the text; later steps show that ids are trimmed but their case is
    // kept.
    QTest::keyClicks(window.cUserId(), " cust");
    QTest::keyClick(window.cUserId(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.cPassword());
    EXPECT_EQ(window.cUserId()->text(), " cust") << "the Enter is swallowed";
    EXPECT_THAT(messagesOf(m_ui), IsEmpty());

    // Internal mode, so the sign-in below writes "1" and uses the internal web address.
    window.Opt_Conn(0)->setChecked(true);
    QTest::keyClicks(window.cPassword(), "secret");
    QTest::keyClick(window.cPassword(), Qt::Key_Return);
    EXPECT_THAT(messagesOf(m_ui), ElementsAre(kWrongId)) << "ids are compared as stored";

    window.cUserId()->setText(" CUST ");
    // Keypad Enter from the password signs in, and "secret" is accepted against the stored SECRET.
    QTest::keyClick(window.cPassword(), Qt::Key_Enter);
    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_EQ(exited.count(), 0) << "closing after a sign-in does not end the launcher";
    EXPECT_FALSE(window.isVisible());
    // The written record holds mode "1" and the trimmed id.
    EXPECT_EQ(frame::fnGetDatInfo(frame::datMode), "1");
    EXPECT_EQ(frame::fnGetDatInfo(frame::datUserId), "CUST");
    EXPECT_EQ(m_session->downloadAddress(), kInternalWeb + "/download/");
}

TEST_F(LoginWindowTest, UnreachableServerIsToldOncePerClick)
{
    LauncherSettings unreachable = settings();
    // The external server, the default option, becomes an alias whose folder is never created.
    unreachable.externalServer = "gone";
    QFile aliases(home() + "/config/datasources.ini");
    ASSERT_TRUE(aliases.open(QIODevice::Append));
    aliases.write(QStringLiteral("[gone]\ndriver=sqlite\nfolder=%1/nowhere\n").arg(home()).toUtf8());
    aliases.close();
    m_session = std::make_unique<LauncherSession>(unreachable);

    frmLogin window(*m_session);
    window.cUserId()->setText("CUST");
    window.cPassword()->setText("secret");
    window.btnLogin_Click();
    EXPECT_THAT(messagesOf(m_ui), ElementsAre(Message{text::dbUnreachable, "에러", ui::Icon::Exclamation}));
    EXPECT_FALSE(QFile::exists(frame::datFilePath())) << "no check was made";
}

TEST_F(LoginWindowTest, PasswordChangeOpensForTheTypedIdAndFocusReturnsToThePassword)
{
    frmLogin window(*m_session);
    showActive(window);
    window.cUserId()->setText("  CUST ");
    window.Opt_Conn(0)->setChecked(true);
    // Stands in for the modal run: fills the three boxes, clicks change and returns the dialog's
    // result.
    m_ui.onDialog([&](QDialog &dialog) {
        auto &change = dynamic_cast<frmPwChg &>(dialog);
        change.cOldPw()->setText("secret");
        change.cNewPw()->setText("fresh1");
        change.cCnfPw()->setText("fresh1");
        change.btnChange_Click();
        return dialog.result();
    });
    window.btnChg_PW_Click();
    // "Form1" is the change window's title, recorded once.
    EXPECT_EQ(m_ui.dialogs(), std::vector<QString>{"Form1"});
    // The internal option leads to the password change host.
    EXPECT_EQ(m_session->serverAddress(), kPwChangeHost);
    // The typed fresh1 is stored upper-cased.
    EXPECT_EQ(storedPassword("CUST"), "FRESH1");
    EXPECT_THAT(messagesOf(m_ui), ElementsAre(Message{text::pwChanged, "알림", ui::Icon::Information}));

    // The focus is moved away, then the window is activated as it is after the dialog closes;
    // since the id is filled, the keys go to the password.
    window.cUserId()->setFocus();
    window.Form_Activate();
    EXPECT_EQ(QApplication::focusWidget(), window.cPassword());
}

// Under a window manager: the password change window, opened with a click,
// has the keys in the old password's box; closed with Escape, it hands them
// back to the login window, in the password's box.
TEST_F(LoginWindowTest, PasswordChangeTakesTheKeysAndGivesThemBackToTheLogin)
{
    frmLogin window(*m_session);
    showActive(window);
    window.cUserId()->setText("CUST");
    // New windows come up inactive, so the dialog's activation and focus must come from the code.
    const qmtest::WindowManager manager(qmtest::WindowManager::NewWindows::Inactive);
    qmtest::RealDialogs real(m_ui);
    bool active = false, inOldPassword = false;
    real.whenModal([&](QWidget &change) {
        active = change.isActiveWindow();
        inOldPassword = QApplication::focusWidget() == dynamic_cast<frmPwChg &>(change).cOldPw();
        // Escape rejects the dialog, ending the modal run.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    });
    QMOcx::btnButton *open = nullptr;
    // Found by caption, since frmLogin offers no getter for this button.
    for (auto *button : window.findChildren<QMOcx::btnButton *>())
        if (button->Caption() == QStringLiteral("비밀번호 변경"))
            open = button;
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    qmtest::settle();
    EXPECT_EQ(real.opened(), 1);
    EXPECT_TRUE(active);
    EXPECT_TRUE(inOldPassword) << "the focus is in " << qPrintable(QApplication::focusWidget()
                                                                       ? QApplication::focusWidget()->objectName()
                                                                       : QStringLiteral("nothing"));
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), window.cPassword());
}

TEST_F(LoginWindowTest, PasswordChangeClearsAndFocusesTheBoxAtFault)
{
    // The window is driven without the login window, so the session gets its id and open database
    // here.
    m_session->setLoginId("CUST");
    m_session->useLoginServer();
    ASSERT_TRUE(m_session->fnDbOpen());
    frmPwChg window(*m_session);
    showActive(window);
    EXPECT_EQ(QApplication::focusWidget(), window.cOldPw());

    struct Case {
        const char *oldPw, *newPw, *confirm;
        QLineEdit *(frmPwChg::*box)() const;
    };
    // A wrong old password, an empty new one, and a confirmation that differs: each names its own
    // box.
    const Case cases[] = {
        {"bad", "NEW", "NEW", &frmPwChg::cOldPw},
        {"SECRET", "", "", &frmPwChg::cNewPw},
        {"SECRET", "NEW", "OTHER", &frmPwChg::cCnfPw},
    };
    for (const Case &c : cases) {
        window.cOldPw()->setText(c.oldPw);
        window.cNewPw()->setText(c.newPw);
        window.cCnfPw()->setText(c.confirm);
        // The focus starts elsewhere each round, so the check below sees it moved by the click.
        window.cNewPw()->setFocus();
        window.btnChange_Click();
        QLineEdit *box = (window.*c.box)();
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_TRUE(window.isVisible()) << "the window stays";
    }
    // No case changed the stored password.
    EXPECT_EQ(storedPassword("CUST"), "SECRET");
}

// The start window -----------------------------------------------------------

class StartWindowTest : public LauncherHome {
protected:
    // Its calls list the programs the code under test started, once a ScopedProcessStarter
    // installs it.
    win::RecordingProcessStarter m_recorder;
};

TEST_F(StartWindowTest, SecondLauncherEndsAtOnce)
{
    // The test itself holds the launcher's instance, as a running launcher would.
    const win::SingleInstance first(QString::fromLatin1(kLauncherInstanceName));
    ASSERT_FALSE(first.anotherIsRunning());
    LauncherSession session(settings());
    frmInit window(session);
    EXPECT_FALSE(window.Form_Load());
}

TEST_F(StartWindowTest, LauncherStillAtItsSignInCountsAsRunning)
{
    // The lock goes with the session: the first session, made first, keeps the later one out even
    // before it has signed in.
    auto first = std::make_unique<LauncherSession>(settings()); // still at its login window
    LauncherSession second(settings());
    {
        frmInit window(second);
        EXPECT_FALSE(window.Form_Load()) << "the later launcher ends, though it signed in first";
    }
    {
        frmInit window(*first);
        EXPECT_TRUE(window.Form_Load()) << "the first one goes on";
    }
    // Ending the first session frees the instance for the second one's next Form_Load.
    first.reset();
    frmInit window(second);
    EXPECT_TRUE(window.Form_Load()) << "once the first has ended, nothing stops the next";
}

// A lock file another user holds, or one others can write, cannot keep a
// second copy out: the launcher and the installer say so with its name and
// what to do, and end without starting anything.
TEST_F(StartWindowTest, ALockFileNotTheUsersAloneIsToldAndEndsTheLauncherAndTheInstaller)
{
    const win::ScopedProcessStarter scoped(m_recorder);
    // An empty file where the launcher program is looked for, so the installer has a program to
    // start.
    QFile launcher(QDir(win::programDirectory()).filePath(kLauncherProgram));
    ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
    launcher.close();
    const struct {
        const char *name;
        mode_t mode;
        bool asOther;
        const char *reason;
    } cases[] = {
        {"another user's, held by that user", 0644, true, "다른 사용자의 파일입니다."},
        {"others can write it", 0666, false, "다른 사용자도 쓸 수 있습니다."},
    };
    const struct {
        const char *name;
        const char *instance;
        std::function<bool()> start;
    } programs[] = {
        {"launcher", kLauncherInstanceName,
         [&] {
             LauncherSession session(settings());
             return frmInit(session).Form_Load();
         }},
        {"installer", kInstallerName, [&] { return QMCopy().Form_Load(settings()); }},
    };
    for (const auto &program : programs) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(program.name) + ": " + c.name);
            // Giving a file to another user needs rights the test run may lack; that case is
            // skipped then.
            if (c.asOther && !wintest::canGiveAway())
                continue;
            // A fresh ui double each round, so only this round's message is compared.
            m_ui = {};
            // For the launcher's instance this is <runtime dir>/qmsale-<name>.lock.
            const QString lock = QDir(win::SingleInstance::runtimeDirectory())
                                     .filePath(QStringLiteral("qmsale-") + QString::fromUtf8(program.instance) +
                                               QStringLiteral(".lock"));
            QFile::remove(lock);
            // Held with the case's mode and, in the first case, by another user.
            wintest::HeldLock held(lock, c.mode, c.asOther);
            ASSERT_TRUE(held.holding());
            EXPECT_FALSE(program.start());
            EXPECT_THAT(messagesOf(m_ui),
                        ElementsAre(Message{QStringLiteral("잠금 파일을 사용할 수 없습니다.\n") + lock + u'\n' +
                                                QString::fromUtf8(c.reason) +
                                                QStringLiteral("\n이 파일을 지운 뒤 다시 실행해 주십시오."),
                                            QStringLiteral("경고"), ui::Icon::Critical}));
            EXPECT_TRUE(m_recorder.calls.empty()) << "nothing is started";
            // Released and removed, so the next round or the next program finds no lock.
            held.release();
            QFile::remove(lock);
        }
    }
}

TEST_F(StartWindowTest, StartsTheLocalProgramWithItsHandleAsTheOnlyArgument)
{
    const win::ScopedProcessStarter scoped(m_recorder);
    // An empty file is enough, since the recorder only notes the start.
    const QString program = QDir(win::programDirectory()).filePath(kInquiryProgram);
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    LauncherSession session(settings());
    frmInit window(session);
    ASSERT_TRUE(window.Form_Load());
    QSignalSpy finished(&window, &frmInit::finished);
    window.show();
    // Read after show(), which gives the window its native handle; the argument must equal it in
    // decimal.
    const QString handle = QString::number(quint64(window.winId()));
    window.Form_Activate(); // the web server is unreachable: the local copy is used
    // Form_Activate ran the steps to the end before returning, and finished was emitted once.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(window.ProgBar()->value(), 3) << "the bar never reaches its end";
    ASSERT_FALSE(m_recorder.calls.empty());
    const auto &start = m_recorder.calls.back();
    EXPECT_EQ(start.program, program);
    ASSERT_EQ(start.arguments.size(), 1);
    EXPECT_TRUE(QRegularExpression("^[0-9]+$").match(start.arguments[0]).hasMatch()) << start.arguments[0].toStdString();
    EXPECT_EQ(start.arguments[0], handle);
}

TEST_F(StartWindowTest, SecondInstallerEndsAtOnce)
{
    const win::ScopedProcessStarter scoped(m_recorder);
    QFile launcher(QDir(win::programDirectory()).filePath(kLauncherProgram));
    ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
    launcher.close();

    {
        // While this is held, a second installer refuses and starts nothing.
        const win::SingleInstance first(QString::fromUtf8(kInstallerName));
        QMCopy second;
        EXPECT_FALSE(second.Form_Load(settings()));
        EXPECT_TRUE(m_recorder.calls.empty()) << "the second installer starts nothing";
    }
    // Alone, the installer starts the launcher once and ends hidden.
    QMCopy alone;
    EXPECT_TRUE(alone.Form_Load(settings()));
    EXPECT_EQ(m_recorder.calls.size(), 1u) << "once the first has ended, the launcher is started";
    EXPECT_FALSE(alone.isVisible());
}

// Outline and look ---------------------------------------------------------

TEST(FormOutline, CutsBothTopCornersTheRightOneDeeper)
{
    // The outline of a 246 x 348 window, the login window's size.
    const QRegion region(formOutline(246, 348), Qt::OddEvenFill);
    struct Case {
        QPoint point;
        bool inside;
    };
    // Left corner: (0,0) and (1,1) are cut, (2,2) is in. Right corner: (245,0) and (245,2) are cut
    // while (243,7) is in. Both bottom corners stay.
    const Case cases[] = {
        {{0, 0}, false},   {{1, 1}, false},   {{2, 2}, true},    {{0, 6}, true},    {{120, 0}, true},
        {{245, 0}, false}, {{245, 2}, false}, {{243, 7}, true},  {{0, 347}, true},  {{245, 347}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(region.contains(c.point), c.inside) << c.point.x() << "," << c.point.y();
}

TEST_F(LoginWindowTest, LookOfTheLaunchersWindows)
{
    frmLogin login(*m_session);
    login.cUserId()->setText("demo1");
    login.cPassword()->setText("demo1234");
    showActive(login);
    // 3690 x 5220 twips in pixels at 15 twips each; the change window below is 3585 x 2220 twips.
    EXPECT_EQ(login.size(), QSize(246, 348));
    // The window's mask cuts its top-left corner.
    EXPECT_FALSE(login.mask().contains(QPoint(0, 0)));
    qmtest::keepLook(login, QStringLiteral("launcher_frmLogin.png"));

    frmPwChg change(*m_session);
    change.show();
    EXPECT_EQ(change.size(), QSize(239, 148));
    qmtest::keepLook(change, QStringLiteral("launcher_frmPwChg.png"));

    frmInit start(*m_session);
    // A value part way, so the picture shows a partly filled bar.
    start.ProgBar()->setValue(2);
    EXPECT_EQ(start.size(), QSize(254, 228));
    qmtest::keepLook(start, QStringLiteral("launcher_frmInit.png"));
}

} // namespace
} // namespace launcher::testing
