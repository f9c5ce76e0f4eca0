#pragma once
// The yarn receipt list's lookups without a window: the FROM and WHERE text
// each dialog lists from, and the conditions of the direct resolutions.
// Every value travels bound beside its placeholder, and every lookup is held
// to the signed-in customer's rows (an empty customer code finds nothing).
#include "data/BoundText.h"

#include <QString>

namespace fkvq0203 {

// What the lookups read from the condition boxes; texts as the boxes hold them.
struct LookupContext {
    QString customerCode;
    QString fromDate, toDate;
    QString yarnKind, yarnCount, colour, melange, otherName; // 사종, 번수, COLOR, MELANGE, 기타명칭
    QString poNo;                                             // of the picked style
    QString textileGroupCode;                                 // 원단분류's hidden code
    QString styleNo;                                          // STYLE NO as typed
};

// The yarn attribute dialogs: each lists its own column's values.
enum class YarnLookup { Kind, Count, Melange, Colour, OtherName };

struct YarnDic {
    QString column, title;   // the listed column and its header
    QString qualifier;       // table or alias before the column
    bool tabAfterPick = false;
};
YarnDic yarnDic(YarnLookup lookup);
// FROM and WHERE of a yarn attribute dialog.
data::BoundText yarnDicFromWhere(YarnLookup lookup, const LookupContext &context);

// FROM and WHERE of the style dialog; qualifier "MK_JSTYLE".
data::BoundText styleDicFromWhere(const LookupContext &context);
// The extra condition of the style's direct resolution by its number.
data::BoundText styleResolveCondition(const LookupContext &context);

// The buyers of the customer's orders; beginsWith narrows them by name.
data::BoundText buyerCondition(const LookupContext &context, const QString &beginsWith = QString());
// The persons in charge of the customer's orders with yarn receipts in the
// period; beginsWith narrows them by name.
data::BoundText chargeManCondition(const LookupContext &context, const QString &beginsWith = QString());

} // namespace fkvq0203
