#pragma once
// The notice's lookup fields without their boxes: for each field its table,
// columns, dialog texts and the condition every lookup of it carries. Values
// travel beside their placeholders, and every condition is limited to the
// signed-in customer's orders.
#include "app/screens/notice/LookupFields.h"
#include "data/BoundText.h"

#include <QString>
#include <cstdint>

namespace fkvq0107_1 {

enum class Lookup { Buyer, YarnGroup, Thick, Style, ChargeMan, Colour, Melange, OtherName };

// The field's table, columns and dialog texts; the screen adds its boxes,
// condition and checks.
notice::LookupField lookupSource(Lookup field);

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

using notice::LookupUse;

// The condition of a code/name field (without "WHERE"); Enter adds the typed text's filter.
data::BoundText lookupCondition(Lookup field, LookupUse use, const LookupContext &c, const QString &typed = {});

// The FROM and WHERE of a yarn-attribute list (COLOR, MELANGE, 기타명칭).
data::BoundText yarnAttributeFromWhere(Lookup asking, const LookupContext &c);

} // namespace fkvq0107_1
