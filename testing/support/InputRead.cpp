#include "testing/support/InputRead.h"

#include "platform/ui/LongWork.h"
#include "testing/support/TestApplication.h"
#include "testing/support/XServer.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <xcb/xcb.h>

namespace qmtest {

namespace {

// Only a program that will never read its input takes this long.
constexpr int kHangGuardMs = 2 * 60 * 1000;

// Marks sent after the input, and caught as the program reads them. Sent with
// no event mask, a message goes to the client that made the window it names:
// the window is the program's, made on Qt's own connection. The server sends
// the program its events in the order it made them, and Qt's X layer keeps
// that order: a turn that leaves the customer's input (ExcludeUserInputEvents)
// sets it aside in order, a close message among it, and the next turn that
// reads input takes what was set aside first, then the rest as it came. Each
// native event passes the filters as Qt handles it, and the same pass of the
// loop delivers what Qt made of the events before it.
class Marks : public QAbstractNativeEventFilter {
public:
    enum class Kind {
        Input,    // a close, which Qt holds with the customer's input
        NotInput, // a message of the tests' own, which work's turns read
    };

    static Marks &instance()
    {
        static Marks marks;
        return marks;
    }

    // The mark's number, once it is on its way after the input given before.
    quint32 send(Kind kind)
    {
        ++m_sent;
        if (kind == Kind::Input)
            xserver::send(m_window, m_protocols, {m_close, m_mark, m_sent});
        else
            xserver::send(m_window, m_mark, {0, m_mark, m_sent});
        xserver::caughtUp();
        return m_sent;
    }
    bool seen(quint32 mark) const { return m_seen >= mark; }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_client_message_event_t *>(message);
        if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE || event->window != m_window || event->format != 32 ||
            event->data.data32[1] != m_mark)
            return false;
        m_seen = std::max(m_seen, event->data.data32[2]);
        return true;
    }

private:
    Marks()
        : m_protocols(xserver::atom("WM_PROTOCOLS"))
        , m_close(xserver::atom("WM_DELETE_WINDOW"))
        , m_mark(xserver::atom("_QM_TEST_INPUT_MARK"))
    {
        xcb_connection_t *qt = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(qt)).data->root;
        m_window = xcb_generate_id(qt);
        const xcb_void_cookie_t made =
            xcb_create_window_checked(qt, XCB_COPY_FROM_PARENT, m_window, root, -1, -1, 1, 1, 0,
                                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        if (xcb_generic_error_t *error = xcb_request_check(qt, made)) {
            ADD_FAILURE() << "the program's X server made no window for the tests' marks: error "
                          << int(error->error_code);
            std::free(error);
        }
        qApp->installNativeEventFilter(this);
    }

    quint32 m_protocols;
    quint32 m_close;
    quint32 m_mark;
    xcb_window_t m_window = XCB_NONE;
    quint32 m_sent = 0;
    quint32 m_seen = 0;
};

// Turns the loop through turn, each turn waiting for an event, until mark
// was read; false after the hang guard.
bool turnUntilSeen(quint32 mark, const std::function<void(QEventLoop::ProcessEventsFlags)> &turn)
{
    bool late = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&late] { late = true; });
    guard.start(kHangGuardMs);
    while (!Marks::instance().seen(mark) && !late)
        turn(QEventLoop::WaitForMoreEvents);
    return Marks::instance().seen(mark);
}

} // namespace

void untilInputRead()
{
    if (ui::LongWork::running()) {
        ADD_FAILURE() << "untilInputRead() reads the customer's input, which work leaves with the window system: "
                         "call it once the work has ended";
        return;
    }
    if (xserver::inUse()) {
        const quint32 mark = Marks::instance().send(Marks::Kind::Input);
        const auto read = [](QEventLoop::ProcessEventsFlags flags) { QCoreApplication::processEvents(flags); };
        if (!turnUntilSeen(mark, read))
            ADD_FAILURE() << "the program did not read the input given within minutes";
    }
    settle();
}

void untilInputHeld()
{
    if (!ui::LongWork::running()) {
        ADD_FAILURE() << "untilInputHeld() waits as work does: call it inside work";
        return;
    }
    // Offscreen Qt holds the input from the moment it is given.
    if (!xserver::inUse())
        return;
    const quint32 mark = Marks::instance().send(Marks::Kind::NotInput);
    const auto workTurn = [](QEventLoop::ProcessEventsFlags wait) {
        ui::LongWork::turnWith(
            [wait](QEventLoop::ProcessEventsFlags flags) { QCoreApplication::processEvents(flags | wait); });
    };
    if (!turnUntilSeen(mark, workTurn))
        ADD_FAILURE() << "the program did not get the input given within minutes";
}

} // namespace qmtest
