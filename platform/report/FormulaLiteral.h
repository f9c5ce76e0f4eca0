#pragma once
#include <QString>

namespace report {

// What a formula field shows for the value a caller sets. Callers write a text
// as a formula literal: wrapped in single quotes, an inner quote doubled. Such
// a value is one literal whatever it holds; its doubled quotes stand for one.
// Any other value (no wrapping quotes, a lone quote) is shown as it stands.
// Nothing is ever evaluated, so a quote typed by a user cannot end the
// literal and append something the report would act on.
QString formulaLiteral(const QString &value);

} // namespace report
