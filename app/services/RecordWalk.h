#pragma once
// Walking an open result on the query object: from its first record to its
// last, the query standing on each record while the visitor reads it.
#include "app/grid/ListFill.h"
#include "app/grid/ListRecord.h"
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

// The walk a list fill takes over an open result: each record's first count
// fields in their places, handed to add. A field the list reads only as a
// number comes as the number the result holds, where it holds one.
gridkit::RecordWalk recordFields(data::clsDataModule &query, int count, gridkit::FieldPlacement placement = {});

} // namespace services
