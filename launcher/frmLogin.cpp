/*
 * Builds the sign-in window and drives the sign-in from it. The constructor lays out the boxes,
 * the two connection options and the three buttons, then calls Form_Load, which presets the option
 * from the stored settings record. The login button writes the chosen mode into the shared
 * LauncherSession, opens its login server and turns the check's answer into a focus move or the
 * signedIn signal; closing in any other way emits exitRequested. The password change button points
 * the same session at the change server and runs frmPwChg modally over this window.
 */
#include "launcher/frmLogin.h"

#include "app/record/DatRecord.h"
#include "controls/layout/btnButton.h"
#include "controls/layout/xPanel.h"
#include "launcher/LauncherSession.h"
#include "launcher/LauncherWindow.h"
#include "launcher/LoginPicture.h"
#include "launcher/frmPwChg.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace launcher {

namespace {

QLabel *makeVersionLabel(QWidget *parent, int top, const QColor &color)
{
    auto *label = new QLabel(QStringLiteral("version 1.0"), parent);
    placeTwips(*label, {2610, top, 915, 180});
    label->adjustSize(); // the substituted face runs wider than the designed box
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

frmLogin::frmLogin(LauncherSession &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
{
    // In the look test this comes out as 246 x 348 pixels, 15 twips to a pixel.
    setUpLauncherWindow(*this, 3690, 5220, QStringLiteral("로그인"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(palette);

    m_panel = new QMOcx::xPanel(this);
    m_panel->putCaption(QStringLiteral("Login"));
    m_panel->putFont(font());
    placeTwips(*m_panel, {0, 0, 3690, 6315});

    addTitle(*m_panel, QStringLiteral("사 용 자 I D"), {225, 315, 1305, 330});
    m_userId = addTextBox(*m_panel, {1560, 315, 1935, 345}, false);
    m_userId->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
    addTitle(*m_panel, QStringLiteral("비 밀 번 호"), {225, 735, 1305, 330});
    m_password = addTextBox(*m_panel, {1560, 735, 1935, 345}, true);

    m_optConn[0] = new QRadioButton(QStringLiteral("내부접속"), m_panel);
    placeTwips(*m_optConn[0], {480, 1200, 1095, 375});
    m_optConn[1] = new QRadioButton(QStringLiteral("외부접속"), m_panel);
    placeTwips(*m_optConn[1], {1920, 1200, 1095, 375});
    // External is the default; Form_Load overrides it only when the record's mode is "1".
    m_optConn[1]->setChecked(true);

    m_btnLogin = addButton(*m_panel, QStringLiteral("로 그 인"), 5, {285, 1590, 1515, 420});
    m_btnExit = addButton(*m_panel, QStringLiteral("종   료"), 4, {1860, 1590, 1515, 420});
    m_btnChgPw = addButton(*m_panel, QStringLiteral("비밀번호 변경"), 5, {240, 2160, 3195, 420});

    m_image = new QLabel(m_panel);
    placeTwips(*m_image, {75, 2640, 3540, 2535});
    // The label is placed first, so the picture is made at the label's final size.
    m_image->setPixmap(loginPicture(m_image->size()));
    // The same text twice, 30 twips apart: the dark label is made second, so as the later sibling
    // it lies above the white one.
    makeVersionLabel(m_panel, 4380, Qt::white);
    makeVersionLabel(m_panel, 4410, QColor(0x30, 0x30, 0x30));

    setTabOrder(m_userId, m_password);
    setTabOrder(m_password, m_btnLogin);
    setTabOrder(m_btnLogin, m_btnExit);
    setTabOrder(m_btnExit, m_btnChgPw);
    setTabOrder(m_btnChgPw, m_optConn[0]);
    setTabOrder(m_optConn[0], m_optConn[1]);

    // Both boxes route Enter through eventFilter below.
    m_userId->installEventFilter(this);
    m_password->installEventFilter(this);
    connect(m_btnLogin, &QMOcx::btnButton::Click, this, &frmLogin::btnLogin_Click);
    connect(m_btnExit, &QMOcx::btnButton::Click, this, &frmLogin::btnExit_Click);
    connect(m_btnChgPw, &QMOcx::btnButton::Click, this, &frmLogin::btnChg_PW_Click);

    Form_Load();
}

frmLogin::~frmLogin() = default;

void frmLogin::Form_Load()
{
    sbFormShape(*this);
    if (QFileInfo::exists(frame::datFilePath())) {
        try {
            // Only "1" picks internal; "2", "X" or an empty record leave external checked, as the
            // preset test checks.
            const bool internal = frame::fnGetDatInfo(frame::datMode) == QLatin1String("1");
            m_optConn[internal ? 0 : 1]->setChecked(true);
        } catch (const std::exception &) {
            // An unreadable record only loses the preset; the sign-in rewrites it.
        }
    }
}

void frmLogin::Form_Activate()
{
    // Runs on each activation. With an id typed (spaces alone don't count), the keys go to the
    // password box, as they do after the password change window closes.
    if (!vb::Trim(m_userId->text()).isEmpty())
        m_password->setFocus();
}

bool frmLogin::event(QEvent *event)
{
    // The base class handles the event first, and its answer is returned unchanged.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

bool frmLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return and keypad Enter alike. Returning true swallows the key, so the box neither sees
        // it nor acts on it; other keys pass on.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_userId)
                focusNextChild();
            else if (watched == m_password)
                btnLogin_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmLogin::chooseMode()
{
    // Index 0 is the internal option, 1 the external.
    m_session.setMode(m_optConn[0]->isChecked() ? ConnectionMode::Internal : ConnectionMode::External);
}

void frmLogin::btnLogin_Click()
{
    chooseMode();
    m_session.useLoginServer();
    // One open per click: an unreachable server is told once.
    if (!m_session.fnDbOpen())
        return;
    // Only Accepted leaves the window. The other answers keep the typed texts and just move the
    // focus; Failed does not even do that.
    switch (m_session.fnLoginCheck(m_userId->text(), m_password->text())) {
    case LoginCheck::Accepted:
        // Set before close(), because close() runs closeEvent, and this keeps closeEvent from also
        // emitting exitRequested.
        m_signedIn = true;
        close();
        emit signedIn();
        break;
    case LoginCheck::UnknownId:
        m_userId->setFocus();
        break;
    case LoginCheck::WrongPassword:
        m_password->setFocus();
        break;
    case LoginCheck::Failed:
        break;
    }
}

void frmLogin::btnExit_Click()
{
    close();
}

void frmLogin::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // However the window goes (the exit button or the window system), the launcher must not linger unseen.
    if (!m_signedIn)
        emit exitRequested();
}

void frmLogin::btnChg_PW_Click()
{
    // The id goes as typed; the test with "  CUST " shows the change still finds CUST.
    m_session.setLoginId(m_userId->text());
    chooseMode();
    m_session.usePasswordChangeServer();
    m_session.fnDbOpen(); // the change window opens all the same and fails at its change
    // The window lives on the stack with this as parent. execDialog lets the test double script or
    // run it, and the window is gone when the click returns.
    frmPwChg window(m_session, this);
    ui::services().execDialog(window);
}

} // namespace launcher
