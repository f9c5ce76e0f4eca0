#pragma once
// Reading the server's SQL well enough to run it on the embedded database:
// a tokenizer that knows literals, quoted names and comments, the few
// rewrites the embedded engine needs, and the shape of a procedure call.
#include "platform/com/Variant.h"

#include <QString>
#include <optional>
#include <vector>

namespace ado::sqltext {

enum class TokenKind { Space, Comment, Word, QuotedName, String, Number, Placeholder, Punct };

struct Token {
    TokenKind kind;
    qsizetype start;
    qsizetype length;
};

std::vector<Token> tokenize(const QString &sql);

// A name written as a quoted identifier: [name], a "]" inside doubled.
QString quoteIdentifier(const QString &name);

// The server's spellings that the embedded engine reads otherwise:
// isnull(a, b) becomes ifnull(a, b); the type of convert(type, value[, style])
// becomes a text literal, so that convert(char(10), …) reaches the function
// that stands in for it. Literals, quoted names and comments stay untouched.
QString rewriteForSqlite(const QString &sql);

struct ProcedureArgument {
    bool placeholder = true; // "?": the next bound value
    com::Variant literal;    // otherwise a literal text, number or NULL
};

struct ProcedureCall {
    QString name;
    bool explicitExec = false; // written with exec / execute
    std::vector<ProcedureArgument> arguments;
};

// "name ?, ?, …", "exec name …" or "execute [dbo].[name] 'a', 1": the name and
// its arguments; nothing when the text has another shape.
std::optional<ProcedureCall> parseProcedureCall(const QString &sql);

} // namespace ado::sqltext
