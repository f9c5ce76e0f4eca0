#pragma once
// The download's waits: the program's windows stay alive (their events are
// handed on) while the transfer runs, without spinning the processor. A user
// who closes the update's windows meanwhile abandons the download: the wait
// cancels its request and raises DownloadAbandoned.
#include "platform/vb/Error.h"

#include <functional>

namespace inet {
class Inet;
}

namespace download {

// The error an abandoned download travels as (number errDownloadAbandoned):
// a type of its own, so that a run of several downloads can end at it and at
// no other error.
class DownloadAbandoned : public vb::Error {
public:
    DownloadAbandoned();
};

// The user closed a window of the update. Holds until the next Download
// begins, so that whoever runs several downloads in a row can see it between them.
void abandonDownload();
bool downloadAbandoned();
// Raises DownloadAbandoned when the download was abandoned.
void raiseIfAbandoned();

// One turn of a wait: events handed on, then a short sleep until the
// transfer moves. An abandoned download cancels the request and raises.
void waitTurn(inet::Inet &inet);
void waitFor(inet::Inet &inet, const std::function<bool()> &done);
// Until the transfer control is idle.
void waitUntilIdle(inet::Inet &inet);
// Until the response's headers are in (or the transfer has ended).
void waitForHeaders(inet::Inet &inet);

} // namespace download
