#pragma once
// The lookup fields of the condition panel without a window: for each its
// table and columns, the dialog it opens, and the condition each kind of
// search carries. Every value is bound; each condition names the signed-in
// customer, so an empty customer code finds nothing.
#include "data/BoundText.h"

#include <QString>
#include <cstdint>

namespace fkvq0118 {

// 바이어, 거래처담당자, and the 대표 STYLE box of representative mode.
enum class LookupField { Buyer, ChargeMan, Representative };

// What the search is for: the list a button or F9 opens, the exact match of a
// typed text, or the list that follows a failed match.
enum class LookupUse { Dialog, Direct, Fallback };

struct LookupSource {
    QString table, keyColumn, nameColumn;
    QString title; // the field's title tile, for messages
};
LookupSource lookupSource(LookupField field);

// How the dialog of one use looks and what follows a pick.
struct DialogLook {
    QString caption;
    QString title1;
    int16_t width1;
    QString title2;
    int16_t width2;
    QString hanType; // initial letters: "H", "E" or "N"
    QString keyType; // searched column: "C" code, "N" name
    bool noTab;      // one Tab after a pick rather than two
};
DialogLook dialogLook(LookupField field, LookupUse use);

// The condition (without "where") of one use; typed is the visible field's
// text. The exact match's own "column = typed" is not part of it.
data::BoundText lookupCondition(LookupField field, LookupUse use, const QString &customerCode,
                                const QString &typed = QString());

} // namespace fkvq0118
