/*
 * Builds the lookup dialogs' SQL and the captions of their letter buttons. A tag cycles N, E, H
 * and picks a mode; each mode has 14 captions and a condition for each button index. The code/name
 * and multi-column statements are BoundText built as a head (select list, table and where), an
 * "and" clause that either binds the search pattern to a placeholder or pastes a letter condition
 * as text, and an order by on the searched column. multiAll instead drops distinct and turns each
 * "###" in the caller's suffix into a bound placeholder.
 */
#include "data/DicStatements.h"

#include "platform/vb/Error.h"

namespace data::dic {

namespace {

const QString LF = QStringLiteral("\n");

// Wraps the text for a contains match: "ab" becomes "%ab%".
QString likePattern(const QString &text) { return QLatin1Char('%') + text + QLatin1Char('%'); }

} // namespace

// Any tag other than H or E, empty included, means digits.
LetterMode letterMode(const QString &tag)
{
    if (tag == QLatin1String("H"))
        return LetterMode::Hangul;
    if (tag == QLatin1String("E"))
        return LetterMode::Latin;
    return LetterMode::Digits;
}

// Unknown tags restart the cycle at N.
QString nextLetterTag(const QString &tag)
{
    if (tag == QLatin1String("N"))
        return QStringLiteral("E");
    if (tag == QLatin1String("E"))
        return QStringLiteral("H");
    return QStringLiteral("N");
}

QString modeCaption(LetterMode mode)
{
    switch (mode) {
    case LetterMode::Latin: return QStringLiteral("영문");
    case LetterMode::Hangul: return QStringLiteral("한글");
    case LetterMode::Digits: break;
    }
    return QStringLiteral("숫자");
}

const QStringList &letterCaptions(LetterMode mode)
{
    // Each list has 14 entries, one per button; digits end with four blanks, which
    // letterButtonVisible hides.
    static const QStringList hangul{"ㄱ", "ㄴ", "ㄷ", "ㄹ", "ㅁ", "ㅂ", "ㅅ", "ㅇ", "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ"};
    static const QStringList latin{"A~B", "C~D", "E~F", "G~H", "I~J", "K~L", "M~N",
                                   "O~P", "Q~R", "S~T", "U~V", "W~X", "Y~Z", "("};
    static const QStringList digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", " ", " ", " ", " "};
    switch (mode) {
    case LetterMode::Hangul: return hangul;
    case LetterMode::Latin: return latin;
    case LetterMode::Digits: break;
    }
    return digits;
}

// Digit mode shows only buttons 0 to 9.
bool letterButtonVisible(LetterMode mode, int index) { return mode != LetterMode::Digits || index < 10; }

QString letterCondition(LetterMode mode, int index, const QString &column)
{
    // An index outside the buttons gives an empty condition.
    if (index < 0 || index >= kLetterButtons)
        return {};
    const auto between = [&](const QString &from, const QString &to) {
        return column + QStringLiteral(" between '") + from + QStringLiteral("' and '") + to + QLatin1Char('\'');
    };
    const auto firstIs = [&](const QString &c) {
        return QStringLiteral("substring(") + column + QStringLiteral(", 1, 1) like '") + c + QStringLiteral("%'");
    };
    switch (mode) {
    case LetterMode::Hangul: {
        const QStringList &h = letterCaptions(LetterMode::Hangul);
        // Hangul range from this letter to the next one: index 0 gives "column between 'ㄱ' and
        // 'ㄴ'", and the last letter is paired with 'A'.
        return between(h[index], index + 1 < kLetterButtons ? h[index + 1] : QStringLiteral("A"));
    }
    case LetterMode::Latin:
        // Index 12 tests the first character for Y or Z.
        if (index == 12)
            return QLatin1Char('(') + firstIs(QStringLiteral("Y")) + QStringLiteral(" or ") + firstIs(QStringLiteral("Z"))
                   + QLatin1Char(')');
        // Index 13 matches values starting with an opening or closing parenthesis.
        if (index == 13)
            return QLatin1Char('(') + column + QStringLiteral(" like '(%' or ") + column + QStringLiteral(" like ')%'")
                   + QLatin1Char(')');
        // Index i spans letters 2i to 2i + 2: index 1 gives "between 'C' and 'E'".
        return between(QChar(u'A' + 2 * index), QChar(u'A' + 2 * index + 2));
    case LetterMode::Digits:
        break;
    }
    // Digit buttons 0 to 9 test the first character; 10 to 13 give no condition.
    return index < 10 ? firstIs(QString::number(index)) : QString();
}

// ---- code/name ------------------------------------------------------------

namespace {

BoundText codeNameHead(const CodeNameQuery &q)
{
    // Column and table names are trimmed and pasted into the text; only the where clause's own
    // values are bound.
    BoundText s(QStringLiteral("select distinct ") + q.keyColumn.trimmed() + QStringLiteral(", ")
                + q.nameColumn.trimmed() + LF + QStringLiteral(" from ") + q.table.trimmed() + LF);
    // "where 1 = 1" lets every later clause start with " and ".
    if (q.where.isEmpty())
        s.append(QStringLiteral("where 1 = 1"));
    else
        s.append(QStringLiteral("where ") + q.where.text.trimmed(), q.where.values);
    s.append(LF);
    return s;
}

// byName chooses which column is searched and ordered by.
QString codeNameColumn(const CodeNameQuery &q) { return (q.byName ? q.nameColumn : q.keyColumn).trimmed(); }

void codeNameOrder(BoundText &s, const CodeNameQuery &q)
{
    s.append(QStringLiteral(" order by ") + codeNameColumn(q));
    if (q.descending)
        s.append(QStringLiteral(" desc"));
}

} // namespace

BoundText codeNameSearch(const CodeNameQuery &q, const QString &searchText)
{
    BoundText s = codeNameHead(q);
    // The search text is trimmed and bound, so " 12 " is sent as "%12%".
    s.append(QStringLiteral(" and ") + codeNameColumn(q) + QStringLiteral(" like ? ") + LF,
             {com::Variant(likePattern(searchText.trimmed()))});
    codeNameOrder(s, q);
    return s;
}

BoundText codeNameLetters(const CodeNameQuery &q, const QString &condition)
{
    BoundText s = codeNameHead(q);
    // The letter condition is pasted as text and carries no values.
    s.append(QStringLiteral(" and ") + condition);
    codeNameOrder(s, q);
    return s;
}

// ---- multi-column ---------------------------------------------------------

namespace {

// A "." as the second character means the name is already prefixed by a one-letter alias, such as
// "a.Code".
bool alreadyQualified(const QString &colName) { return colName.size() > 1 && colName[1] == QLatin1Char('.'); }

BoundText multiHead(const MultiQuery &q)
{
    QString list = QStringLiteral("select distinct ");
    for (const DicColumn &c : q.columns)
        list += selectedAs(c, q.table) + QStringLiteral(", ");
    // Removes the ", " left after the last column.
    list.chop(2);
    BoundText s(list + LF);
    // fromWhere supplies the from and where text together with its own values.
    s.append(q.fromWhere.text.trimmed() + LF, q.fromWhere.values);
    return s;
}

QString multiColumn(const MultiQuery &q)
{
    // An index outside the columns raises the subscript error.
    if (q.searchColumn < 0 || q.searchColumn >= int(q.columns.size()))
        vb::raise(vb::errSubscript, vb::standardDescription(vb::errSubscript));
    return searchedAs(q.columns[size_t(q.searchColumn)], q.table);
}

void multiOrder(BoundText &s, const MultiQuery &q, const QString &column)
{
    s.append(QStringLiteral(" order by ") + column);
    if (q.descending)
        s.append(QStringLiteral(" desc"));
}

} // namespace

QString selectedAs(const DicColumn &column, const QString &table)
{
    // A column with a caseName selects that expression under colName: "case ... end as Kind".
    if (!column.caseName.isEmpty())
        return column.caseName + QStringLiteral(" as ") + column.colName;
    if (alreadyQualified(column.colName))
        return column.colName;
    return table + QLatin1Char('.') + column.colName;
}

// A case column is searched by its alias rather than its expression; a plain "Code" in table "T"
// becomes "T.Code".
QString searchedAs(const DicColumn &column, const QString &table)
{
    if (!column.caseName.isEmpty() || alreadyQualified(column.colName))
        return column.colName;
    return table + QLatin1Char('.') + column.colName;
}

BoundText multiSearch(const MultiQuery &q, const QString &searchText)
{
    // The column is found before the head is built, so a bad searchColumn raises before any text
    // is made.
    const QString column = multiColumn(q);
    BoundText s = multiHead(q);
    s.append(QStringLiteral(" and ") + column + QStringLiteral(" like ?") + LF,
             {com::Variant(likePattern(searchText.trimmed()))});
    multiOrder(s, q, column);
    return s;
}

BoundText multiLetters(const MultiQuery &q, const QString &condition)
{
    const QString column = multiColumn(q);
    BoundText s = multiHead(q);
    s.append(QStringLiteral(" and ") + condition + LF);
    multiOrder(s, q, column);
    return s;
}

BoundText multiAll(const MultiQuery &q, const QString &suffix, const QString &searchText)
{
    BoundText s = multiHead(q);
    // Every "distinct" in the head, including any inside fromWhere's text, becomes a space.
    s.text.replace(QStringLiteral("distinct"), QStringLiteral(" "));
    const QString marker = QStringLiteral("###");
    QString rest = suffix;
    // Each "###" becomes "?" with the untrimmed search text bound to it: "a = ### or b = ###" adds
    // two placeholders and two values.
    for (qsizetype at = rest.indexOf(marker); at >= 0; at = rest.indexOf(marker)) {
        s.append(rest.left(at) + QLatin1Char('?'), {com::Variant(searchText)});
        rest = rest.mid(at + marker.size());
    }
    // Appends what follows the last marker, or the whole suffix when it has none.
    s.append(rest);
    return s;
}

} // namespace data::dic
