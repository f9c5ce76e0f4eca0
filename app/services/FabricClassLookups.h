#pragma once
// The fabric class lookups several screens share: 중분류 (formation) within
// the chosen 원단분류, and 소분류 within both. Their tables, conditions, list
// looks and rules, without a window; a screen gives each field its caption.
#include "app/services/LookupSetup.h"

#include <QString>

namespace services {

enum class FabricClass { Formation, SubFormation };

// The codes a class lookup is narrowed by.
struct FabricClassContext {
    QString textileGroupCode, formationCode;
};

LookupRules fabricClassRules(FabricClass field);
// The condition (without "where") of one use; typed is the visible text.
data::BoundText fabricClassCondition(FabricClass field, LookupUse use, const FabricClassContext &context,
                                     const QString &typed = QString());
DicLook fabricClassLook(FabricClass field, LookupUse use);
LookupRun fabricClassRun(FabricClass field, LookupUse use, const FabricClassContext &context, const QString &typed);

} // namespace services
