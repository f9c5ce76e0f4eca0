/*
 * Carries out the customer's change of its own password. fnPwCheck reads the signed-in user's row
 * through the session's open connection and checks the old, new and confirming texts in turn.
 * change runs that check, writes the new password in storedPassword form, and tells the user the
 * outcome. The session needs an open connection and a login id before either is called.
 */
#include "launcher/PasswordChange.h"

#include "launcher/LauncherSession.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Fields.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace launcher {

namespace {

constexpr const char *kUserQuery = "SELECT * FROM TCFUSER_CUST WHERE CUST_ID = ?";
constexpr const char *kUpdate = "UPDATE TCFUSER_CUST SET CUST_PW = ? WHERE CUST_ID = ?";

ado::Connection &openConnection(const LauncherSession &session)
{
    const std::shared_ptr<ado::Connection> connection = session.connection();
    // The raise propagates out of fnPwCheck; in change it reaches the catch and shows the failure
    // message.
    if (!connection)
        vb::raise(ado::adErrInvalidConnection);
    return *connection;
}

// Shows the message and returns a failed check naming the box to clear.
PwCheck refuse(const QString &message, PwBox fault)
{
    ui::msgBox(message, text::errorTitle, ui::Icon::Exclamation);
    return {false, fault};
}

} // namespace

PwCheck PasswordChange::fnPwCheck(const QString &oldPassword, const QString &newPassword,
                                  const QString &confirmation)
{
    const QString userId = vb::Trim(m_session.loginId());
    const std::shared_ptr<ado::Recordset> rows =
        openConnection(m_session).execute(QString::fromLatin1(kUserQuery), {com::Variant(userId)});
    if (rows->eof())
        return refuse(text::pwNoRow, PwBox::None);

    const com::Variant stored = rows->fields()->item(QStringLiteral("CUST_PW")).value();
    // The checks stop at the first failure, so a wrong old password is reported even when the new
    // one is empty as well.
    if (!passwordMatches(oldPassword, stored))
        return refuse(text::wrongPassword, PwBox::OldPassword);
    if (vb::Trim(newPassword).isEmpty())
        return refuse(text::pwEmpty, PwBox::NewPassword);
    if (!passwordStorable(newPassword))
        return refuse(text::pwUnstorable, PwBox::NewPassword);
    // Only the trimmed texts are compared, so "abc " and "abc" agree, but letter case must match
    // here.
    if (vb::Trim(newPassword) != vb::Trim(confirmation))
        return refuse(text::pwMismatch, PwBox::Confirmation);
    return {true, PwBox::None};
}

bool PasswordChange::change(const QString &oldPassword, const QString &newPassword, const QString &confirmation,
                            PwBox *fault)
{
    *fault = PwBox::None;
    // Any exception, including a missing connection, gives the one failure message and leaves
    // *fault as None.
    try {
        const PwCheck check = fnPwCheck(oldPassword, newPassword, confirmation);
        if (!check.ok) {
            *fault = check.fault;
            return false;
        }
        // The stored form is trimmed and upper-cased: "new1 " is written as "NEW1", which
        // passwordMatches later accepts whatever the letter case of the typed text.
        openConnection(m_session).execute(QString::fromLatin1(kUpdate),
                                          {com::Variant(storedPassword(newPassword)),
                                           com::Variant(vb::Trim(m_session.loginId()))});
        ui::msgBox(text::pwChanged, text::noticeTitle, ui::Icon::Information);
        return true;
    } catch (const std::exception &) {
        ui::msgBox(text::pwChangeFailed, text::errorTitle, ui::Icon::Exclamation);
        return false;
    }
}

} // namespace launcher
