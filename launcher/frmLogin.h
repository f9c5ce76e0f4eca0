#pragma once
// The launcher's sign-in window: connection kind, user id and password; the
// way to the password change.
#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace QMOcx {
class btnButton;
class lTitle;
class xPanel;
} // namespace QMOcx

namespace launcher {

class LauncherSession;

class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(LauncherSession &session, QWidget *parent = nullptr);
    ~frmLogin() override;

    // The window's handlers, callable as the window calls them.
    void Form_Load();
    void Form_Activate();
    void btnLogin_Click();
    void btnExit_Click();
    void btnChg_PW_Click();

    QLineEdit *cUserId() const { return m_userId; }
    QLineEdit *cPassword() const { return m_password; }
    QRadioButton *Opt_Conn(int index) const { return m_optConn[index]; }
    QMOcx::btnButton *btnLogin() const { return m_btnLogin; }

signals:
    // The check passed: the start window takes over.
    void signedIn();
    // The window closed without a sign-in: the launcher ends.
    void exitRequested();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseMode();

    LauncherSession &m_session;
    QMOcx::xPanel *m_panel;
    QLineEdit *m_userId;
    QLineEdit *m_password;
    QRadioButton *m_optConn[2];
    QMOcx::btnButton *m_btnLogin;
    QMOcx::btnButton *m_btnExit;
    QMOcx::btnButton *m_btnChgPw;
    QLabel *m_image;
    bool m_signedIn = false;
};

} // namespace launcher
