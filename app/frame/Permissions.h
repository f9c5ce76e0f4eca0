#pragma once
// Screen rights: on every activation a screen's commands are switched by the
// signed-in user's row of the rights table, or the screen is refused.
#include <QString>
#include <functional>
#include <optional>

namespace frame {

// The four rights columns, read as texts; "1" grants.
struct ScreenRights {
    QString pmsSave;
    QString pmsDel;
    QString pmsQry;
    QString pmsPrint;
};

// Looks up one user's rights for one screen code; nothing when the row is
// missing or the look-up failed (after the data layer has shown its message).
using RightsLookup = std::function<std::optional<ScreenRights>(const QString &empCode, const QString &prgCode)>;

// The start-up installs the rights table on the shared connection; tests
// install their own. Without one, a look-up raises vb::Error 91.
void setRightsLookup(RightsLookup lookup);
std::optional<ScreenRights> lookUpRights(const QString &empCode, const QString &prgCode);

// The login id granted every right without a look-up: the setting
// [rights] privileged_login of QM_HOME/config/qmsale.ini, "CHIEF" when the file
// or the key is missing; an empty value grants nobody.
QString privilegedLoginId();

inline const QString kNoRightsMessage = QStringLiteral("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.");
inline const QString kNoRightsTitle = QStringLiteral("사용권한");

// The look-up and the switches for a screen's window name; false refuses the screen.
bool fnAuthCheck(const QString &formName);
// Every command on first, then fnAuthCheck; false means the screen must close.
bool fnFormAuth(const QString &formName, int mode = 0);

} // namespace frame
