#pragma once
// The HTTP transfer control: one request at a time, run on a worker thread so
// that the program's own waiting loops (which keep its windows alive) see an
// honest StillExecuting while the bytes arrive. http, https (certificates
// verified) and file URLs.
#include <QByteArray>
#include <QString>
#include <memory>

namespace inet {

// How long a transfer may take before it is given up. A server that sends
// less than stallBytesPerSecond for stallSeconds in a row, or a request that
// has not ended after deadlineSeconds, is cancelled and reported.
struct TransferLimits {
    long connectSeconds = 60;
    long stallBytesPerSecond = 256;
    long stallSeconds = 60;
    long deadlineSeconds = 3600;
};

// Why a transfer ended with the transfer library's failure code, in the
// words the customer is told: never the library's own English. answering:
// the answer had begun; pastDeadline: the whole request's time was up.
QString transferFailureText(int code, bool answering, bool pastDeadline);

class Inet {
public:
    Inet();
    ~Inet();
    Inet(const Inet &) = delete;
    Inet &operator=(const Inet &) = delete;

    // The address property that Execute uses when it is given none.
    void setURL(const QString &url) { m_url = url; }
    const QString &URL() const { return m_url; }

    // For the requests started after the call.
    void setLimits(const TransferLimits &limits) { m_limits = limits; }
    const TransferLimits &limits() const { return m_limits; }
    // The body bytes the control holds for GetChunk at most; the transfer
    // waits while that much is untaken, so a large file never sits in memory.
    static constexpr qint64 kBufferLimit = 256 * 1024;

    // Starts the request and returns at once; only "GET" is offered. A request
    // still running raises vb::errInvalidCall (wait or Cancel first).
    void Execute(const QString &url = {}, const QString &operation = QStringLiteral("GET"));
    // True from Execute until the last byte has arrived, the transfer failed or it was cancelled.
    // A body larger than kBufferLimit arrives only as it is taken with GetChunk,
    // so such a body must be read while this is still true.
    bool StillExecuting() const;
    // Ends the request; the worker stops at its next callback.
    void Cancel();

    // Without a name: the whole header text of the response, status line first,
    // lines ended by CR LF. With a name (any letter case): that header's value, or "".
    QString GetHeader(const QString &name = {}) const;
    // Takes up to maxBytes of the body received so far; empty when nothing is
    // waiting (at the end once StillExecuting is false).
    QByteArray GetChunk(int maxBytes);

    // 0, or the transfer's failure code when it could not complete (no answer,
    // dropped connection, fewer bytes than announced, cancelled, unreadable file).
    int ResponseCode() const;
    // Why it could not complete, in Korean (transferFailureText).
    QString ResponseInfo() const;
    // True when the transfer was given up by its limits (stalled or past its deadline).
    bool timedOut() const;

    // The HTTP status of the response, 0 while unknown. A file URL answers 200
    // once the file is being read and 404 when there is no such file.
    int statusCode() const;
    // True once the response's headers are complete (or the transfer ended).
    bool headersComplete() const;
    // The announced body length, -1 when none was announced.
    qint64 contentLength() const;
    // Body bytes received by the current request so far.
    qint64 bytesReceived() const;
    // The most body bytes held for GetChunk at one time during the current request.
    qint64 peakBufferedBytes() const;
    // Sleeps until new bytes or the end arrive, at most msec; waiting loops use it
    // between their yields to the message queue instead of spinning.
    void waitForActivity(int msec) const;

private:
    struct Transfer;
    void finishPrevious();

    QString m_url;
    TransferLimits m_limits;
    std::shared_ptr<Transfer> m_transfer;
};

} // namespace inet
