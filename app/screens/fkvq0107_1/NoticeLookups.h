#pragma once
// The notice's lookup fields without their boxes: for each field its table,
// columns, dialog looks, its ways with Enter and leaving, and the condition
// every use of it carries. Values travel beside their placeholders, and every
// condition is limited to the signed-in customer's orders.
#include "app/services/LookupSetup.h"
#include "data/BoundText.h"

#include <QString>

namespace fkvq0107_1 {

// The code/name fields, then the three yarn-attribute boxes.
enum class Lookup { Buyer, YarnGroup, Thick, Style, ChargeMan, Colour, Melange, OtherName };

using services::LookupUse;

// What the conditions read of the screen.
struct LookupContext {
    QString customerCode;
    QString dyeingCode;   // CBOYCODE
    QString yarnGroup;    // txtYARN_GROUP1, the confirmed 사종
    QString noticeDay;
    QString progress;     // CBOGUBUN
    // For the yarn-attribute lists: what the other boxes hold.
    QString yarnGroupText, thickText, colour, melange, otherName, poNo;
};

services::LookupRules lookupRules(Lookup field);

// The condition (without "where") of one use of a code/name field; the list
// after a failed match is also limited by the typed text.
data::BoundText lookupCondition(Lookup field, LookupUse use, const LookupContext &c, const QString &typed = {});

// Everything one use of a code/name field runs with.
services::LookupRun lookupRun(Lookup field, LookupUse use, const LookupContext &c, const QString &typed);

// The FROM and WHERE of a yarn-attribute list (COLOR, MELANGE, 기타명칭).
data::BoundText yarnAttributeFromWhere(Lookup asking, const LookupContext &c);

} // namespace fkvq0107_1
