#include "platform/ui/X11Input.h"

#if defined(QM_HAVE_XCB) && QT_CONFIG(xcb)

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
// Private: the window system's pixels to Qt's, where the screen is scaled.
#include <private/qhighdpiscaling_p.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace ui::x11Input {

namespace {

// An XInput 2 pointer event as libxcb hands it on: the wire's first 32 bytes,
// then the sequence number libxcb puts in, then the rest of the wire's.
struct PointerEvent {
    uint8_t responseType;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    uint16_t eventType;
    uint16_t deviceId;
    uint32_t time;
    uint32_t detail;
    uint32_t root;
    uint32_t event;
    uint32_t child;
    uint32_t fullSequence;
    int32_t rootX; // 16.16 fixed point, as all four
    int32_t rootY;
    int32_t eventX;
    int32_t eventY;
};

constexpr uint16_t kButtonPress = 4;
constexpr uint16_t kButtonRelease = 5;

uint8_t inputExtensionOpcode(xcb_connection_t *connection)
{
    static constexpr char name[] = "XInputExtension";
    xcb_query_extension_reply_t *reply =
        xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr);
    const uint8_t opcode = reply && reply->present ? reply->major_opcode : 0;
    std::free(reply);
    return opcode;
}

// Whether the X window is one of the program's that Qt still knows: its
// input Qt handles itself.
bool known(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [id](const QWindow *w) { return w->handle() && w->handle()->winId() == WId(id); });
}

QPoint fromFixed(int32_t x, int32_t y)
{
    return QPoint(x >> 16, y >> 16);
}

// A point on the screen in the window system's pixels, in Qt's.
QPoint fromNative(QPoint at)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto on = std::find_if(screens.begin(), screens.end(),
                                 [at](const QScreen *s) { return s->handle()->geometry().contains(at); });
    return on == screens.end() ? at : QHighDpi::fromNativeGlobalPosition(at, *on);
}

class Filter : public QAbstractNativeEventFilter {
public:
    Filter(Readdress readdress, uint8_t inputOpcode) : m_readdress(std::move(readdress)), m_inputOpcode(inputOpcode) {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        const uint8_t kind = event->response_type & ~0x80;
        if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE)
            key(*reinterpret_cast<xcb_key_press_event_t *>(event));
        else if (kind == XCB_GE_GENERIC && m_inputOpcode &&
                 reinterpret_cast<const xcb_ge_generic_event_t *>(event)->extension == m_inputOpcode)
            pointer(*reinterpret_cast<PointerEvent *>(event));
        return false;
    }

private:
    void key(xcb_key_press_event_t &key)
    {
        if (known(key.event))
            return;
        if (QWindow *to = m_readdress.key(WId(key.event)))
            key.event = xcb_window_t(to->winId());
    }

    // A press goes where it was made; its release follows it.
    void pointer(PointerEvent &pointer)
    {
        if (pointer.eventType != kButtonPress && pointer.eventType != kButtonRelease)
            return;
        if (known(pointer.event))
            return;
        const QPoint at = fromFixed(pointer.rootX, pointer.rootY);
        QPointer<QWindow> to;
        if (pointer.eventType == kButtonPress)
            m_pressWentTo.insert(pointer.event, to = m_readdress.press(WId(pointer.event), fromNative(at)));
        else
            to = m_pressWentTo.value(pointer.event); // kept: a release may come for more than one device
        if (!to || !to->handle())
            return;
        const QPoint local = to->handle()->mapFromGlobal(at);
        pointer.event = xcb_window_t(to->winId());
        pointer.child = XCB_NONE;
        pointer.eventX = int32_t(uint32_t(local.x()) << 16);
        pointer.eventY = int32_t(uint32_t(local.y()) << 16);
    }

    Readdress m_readdress;
    uint8_t m_inputOpcode;
    // Where the press each gone window was given went, for its release.
    QHash<xcb_window_t, QPointer<QWindow>> m_pressWentTo;
};

} // namespace

void install(Readdress readdress)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    static Filter filter(std::move(readdress), inputExtensionOpcode(x11->connection()));
    qGuiApp->installNativeEventFilter(&filter);
}

} // namespace ui::x11Input

#else

namespace ui::x11Input {

void install(Readdress) {}

} // namespace ui::x11Input

#endif
