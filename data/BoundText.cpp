/*
 * Builds BoundText values: a list of texts turned into bound values, text appended with its values
 * kept in placeholder order, conditions joined by glue, and the customer-code condition.
 */
#include "data/BoundText.h"

namespace data {

// Each text becomes one Variant, in list order.
BoundText::BoundText(QString t, const QStringList &textValues) : text(std::move(t))
{
    values.reserve(size_t(textValues.size()));
    for (const QString &value : textValues)
        values.emplace_back(value);
}

BoundText &BoundText::append(const QString &more, const com::Args &moreValues)
{
    text += more;
    // New values go after the held ones, just as the new text and its "?"s go after the held text.
    values.insert(values.end(), moreValues.begin(), moreValues.end());
    return *this;
}

BoundText &BoundText::andAlso(const BoundText &condition, const QString &glue)
{
    // An empty condition changes nothing; any values it carries are dropped with it.
    if (condition.isEmpty())
        return *this;
    if (!text.isEmpty())
        text += glue;
    return append(condition);
}

BoundText customerCondition(const QString &column, const QString &customerCode)
{
    // The column name goes into the text; only the trimmed code is bound.
    return BoundText(column + QStringLiteral(" = ?"), {com::Variant(customerCode.trimmed())});
}

} // namespace data
