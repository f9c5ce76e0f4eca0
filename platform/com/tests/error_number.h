#pragma once
#include "platform/vb/Error.h"

#include <functional>

// The run-time error number a call raises; 0 when it raises none.
inline int errorNumberOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const vb::Error &e) {
        return e.number();
    }
    return 0;
}
