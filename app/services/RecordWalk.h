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

// The walk a list fill takes over an open result: each record's first count
// fields as text, rearranged by shape where one is given, handed to add.
using RecordShape = std::function<void(std::vector<QString> &record)>;
using RecordTextWalk = std::function<void(const std::function<void(std::vector<QString> &&record)> &add)>;
RecordTextWalk recordTexts(data::clsDataModule &query, int count, RecordShape shape = {});

} // namespace services
