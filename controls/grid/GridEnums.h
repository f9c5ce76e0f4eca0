#pragma once
// The enumerations the grid control publishes for its members (ess_…), with
// the values the grid takes.
#include "controls/entry/ImeMode.h"

#include <span>

namespace QMOcx {

struct GridEnum {
    const char *name;
    std::span<const EnumMember> members;
};

std::span<const GridEnum> gridEnums();

} // namespace QMOcx
