#include "app/grid/ListRecord.h"

namespace gridkit {

// Moves each field to the place the placement gives it, dropping fields placed at −1 or beyond the
// record's size; with no places, the fields pass through unchanged.
std::vector<QString> placeFields(std::vector<QString> &&fields, const FieldPlacement &placement)
{
    if (placement.fieldAt.empty())
        return std::move(fields);
    std::vector<QString> record(size_t(placement.size));
    for (size_t f = 0; f < fields.size(); ++f)
        if (const int at = placement.placeOf(int(f)); at >= 0 && at < placement.size)
            record[size_t(at)] = std::move(fields[f]);
    return record;
}

} // namespace gridkit
