#pragma once
// For tests: the number of the run-time error a call raises, 0 when it raises none.
#include "platform/vb/Error.h"

#include <functional>

inline int errorNumberOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const vb::Error &e) {
        return e.number();
    }
    return 0;
}
