/*
 * Runs one libcurl GET at a time on a worker thread and lets the owning thread follow its
 * progress. Execute builds a Transfer that the worker shares by pointer. The worker's callbacks
 * and the owner's getters meet under the Transfer's mutex, and its condition variable wakes each
 * side: onBody waits while kBufferLimit bytes sit untaken, and GetChunk wakes it after taking
 * some. Once perform returns, run stores the result and its message before clearing running. A new
 * Execute or the destructor joins the previous worker before dropping it.
 */
#include "platform/inet/Inet.h"

#include "platform/vb/Error.h"

#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <mutex>
#include <thread>

namespace inet {

namespace {

// curl_global_init must not run alongside other libcurl calls, so every Inet constructor funnels
// into a single call per process.
void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Header lines keep their line end, so the empty line that closes the header block is just CR LF
// or a bare LF.
bool isBlankLine(const QByteArray &line)
{
    return line == "\r\n" || line == "\n";
}

} // namespace

// Picks the message by libcurl code. A timeout is told apart by the flags:
// CURLE_OPERATION_TIMEDOUT with answering true and pastDeadline false reads as a stalled transfer,
// and otherwise as an answer that took too long.
QString transferFailureText(int code, bool answering, bool pastDeadline)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("서버를 찾을 수 없습니다.");
    case CURLE_COULDNT_CONNECT:
    case CURLE_QUIC_CONNECT_ERROR:
        return QStringLiteral("서버에 연결할 수 없습니다.");
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_PROXY:
        return QStringLiteral("프록시 서버에 연결할 수 없습니다.");
    // The server, or something between, dropped the connection (a reset, a broken pipe).
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return QStringLiteral("서버와의 연결이 끊어졌습니다.");
    case CURLE_GOT_NOTHING:
        return QStringLiteral("서버가 아무 응답도 보내지 않았습니다.");
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("연결이 끊어져 파일을 끝까지 받지 못했습니다.");
    case CURLE_OPERATION_TIMEDOUT:
        // Once the answer has begun, only the stall limit gives up within the deadline.
        if (answering && !pastDeadline)
            return QStringLiteral("서버의 전송이 멈췄습니다.");
        return QStringLiteral("서버의 응답 시간이 초과되었습니다.");
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_HTTP_RETURNED_ERROR:
    case CURLE_RANGE_ERROR:
        return QStringLiteral("서버의 응답이 올바르지 않습니다.");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return QStringLiteral("서버의 인증서를 확인할 수 없습니다.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CLIENTCERT:
        return QStringLiteral("서버와 보안 연결을 맺을 수 없습니다.");
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("서버 주소가 올바르지 않습니다.");
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return QStringLiteral("서버에 파일이 없습니다.");
    case CURLE_FILE_COULDNT_READ_FILE:
    case CURLE_READ_ERROR:
        return QStringLiteral("파일을 읽을 수 없습니다.");
    case CURLE_FILESIZE_EXCEEDED:
        return QStringLiteral("파일이 너무 큽니다.");
    case CURLE_OUT_OF_MEMORY:
        return QStringLiteral("메모리가 부족합니다.");
    case CURLE_ABORTED_BY_CALLBACK:
    case CURLE_WRITE_ERROR:
        return QStringLiteral("받기를 중단했습니다.");
    default:
        // The rest cannot come of the requests made here; the number is for whoever looks into one that does.
        return QStringLiteral("서버와 통신하지 못했습니다 (오류 %1).").arg(code);
    }
}

// State shared by one request's worker and the Inet that started it. url, isFile and limits are
// set before the worker starts. The fields from headerText through errorText are guarded by mutex;
// running and cancelled are atomics read without it.
struct Inet::Transfer {
    QByteArray url;
    bool isFile = false;
    TransferLimits limits;

    mutable std::mutex mutex;
    mutable std::condition_variable activity;
    QByteArray headerText;
    QByteArray body;          // received and not yet taken by GetChunk
    // Body bytes accepted so far; when a length was announced, this never goes past it.
    qint64 received = 0;
    qint64 peakBuffered = 0;
    // The body length the headers announced, -1 when none or an unusable one
    // (a negative length counts as none): the transfer reads up to it itself.
    qint64 announced = -1;
    // Set when onBody stops the transfer itself at the announced length; run then turns the
    // resulting write error into success.
    bool reachedAnnounced = false;
    bool headersDone = false;
    bool finished = false;
    CURLcode result = CURLE_OK;
    QString errorText;

    std::atomic<bool> running{true};
    std::atomic<bool> cancelled{false};
    std::thread worker;

    void run();

    static size_t onHeader(char *data, size_t size, size_t count, void *self);
    static size_t onBody(char *data, size_t size, size_t count, void *self);
    static int onProgress(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
};

// libcurl calls this once per header line, status line included. Returning anything other than
// size * count would end the transfer with an error.
size_t Inet::Transfer::onHeader(char *data, size_t size, size_t count, void *self)
{
    auto *t = static_cast<Transfer *>(self);
    const QByteArray line(data, qsizetype(size * count));
    {
        std::lock_guard lock(t->mutex);
        // An interim response (100 Continue) is followed by the real one; only the last counts.
        if (line.startsWith("HTTP/")) {
            t->headerText.clear();
            t->headersDone = false;
        }
        t->headerText += line;
        const qsizetype colon = line.indexOf(':');
        // Names match in any letter case. content-length: 512 sets announced to 512, while -3,
        // text, or any length on a file URL sets it back to -1.
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length") {
            bool ok = false;
            const qint64 length = line.mid(colon + 1).trimmed().toLongLong(&ok);
            t->announced = ok && length >= 0 && !t->isFile ? length : -1;
        }
        if (isBlankLine(line))
            t->headersDone = true;
    }
    t->activity.notify_all();
    return size * count;
}

// Runs on the worker for each piece of body. Returning fewer bytes than were given, as both 0
// returns do, makes libcurl stop with CURLE_WRITE_ERROR.
size_t Inet::Transfer::onBody(char *data, size_t size, size_t count, void *self)
{
    auto *t = static_cast<Transfer *>(self);
    {
        std::unique_lock lock(t->mutex);
        // Back-pressure: the bytes wait at the server until the reader has taken what is held.
        t->activity.wait(lock, [t] { return t->cancelled || t->body.size() < kBufferLimit; });
        if (t->cancelled)
            return 0;
        // Body bytes mean the headers are over, even when no blank line was seen.
        t->headersDone = true;
        qint64 bytes = qint64(size * count);
        // Bytes beyond the announced length are not part of the body.
        if (t->announced >= 0)
            bytes = std::min(bytes, t->announced - t->received);
        t->body.append(data, qsizetype(bytes));
        t->received += bytes;
        t->peakBuffered = std::max(t->peakBuffered, qint64(t->body.size()));
        // With announced 100, received 90 and a 20-byte piece, 10 bytes are kept, received reaches
        // 100 and the transfer is stopped here.
        if (t->announced >= 0 && t->received >= t->announced) {
            // The whole body is here: end without waiting for the server to close.
            t->reachedAnnounced = true;
            t->activity.notify_all();
            return 0;
        }
    }
    t->activity.notify_all();
    return size * count;
}

// A nonzero return aborts the transfer with CURLE_ABORTED_BY_CALLBACK. libcurl calls this
// regularly while the transfer runs, because CURLOPT_NOPROGRESS is set to 0.
int Inet::Transfer::onProgress(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer *>(self)->cancelled ? 1 : 0;
}

// Runs on the worker thread: every option is set, then one curl_easy_perform runs, then the
// outcome is stored under the lock.
void Inet::Transfer::run()
{
    CURL *curl = curl_easy_init();
    CURLcode code = CURLE_FAILED_INIT;
    bool pastDeadline = false;
    if (curl) {
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, limits.stallBytesPerSecond));
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.deadlineSeconds);
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "qmsale");
        // The length is checked here rather than by the library, which refuses
        // a whole answer for a negative Content-Length instead of reading it to
        // its end; the server is asked to close, so that end can be seen.
        curl_easy_setopt(curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
        curl_slist *headers = curl_slist_append(nullptr, "Connection: close");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        // The library ends a request at its deadline by a clock of its own,
        // counted in milliseconds, that wakes a little early.
        const auto start = std::chrono::steady_clock::now();
        code = curl_easy_perform(curl);
        // The request counts as past its deadline when it ends at most 50 ms short of it. With
        // deadlineSeconds 3600, ending at 3599.96 s counts, and ending at 3599.9 s does not.
        pastDeadline = std::chrono::steady_clock::now() - start + std::chrono::milliseconds(50) >=
                       std::chrono::seconds(limits.deadlineSeconds);
        curl_easy_cleanup(curl);
        curl_slist_free_all(headers);
    }
    {
        std::lock_guard lock(mutex);
        // A write error caused by onBody's own stop at the announced length is a complete body,
        // not a failure.
        if (reachedAnnounced && code == CURLE_WRITE_ERROR)
            code = CURLE_OK;
        bool shortBody = false;
        // The server closed early: announced 1000 with 600 received becomes CURLE_PARTIAL_FILE,
        // with a message naming the 400 missing bytes.
        if (code == CURLE_OK && announced >= 0 && received < announced) {
            code = CURLE_PARTIAL_FILE;
            shortBody = true;
        }
        result = code;
        if (shortBody)
            errorText = QStringLiteral("연결이 끊어져 %1 바이트를 받지 못했습니다.").arg(announced - received);
        else if (code != CURLE_OK)
            errorText = transferFailureText(code, headersDone, pastDeadline);
        // Marked complete even when no headers came, so that waits on headersComplete end.
        headersDone = true;
        finished = true;
    }
    // Cleared only after result and errorText are stored, so a caller that sees StillExecuting
    // false reads the final outcome.
    running = false;
    activity.notify_all();
}

Inet::Inet()
{
    initCurlOnce();
}

// Cancel wakes the worker if it is waiting in onBody, and makes onProgress abort it otherwise; the
// join then waits for the worker to return.
Inet::~Inet()
{
    Cancel();
    finishPrevious();
}

void Inet::finishPrevious()
{
    if (m_transfer && m_transfer->worker.joinable())
        m_transfer->worker.join();
    m_transfer.reset();
}

// Refuses a second request while one is running, and any operation other than GET in any letter
// case. An empty url keeps the address from the last setURL or Execute.
void Inet::Execute(const QString &url, const QString &operation)
{
    if (StillExecuting())
        vb::raise(vb::errInvalidCall, QStringLiteral("이전 요청을 아직 처리하고 있습니다."), QStringLiteral("Inet"));
    if (operation.compare(QLatin1String("GET"), Qt::CaseInsensitive) != 0)
        vb::raise(vb::errInvalidCall, QStringLiteral("지원하지 않는 요청 방식입니다: %1").arg(operation),
                  QStringLiteral("Inet"));
    if (!url.isEmpty())
        m_url = url;
    finishPrevious();

    // The thread's lambda holds its own pointer to the Transfer, and every field the worker reads
    // is set before the thread starts.
    auto t = std::make_shared<Transfer>();
    const QUrl parsed(m_url);
    t->url = parsed.toEncoded();
    t->isFile = parsed.isLocalFile();
    t->limits = m_limits;
    m_transfer = t;
    t->worker = std::thread([t] { t->run(); });
}

bool Inet::StillExecuting() const
{
    // Turns false as soon as Cancel is called, even before the worker has returned.
    return m_transfer && m_transfer->running && !m_transfer->cancelled;
}

void Inet::Cancel()
{
    if (!m_transfer)
        return;
    {
        // Set under the lock so that onBody cannot check its wait condition and then miss this
        // wake-up.
        std::lock_guard lock(m_transfer->mutex);
        m_transfer->cancelled = true;
    }
    m_transfer->activity.notify_all();
}

// The header text is copied under the lock and searched outside it. Lines are split at LF and
// trimmed, which drops the CR, and the first line whose name matches wins.
QString Inet::GetHeader(const QString &name) const
{
    if (!m_transfer)
        return {};
    QByteArray text;
    {
        std::lock_guard lock(m_transfer->mutex);
        text = m_transfer->headerText;
    }
    if (name.isEmpty())
        return QString::fromLatin1(text);
    const QByteArray wanted = name.trimmed().toLatin1().toLower();
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == wanted)
            return QString::fromLatin1(line.mid(colon + 1).trimmed());
    }
    return {};
}

// Takes from the front of the buffer; waking the worker lets an onBody that is waiting at
// kBufferLimit go on.
QByteArray Inet::GetChunk(int maxBytes)
{
    if (!m_transfer || maxBytes <= 0)
        return {};
    QByteArray chunk;
    {
        std::lock_guard lock(m_transfer->mutex);
        chunk = m_transfer->body.left(maxBytes);
        m_transfer->body.remove(0, chunk.size());
    }
    if (!chunk.isEmpty())
        m_transfer->activity.notify_all();
    return chunk;
}

// A cancelled request reports CURLE_ABORTED_BY_CALLBACK at once; a running one reports 0 until run
// stores its code.
int Inet::ResponseCode() const
{
    if (!m_transfer)
        return 0;
    if (m_transfer->cancelled)
        return CURLE_ABORTED_BY_CALLBACK;
    std::lock_guard lock(m_transfer->mutex);
    return m_transfer->result;
}

QString Inet::ResponseInfo() const
{
    if (!m_transfer)
        return {};
    if (m_transfer->cancelled)
        return transferFailureText(CURLE_ABORTED_BY_CALLBACK, false, false);
    std::lock_guard lock(m_transfer->mutex);
    return m_transfer->errorText;
}

bool Inet::timedOut() const
{
    return ResponseCode() == CURLE_OPERATION_TIMEDOUT;
}

// A file URL has no status line. It gives 404 once the read has failed as unreadable, 200 once
// headers are complete with no failure, and 0 otherwise.
int Inet::statusCode() const
{
    if (!m_transfer)
        return 0;
    std::lock_guard lock(m_transfer->mutex);
    if (m_transfer->isFile) {
        if (m_transfer->finished && m_transfer->result == CURLE_FILE_COULDNT_READ_FILE)
            return 404;
        return m_transfer->headersDone && m_transfer->result == CURLE_OK ? 200 : 0;
    }
    // "HTTP/1.1 200 OK" or "HTTP/2 200"
    const QByteArray statusLine = m_transfer->headerText.left(m_transfer->headerText.indexOf('\n'));
    // The status is the second word of the first header line, so HTTP/2 200 gives 200 and an empty
    // header text gives 0.
    const QList<QByteArray> words = statusLine.simplified().split(' ');
    return words.size() >= 2 && words[0].startsWith("HTTP/") ? words[1].toInt() : 0;
}

bool Inet::headersComplete() const
{
    if (!m_transfer)
        return false;
    std::lock_guard lock(m_transfer->mutex);
    return m_transfer->headersDone;
}

// Read from the header text, so a value of -5 or a non-numeric value gives -1, the same as a
// missing header.
qint64 Inet::contentLength() const
{
    bool ok = false;
    const qint64 length = GetHeader(QStringLiteral("Content-Length")).toLongLong(&ok);
    return ok && length >= 0 ? length : -1;
}

qint64 Inet::bytesReceived() const
{
    if (!m_transfer)
        return 0;
    std::lock_guard lock(m_transfer->mutex);
    return m_transfer->received;
}

qint64 Inet::peakBufferedBytes() const
{
    if (!m_transfer)
        return 0;
    std::lock_guard lock(m_transfer->mutex);
    return m_transfer->peakBuffered;
}

// Returns at once when nothing is executing. Otherwise the wait ends at a notification from either
// side or after msec, whichever comes first.
void Inet::waitForActivity(int msec) const
{
    if (!StillExecuting())
        return;
    std::unique_lock lock(m_transfer->mutex);
    m_transfer->activity.wait_for(lock, std::chrono::milliseconds(msec));
}

} // namespace inet
