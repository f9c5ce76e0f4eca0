#pragma once
// The eight lookup fields of the sample work order screen without a window:
// for each its table and columns, its ways with Enter and leaving, the
// condition each kind of search carries, every value bound, and the look of
// the list each opens.
#include "app/services/LookupSetup.h"
#include "data/BoundText.h"

#include <QString>

namespace fkvq0112 {

enum class LookupField { ChargeMan, FileNo, TalkMan, Buyer, Division, Team, Formation, SubFormation };
constexpr LookupField kLookupFields[] = {LookupField::ChargeMan, LookupField::FileNo,    LookupField::TalkMan,
                                         LookupField::Buyer,     LookupField::Division,  LookupField::Team,
                                         LookupField::Formation, LookupField::SubFormation};

using services::LookupUse;

struct LookupSource {
    QString table, keyColumn, nameColumn;
    bool byCode = false; // the visible field holds the code itself (FILE NO)
    QString caption;     // the field's title, for messages
};
LookupSource lookupSource(LookupField field);
services::LookupRules lookupRules(LookupField field);

// The other fields a lookup reads when it runs.
struct LookupContext {
    QString customerCode, fromDate, toDate;
    QString teamCode, buyerCode, textileGroupCode, formationCode;
};

// The condition (without "where") of one use; typed is the visible field's
// text. The direct resolution's own "column = typed" is not part of it.
data::BoundText lookupCondition(LookupField field, LookupUse use, const LookupContext &context,
                                const QString &typed = QString());
// How the list of one use looks.
services::DicLook lookupLook(LookupField field, LookupUse use);
// Everything one use of a field runs with.
services::LookupRun lookupRun(LookupField field, LookupUse use, const LookupContext &context,
                              const QString &typed);

} // namespace fkvq0112
