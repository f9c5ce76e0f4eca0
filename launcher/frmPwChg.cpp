/*
 * Modal window with the old, new and confirmed password boxes. The change button hands the three
 * texts to a PasswordChange on the shared session. On success the dialog is accepted; otherwise
 * the box that PasswordChange names is cleared and gets the focus. The exit button rejects.
 */
#include "launcher/frmPwChg.h"

#include "controls/layout/btnButton.h"
#include "controls/layout/lTitle.h"
#include "controls/layout/xPanel.h"
#include "launcher/LauncherWindow.h"
#include "launcher/PasswordChange.h"

#include <QLineEdit>

namespace launcher {

frmPwChg::frmPwChg(LauncherSession &session, QWidget *parent)
    : QDialog(parent)
    , m_session(session)
{
    // The title "Form1" is what the ui double records for this dialog.
    setUpLauncherWindow(*this, 3585, 2220, QStringLiteral("Form1"));

    auto *panel = new QMOcx::xPanel(this);
    panel->putCaption(QStringLiteral("암호변경"));
    panel->putFont(font());
    placeTwips(*panel, {0, 0, 3585, 2220});

    const QString captions[3] = {QStringLiteral("기 존 암 호"), QStringLiteral("신 규 암 호"),
                                 QStringLiteral("암 호 확 인")};
    for (int i = 0; i < 3; ++i) {
        // The rows sit at 360, 765 and 1170 twips.
        const int top = 360 + 405 * i;
        QMOcx::lTitle *title = addTitle(*panel, captions[i], {150, top, 1305, 315});
        if (i == 0) {
            title->putColorType(3);
            title->ColorType(); // the get is what shows the stored colour scheme
        }
        m_boxes[i] = addTextBox(*panel, {1515, top, 1905, 345}, true);
    }
    QMOcx::btnButton *change = addButton(*panel, QStringLiteral("변   경"), 5, {225, 1635, 1515, 420});
    QMOcx::btnButton *exit = addButton(*panel, QStringLiteral("종   료"), 4, {1800, 1635, 1515, 420});
    setTabOrder(m_boxes[0], m_boxes[1]);
    setTabOrder(m_boxes[1], m_boxes[2]);
    setTabOrder(m_boxes[2], change);
    setTabOrder(change, exit);
    connect(change, &QMOcx::btnButton::Click, this, &frmPwChg::btnChange_Click);
    connect(exit, &QMOcx::btnButton::Click, this, &frmPwChg::btnExit_Click);

    sbFormShape(*this);
    m_boxes[0]->setFocus();
}

frmPwChg::~frmPwChg() = default;

void frmPwChg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Set again on each show, so the keys start in the old password box whenever the dialog
    // appears.
    m_boxes[0]->setFocus();
}

void frmPwChg::btnChange_Click()
{
    // Stays None if the change fails without naming a box; then nothing is cleared.
    PwBox fault = PwBox::None;
    PasswordChange change(m_session);
    if (change.change(cOldPw()->text(), cNewPw()->text(), cCnfPw()->text(), &fault)) {
        accept();
        return;
    }
    // Per the tests, a bad old password, an empty new one and a mismatched confirmation each lead
    // here to their own box.
    QLineEdit *box = fault == PwBox::OldPassword    ? cOldPw()
                     : fault == PwBox::NewPassword  ? cNewPw()
                     : fault == PwBox::Confirmation ? cCnfPw()
                                                    : nullptr;
    if (box) {
        box->clear();
        box->setFocus();
    }
}

void frmPwChg::btnExit_Click()
{
    reject();
}

} // namespace launcher
