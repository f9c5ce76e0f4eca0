/*
 * Reads procedure scripts into named procedure sources and writes them to the catalogue tables.
 * parseProcedureFile splits the text at marker lines, gathers each body, and parses the marker's
 * parameter list through splitTopLevel and parseParameters. storeProcedures then handles each
 * procedure in turn: it drops its old parameter rows, stores its body, and inserts its parameters
 * numbered from 1.
 */
#include "demo/Procedures.h"

#include "demo/SqliteWriter.h"

#include <QRegularExpression>

namespace demo {

namespace {

// Splits at commas that are not inside parentheses ("NUMERIC(12,2)").
QStringList splitTopLevel(const QString &text)
{
    QStringList out;
    int depth = 0;
    QString current;
    for (QChar c : text) {
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        if (c == u',' && depth == 0) {
            out << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    // Only a trailing empty part is dropped, so "a, b," gives two parts and empty text gives none.
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

std::vector<ProcedureParameter> parseParameters(const QString &text)
{
    std::vector<ProcedureParameter> out;
    for (const QString &part : splitTopLevel(text)) {
        // The name runs up to the first space and the rest is the type: "@FROM_DATE VARCHAR(10)"
        // gives FROM_DATE with VARCHAR(10), while a bare "@ID" gets VARCHAR(50).
        const qsizetype blank = part.indexOf(u' ');
        QString name = (blank < 0 ? part : part.left(blank)).trimmed();
        if (name.startsWith(u'@'))
            name.remove(0, 1);
        out.push_back({name, blank < 0 ? QStringLiteral("VARCHAR(50)") : part.mid(blank + 1).trimmed()});
    }
    return out;
}

} // namespace

std::vector<ProcedureSource> parseProcedureFile(const QString &fileBaseName, const QString &text)
{
    // The parameter list is optional, and its greedy (.*) runs to the last closing parenthesis on
    // the line, so nested types such as NUMERIC(12,2) stay inside it.
    static const QRegularExpression marker(QStringLiteral(R"(^\s*--\s*procedure:\s*([\w]+)\s*(?:\((.*)\))?\s*$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    std::vector<ProcedureSource> out;
    QString untitled;
    for (const QString &line : text.split(u'\n')) {
        const QRegularExpressionMatch m = marker.match(line);
        if (m.hasMatch()) {
            out.push_back({m.captured(1), QString(), parseParameters(m.captured(2))});
            continue;
        }
        (out.empty() ? untitled : out.back().body) += line + u'\n';
    }
    // A file with no marker becomes one parameterless procedure named after the file, unless it
    // holds only whitespace.
    if (out.empty() && !untitled.trimmed().isEmpty())
        out.push_back({fileBaseName, untitled, {}});
    for (ProcedureSource &p : out)
        p.body = p.body.trimmed();
    return out;
}

void storeProcedures(sqlite3 *db, const std::vector<ProcedureSource> &procedures)
{
    Statement dropParams(db, "DELETE FROM sys_procedure_params WHERE procedure_name = ?1");
    Statement body(db, "INSERT OR REPLACE INTO sys_procedures (name, body) VALUES (?1, ?2)");
    Statement param(db, "INSERT INTO sys_procedure_params (procedure_name, position, name, type_name) "
                        "VALUES (?1, ?2, ?3, ?4)");
    for (const ProcedureSource &p : procedures) {
        // Old parameter rows go first so that storing a procedure again with fewer parameters
        // leaves none of the earlier ones behind.
        dropParams.insert({p.name});
        body.insert({p.name, p.body});
        long long position = 1;
        for (const ProcedureParameter &a : p.parameters)
            param.insert({p.name, position++, a.name, a.type});
    }
}

} // namespace demo
