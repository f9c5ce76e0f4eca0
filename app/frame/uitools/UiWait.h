#pragma once
// The short waits of the slide and the glide: they poll the services' tick
// count and keep the program's windows alive meanwhile.
#include <QtGlobal>

namespace frame {

enum class WaitBound { AtLeast, MoreThan };

// Returns once ms have passed since start (by the services' tick count).
void waitFrom(quint32 start, quint32 ms, WaitBound bound = WaitBound::AtLeast);

} // namespace frame
