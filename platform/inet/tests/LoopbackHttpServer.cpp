#include "platform/inet/tests/LoopbackHttpServer.h"

#include "platform/inet/HttpDate.h"

#include <QUrl>
#include <chrono>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace inet::testing {

namespace {

// Loops over partial sends; MSG_NOSIGNAL makes a closed peer fail the send instead of raising
// SIGPIPE.
bool sendAll(int socket, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t sent = ::send(socket, data, size_t(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= sent;
    }
    return true;
}

QByteArray readRequestHead(int socket)
{
    QByteArray head;
    char buffer[1024];
    // Stops at the blank line that ends the head, at 16 KiB, after 5 s without data, or when the
    // client closes, and returns whatever arrived.
    while (!head.contains("\r\n\r\n") && head.size() < 16384) {
        pollfd fd{socket, POLLIN, 0};
        if (::poll(&fd, 1, 5000) <= 0)
            break;
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        head.append(buffer, got);
    }
    return head;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// A socket bound to a free loopback port; its port is put into port.
int boundLoopbackSocket(quint16 &port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;   // the system picks a free port
    if (::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        throw std::runtime_error("loopback server: cannot bind");
    // getsockname reveals which port the system chose for port 0.
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length);
    port = ntohs(address.sin_port);
    return socket;
}

QString loopbackUrl(quint16 port, const QString &path)
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(path);
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    m_listener = boundLoopbackSocket(m_port);
    if (::listen(m_listener, 16) != 0)
        throw std::runtime_error("loopback server: cannot listen");
    // The thread starts only after the socket listens, so a client that connects right after
    // construction is queued rather than refused.
    m_thread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // serve and holdOpen check m_stop at every 50 ms poll, and the body loop checks it before each
    // piece. The listener is closed only after the join.
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

QString LoopbackHttpServer::url(const QString &path) const
{
    return loopbackUrl(m_port, path);
}

void LoopbackHttpServer::setRoute(const QString &path, const Route &route)
{
    std::lock_guard lock(m_mutex);
    m_routes[path] = route;
}

void LoopbackHttpServer::removeRoute(const QString &path)
{
    std::lock_guard lock(m_mutex);
    m_routes.remove(path);
}

int LoopbackHttpServer::hits(const QString &path) const
{
    std::lock_guard lock(m_mutex);
    return m_hits.value(path);
}

int LoopbackHttpServer::answered(const QString &path) const
{
    std::lock_guard lock(m_mutex);
    return m_answered.value(path);
}

int LoopbackHttpServer::brokenOff(const QString &path) const
{
    std::lock_guard lock(m_mutex);
    return m_brokenOff.value(path);
}

void LoopbackHttpServer::serve()
{
    // Takes one connection at a time, so a silent or stalling route keeps the next client waiting
    // in the backlog until the current one leaves or the server stops.
    while (!m_stop) {
        pollfd fd{m_listener, POLLIN, 0};
        if (::poll(&fd, 1, 50) <= 0)
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        QString path;
        const bool whole = answer(client, path);
        ::close(client);
        // A request without a readable request line counts nowhere. hangUp, silent and reset
        // routes count as answered, and a failed send counts as broken off.
        if (!path.isEmpty()) {
            std::lock_guard lock(m_mutex);
            ++(whole ? m_answered : m_brokenOff)[path];
        }
    }
}

bool LoopbackHttpServer::answer(int client, QString &path)
{
    const QByteArray head = readRequestHead(client);
    const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
    if (words.size() < 2)
        return false;
    // The percent-decoded target, query included, is the key for routes and counters: /a%20b is
    // looked up as /a b.
    path = QUrl::fromPercentEncoding(words[1]);

    Route route;
    {
        std::lock_guard lock(m_mutex);
        ++m_hits[path];
        // Paths with no route get 404 with the body not here.
        route = m_routes.value(path, Route{.status = 404, .body = "not here"});
    }
    if (route.silent) {
        holdOpen(client);
        return true;
    }
    if (route.hangUp)
        return true;

    QByteArray response = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reasonPhrase(route.status) + "\r\n";
    if (route.lastModified.isValid())
        response += "Last-Modified: " + formatHttpDate(route.lastModified).toLatin1() + "\r\n";
    const qint64 size = route.generatedBytes >= 0 ? route.generatedBytes : route.body.size();
    // contentLengthText is sent verbatim and takes precedence. Otherwise announcedLength, when
    // set, can announce more or less than is sent, for example 100 for a 60-byte body.
    if (!route.contentLengthText.isEmpty())
        response += "Content-Length: " + route.contentLengthText + "\r\n";
    else if (route.sendContentLength)
        response += "Content-Length: " + QByteArray::number(route.announcedLength >= 0 ? route.announcedLength : size)
                    + "\r\n";
    response += "Connection: close\r\n\r\n";
    if (!sendAll(client, response.constData(), response.size()))
        return false;

    // closeAfter cuts the body short: closeAfter 10 on a 100-byte body sends 10 bytes, then ends
    // as the route says.
    const qint64 bodyBytes = route.closeAfter >= 0 ? qMin(route.closeAfter, size) : size;
    QByteArray piece;
    // dripBytes pieces with dripIntervalMs sleeps between them give a slow sender; otherwise 64
    // KiB pieces go out back to back.
    const qint64 step = route.dripBytes > 0 ? route.dripBytes : 64 * 1024;
    for (qint64 sent = 0; sent < bodyBytes && !m_stop; sent += piece.size()) {
        const qint64 n = qMin(step, bodyBytes - sent);
        if (route.generatedBytes >= 0) {
            piece.resize(n);
            // Generated bytes come from patternByte by their offset in the whole body, so each
            // piece continues the same sequence.
            for (qint64 i = 0; i < n; ++i)
                piece[i] = patternByte(sent + i);
        } else {
            piece = route.body.mid(sent, n);
        }
        if (!sendAll(client, piece.constData(), piece.size()))
            return false;
        if (route.dripIntervalMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(route.dripIntervalMs));
    }

    if (route.reset) {
        // No lingering: the close that follows sends a reset instead of the end of the stream.
        const linger abort{1, 0};
        ::setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        return true;
    }
    // A stalling route holds the connection open after the body. In every case other than reset,
    // shutdown then sends the end of the stream.
    if (route.stall)
        holdOpen(client);
    ::shutdown(client, SHUT_WR);
    return true;
}

void LoopbackHttpServer::holdOpen(int client) const
{
    // Until the client gives up or the test ends.
    char scratch[256];
    // Reads and drops whatever the client sends; a recv of 0 or less means the client has closed.
    while (!m_stop) {
        pollfd fd{client, POLLIN, 0};
        if (::poll(&fd, 1, 50) > 0 && ::recv(client, scratch, sizeof scratch, 0) <= 0)
            break;
    }
}

// Bound but never listening, so the system refuses connections to this port while the object
// exists.
RefusingPort::RefusingPort()
{
    m_socket = boundLoopbackSocket(m_port);
}

RefusingPort::~RefusingPort()
{
    ::close(m_socket);
}

QString RefusingPort::url(const QString &path) const
{
    return loopbackUrl(m_port, path);
}

} // namespace inet::testing
