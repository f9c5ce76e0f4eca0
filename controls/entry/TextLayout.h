#pragma once
// Where the text box puts its frame, input line and lookup button, in twips.
#include <QRectF>

namespace QMOcx {

struct TextBoxLayout {
    QRectF frame;
    QRectF input;
    QRectF button; // empty when the lookup button is hidden
};

inline constexpr double lookupButtonWidth = 315;

// width, height: the control's size; textHeight: one line of text measured in
// the control's own font.
TextBoxLayout layoutTextBox(double width, double height, double textHeight, bool lookupButton);

} // namespace QMOcx
