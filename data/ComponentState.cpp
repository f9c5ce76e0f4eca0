/*
 * Returns the one process-wide state, created on first use.
 */
#include "data/ComponentState.h"

namespace data {

ComponentState &componentState()
{
    static ComponentState state;
    return state;
}

} // namespace data
