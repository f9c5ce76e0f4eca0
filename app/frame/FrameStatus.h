#pragma once
// Titles, status panels, toolbar switches and the count of open screens: what
// keeps the main window in step with the inquiry screens.
#include <QString>
#include <optional>

namespace frame {

inline const QString kMainFormName = QStringLiteral("FCFMAIN");
inline const QString kMainCaption = QStringLiteral("입출고 관리");
inline const QString kMainTitle = QStringLiteral("입출고관리시스템");
inline const QString kCompanyTitle = QStringLiteral("오스타 큐엠섬유");
inline constexpr int kDefaultTitleSize = 16;

// Toolbar indexes 0 to 9 enabled, with their keyboard entries.
void sbButtonAllOn();
// Toolbar indexes from..to and their keyboard entries set to enabled.
void sbButtonEnable(int from, int to, bool enabled);
// Title box and status panels for the active window; a name ending in "MAIN"
// (the main window itself) switches commands 0 to 9 off.
void sbFormTitle(const QString &caption, const QString &name, std::optional<int> fontSize = std::nullopt,
                 bool noTitle = false);
void sbFormOpen();
void sbFormClose(const QString &name);

} // namespace frame
