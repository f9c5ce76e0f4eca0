#pragma once
// A tiny HTTP/1.1 server on a free loopback port, for tests: each path answers
// as its route says, including the faults a real server or network shows
// (error statuses, a dropped connection, fewer bytes than announced, a stall,
// no answer at all), and a port that refuses every connection.
#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>

namespace inet::testing {

struct Route {
    int status = 200;
    QByteArray body{};
    QDateTime lastModified{};        // no header when invalid
    qint64 announcedLength = -1;     // Content-Length to send; -1: the body's size
    bool sendContentLength = true;
    qint64 closeAfter = -1;          // close the connection after this many body bytes
    bool reset = false;              // … and close it with a reset, as a peer that drops it does
    bool stall = false;              // send the headers, then hold the connection open
    bool silent = false;             // answer nothing, and hold the connection open
    bool hangUp = false;             // answer nothing, and close the connection
    QByteArray contentLengthText{};  // sent as the Content-Length when not empty, whatever it says
    qint64 generatedBytes = -1;      // a body of this many patternByte(i) bytes, made as it is sent
    int dripBytes = 0;               // send the body this many bytes at a time …
    int dripIntervalMs = 0;          // … with this pause between them
};

// The byte at position i of a generated body.
inline char patternByte(qint64 i) { return char('a' + i % 23); }

class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>/" + path
    QString url(const QString &path = {}) const;

    // path as the client asks for it, decoded, starting with "/".
    void setRoute(const QString &path, const Route &route);
    void removeRoute(const QString &path);
    // How many requests reached the path (routes or not).
    int hits(const QString &path) const;
    // How many answers to the path were sent to their end, and how many the
    // client broke off (by closing its connection) before that; a request
    // counted in neither is still being answered.
    int answered(const QString &path) const;
    int brokenOff(const QString &path) const;

private:
    void serve();
    // False when the client broke the answer off.
    bool answer(int client, QString &path);
    void holdOpen(int client) const;

    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QMap<QString, Route> m_routes;
    QMap<QString, int> m_hits;
    QMap<QString, int> m_answered;
    QMap<QString, int> m_brokenOff;
    std::thread m_thread;
};

// A loopback port that refuses every connection: bound, so that nothing else
// takes it while this lives, and never listening.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort &) = delete;
    RefusingPort &operator=(const RefusingPort &) = delete;

    // "http://127.0.0.1:<port>/" + path
    QString url(const QString &path = {}) const;

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

} // namespace inet::testing
