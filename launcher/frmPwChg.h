#pragma once
// The modal window in which a customer changes its own password.
#include <QDialog>

class QLineEdit;

namespace QMOcx {
class btnButton;
}

namespace launcher {

class LauncherSession;

class frmPwChg : public QDialog {
    Q_OBJECT
public:
    frmPwChg(LauncherSession &session, QWidget *parent = nullptr);
    ~frmPwChg() override;

    void btnChange_Click();
    void btnExit_Click();

    QLineEdit *cOldPw() const { return m_boxes[0]; }
    QLineEdit *cNewPw() const { return m_boxes[1]; }
    QLineEdit *cCnfPw() const { return m_boxes[2]; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    LauncherSession &m_session;
    QLineEdit *m_boxes[3];
};

} // namespace launcher
