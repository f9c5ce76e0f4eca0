#pragma once
// The customer's change of its own password: the checks of the three boxes
// and the one update the system ever makes to the manufacturer's database.
#include <QString>

namespace launcher {

class LauncherSession;

// The box a failed check empties and focuses.
enum class PwBox { None, OldPassword, NewPassword, Confirmation };

struct PwCheck {
    bool ok = false;
    PwBox fault = PwBox::None;
};

class PasswordChange {
public:
    explicit PasswordChange(LauncherSession &session) : m_session(session) {}

    // Checks the typed passwords against the stored one and each other,
    // telling the user what failed. Database failures are raised.
    PwCheck fnPwCheck(const QString &oldPassword, const QString &newPassword, const QString &confirmation);

    // The change button: check, store, tell the user. True when the password
    // was changed; otherwise the box to clear, if any, is in *fault.
    bool change(const QString &oldPassword, const QString &newPassword, const QString &confirmation,
                PwBox *fault);

private:
    LauncherSession &m_session;
};

namespace text {
inline const QString pwChanged = QStringLiteral("비밀번호가 정상적으로 변경되었습니다.");
inline const QString pwChangeFailed = QStringLiteral("비밀번호 변경중 에러가 발생하였습니다.");
inline const QString pwNoRow = QStringLiteral("데이터베이스 접근을 실패하였습니다. 다시 시도해 주십시요.");
inline const QString pwMismatch = QStringLiteral("입력하신 암호가 일치하지 않습니다. 다시 입력해 주십시요.");
inline const QString pwEmpty = QStringLiteral("신규 암호를 입력해 주십시요.");
inline const QString pwUnstorable = QStringLiteral("신규 암호에 사용할 수 없는 문자가 있습니다. 다시 입력해 주십시요.");
inline const QString noticeTitle = QStringLiteral("알림");
} // namespace text

} // namespace launcher
