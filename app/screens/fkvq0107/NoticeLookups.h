#pragma once
// The six lookup fields of the notice's conditions, without a window: for
// each its table and columns, its ways with Enter and leaving, the condition
// each kind of search carries (every value bound), and the look of the list
// it opens. The fabric classes are the same fields as on the sample list and
// share its tables.
#include "app/services/LookupSetup.h"
#include "data/BoundText.h"

#include <QString>

namespace fkvq0107 {

enum class LookupField { Buyer, OutCompany, StyleNo, ChargeName, Formation, SubFormation };
constexpr LookupField kLookupFields[] = {LookupField::Buyer,      LookupField::OutCompany, LookupField::StyleNo,
                                         LookupField::ChargeName, LookupField::Formation,  LookupField::SubFormation};

using services::LookupUse;

// The other fields a lookup reads when it runs.
struct LookupContext {
    QString customerCode;
    QString textileGroupCode; // hidden code list of 원단분류
    QString progressText;     // 진행구분 as shown: "진행", "미진행", "보류" or blank
    QString noticeDay;
    QString formationCode;    // hidden partner of 조직분류
};

services::LookupRules lookupRules(LookupField field);
// The condition (without "where") of one use; typed is the visible text.
data::BoundText lookupCondition(LookupField field, LookupUse use, const LookupContext &context,
                                const QString &typed = QString());
// Everything one use of a field runs with.
services::LookupRun lookupRun(LookupField field, LookupUse use, const LookupContext &context, const QString &typed);

} // namespace fkvq0107
