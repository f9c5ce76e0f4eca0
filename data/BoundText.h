#pragma once
// A piece of SQL together with the values of its "?" placeholders, in the
// order the placeholders stand in the text. Conditions that carry typed
// values travel in this form from the screens to the query object, so no
// typed value is ever part of a statement's text.
#include "platform/com/Dispatch.h"

#include <QString>
#include <QStringList>

namespace data {

struct BoundText {
    QString text;
    com::Args values;

    BoundText() = default;
    BoundText(QString t, com::Args v = {}) : text(std::move(t)), values(std::move(v)) {}
    BoundText(const char *t) : text(QString::fromUtf8(t)) {}
    // Texts as the values, in order.
    BoundText(QString t, const QStringList &textValues);

    bool isEmpty() const { return text.isEmpty(); }
    // Appends a value for the next "?".
    BoundText &bind(const com::Variant &value)
    {
        values.push_back(value);
        return *this;
    }
    // Appends text whose placeholders follow the ones already held.
    BoundText &append(const QString &more, const com::Args &moreValues = {});
    BoundText &append(const BoundText &more) { return append(more.text, more.values); }
    // Appends "<glue><condition>", or only the condition when this is empty.
    BoundText &andAlso(const BoundText &condition, const QString &glue = QStringLiteral(" AND "));
};

// "column = ?" bound to the customer code. It is added whatever the code
// holds: an empty customer code then finds nothing instead of every customer.
BoundText customerCondition(const QString &column, const QString &customerCode);

} // namespace data
