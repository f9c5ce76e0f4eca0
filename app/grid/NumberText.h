#pragma once
// Number texts of the lists: a value in a display mask, and the same form
// built straight from the digits the database delivers.
#include <QString>

#include <optional>

namespace gridkit {

struct NumberMask {
    QString mask;
    int decimals;
};
// The masks the lists use most: counts "#,###" (0 shows empty) and weights
// "#,###.00" (no digit before the point below 1).
extern const NumberMask kCountMask;
extern const NumberMask kWeightMask;
// The same with a zero before the point: "#,##0" and "#,##0.00" (0 shows "0").
extern const NumberMask kWholeMask;
extern const NumberMask kTwoPlacesMask;

// A number in the mask's form; the empty mask is the general form (up to 15
// significant digits, no separators).
QString formatNumber(double value, const NumberMask &mask);

// A number field that holds nothing but blanks counts as 0: whatever the
// conversion skips around a number (spaces, tabs, line breaks), so no field
// is empty to one list and a bad number to another.
bool isBlankNumber(const QString &text);

// The same form built straight from the digits of a plain decimal text as
// the database delivers numbers ("1234", "-0.5"), which needs no rounding;
// nothing for any other text (more decimals than the mask, exponents,
// separators, blanks), which the caller formats as a number instead.
std::optional<QString> groupedDecimalText(QStringView text, const NumberMask &mask);

// The value of a plain decimal text (digits, at most one point, a leading
// minus), read as exactly as the general conversion reads it; nothing for
// any other text.
std::optional<double> plainDecimalValue(const QString &text);

} // namespace gridkit
