#pragma once
// The component's shared routines: explaining database failures in Korean
// and the text replacement the query object rewrites statements with.
#include "platform/ado/AdoError.h"

#include <QString>
#include <optional>

namespace data {

// Title of every box the component shows.
inline const QString kDataTitle = QStringLiteral("자료 관리");
// The title the platform gives a box that names none: the component's own.
inline const QString kComponentTitle = QStringLiteral("QMDll_osta");

// The message the error table holds for an entry's SQL state (compared
// exactly, case-sensitive), or nothing.
std::optional<QString> errorMessageForState(const ado::ErrorEntry &entry);

// Walks the shared connection's error list and explains it; true when the
// list is empty (also when no connection exists yet).
bool fnAdoErrorCheck();

// Every occurrence of find replaced, left to right, never searching inside
// what was put in. An empty find changes nothing.
QString fnReplace(const QString &text, const QString &find, const QString &replacement);

} // namespace data
