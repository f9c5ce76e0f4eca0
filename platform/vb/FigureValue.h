#pragma once
// The value of a figure as a number column of the database holds it: a sign,
// digits with at most one point, an exponent, blanks around; and the
// runtime's own text of a sum beyond the largest double ("Inf", "-Inf").
// Nothing for any other text, such as "1,234.50" or "&H10", whatever the
// runtime's conversions make of it, nor for a figure beyond a double's range.
// The lists add what this reads and the grid's number cells show what it
// reads, so no row shows a figure its total leaves out.
#include <QStringView>

#include <optional>

namespace vb {

std::optional<double> figureValue(QStringView text);

} // namespace vb
