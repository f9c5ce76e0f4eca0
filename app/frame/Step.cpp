#include "app/frame/Step.h"

#include "app/frame/Globals.h"
#include "platform/ui/Services.h"

namespace frame {

bool step(const std::function<void()> &body) { return ui::tryStep(body, gMsgTitle); }

} // namespace frame
