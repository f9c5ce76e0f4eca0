#pragma once
// The STYLE NO lookup without a window, as the style-number report screen
// and the representative style box of the style history resolve it: an
// order's style (its PO number behind it), or in 대표 mode a representative
// order's style, always among the signed-in customer's
// orders and, unless 전체보기 is ticked, only the open ones.
#include "app/services/LookupSetup.h"

#include <QString>

namespace services {

// The boxes the lookup reads when it runs.
struct StyleLookupContext {
    QString customerCode;
    bool showAll = false;     // 전체보기
    bool unionTicked = false; // 대표
};

LookupRules styleLookupRules();

// One use of the lookup; typed is the trimmed STYLE NO.
LookupRun styleLookupRun(LookupUse use, const StyleLookupContext &context, const QString &typed);

} // namespace services
