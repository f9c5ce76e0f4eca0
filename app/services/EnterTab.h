#pragma once
// Enter acts as Tab on a screen, except inside a grid, which keeps its own Enter,
// and except where a box answers Enter itself: there the box goes first.
#include <cstdint>
#include <functional>

class QWidget;

namespace frame {
class InquiryScreen;
}

namespace services {

// keyAscii 13 outside a grid: the key is dropped (0) and one Tab goes to the
// focused control, as if typed, unless the focused box's own Enter handler
// took the move. Any other key, and Enter in a grid, pass.
void sbEnterTab(int16_t &keyAscii, QWidget &form);

// What a box does with Enter itself (a lookup field resolving its text). It
// runs before Enter can turn into a Tab, and answers true when it moved or
// kept the focus itself (a pick followed by the lookup's own Tabs, a box
// kept for another try); false lets Enter move on as a Tab. One handler per
// box; it lives as long as the box.
using EnterHandler = std::function<bool()>;
void handleEnterIn(QWidget &box, EnterHandler handler);

// Makes the screen's key preview send every character key through sbEnterTab.
void wireEnterAsTab(frame::InquiryScreen &screen);

} // namespace services
