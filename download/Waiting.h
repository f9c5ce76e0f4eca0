#pragma once
// The download's waits: the program's windows stay alive (their events are
// handed on) while the transfer runs, without spinning the processor.
#include <functional>

namespace inet {
class Inet;
}

namespace download {

void waitFor(const inet::Inet &inet, const std::function<bool()> &done);
// Until the transfer control is idle.
void waitUntilIdle(const inet::Inet &inet);
// Until the response's headers are in (or the transfer has ended).
void waitForHeaders(const inet::Inet &inet);

} // namespace download
