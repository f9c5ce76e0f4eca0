#pragma once
// The lookup classes of the data access component, for its entry points and
// for programs that link them directly.
#include "platform/com/Component.h"

namespace data::lookup {

com::ComponentTable lookupClasses();

} // namespace data::lookup
