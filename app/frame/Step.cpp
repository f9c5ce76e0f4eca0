#include "app/frame/Step.h"

#include "app/frame/Globals.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

namespace frame {

bool step(const std::function<void()> &body) { return ui::tryStep(body, gMsgTitle); }

void reportBadNumber()
{
    ui::showError(vb::Error(vb::errTypeMismatch, vb::standardDescription(vb::errTypeMismatch)), gMsgTitle);
}

} // namespace frame
