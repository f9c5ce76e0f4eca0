#pragma once
// The classes of the data access component (QMDLL_OSTA.DLL), for its entry
// points and for programs that link the classes directly.
#include "platform/com/Component.h"

namespace data {

com::ComponentTable componentClasses();

} // namespace data
