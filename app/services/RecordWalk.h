#pragma once
// Walking an open result on the query object: from its first record to its
// last, the query standing on each record while the visitor reads it.
#include "data/clsDataModule.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace services {

// Calls visit once per record, in order; returns the number of records.
int32_t forEachRecord(data::clsDataModule &query, const std::function<void(data::clsDataModule &)> &visit);

// The first N fields of the current record as text (GData: Null gives "").
template <std::size_t N>
std::array<QString, N> fieldTexts(const data::clsDataModule &query)
{
    std::array<QString, N> texts;
    for (std::size_t f = 0; f < N; ++f)
        texts[f] = query.GData(int16_t(f));
    return texts;
}

} // namespace services
