#pragma once
// Selection lists and code/name box pairs filled straight from the database,
// each call with a query object of its own on the shared connection. Every
// value a statement compares travels as a parameter.
#include "data/BoundText.h"
#include "platform/com/Dispatch.h"

#include <QString>

class QComboBox;

namespace QMOcx {
class cText;
}

namespace services {

// A code list and a name list from one statement: field 0 into the codes,
// field 1 into the names, row for row, nothing selected. A statement that
// fails or brings no row leaves both empty with no selection.
void sbComboFill2(QComboBox &codeList, QComboBox &nameList, const QString &statement,
                  const com::Args &values = {});

// One list from field 0 of every row, headed by firstEntry; empty, without the
// heading, when the statement fails or brings no row.
void sbComboFill(QComboBox &list, const QString &statement, const QString &firstEntry,
                 const com::Args &values = {});

enum CodeNameMode : int { byCode = 1, byName = 2 };

// Completes a code/name pair from the box the user typed in (the code box by
// code, else the name box by name): -1 when the statement failed, 0 when the
// box was empty or nothing matched (the other box is emptied and, unless
// gNoFocus, the searched box takes the focus), else the number of matching
// rows, the first of which fills both boxes. table and the columns are the
// caller's constants; the extra condition, without "where", carries its
// values beside its placeholders.
int fnCodeName(QMOcx::cText &codeBox, QMOcx::cText &nameBox, const QString &table, const QString &keyColumn,
               const QString &nameColumn, int mode, const data::BoundText &extraCondition = {});

} // namespace services
