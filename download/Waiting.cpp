#include "download/Waiting.h"

#include "platform/inet/Inet.h"
#include "platform/ui/Services.h"

namespace download {

namespace {
constexpr int kSliceMs = 10;
}

void waitFor(const inet::Inet &inet, const std::function<bool()> &done)
{
    while (!done()) {
        ui::services().processEvents();
        inet.waitForActivity(kSliceMs);
    }
}

void waitUntilIdle(const inet::Inet &inet)
{
    waitFor(inet, [&] { return !inet.StillExecuting(); });
}

void waitForHeaders(const inet::Inet &inet)
{
    waitFor(inet, [&] { return inet.headersComplete() || !inet.StillExecuting(); });
}

} // namespace download
