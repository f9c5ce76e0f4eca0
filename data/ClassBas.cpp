/*
 * Holds the single lookup state, and the open flag that a LookupSession sets when built and clears
 * when destroyed.
 */
#include "data/ClassBas.h"

#include "platform/vb/Error.h"

namespace data {

LookupState &lookupState()
{
    static LookupState state;
    return state;
}

LookupSession::LookupSession()
{
    // The raise happens before open is set, so the open session keeps its flag.
    if (lookupState().open)
        vb::raise(vb::errInvalidCall, QStringLiteral("찾기 창이 이미 열려 있습니다."));
    lookupState().open = true;
}

LookupSession::~LookupSession() { lookupState().open = false; }

} // namespace data
