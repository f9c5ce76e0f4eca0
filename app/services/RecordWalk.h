#pragma once
// Walking an open result on the query object: from its first record to its
// last, the query standing on each record while the visitor reads it.
#include "data/clsDataModule.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace services {

// Calls visit once per record, in order; returns the number of records.
int32_t forEachRecord(data::clsDataModule &query, const std::function<void(data::clsDataModule &)> &visit);

// The first count fields of the current record as text (GData: Null gives "").
std::vector<QString> fieldTexts(const data::clsDataModule &query, int count);

} // namespace services
