#pragma once
// A data object that grids walk row by row offers this face beside its member
// table: a fill of many rows then reads each cell without a member lookup, an
// argument list and a result conversion per call. Callers that get any other
// data object keep reaching it by member name.
#include "platform/com/Variant.h"

namespace com {

class RecordSource {
public:
    virtual ~RecordSource() = default;
    // As the members EOF, MoveNext (false: the move failed and the user was
    // told) and Fields(index).
    virtual bool recordEof() = 0;
    virtual bool recordMoveNext() = 0;
    virtual Variant recordField(int index) = 0;
};

} // namespace com
