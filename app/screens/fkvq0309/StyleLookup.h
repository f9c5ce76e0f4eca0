#pragma once
// The STYLE NO lookup of the style-number report screen without a window:
// an order's style (its PO number behind it), or in 대표 mode a
// representative order's style, always among the signed-in customer's
// orders and, unless 전체보기 is ticked, only the open ones.
#include "app/services/LookupSetup.h"

#include <QString>

namespace fkvq0309 {

// The boxes the lookup reads when it runs.
struct StyleLookupContext {
    QString customerCode;
    bool showAll = false;     // 전체보기
    bool unionTicked = false; // 대표
};

services::LookupRules styleLookupRules();

// One use of the lookup; typed is the trimmed STYLE NO.
services::LookupRun styleLookupRun(services::LookupUse use, const StyleLookupContext &context, const QString &typed);

} // namespace fkvq0309
