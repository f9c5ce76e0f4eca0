#pragma once
// A statement as a screen sends it: the text with a "?" for every value, and
// the values beside it in order. Nothing typed is ever spliced into the text.
#include "platform/ado/Types.h"
#include "platform/com/Dispatch.h"

#include <QString>
#include <QStringList>

namespace data {
class clsDataModule;
}

namespace services {

struct Statement {
    QString text;
    com::Args values; // one per "?", in order

    Statement() = default;
    explicit Statement(QString sql, com::Args bound = {}) : text(std::move(sql)), values(std::move(bound)) {}
    Statement(QString sql, const QStringList &bound);

    // Appends a value for the next "?".
    Statement &bind(const com::Variant &value)
    {
        values.push_back(value);
        return *this;
    }
};

// "NAME ?, ?, …": a stored procedure's call with one placeholder per argument.
QString procedureCall(const QString &name, int argumentCount);

// Opens the statement on the query object. False when it failed; the query
// object has then told the user why.
bool open(data::clsDataModule &query, Statement statement, int16_t cursorType = ado::adOpenKeyset,
          int16_t lockType = ado::adLockOptimistic);

} // namespace services
