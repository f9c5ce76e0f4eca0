#pragma once
// What differs between the server's SQL and the embedded database's where the
// system generates statements itself (the grouping statement): joining texts
// and turning a number into text.
#include <QString>
#include <QStringList>

namespace ado {

class Dialect {
public:
    enum class Kind { SqlServer, Sqlite };

    explicit Dialect(Kind kind = Kind::SqlServer) : m_kind(kind) {}
    Kind kind() const noexcept { return m_kind; }

    // The expressions joined as one text: "a + b" on the server, "a || b" here.
    QString concat(const QStringList &expressions) const;
    // A number expression as text of at most maxLength characters.
    QString numberToText(const QString &expression, int maxLength) const;

private:
    Kind m_kind;
};

} // namespace ado
