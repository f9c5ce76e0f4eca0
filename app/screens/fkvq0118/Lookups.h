#pragma once
// The lookup fields of the condition panel without a window: for each its
// ways with Enter and leaving, where one use looks, under what condition and
// with what list. Every value is bound, and every condition names the
// signed-in customer, so an empty customer code finds nothing.
#include "app/services/LookupSetup.h"

#include <QString>

namespace fkvq0118 {

// 바이어, 거래처담당자, and the 대표 STYLE box of representative mode.
enum class LookupField { Buyer, ChargeMan, Representative };
constexpr LookupField kLookupFields[] = {LookupField::Buyer, LookupField::ChargeMan, LookupField::Representative};

using services::LookupUse;

services::LookupRules lookupRules(LookupField field);
// Everything one use of a field runs with; typed is the visible text.
services::LookupRun lookupRun(LookupField field, LookupUse use, const QString &customerCode, const QString &typed);

} // namespace fkvq0118
