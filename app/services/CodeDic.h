#pragma once
// The screens' lookups in one call: the code/name dialog over a pair of boxes
// (fnCodeDic), the multi-column dialog over a list of columns (fnCodeDic1),
// and the list's builder (sbDicColAdd). Conditions carry their values beside
// their placeholders; no typed text becomes part of a statement.
#include "data/BoundText.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace services {

// One column of a multi-column lookup, as a screen describes it.
struct DIC_ITEM {
    QPointer<QObject> ConName; // receives the picked row's value when ReturnChk
    QString ColName;           // column, or the name an expression is shown under
    QString FieldType;         // "F": a number column
    QString TitleName;         // header, and the entry in the search-column list
    int16_t TitleSize = 0;
    int16_t DecSize = 0;
    bool ReturnChk = false;
    QString CaseName;          // when set, the expression shown as ColName
    int16_t ListIndex = 0;     // place in the search-column list from 1; 0: not searchable
};

// How a lookup ended. A failure is told apart from both outcomes, so that a
// lookup that never opened is not taken for a pick or a cancel.
enum class DicResult { Picked, Cancelled, Failed };

// Code/name lookup over keyControl and nameControl (nameControl may be none).
// Empty hanType means "H", empty keyType "C", copyMode 0 means 1. After a pick
// one Tab follows from the dialog, and one more unless noTab.
DicResult fnCodeDic(const QString &caption, const QString &table, const QString &keyColumn,
                    const QString &nameColumn, const data::BoundText &condition, const QString &sort,
                    QObject *keyControl, const QString &title1, int16_t width1, const QString &title2,
                    int16_t width2, QObject *nameControl, bool noTab, const QString &hanType,
                    const QString &keyType, int16_t copyMode);

// Multi-column lookup. table qualifies unqualified column names; fromWhere is
// everything after the select list. After a pick one Tab follows unless noTab.
DicResult fnCodeDic1(const std::vector<DIC_ITEM> &items, const QString &caption, const QString &table,
                     const data::BoundText &fromWhere, const QString &sort, int16_t firstSearchColumn, bool noTab,
                     const QString &hanType, int16_t keyType, const std::optional<QString> &all = std::nullopt);

// Sets element counter of items (the list grows or shrinks to it) and counts on.
void sbDicColAdd(std::vector<DIC_ITEM> &items, const QString &ColName, const QString &FieldType,
                 const QString &TitleName, int16_t TitleSize, int16_t DecSize, int16_t &counter,
                 QObject *ConName = nullptr, int16_t ListIndex = 0, const QString &CaseName = {},
                 bool ReturnChk = false);

} // namespace services
