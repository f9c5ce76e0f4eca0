/*
 * Opens a bound statement on the query object by passing its text and values to OpenResult, and
 * returns OpenResult's success.
 */
#include "app/services/Statement.h"

#include "data/clsDataModule.h"

namespace services {

bool open(data::clsDataModule &query, Statement statement, int16_t cursorType, int16_t lockType)
{
    return query.OpenResult(statement.text, cursorType, lockType, statement.values);
}

} // namespace services
