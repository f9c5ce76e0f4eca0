#pragma once
#include "platform/com/Variant.h"
#include "platform/report/Template.h"

namespace report {

// The value a procedure gets for a caller's text, in the parameter's type:
// text as given; a number (grouping commas allowed, an empty text is 0) as a
// double; a date as "YYYY/MM/DD" text, the form the database compares (also
// read from "YYYY-MM-DD" and "YYYYMMDD"). A text that is not of the type
// raises ReportError naming the parameter: the report must not run without it.
com::Variant parameterValue(const ParameterField &field, const QString &text);

} // namespace report
