#pragma once
// What one launcher run keeps between its windows: the connection mode, the
// database host and web address in use, the signed-in customer, and the one
// database connection. The sign-in check and the settings record live here
// too, so the login window only reads its boxes and moves the focus.
#include "app/record/DatRecord.h"
#include "launcher/LauncherSettings.h"
#include "platform/com/Variant.h"

#include <QString>
#include <memory>

namespace ado {
class Connection;
}

namespace win {
class SingleInstance;
}

namespace launcher {

using ConnectionMode = frame::DatRecordValues::Mode;

inline constexpr const char *kServerPort = ",14580";
inline constexpr const char *kDbName = "QMDB_OSTA";
inline constexpr const char *kDbLogin = "TEMO";
inline constexpr int kConnectTimeoutSeconds = 15;
inline constexpr const char *kLauncherInstanceName = "QmMain_CUST";

enum class LoginCheck { Accepted, UnknownId, WrongPassword, Failed };

// The one password rule of sign-in and password change: the typed text and
// the stored one, blanks around each dropped, are equal when the typed text is
// taken upper-cased or as typed; a NULL never matches.
bool passwordMatches(const QString &typed, const com::Variant &stored);
// How a new password is stored, so that it can sign in afterwards: trimmed
// and upper-cased.
QString storedPassword(const QString &typed);
// False for a text the table would not give back as typed: a byte-order
// mark, a NUL or half of a surrogate pair.
bool passwordStorable(const QString &typed);

class LauncherSession {
public:
    explicit LauncherSession(LauncherSettings settings);
    ~LauncherSession();

    const LauncherSettings &settings() const { return m_settings; }

    // True when a launcher started before this one is still running, even if
    // it is only at its sign-in: the run holds its instance lock from its start.
    bool anotherLauncherRunning();
    // Why the instance lock file is no lock of the user's (SingleInstance::refusal); empty otherwise.
    QString instanceLockRefusal() const;

    ConnectionMode mode() const { return m_mode; }
    void setMode(ConnectionMode mode) { m_mode = mode; }

    // The sign-in's host and web address follow the mode.
    void useLoginServer();
    // The password change inside the network goes to its own host.
    void usePasswordChangeServer();
    QString serverAddress() const { return m_serverAddress; }
    QString webBase() const { return m_webBase; }
    // Where the launcher's start window fetches from: web base + "/download/".
    QString downloadAddress() const;

    QString loginId() const { return m_loginId; }
    void setLoginId(const QString &id) { m_loginId = id; }
    QString comCode() const { return m_comCode; }

    // Opens the connection anew for the current host. False, after telling
    // the user, when it cannot be opened.
    bool fnDbOpen();
    // The open connection, or nullptr.
    std::shared_ptr<ado::Connection> connection() const;

    // Checks the typed id and password against the customer login table,
    // telling the user what failed, then rewrites the settings record. A
    // record that cannot be written fails the check: the inquiry program
    // would otherwise start on a stale record.
    LoginCheck fnLoginCheck(const QString &typedId, const QString &typedPassword);

    // The record as it stands now; the mode, host and web address follow the
    // option chosen at this moment.
    frame::DatRecordValues datRecordValues() const;
    QString fnDatRecord() const;
    // Raises vb::Error 75 when the file cannot be written.
    void sbDatWrite() const;

private:
    LoginCheck checkAgainstTable(const QString &typedId, const QString &typedPassword);

    LauncherSettings m_settings;
    ConnectionMode m_mode = ConnectionMode::External;
    QString m_serverAddress;
    QString m_webBase;
    QString m_loginId;
    QString m_comCode;
    std::shared_ptr<ado::Connection> m_connection;
    std::unique_ptr<win::SingleInstance> m_instance;
};

// Message texts and titles the launcher's windows share.
namespace text {
inline const QString errorTitle = QStringLiteral("에러");
inline const QString dbUnreachable = QStringLiteral("데이터베이스에 접근이 불가능합니다.\n인터넷연결망 혹은 내부 네트워크를 확인하시고 다시 시도해 보십시요.");
inline const QString wrongId = QStringLiteral("잘못된 사용자 아이디 입니다. 다시 입력해 주십시요.");
inline const QString wrongPassword = QStringLiteral("잘못된 비밀번호 입니다. 다시 입력해 주십시요.");
} // namespace text

} // namespace launcher
