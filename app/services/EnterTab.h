#pragma once
// Enter acts as Tab on a screen, except inside a grid, which keeps its own Enter.
#include <cstdint>

class QWidget;

namespace frame {
class InquiryScreen;
}

namespace services {

// keyAscii 13 outside a grid: the key is dropped (0) and one Tab goes to the
// focused control, as if typed. Any other key, and Enter in a grid, pass.
void sbEnterTab(int16_t &keyAscii, QWidget &form);

// Makes the screen's key preview send every character key through sbEnterTab.
void wireEnterAsTab(frame::InquiryScreen &screen);

} // namespace services
