#pragma once
// A statement as a screen sends it: the text with a "?" for every value, and
// the values beside it in order. Nothing typed is ever spliced into the text.
#include "data/BoundText.h"
#include "platform/ado/Types.h"
#include "platform/com/Dispatch.h"

#include <QString>
#include <QStringList>

namespace data {
class clsDataModule;
}

namespace services {

// The data core's bound text, which the lookups and the code/name fill take too.
using Statement = data::BoundText;

// Opens the statement on the query object. False when it failed; the query
// object has then told the user why.
bool open(data::clsDataModule &query, Statement statement, int16_t cursorType = ado::adOpenKeyset,
          int16_t lockType = ado::adLockOptimistic);

} // namespace services
