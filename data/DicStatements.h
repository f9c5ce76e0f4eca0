#pragma once
// The statements of both lookup dialogs, apart from any widget: the initial-
// letter buttons in their three modes, the code/name search and the
// multi-column search with its qualification rules and its "All" suffix.
// Search texts always travel as bound values; the initial-letter conditions
// are constants of the program.
#include "data/BoundText.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace data::dic {

inline constexpr int kLetterButtons = 14;

enum class LetterMode { Hangul, Latin, Digits };

// The mode a mode button's Tag names: "H", "E", anything else digits.
LetterMode letterMode(const QString &tag);
// The Tag after a click on the mode button: N -> E -> H -> N.
QString nextLetterTag(const QString &tag);
// The mode button names the mode in force, not the next one.
QString modeCaption(LetterMode mode);
// The 14 button captions of a mode.
const QStringList &letterCaptions(LetterMode mode);
// Buttons 10 to 13 mean nothing in digits mode and are hidden there.
bool letterButtonVisible(LetterMode mode, int index);

// The condition of one initial-letter button on column, or an empty text for
// a hidden button, which does nothing.
QString letterCondition(LetterMode mode, int index, const QString &column);

// The code/name dialog's statement parts.
struct CodeNameQuery {
    QString keyColumn;
    QString nameColumn;
    QString table;
    BoundText where;     // without "where"; may be empty
    bool byName = false; // search and sort on the name column instead of the code
    bool descending = false;
};

// Rows whose search column contains searchText (trimmed; empty lists every
// row whose search column is not null).
BoundText codeNameSearch(const CodeNameQuery &q, const QString &searchText);
// Rows that meet an initial-letter condition.
BoundText codeNameLetters(const CodeNameQuery &q, const QString &condition);

// One column of the multi-column dialog.
struct DicColumn {
    QString colName;
    QString caseName;
};

// How a column stands in the select list: "expr as col", an already
// qualified "x.col" unchanged, or "table.col".
QString selectedAs(const DicColumn &column, const QString &table);
// How a column is searched and sorted: by its name when it is an expression,
// else qualified as in the select list.
QString searchedAs(const DicColumn &column, const QString &table);

struct MultiQuery {
    std::vector<DicColumn> columns;
    int searchColumn = -1; // index into columns; raises 9 when out of range
    QString table;         // qualifier of unqualified column names
    BoundText fromWhere;   // everything after the select list, with a where clause
    bool descending = false;
};

BoundText multiSearch(const MultiQuery &q, const QString &searchText);
BoundText multiLetters(const MultiQuery &q, const QString &condition);
// The "All" form: no "distinct" and the caller's suffix instead of the
// search and order; every "###" in the suffix is bound to searchText as typed.
BoundText multiAll(const MultiQuery &q, const QString &suffix, const QString &searchText);

} // namespace data::dic
