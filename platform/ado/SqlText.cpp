/*
 * Splits SQL text into tokens that cover every character in order, so joining their texts gives
 * back the input. Two readers are built on those tokens: rewriteForSqlite copies tokens through
 * while renaming isnull calls and turning convert's type into a quoted literal, and
 * parseProcedureCall matches a bare or exec-prefixed call whose arguments are placeholders,
 * strings, numbers or NULL. Both readers go through a Cursor that skips spaces and comments, so
 * they see only significant tokens while still able to recover the exact source between two
 * tokens.
 */
#include "platform/ado/SqlText.h"

namespace ado::sqltext {

namespace {

bool isWordChar(QChar c)
{
    // @, # and $ count as word characters, so variables and names like #temp form a single Word.
    return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$';
}

// Reads a literal or quoted name that ends with `close`, a doubled `close`
// standing for itself; an unterminated one runs to the end.
qsizetype quotedEnd(const QString &s, qsizetype i, QChar close)
{
    // Steps past the opening character. Example: for 'it''s' the doubled quote is skipped and the
    // result points just past the final quote.
    ++i;
    while (i < s.size()) {
        if (s[i] == close) {
            if (i + 1 < s.size() && s[i + 1] == close) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

} // namespace

std::vector<Token> tokenize(const QString &s)
{
    std::vector<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        qsizetype j = i + 1;
        TokenKind kind = TokenKind::Punct;
        // Each branch moves j past its token; a character that matches no branch becomes a
        // one-character Punct.
        if (c.isSpace()) {
            while (j < n && s[j].isSpace())
                ++j;
            kind = TokenKind::Space;
        } else if (c == u'-' && j < n && s[j] == u'-') {
            // A line comment stops before the newline, which then starts a Space token.
            while (j < n && s[j] != u'\n')
                ++j;
            kind = TokenKind::Comment;
        } else if (c == u'/' && j < n && s[j] == u'*') {
            // An unterminated block comment takes the rest of the text.
            const qsizetype end = s.indexOf(QStringLiteral("*/"), j + 1);
            j = end < 0 ? n : end + 2;
            kind = TokenKind::Comment;
        } else if (c == u'\'') {
            j = quotedEnd(s, i, u'\'');
            kind = TokenKind::String;
        } else if (c == u'"') {
            j = quotedEnd(s, i, u'"');
            kind = TokenKind::QuotedName;
        } else if (c == u'[') {
            j = quotedEnd(s, i, u']');
            kind = TokenKind::QuotedName;
        } else if (c == u'?') {
            // Digits after ? join it, so ?12 is one Placeholder; parseProcedureCall accepts only
            // the bare ?.
            while (j < n && s[j].isDigit())
                ++j;
            kind = TokenKind::Placeholder;
        } else if (c.isDigit() || (c == u'.' && j < n && s[j].isDigit())) {
            // Digits and dots are read as one run. An exponent joins only when a digit follows the
            // e and an optional sign, so 1e+5 is one Number, while in "1e" the e starts a Word.
            while (j < n && (s[j].isDigit() || s[j] == u'.'))
                ++j;
            if (j < n && (s[j] == u'e' || s[j] == u'E')) {
                qsizetype k = j + 1;
                if (k < n && (s[k] == u'+' || s[k] == u'-'))
                    ++k;
                if (k < n && s[k].isDigit()) {
                    j = k;
                    while (j < n && s[j].isDigit())
                        ++j;
                }
            }
            kind = TokenKind::Number;
        } else if (isWordChar(c)) {
            while (j < n && isWordChar(s[j]))
                ++j;
            kind = TokenKind::Word;
        }
        // Tokens record positions, not copies, so they stay tied to the string they came from.
        out.push_back({kind, i, j - i});
        i = j;
    }
    return out;
}

namespace {

bool isSignificant(const Token &t) { return t.kind != TokenKind::Space && t.kind != TokenKind::Comment; }

class Cursor {
public:
    Cursor(const QString &s, const std::vector<Token> &t) : m_s(s), m_t(t) {}

    // Index of the next significant token at or after i, or size().
    size_t skip(size_t i) const
    {
        while (i < m_t.size() && !isSignificant(m_t[i]))
            ++i;
        return i;
    }
    bool is(size_t i, QChar punct) const
    {
        // A Punct token is always one character, so comparing its first character is enough.
        return i < m_t.size() && m_t[i].kind == TokenKind::Punct && m_s[m_t[i].start] == punct;
    }
    bool isWord(size_t i, QLatin1String word) const
    {
        // Keywords match regardless of case, so ISNULL and IsNull are both found.
        return i < m_t.size() && m_t[i].kind == TokenKind::Word && text(i).compare(word, Qt::CaseInsensitive) == 0;
    }
    QStringView text(size_t i) const { return QStringView(m_s).mid(m_t[i].start, m_t[i].length); }
    QStringView between(size_t from, size_t to) const // tokens [from, to)
    {
        // The range includes any spaces and comments between the tokens, taken from the source
        // text.
        const qsizetype a = m_t[from].start;
        const qsizetype b = to < m_t.size() ? m_t[to].start : m_s.size();
        return QStringView(m_s).mid(a, b - a);
    }
    size_t size() const { return m_t.size(); }
    const Token &operator[](size_t i) const { return m_t[i]; }

private:
    const QString &m_s;
    const std::vector<Token> &m_t;
};

// At a "convert" word: the token range of the type and the index of the comma
// after it, when the call has the server's shape convert(type[(…)], …).
std::optional<std::pair<size_t, size_t>> convertType(const Cursor &c, size_t word, size_t *commaOut)
{
    // Example: convert(varchar(10), x) yields the varchar token, a type end just past ")", and the
    // comma's index. A size part is scanned only up to its first ")".
    size_t open = c.skip(word + 1);
    if (!c.is(open, u'('))
        return std::nullopt;
    size_t type = c.skip(open + 1);
    // A quoted name in place of the type does not match, and the call is left as written.
    if (type >= c.size() || c[type].kind != TokenKind::Word)
        return std::nullopt;
    size_t next = c.skip(type + 1);
    size_t typeEnd = type + 1;
    if (c.is(next, u'(')) {
        size_t k = next + 1;
        while (k < c.size() && !c.is(k, u')'))
            ++k;
        if (k >= c.size())
            return std::nullopt;
        typeEnd = k + 1;
        next = c.skip(typeEnd);
    }
    if (!c.is(next, u','))
        return std::nullopt;
    *commaOut = next;
    return std::make_pair(type, typeEnd);
}

} // namespace

QString quoteIdentifier(const QString &name)
{
    QString q = name;
    // Example: a]b becomes [a]]b].
    return u'[' + q.replace(u']', QStringLiteral("]]")) + u']';
}

QString rewriteForSqlite(const QString &sql)
{
    const std::vector<Token> tokens = tokenize(sql);
    const Cursor c(sql, tokens);
    QString out;
    out.reserve(sql.size() + 16);
    for (size_t i = 0; i < tokens.size(); ++i) {
        // Only a word followed, perhaps after spaces, by "(" is renamed, so a column called isnull
        // stays as it is; the argument list is copied normally afterwards.
        if (c.isWord(i, QLatin1String("isnull")) && c.is(c.skip(i + 1), u'(')) {
            out += QStringLiteral("ifnull");
            continue;
        }
        size_t comma = 0;
        if (c.isWord(i, QLatin1String("convert"))) {
            // Example: convert (varchar (10), x) becomes convert('varchar(10)', x). Anything
            // between convert and its "(" is dropped, spaces inside the type are removed and
            // quotes doubled; setting i to the comma resumes copying after it.
            if (auto type = convertType(c, i, &comma)) {
                QString typeText = c.between(type->first, type->second).toString();
                typeText.remove(u' ');
                out += c.text(i);
                out += QStringLiteral("('") + typeText.replace(u'\'', QStringLiteral("''")) + QStringLiteral("',");
                i = comma;
                continue;
            }
        }
        out += c.text(i);
    }
    return out;
}

std::optional<ProcedureCall> parseProcedureCall(const QString &sql)
{
    const std::vector<Token> tokens = tokenize(sql);
    const Cursor c(sql, tokens);
    ProcedureCall call;
    // Leading spaces and comments are skipped before looking for exec.
    size_t i = c.skip(0);
    if (c.isWord(i, QLatin1String("exec")) || c.isWord(i, QLatin1String("execute"))) {
        call.explicitExec = true;
        i = c.skip(i + 1);
    }
    // The name, perhaps owner-qualified; the last part counts.
    for (;;) {
        // Each dotted part replaces the last, so dbo.proc yields proc. A quoted part loses its
        // brackets or quotes and has doubled closers undoubled, so [a]]b] gives a]b.
        if (i >= c.size() || (c[i].kind != TokenKind::Word && c[i].kind != TokenKind::QuotedName))
            return std::nullopt;
        QString part = c.text(i).toString();
        if (c[i].kind == TokenKind::QuotedName) {
            const QChar close = part.front() == u'[' ? QChar(u']') : QChar(u'"');
            part = part.mid(1, part.size() - 2).replace(QString(2, close), QString(close));
        }
        call.name = part;
        i = c.skip(i + 1);
        if (!c.is(i, u'.'))
            break;
        i = c.skip(i + 1);
    }
    // A name that comes out empty, such as [], or one starting with a digit does not count as a
    // procedure.
    if (call.name.isEmpty() || call.name.front().isDigit())
        return std::nullopt;
    // expectArgument alternates between an argument and a comma; first records whether any
    // argument was read.
    bool expectArgument = true;
    bool first = true;
    while (i < c.size()) {
        if (c.is(i, u';')) {
            // A semicolon ends the call only when nothing significant follows it.
            if (c.skip(i + 1) < c.size())
                return std::nullopt;
            break;
        }
        if (!expectArgument) {
            if (!c.is(i, u','))
                return std::nullopt;
            expectArgument = true;
            i = c.skip(i + 1);
            continue;
        }
        ProcedureArgument arg;
        bool negative = false;
        // A leading minus is kept for numbers and rejected before any other argument.
        if (c.is(i, u'-')) {
            negative = true;
            i = c.skip(i + 1);
        }
        if (i >= c.size())
            return std::nullopt;
        const QStringView t = c.text(i);
        switch (c[i].kind) {
        case TokenKind::Placeholder:
            if (negative || t.size() != 1)
                return std::nullopt;
            break;
        case TokenKind::String:
            if (negative)
                return std::nullopt;
            arg.placeholder = false;
            arg.literal = t.mid(1, t.size() - 2).toString().replace(QStringLiteral("''"), QStringLiteral("'"));
            break;
        case TokenKind::Number: {
            arg.placeholder = false;
            const double v = t.toDouble() * (negative ? -1 : 1);
            // Example: 5 gives an int32 Variant; 2.0, 1e3 and 3000000000 give doubles, through the
            // dot, the exponent or the failed round trip.
            arg.literal = (t.contains(u'.') || t.contains(u'e') || t.contains(u'E') || v != double(int32_t(v)))
                ? com::Variant(v)
                : com::Variant(int32_t(v));
            break;
        }
        case TokenKind::Word:
            // NULL is the only word accepted as an argument.
            if (negative || t.compare(QLatin1String("null"), Qt::CaseInsensitive) != 0)
                return std::nullopt;
            arg.placeholder = false;
            arg.literal = com::Variant::null();
            break;
        default: return std::nullopt;
        }
        call.arguments.push_back(arg);
        expectArgument = false;
        first = false;
        i = c.skip(i + 1);
    }
    // A trailing comma fails, while a call with no arguments at all passes because first is still
    // true.
    if (expectArgument && !first)
        return std::nullopt; // a trailing comma
    return call;
}

} // namespace ado::sqltext
