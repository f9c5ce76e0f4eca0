#pragma once
// Opens or closes a screen's condition panel in ten short steps; `other` (the
// panel's background frame) shows only while the panel is fully open.
// height is the open height in twips.
#include <cstdint>

class QWidget;

namespace frame {

void sbPanelSlide(QWidget &panel, QWidget &other, int32_t height, bool open);

} // namespace frame
