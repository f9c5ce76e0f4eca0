#include "testing/support/XServer.h"

#include "platform/ui/BusyShown.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QHash>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <poll.h>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace qmtest::xserver {

namespace {

// Only a server or window manager that will never answer takes this long.
constexpr int kHangGuardMs = 2 * 60 * 1000;
// A stamp a clock tick ahead of ours is still of our clock (ui::busy allows as much).
constexpr qint32 kTickMs = 20;
// EWMH's source of a request to the window manager: a pager, the customer's own hand.
constexpr quint32 kFromTheUser = 2;

struct Free {
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, Free>;

// Returns once the server has carried out every request sent on c.
void roundTrip(xcb_connection_t *c)
{
    const Owned<xcb_get_input_focus_reply_t> reply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

class Connection {
public:
    Connection();
    ~Connection() { xcb_disconnect(m_c); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // False, and the test failed saying why, when input cannot be given here.
    bool usable() const;
    bool windowManager() const { return m_windowManager; }
    xcb_atom_t atom(const char *name) const;
    struct Key {
        xcb_keycode_t code;
        bool shifted;
    };
    std::optional<Key> keyOf(xcb_keysym_t keysym) const;
    void fake(uint8_t type, uint8_t detail, quint32 delayMs, QPoint at = {});
    void sendTo(xcb_window_t to, xcb_window_t window, xcb_atom_t type, const quint32 (&data)[3]);
    void toWindowManager(xcb_window_t window, xcb_atom_t type, const quint32 (&data)[3]);
    void caughtUp();

private:
    Owned<xcb_get_property_reply_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const;
    // The next event the predicate takes; none after the hang guard. The
    // server's refusals of requests met on the way fail the test.
    template <typename Take>
    Owned<xcb_generic_event_t> awaitEvent(Take take);
    // The events come so far, the refusals among them failing the test.
    template <typename Take>
    Owned<xcb_generic_event_t> comeEvent(const Take &take);
    // A property of the connection's own window changed: its stamp, once the
    // server has done so.
    std::optional<xcb_timestamp_t> awaitOwnProperty(xcb_atom_t name);
    QString clockRefusal();
    void findWindowManager();
    void readKeyboard();

    xcb_connection_t *m_c;
    xcb_window_t m_root = XCB_NONE;
    xcb_window_t m_window = XCB_NONE; // of its own: the window manager answers for it
    bool m_windowManager = false;
    xcb_keycode_t m_minKeycode = 0;
    uint8_t m_keysymsPerKeycode = 0;
    std::vector<xcb_keysym_t> m_keysyms;
    mutable QHash<QByteArray, xcb_atom_t> m_atoms;
    QString m_refusal;
};

Connection::Connection()
{
    int screenNumber = 0;
    m_c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_c)) {
        m_refusal = QStringLiteral("the tests cannot connect to the X server at DISPLAY=%1")
                        .arg(QString::fromLocal8Bit(qgetenv("DISPLAY")));
        return;
    }
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(m_c, &xcb_test_id);
    if (!xtest || !xtest->present) {
        m_refusal = QStringLiteral("the X server has no XTest, through which the tests give the customer's input");
        return;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(m_c));
    for (; screen.rem && screenNumber > 0; --screenNumber)
        xcb_screen_next(&screen);
    m_root = screen.data->root;
    m_window = xcb_generate_id(m_c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    m_refusal = clockRefusal();
    if (!m_refusal.isEmpty())
        return;
    findWindowManager();
    readKeyboard();
}

bool Connection::usable() const
{
    if (!m_refusal.isEmpty())
        ADD_FAILURE() << "no input can be given through the X server: " << m_refusal.toStdString();
    else if (xcb_connection_has_error(m_c))
        ADD_FAILURE() << "the tests' connection to the X server broke";
    else
        return true;
    return false;
}

xcb_atom_t Connection::atom(const char *name) const
{
    const QByteArray key(name);
    if (const auto known = m_atoms.constFind(key); known != m_atoms.cend())
        return *known;
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, false, uint16_t(key.size()), name), nullptr));
    return reply ? m_atoms[key] = reply->atom : XCB_NONE;
}

Owned<xcb_get_property_reply_t> Connection::property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const
{
    return Owned<xcb_get_property_reply_t>(
        xcb_get_property_reply(m_c, xcb_get_property(m_c, false, window, name, type, 0, 1024), nullptr));
}

template <typename Take>
Owned<xcb_generic_event_t> Connection::comeEvent(const Take &take)
{
    while (Owned<xcb_generic_event_t> event{xcb_poll_for_event(m_c)}) {
        if (event->response_type == 0) {
            const auto *error = reinterpret_cast<const xcb_generic_error_t *>(event.get());
            ADD_FAILURE() << "the X server refused a request of the tests': error " << int(error->error_code)
                          << ", request " << int(error->major_code) << "." << int(error->minor_code);
        } else if (take(*event)) {
            return event;
        }
    }
    return nullptr;
}

template <typename Take>
Owned<xcb_generic_event_t> Connection::awaitEvent(Take take)
{
    xcb_flush(m_c);
    const QDeadlineTimer guard(kHangGuardMs);
    while (!xcb_connection_has_error(m_c)) {
        if (Owned<xcb_generic_event_t> event = comeEvent(take))
            return event;
        pollfd readable{xcb_get_file_descriptor(m_c), POLLIN, 0};
        if (guard.hasExpired() || poll(&readable, 1, int(guard.remainingTime())) == 0)
            break;
    }
    return nullptr;
}

std::optional<xcb_timestamp_t> Connection::awaitOwnProperty(xcb_atom_t name)
{
    const Owned<xcb_generic_event_t> event = awaitEvent([this, name](const xcb_generic_event_t &e) {
        const auto &changed = reinterpret_cast<const xcb_property_notify_event_t &>(e);
        return (e.response_type & ~0x80) == XCB_PROPERTY_NOTIFY && changed.window == m_window && changed.atom == name;
    });
    if (!event)
        return std::nullopt;
    return reinterpret_cast<const xcb_property_notify_event_t *>(event.get())->time;
}

QString Connection::clockRefusal()
{
    // The server stamps a change of a property as it stamps input, with its clock then.
    const xcb_atom_t name = atom("_QM_TEST_CLOCK");
    const quint32 before = ui::busy::inputClockNow();
    xcb_change_property(m_c, XCB_PROP_MODE_APPEND, m_window, name, XCB_ATOM_INTEGER, 32, 0, nullptr);
    const std::optional<xcb_timestamp_t> stamp = awaitOwnProperty(name);
    const quint32 after = ui::busy::inputClockNow();
    if (!stamp)
        return QStringLiteral("the X server did not answer");
    if (qint32(*stamp - before) < -kTickMs || qint32(after - *stamp) < -kTickMs)
        return QStringLiteral("the X server stamps its input on another clock than this machine's monotonic clock in "
                              "milliseconds (stamped %1 between %2 and %3), so ui::busy would misjudge every input")
            .arg(*stamp)
            .arg(before)
            .arg(after);
    return {};
}

void Connection::findWindowManager()
{
    // EWMH: the root names a window of the window manager's that names itself.
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
    const auto named = [this, check](xcb_window_t on) -> xcb_window_t {
        const Owned<xcb_get_property_reply_t> reply = property(on, check, XCB_ATOM_WINDOW);
        return reply && xcb_get_property_value_length(reply.get()) == 4
                   ? *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()))
                   : XCB_NONE;
    };
    const xcb_window_t own = named(m_root);
    m_windowManager = own != XCB_NONE && named(own) == own;
    if (!m_windowManager)
        return;
    const Owned<xcb_get_property_reply_t> supported = property(m_root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const auto *begin = supported ? static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get())) : nullptr;
    const auto *end = begin ? begin + xcb_get_property_value_length(supported.get()) / 4 : nullptr;
    for (const char *needed : {"_NET_REQUEST_FRAME_EXTENTS", "_NET_CLOSE_WINDOW", "_NET_ACTIVE_WINDOW"})
        if (std::find(begin, end, atom(needed)) == end)
            m_refusal = QStringLiteral("the window manager does not answer %1, which the tests ask of it")
                            .arg(QString::fromLatin1(needed));
}

void Connection::readKeyboard()
{
    const xcb_setup_t *setup = xcb_get_setup(m_c);
    m_minKeycode = setup->min_keycode;
    const Owned<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1), nullptr));
    if (!mapping)
        return;
    m_keysymsPerKeycode = mapping->keysyms_per_keycode;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    m_keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
}

std::optional<Connection::Key> Connection::keyOf(xcb_keysym_t keysym) const
{
    // The key that gives it alone, else the one that gives it with Shift.
    for (const int level : {0, 1})
        for (size_t at = level; level < m_keysymsPerKeycode && at < m_keysyms.size(); at += m_keysymsPerKeycode)
            if (m_keysyms[at] == keysym)
                return Key{xcb_keycode_t(m_minKeycode + at / m_keysymsPerKeycode), level == 1};
    return std::nullopt;
}

void Connection::fake(uint8_t type, uint8_t detail, quint32 delayMs, QPoint at)
{
    const bool motion = type == XCB_MOTION_NOTIFY;
    xcb_test_fake_input(m_c, type, detail, delayMs, motion ? m_root : XCB_NONE, int16_t(at.x()), int16_t(at.y()), 0);
}

void Connection::sendTo(xcb_window_t to, xcb_window_t window, xcb_atom_t type, const quint32 (&data)[3])
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(std::begin(data), std::end(data), message.data.data32);
    // To the root, the window manager takes it (it redirects the root's
    // children); to a window, the client that made it does.
    const uint32_t events = to == m_root ? XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY
                                         : XCB_EVENT_MASK_NO_EVENT;
    xcb_send_event(m_c, false, to, events, reinterpret_cast<const char *>(&message));
}

void Connection::toWindowManager(xcb_window_t window, xcb_atom_t type, const quint32 (&data)[3])
{
    sendTo(m_root, window, type, data);
}

void Connection::caughtUp()
{
    // The program's requests first: the window manager answers them before
    // it gets the tests'.
    roundTrip(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection());
    if (!m_windowManager) {
        roundTrip(m_c);
        comeEvent([](const xcb_generic_event_t &) { return false; });
        return;
    }
    // The window manager answers a request for a window's frame with a
    // property on it, and handles what it gets in order: by its answer it has
    // handled what the input before brought it (a click it holds for a look
    // before it lets the program have it, a close it passes on).
    const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
    toWindowManager(m_window, atom("_NET_REQUEST_FRAME_EXTENTS"), {0, 0, 0});
    if (!awaitOwnProperty(extents))
        ADD_FAILURE() << "the window manager did not answer within minutes";
}

Connection *connection()
{
    if (!inUse())
        return nullptr;
    static Connection c;
    return c.usable() ? &c : nullptr;
}

xcb_window_t idOf(const QWindow &window)
{
    return xcb_window_t(window.winId());
}

} // namespace

bool inUse()
{
    return qGuiApp && QGuiApplication::platformName() == QLatin1String("xcb");
}

bool windowManagerRunning()
{
    Connection *x = connection();
    return x && x->windowManager();
}

quint32 atom(const char *name)
{
    Connection *x = connection();
    return x ? x->atom(name) : XCB_NONE;
}

bool key(quint32 keysym, bool press, quint32 delayMs)
{
    Connection *x = connection();
    const std::optional<Connection::Key> key = x ? x->keyOf(keysym) : std::nullopt;
    if (!key) {
        if (x)
            ADD_FAILURE() << "no key of the X server's keyboard gives the key symbol 0x" << std::hex << keysym;
        return false;
    }
    x->fake(press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, key->code, delayMs);
    return true;
}

bool shifted(quint32 keysym)
{
    Connection *x = connection();
    const std::optional<Connection::Key> key = x ? x->keyOf(keysym) : std::nullopt;
    return key && key->shifted;
}

void pointerTo(QPoint global, quint32 delayMs)
{
    if (Connection *x = connection())
        x->fake(XCB_MOTION_NOTIFY, 0, delayMs, global);
}

void leftButton(bool press, quint32 delayMs)
{
    if (Connection *x = connection())
        x->fake(press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1, delayMs);
}

void close(const QWindow &window)
{
    Connection *x = connection();
    if (!x)
        return;
    if (x->windowManager())
        x->toWindowManager(idOf(window), x->atom("_NET_CLOSE_WINDOW"), {XCB_CURRENT_TIME, kFromTheUser, 0});
    else
        x->sendTo(idOf(window), idOf(window), x->atom("WM_PROTOCOLS"), {x->atom("WM_DELETE_WINDOW"), 0, 0});
}

void activate(const QWindow &window)
{
    if (Connection *x = connection())
        x->toWindowManager(idOf(window), x->atom("_NET_ACTIVE_WINDOW"), {kFromTheUser, XCB_CURRENT_TIME, XCB_NONE});
}

void send(quint32 window, quint32 type, const quint32 (&data)[3])
{
    if (Connection *x = connection())
        x->sendTo(window, window, type, data);
}

void caughtUp()
{
    if (Connection *x = connection())
        x->caughtUp();
}

} // namespace qmtest::xserver
