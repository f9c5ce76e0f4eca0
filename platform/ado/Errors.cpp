/*
 * Bounds-checked access to the connection's error entries; indexes out of range raise 3265.
 */
#include "platform/ado/Errors.h"

namespace ado {

const ErrorEntry &Errors::item(int index) const
{
    if (index < 0 || index >= count())
        raise(adErrItemNotFound);
    return m_entries[size_t(index)];
}

} // namespace ado
