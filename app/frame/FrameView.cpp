/*
 * One global pointer holds the installed view. frameView raises error 91 rather than return null,
 * while installedFrameView may return null.
 */
#include "app/frame/FrameView.h"

#include "platform/vb/Error.h"

namespace frame {

namespace {
FrameView *g_view = nullptr;
}

FrameView &frameView()
{
    if (!g_view)
        vb::raise(vb::errObjectNotSet);
    return *g_view;
}

FrameView *installedFrameView()
{
    return g_view;
}

void setFrameView(FrameView *view)
{
    g_view = view;
}

} // namespace frame
