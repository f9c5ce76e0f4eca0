/*
 * Holds one launcher run's state and carries out the sign-in. anotherLauncherRunning rechecks the
 * single-instance lock. useLoginServer or usePasswordChangeServer pick a host from the settings
 * according to the mode. fnDbOpen opens the shared connection to that host. fnLoginCheck then
 * looks the typed id up in TCFUSER_CUST, compares the password and writes the settings record that
 * datRecordValues builds. The mode must be set and a server chosen before fnDbOpen, because the
 * connection string is built from m_serverAddress when the connection opens.
 */
#include "launcher/LauncherSession.h"

#include "platform/ado/AdoError.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ConnectionString.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/win/SingleInstance.h"

namespace launcher {

namespace {

constexpr const char *kLoginQuery =
    "SELECT cust_id, cust_pw, com_code, sale_gu FROM TCFUSER_CUST WHERE cust_id = ?";

// These are indexes into kLoginQuery's select list: cust_id, cust_pw and com_code, in that order.
enum LoginColumn { colId = 0, colPassword = 1, colComCode = 2 };

} // namespace

bool passwordMatches(const QString &typed, const com::Variant &stored)
{
    if (stored.isNull())
        return false;
    // Rows stored before the rule was one may hold lower-case letters; they
    // still sign in when typed exactly.
    const QString kept = vb::Trim(stored.toString());
    const QString entered = vb::Trim(typed);
    // Example: stored "ABC" and typed " abc " trim to "ABC" and "abc"; upper-casing "abc" gives
    // "ABC", so they match. Stored "abc" matches only through the second test, when "abc" is typed
    // exactly.
    return kept == storedPassword(entered) || kept == entered;
}

QString storedPassword(const QString &typed)
{
    return vb::UCase(vb::Trim(typed));
}

bool passwordStorable(const QString &typed)
{
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        // 0xFEFF is the byte-order mark. A NUL or a byte-order mark anywhere in the text refuses
        // it.
        if (c.unicode() == 0 || c.unicode() == 0xFEFF)
            return false;
        // A high surrogate followed by a low one is stepped over as one character. Any other
        // surrogate, such as a lone low one or a high one at the end, falls through to the refusal
        // below.
        if (c.isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return false;
    }
    return true;
}

LauncherSession::LauncherSession(LauncherSettings settings)
    : m_settings(std::move(settings))
    , m_instance(std::make_unique<win::SingleInstance>(QString::fromLatin1(kLauncherInstanceName)))
{
}

bool LauncherSession::anotherLauncherRunning()
{
    // When the first check sees another copy, the lock object is dropped and built again. The
    // answer then comes only from the second check.
    if (m_instance->anotherIsRunning()) {
        // The copy that held the lock may have ended meanwhile.
        m_instance.reset();
        m_instance = std::make_unique<win::SingleInstance>(QString::fromLatin1(kLauncherInstanceName));
    }
    return m_instance->anotherIsRunning();
}

QString LauncherSession::instanceLockRefusal() const
{
    return m_instance->refusal();
}

LauncherSession::~LauncherSession() = default;

void LauncherSession::useLoginServer()
{
    const bool internal = m_mode == ConnectionMode::Internal;
    // Only the sign-in sets the web base. usePasswordChangeServer leaves m_webBase as it was.
    m_serverAddress = internal ? m_settings.internalServer : m_settings.externalServer;
    m_webBase = internal ? m_settings.internalWeb : m_settings.externalWeb;
}

void LauncherSession::usePasswordChangeServer()
{
    // Outside the network, the password change uses the same external host as the sign-in.
    m_serverAddress = m_mode == ConnectionMode::Internal ? m_settings.passwordChangeInternalServer
                                                         : m_settings.externalServer;
}

QString LauncherSession::downloadAddress() const
{
    return m_webBase + QStringLiteral("/download/");
}

bool LauncherSession::fnDbOpen()
{
    try {
        if (!m_connection)
            m_connection = std::make_shared<ado::Connection>();
        // An open connection is closed first, so that a changed host or mode takes effect on
        // reopening.
        if (m_connection->state() == ado::adStateOpen)
            m_connection->close();
        // The port text begins with a comma, so a host "db.example.com" becomes
        // "db.example.com,14580".
        m_connection->setConnectionString(ado::sqlServerConnectionString(
            m_serverAddress + QLatin1String(kServerPort), QLatin1String(kDbName), QLatin1String(kDbLogin),
            m_settings.dbPassword));
        m_connection->setConnectionTimeout(kConnectTimeoutSeconds);
        m_connection->open();
        return true;
    } catch (const std::exception &e) {
        // A database another user holds is reachable; the network is fine.
        ui::msgBox(ado::databaseInUse(e) ? ado::kInUseText : text::dbUnreachable, text::errorTitle,
                   ui::Icon::Exclamation);
        return false;
    }
}

std::shared_ptr<ado::Connection> LauncherSession::connection() const
{
    // A connection object that exists but is not open, for example after a failed open, counts as
    // none.
    return m_connection && m_connection->state() == ado::adStateOpen ? m_connection : nullptr;
}

LoginCheck LauncherSession::checkAgainstTable(const QString &typedId, const QString &typedPassword)
{
    try {
        // The raise lands in the catch below, so a missing connection is shown as an error and
        // gives Failed.
        if (!connection())
            vb::raise(ado::adErrInvalidConnection);
        const std::shared_ptr<ado::Recordset> rows =
            m_connection->execute(QString::fromLatin1(kLoginQuery), {com::Variant(vb::Trim(typedId))});
        if (rows->eof()) {
            ui::msgBox(text::wrongId, text::errorTitle, ui::Icon::Exclamation);
            return LoginCheck::UnknownId;
        }
        if (!passwordMatches(typedPassword, rows->fieldValue(colPassword))) {
            ui::msgBox(text::wrongPassword, text::errorTitle, ui::Icon::Exclamation);
            return LoginCheck::WrongPassword;
        }
        // The id and company code come from the row, not from the typed box, and are set only on
        // Accepted. datRecordValues writes them into the record.
        m_loginId = vb::Trim(rows->fieldText(colId));
        m_comCode = vb::Trim(rows->fieldText(colComCode));
        return LoginCheck::Accepted;
    } catch (const std::exception &e) {
        ui::showError(e, text::errorTitle);
        return LoginCheck::Failed;
    }
}

LoginCheck LauncherSession::fnLoginCheck(const QString &typedId, const QString &typedPassword)
{
    const LoginCheck result = checkAgainstTable(typedId, typedPassword);
    try {
        // The record is written whatever the check returned, UnknownId and Failed included. A
        // write failure replaces any result with Failed.
        sbDatWrite();
    } catch (const std::exception &e) {
        ui::showError(e, text::errorTitle);
        return LoginCheck::Failed;
    }
    return result;
}

frame::DatRecordValues LauncherSession::datRecordValues() const
{
    const bool internal = m_mode == ConnectionMode::Internal;
    frame::DatRecordValues values;
    values.mode = m_mode;
    values.server = (internal ? m_settings.internalServer : m_settings.externalServer) + QLatin1String(kServerPort);
    values.dbLogin = QString::fromLatin1(kDbLogin);
    values.dbPassword = m_settings.dbPassword;
    values.dbName = QString::fromLatin1(kDbName);
    values.userId = m_loginId;
    values.webBase = (internal ? m_settings.internalWeb : m_settings.externalWeb) + u'/';
    values.comCode = m_comCode;
    return values;
}

QString LauncherSession::fnDatRecord() const
{
    return frame::fnDatRecord(datRecordValues());
}

void LauncherSession::sbDatWrite() const
{
    frame::sbDatWrite(datRecordValues());
}

} // namespace launcher
