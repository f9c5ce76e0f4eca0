#pragma once
// A result record as the list engine takes it, and where a result's fields
// go in it.
#include <QString>

#include <vector>

namespace gridkit {

// Each field's text and, beside it, the number of a field the result holds
// as one (NaN where it holds none). A summed figure handed as its number is
// neither written out as text by the result nor read back by the list, and
// its text may stay empty.
struct ListRecord {
    std::vector<QString> texts;
    std::vector<double> numbers; // by field; empty: every field is read from its text
};

// Where each field of a result goes in the record a list reads: field f to
// place fieldAt[f] (−1: left out) of a record of `size` fields. Without
// places the fields come as they are.
struct FieldPlacement {
    int size = 0;
    std::vector<int> fieldAt;

    int placeOf(int field) const
    {
        if (fieldAt.empty())
            return field;
        return field < int(fieldAt.size()) ? fieldAt[size_t(field)] : -1;
    }
};

// The fields in their places; missing ones are empty.
std::vector<QString> placeFields(std::vector<QString> &&fields, const FieldPlacement &placement);

} // namespace gridkit
