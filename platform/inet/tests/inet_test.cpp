/*
 * Tests Inet's HTTP, file and HTTPS transfers, its Korean failure messages, and the HTTP date
 * parser and formatter. Each transfer test starts a transfer with Execute, polls until
 * StillExecuting turns false, then reads the status, headers and body, the body through repeated
 * GetChunk calls. Loopback servers answer routes that act like faulty servers. A refusing port, an
 * unresolvable host and a self-signed TLS server cover the failures that happen before any answer.
 */
#include "platform/inet/HttpDate.h"
#include "platform/inet/Inet.h"
#include "platform/inet/tests/LoopbackHttpServer.h"
#include "platform/vb/Error.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrl>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using inet::Inet;
using inet::testing::LoopbackHttpServer;
using inet::testing::RefusingPort;
using inet::testing::Route;

namespace {

// Spins on waitForActivity until StillExecuting turns false, so a transfer that never ends hangs
// the test rather than failing it.
void waitUntilIdle(Inet &inet)
{
    while (inet.StillExecuting())
        inet.waitForActivity(20);
}

QByteArray readBody(Inet &inet)
{
    QByteArray body;
    // Asks for 7 bytes at a time so bodies cross many chunk boundaries; the first empty chunk ends
    // the read, so an empty chunk also stands for the end of the body.
    for (QByteArray chunk = inet.GetChunk(7); !chunk.isEmpty(); chunk = inet.GetChunk(7))
        body += chunk;
    return body;
}

QByteArray sampleBytes(int size)
{
    QByteArray bytes(size, '\0');
    // Because 31 is odd, i*31+7 runs through all 256 byte values in every 256 positions, zero
    // included, so bodies with embedded zero bytes are checked too.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 31 + 7);
    return bytes;
}

// A fixed UTC time that routes send as Last-Modified and that the file and date tests expect back.
const QDateTime kModified(QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC);

// Serves the route at "/f" and fetches it to its end.
void fetchWhole(Inet &inet, LoopbackHttpServer &server, const Route &route)
{
    // Each call replaces the route at "/f", so one server can answer a whole list of cases in
    // turn.
    server.setRoute("/f", route);
    inet.Execute(server.url("f"));
    waitUntilIdle(inet);
}

} // namespace

TEST(InetHttp, GetGivesStatusLineHeadersAndTheWholeBodyInChunks)
{
    LoopbackHttpServer server;
    const QByteArray body = sampleBytes(100000);
    server.setRoute("/a.bin", Route{.body = body, .lastModified = kModified});

    Inet inet;
    inet.setURL(server.url("a.bin"));
    inet.Execute();
    waitUntilIdle(inet);

    // ResponseCode 0 means the transfer itself completed; the HTTP status is read separately
    // through statusCode.
    EXPECT_EQ(inet.ResponseCode(), 0);
    EXPECT_EQ(inet.statusCode(), 200);
    EXPECT_TRUE(inet.GetHeader().startsWith("HTTP/1.1 200 OK\r\n"));
    // Header lookup ignores case, and a header that was not sent reads as empty.
    EXPECT_EQ(inet.GetHeader("last-MODIFIED"), "Tue, 05 Mar 2024 06:07:08 GMT");
    EXPECT_EQ(inet.GetHeader("X-Missing"), "");
    EXPECT_EQ(inet.contentLength(), body.size());
    EXPECT_EQ(readBody(inet), body);
    // Once the body is drained, further chunks stay empty whatever size is asked for.
    EXPECT_TRUE(inet.GetChunk(10240).isEmpty());
}

TEST(InetHttp, ErrorStatusIsAnAnswerNotATransferFailure)
{
    LoopbackHttpServer server;
    server.setRoute("/gone", Route{.status = 500, .body = "broken"});

    Inet inet;
    // The 404 and its "not here" body come from the server itself, for a path that has no route.
    for (const auto &[path, status, body] : {std::tuple{"gone", 500, QByteArray("broken")},
                                             std::tuple{"never-there", 404, QByteArray("not here")}}) {
        inet.Execute(server.url(path));
        waitUntilIdle(inet);
        EXPECT_EQ(inet.ResponseCode(), 0) << path;
        EXPECT_EQ(inet.statusCode(), status) << path;
        EXPECT_EQ(readBody(inet), body) << path;
    }
}

TEST(InetHttp, AnnouncedLengthBoundsTheBodyAndANegativeOneCountsAsNone)
{
    const QByteArray body = sampleBytes(30000);
    struct Case { const char *name; Route route; qint64 length; QByteArray expected; };
    // A Content-Length that is negative or not a number counts as absent: length -1, and the body
    // is read until the connection closes. When more bytes come than announced, only the announced
    // 1000 of the 30000 are kept and the transfer still succeeds.
    const Case cases[] = {
        {"negative length", Route{.body = body, .contentLengthText = "-5"}, -1, body},
        {"not a number", Route{.body = body, .contentLengthText = "many"}, -1, body},
        {"more bytes than announced", Route{.body = body, .announcedLength = 1000}, 1000, body.left(1000)},
        {"none", Route{.body = body, .sendContentLength = false}, -1, body},
    };
    LoopbackHttpServer server;
    for (const Case &c : cases) {
        // A fresh Inet for each case, so nothing from the previous case carries over.
        Inet inet;
        fetchWhole(inet, server, c.route);
        // ResponseInfo is printed with a failure to show why a case did not succeed.
        EXPECT_EQ(inet.ResponseCode(), 0) << c.name << ": " << inet.ResponseInfo().toStdString();
        EXPECT_EQ(inet.contentLength(), c.length) << c.name;
        EXPECT_EQ(readBody(inet), c.expected) << c.name;
    }
}

TEST(InetHttp, IncompleteTransfersReportAFailure)
{
    const QByteArray body = sampleBytes(50000);
    struct Case {
        const char *name;
        Route route;
        const char *info;
    };
    // The missing count is announced minus received: announcing 51000 and sending 50000 leaves
    // 1000; closing after 20000 of 50000 leaves 30000.
    const Case cases[] = {
        {"fewer bytes than announced",
         Route{.body = body, .lastModified = kModified, .announcedLength = body.size() + 1000},
         "연결이 끊어져 1000 바이트를 받지 못했습니다."},
        {"connection dropped midway", Route{.body = body, .lastModified = kModified, .closeAfter = 20000},
         "연결이 끊어져 30000 바이트를 받지 못했습니다."},
    };
    LoopbackHttpServer server;
    for (const Case &c : cases) {
        Inet inet;
        fetchWhole(inet, server, c.route);
        // Both cases count as a partial file, and the body read is shorter than the announced
        // length.
        EXPECT_EQ(inet.ResponseCode(), CURLE_PARTIAL_FILE) << c.name;
        EXPECT_EQ(inet.ResponseInfo(), QString::fromUtf8(c.info)) << c.name;
        EXPECT_LT(readBody(inet).size(), inet.contentLength()) << c.name;
    }
}

TEST(InetHttp, StillExecutingHoldsUntilTheEndAndCancelEndsIt)
{
    LoopbackHttpServer server;
    // Announces 10 bytes, sends 3 and then holds the connection, so the transfer stays running
    // until something ends it.
    server.setRoute("/slow", Route{.body = "abc", .lastModified = kModified, .announcedLength = 10, .stall = true});

    Inet inet;
    inet.Execute(server.url("slow"));
    // Waits for the three sent bytes rather than for the end of the transfer, which never comes.
    while (inet.bytesReceived() < 3)
        inet.waitForActivity(20);
    EXPECT_TRUE(inet.headersComplete());
    EXPECT_TRUE(inet.StillExecuting());
    EXPECT_EQ(inet.GetChunk(10240), "abc");
    // Starting a transfer while one is running throws vb::Error rather than replacing it.
    EXPECT_THROW(inet.Execute(), vb::Error);

    // Cancel ends the transfer at once: StillExecuting is false right after it with no wait, and
    // it leaves a nonzero code and the cancel message.
    inet.Cancel();
    EXPECT_FALSE(inet.StillExecuting());
    EXPECT_NE(inet.ResponseCode(), 0);
    EXPECT_EQ(inet.ResponseInfo(), QStringLiteral("받기를 중단했습니다."));
    // A new request after a cancel runs normally.
    server.setRoute("/slow", Route{.body = "done", .lastModified = kModified});
    // Execute with no argument reuses the last URL, here the same "/slow" path, which now serves a
    // complete body.
    inet.Execute();
    waitUntilIdle(inet);
    EXPECT_EQ(readBody(inet), "done");
}

TEST(InetHttp, UnreachableServerAndOtherSchemesFail)
{
    Inet inet;
    // The loopback URL on port 1, ftp and gopher each fail before any status line, so the status
    // stays 0 and the header empty.
    for (const char *url : {"http://127.0.0.1:1/x", "ftp://127.0.0.1/x", "gopher://127.0.0.1/x"}) {
        inet.Execute(url);
        waitUntilIdle(inet);
        EXPECT_NE(inet.ResponseCode(), 0) << url;
        EXPECT_EQ(inet.statusCode(), 0) << url;
        EXPECT_EQ(inet.GetHeader(), "") << url;
    }
}

// The common causes reach the customer inside a Korean message, in Korean.
// Each case has a server of its own, so that the waits run side by side.
TEST(InetHttp, CommonFailuresAreToldInKorean)
{
    // A stall floor of 1000 bytes a second held for 1 second makes the stalled case trip within
    // seconds; connect and deadline limits leave the other cases room.
    const inet::TransferLimits quick{
        .connectSeconds = 10, .stallBytesPerSecond = 1000, .stallSeconds = 1, .deadlineSeconds = 30};
    struct Case {
        const char *name;
        std::optional<Route> route; // none: not served at all
        QString url;
        inet::TransferLimits limits;
        CURLcode code;
        const char *info;
    };
    const RefusingPort refusing;
    // "past the deadline" drips 100 bytes every 10 ms, about 10000 bytes a second, so its 1 MiB
    // would take over 100 seconds; the 1-second deadline ends it first, and a floor of 1 byte a
    // second keeps the stall check from tripping instead. The .invalid host never resolves.
    const Case cases[] = {
        {"refused", {}, refusing.url("f"), quick, CURLE_COULDNT_CONNECT, "서버에 연결할 수 없습니다."},
        {"host not found",
         {},
         "http://update.qmsale.invalid/f",
         quick,
         CURLE_COULDNT_RESOLVE_HOST,
         "서버를 찾을 수 없습니다."},
        {"no answer", Route{.silent = true}, {}, quick, CURLE_OPERATION_TIMEDOUT, "서버의 응답 시간이 초과되었습니다."},
        {"stalled in the body",
         Route{.body = "abc", .announcedLength = 10, .stall = true},
         {},
         quick,
         CURLE_OPERATION_TIMEDOUT,
         "서버의 전송이 멈췄습니다."},
        {"past the deadline",
         Route{.generatedBytes = 1 << 20, .dripBytes = 100, .dripIntervalMs = 10},
         {},
         inet::TransferLimits{.stallBytesPerSecond = 1, .deadlineSeconds = 1},
         CURLE_OPERATION_TIMEDOUT,
         "서버의 응답 시간이 초과되었습니다."},
        {"connection reset in the body",
         Route{.body = QByteArray(60000, 'r'), .closeAfter = 100, .reset = true},
         {},
         quick,
         CURLE_RECV_ERROR,
         "서버와의 연결이 끊어졌습니다."},
        {"closed without a word",
         Route{.hangUp = true},
         {},
         quick,
         CURLE_GOT_NOTHING,
         "서버가 아무 응답도 보내지 않았습니다."},
    };
    // Both vectors keep every server and transfer alive until all the cases have been checked.
    std::vector<std::unique_ptr<LoopbackHttpServer>> servers;
    std::vector<std::unique_ptr<Inet>> transfers;
    // Every transfer starts before any is waited on, so their timeouts run at the same time
    // instead of adding up.
    for (const Case &c : cases) {
        QString url = c.url;
        if (c.route) {
            servers.push_back(std::make_unique<LoopbackHttpServer>());
            servers.back()->setRoute("/f", *c.route);
            url = servers.back()->url("f");
        }
        transfers.push_back(std::make_unique<Inet>());
        transfers.back()->setLimits(c.limits);
        transfers.back()->Execute(url);
    }
    // Cases and transfers share indices, because each case pushed exactly one transfer.
    for (size_t i = 0; i < std::size(cases); ++i) {
        Inet &inet = *transfers[i];
        waitUntilIdle(inet);
        EXPECT_EQ(inet.ResponseCode(), cases[i].code) << cases[i].name;
        EXPECT_EQ(inet.ResponseInfo(), QString::fromUtf8(cases[i].info)) << cases[i].name;
    }
}

// Whatever else the transfer library can end a transfer with reaches the
// customer in Korean too, with its number for whoever looks into it.
TEST(InetHttp, EveryFailureTheLibraryCanGiveIsToldInKorean)
{
    // Any run of three or more Latin letters counts as an untranslated word; shorter runs are
    // allowed.
    const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    // Every code strictly between CURLE_OK and CURL_LAST is checked, both with and without
    // answering set.
    for (int code = CURLE_OK + 1; code < CURL_LAST; ++code) {
        for (const bool answering : {false, true}) {
            const QString text = inet::transferFailureText(code, answering, false);
            EXPECT_FALSE(text.isEmpty()) << code;
            EXPECT_FALSE(text.contains(word)) << code << ": " << text.toStdString();
        }
    }
    // A code beyond CURL_LAST still gets the generic message, carrying its number.
    EXPECT_EQ(inet::transferFailureText(CURL_LAST + 7, false, false),
              QStringLiteral("서버와 통신하지 못했습니다 (오류 %1).").arg(int(CURL_LAST) + 7));
}

TEST(InetFile, FileUrlsGiveLengthTimeAndBody)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("local.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello file");
    file.flush();
    // Set after the write has been flushed, so no pending write moves the time again.
    file.setFileTime(kModified, QFileDevice::FileModificationTime);
    file.close();

    Inet inet;
    // A file URL reports status 200, the file's size as its length, and its modification time as a
    // Last-Modified header.
    inet.Execute(QUrl::fromLocalFile(path).toString());
    waitUntilIdle(inet);
    EXPECT_EQ(inet.ResponseCode(), 0);
    EXPECT_EQ(inet.statusCode(), 200);
    EXPECT_EQ(inet.contentLength(), 10);
    EXPECT_EQ(inet.GetHeader("Last-Modified"), "Tue, 05 Mar 2024 06:07:08 GMT");
    EXPECT_EQ(readBody(inet), "hello file");

    // A missing file gives status 404 as well as a failure code.
    inet.Execute(QUrl::fromLocalFile(dir.filePath("missing.txt")).toString());
    waitUntilIdle(inet);
    EXPECT_EQ(inet.statusCode(), 404);
    EXPECT_NE(inet.ResponseCode(), 0);
}

TEST(InetHttps, CertificateThatNoAuthorityVouchesForIsRefused)
{
    // The macro is a path prefix joined straight onto file names, so it must end with a separator.
    const QString fixtures = QStringLiteral(QM_INET_FIXTURES);
    QTemporaryDir dir;
    // An empty x.txt in the server's working directory, so the request names an existing file and
    // only the certificate can make it fail.
    QFile(dir.filePath("x.txt")).open(QIODevice::WriteOnly);

    QProcess tls;
    tls.setWorkingDirectory(dir.path());
    tls.start("python3", {fixtures + "tls_server.py", fixtures + "selfsigned-cert.pem", fixtures + "selfsigned-key.pem"});
    // The script's first output line is the port it listens on; up to 20 seconds are allowed for
    // it to start.
    ASSERT_TRUE(tls.waitForReadyRead(20000)) << "python3 https server did not start: " << tls.errorString().toStdString() << tls.readAllStandardError().toStdString();
    const int port = tls.readLine().trimmed().toInt();
    ASSERT_GT(port, 0);

    Inet inet;
    inet.Execute(QStringLiteral("https://127.0.0.1:%1/x.txt").arg(port));
    waitUntilIdle(inet);
    // Verification fails before any HTTP exchange, so no status is recorded.
    EXPECT_EQ(inet.ResponseCode(), CURLE_PEER_FAILED_VERIFICATION);
    EXPECT_EQ(inet.ResponseInfo(), QStringLiteral("서버의 인증서를 확인할 수 없습니다."));
    EXPECT_EQ(inet.statusCode(), 0);

    // The server process is killed and reaped so that it does not outlive the test.
    tls.kill();
    tls.waitForFinished();
}

TEST(HttpDate, ReadsTheFormsServersSendAndRejectsOthers)
{
    struct Case { const char *text; QDateTime expected; };
    // The RFC 1123 form, the same with surrounding spaces, the RFC 850 form with a two-digit year
    // and the asctime form all read as one time; empty or unparseable text gives no value.
    const Case cases[] = {
        {"Tue, 05 Mar 2024 06:07:08 GMT", kModified},
        {"  Tue, 05 Mar 2024 06:07:08 GMT ", kModified},
        {"Tuesday, 05-Mar-24 06:07:08 GMT", kModified},
        {"Tue Mar  5 06:07:08 2024", kModified},
        {"", {}},
        {"not a date", {}},
    };
    for (const Case &c : cases) {
        const auto parsed = inet::parseHttpDate(c.text);
        EXPECT_EQ(parsed.has_value(), c.expected.isValid()) << c.text;
        if (parsed && c.expected.isValid()) {
            EXPECT_EQ(*parsed, c.expected) << c.text;
        }
    }
    // Formatting converts to UTC first, so a time nine hours east of it prints the same GMT
    // fields.
    EXPECT_EQ(inet::formatHttpDate(kModified.toTimeZone(QTimeZone(9 * 3600))), "Tue, 05 Mar 2024 06:07:08 GMT");
}
