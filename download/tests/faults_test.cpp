// The download against a server that misbehaves: drops, drips, lies about
// sizes, fails, or serves files signed for something else. Whatever it does,
// the working copy keeps its bytes and time, no stray file is left, the user
// gets one clear message, and a large body never sits in memory.
#include "download/ReleaseBook.h"
#include "download/frmDown.h"
#include "download/tests/DownloadFixture.h"
#include "platform/vb/Error.h"
#include "platform/win/Paths.h"

#include <QRegularExpression>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace download;
using namespace download::tests;
using inet::testing::RefusingPort;

namespace {

// Builds the same bytes a generatedBytes route streams, through the same patternByte, so the test
// can sign exactly what the server will send.
QByteArray generated(qint64 size)
{
    QByteArray bytes(size, '\0');
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = inet::testing::patternByte(i);
    return bytes;
}

// What a Download call ended with: the raised error's text, or the one box shown.
struct Told {
    // When raised, text is the error's description; otherwise it is the single box's text, or
    // empty when no box or more than one was shown.
    bool raised = false;
    QString text;
};

// Tightens the transfer limits and wraps each Download call so that a test sees a single outcome:
// a raised error or a box.
class FaultTest : public DownloadTest {
protected:
    void SetUp() override
    {
        DownloadTest::SetUp();
        // Small enough that a stalled or endless transfer ends within a second or two.
        downloadState().limits.transfer.stallBytesPerSecond = 1000;
        downloadState().limits.transfer.stallSeconds = 1;
        downloadState().limits.transfer.deadlineSeconds = 5;
    }

    // base: the server's web folder; none: the loopback server's.
    Told attempt(VelDownload &component, const QString &name, const QString &base = {})
    {
        // Boxes are counted from here, so messages from earlier cases in the same test are not
        // counted again.
        const size_t before = m_services.messages().size();
        Told told;
        try {
            if (base.isEmpty())
                download(component, name);
            else
                component.Download(base, m_folder, name);
        } catch (const vb::Error &e) {
            // Every vb::Error caught must carry errDownloadFailed; an abandon or any other number
            // fails here but its text is still recorded.
            EXPECT_EQ(e.number(), errDownloadFailed);
            told = {true, e.description()};
        }
        const size_t boxes = m_services.messages().size() - before;
        if (!told.raised && boxes == 1)
            told.text = m_services.messages().back().text;
        // A raised error must come with no box and a quiet return with exactly one, so the user is
        // told once either way.
        EXPECT_EQ(boxes, told.raised ? 0u : 1u) << "one clear message";
        return told;
    }
};

} // namespace

// Every case starts from a working program dated ten days back and a signed 60000-byte release,
// then arrange breaks one thing; the checks after the call require the working copy's bytes and
// time, the folder's contents and the hidden window to be as before and the buffer to stay near
// its limit.
TEST_F(FaultTest, WorkingCopyOutlivesEveryServerFault)
{
    const QString program = QStringLiteral("QMsale_cust.exe");
    const QByteArray content = bigContent(60000, 'n');
    struct Case {
        const char *name;
        std::function<void()> arrange;
        bool raised;
        const char *told;
    };
    // serve fills in the release's time, and its content unless the route brings a body, so each
    // case states only its fault.
    auto serve = [&](Route route) {
        route.lastModified = kServerTime;
        if (route.body.isEmpty())
            route.body = content;
        m_server.setRoute("/download/" + program, route);
    };
    const Case cases[] = {
        {"connection dropped mid-body", [&] { serve({.closeAfter = 25000}); }, true, "끝까지 받지 못해"},
        {"Content-Length longer than the body", [&] { serve({.announcedLength = 90000}); }, true, "서명된 크기"},
        {"negative Content-Length and a cut body",
         [&] { serve({.closeAfter = 25000, .contentLengthText = "-60000"}); }, true, "끝까지 받지 못해"},
        {"dripping two bytes at a time", [&] { serve({.dripBytes = 2, .dripIntervalMs = 100}); }, true,
         "정해진 시간 안에"},
        {"past the deadline",
         [&] {
             // At 1 byte per second stall detection is effectively off, so only the deadline ends
             // this transfer: 60000 bytes at 500 per 20 ms take about 2.4 s, past the 1 s
             // deadline.
             downloadState().limits.transfer.stallBytesPerSecond = 1;
             downloadState().limits.transfer.deadlineSeconds = 1;
             serve({.dripBytes = 500, .dripIntervalMs = 20});
         },
         true, "정해진 시간 안에"},
        {"server error", [&] { serve({.status = 503}); }, true, "응답 503"},
        {"more bytes than signed", [&] { serve({.body = content + "tail", .sendContentLength = false}); }, true,
         "많이 보내"},
        {"signed for another name",
         [&] {
             // Only the signature is replaced: it is valid but made for another name, which is a
             // refusal told by a box rather than a raised error.
             m_server.setRoute("/download/" + program + ".sig",
                               Route{.body = signedFor("QmMain_CUST.EXE", content)});
         },
         false, "다른 이름의 파일"},
        {"an older signed release",
         [&] {
             // The record says a release two days after kServerTime is installed, so the signed
             // release of one day after is older and refused.
             rememberInstalled(local(program), kServerTime.addDays(2));
             publish(program, content, true, kServerTime, kServerTime.addDays(1));
         },
         false, "오래된 배포본"},
        {"an oversized signature",
         [&] { m_server.setRoute("/download/" + program + ".sig", Route{.generatedBytes = 8 << 20}); }, false,
         "서명 파일(.sig)이 너무 큽니다"},
    };
    // Ten days before kServerTime, so the minutes never agree and every case's check goes on to
    // fetch.
    const QDateTime oldTime = kServerTime.addDays(-10);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp again for each case resets the state, the records and the limits an earlier case
        // may have changed.
        SetUp();
        writeFile(local(program), "working program", oldTime);
        publish(program, content);
        c.arrange();

        VelDownload component;
        const Told told = attempt(component, program);
        EXPECT_EQ(told.raised, c.raised);
        EXPECT_TRUE(told.text.contains(QString::fromUtf8(c.told))) << told.text.toStdString();
        // No English cancellation text from the transfer itself may reach the message.
        EXPECT_FALSE(told.text.contains("canceled")) << told.text.toStdString();
        EXPECT_FALSE(component.IsDowned());
        EXPECT_FALSE(component.progressWindow().isVisible());
        EXPECT_EQ(readAll(local(program)), "working program");
        // The write time must be unchanged as well as the bytes; a time moved to the server's
        // minute would make the next check skip the release.
        EXPECT_EQ(win::lastWriteTime(local(program)), oldTime);
        EXPECT_EQ(leftovers(), QStringList{program});
        // The allowance is 64 KiB above the transfer's buffer limit.
        EXPECT_LE(component.progressWindow().transfer().peakBufferedBytes(), inet::Inet::kBufferLimit + 64 * 1024);
    }
}

// A server out of reach or one that stops sending is told by its cause, in
// Korean from end to end: no text of the transfer library's own.
TEST_F(FaultTest, AServerOutOfReachOrStoppingIsToldByItsCauseInKorean)
{
    const QString program = QStringLiteral("QMsale_cust.exe");
    // The refusing port gives the first case a base address where connections are refused.
    const RefusingPort refusing;
    struct Case {
        const char *name;
        QString base;
        Route route;
        const char *cause;
    };
    // The .invalid domain is reserved and never resolves, so the host-not-found case needs no
    // setup of its own.
    const Case cases[] = {
        {"refused", refusing.url("download"), {}, "서버에 연결할 수 없습니다."},
        {"host not found", "http://update.qmsale.invalid/download", {}, "서버를 찾을 수 없습니다."},
        {"no answer", {}, {.silent = true}, "서버의 응답 시간이 초과되었습니다."},
        {"stopped in the body",
         {},
         {.body = bigContent(60000, 's'), .closeAfter = 100, .stall = true},
         "서버의 전송이 멈췄습니다."},
        {"connection reset in the body",
         {},
         {.body = bigContent(60000, 's'), .closeAfter = 100, .reset = true},
         "서버와의 연결이 끊어졌습니다."},
        {"closed without a word", {}, {.hangUp = true}, "서버가 아무 응답도 보내지 않았습니다."},
    };
    // Four or more Latin letters in a row count as untranslated text; the program's own name is
    // removed before the check.
    const QRegularExpression word(QStringLiteral("[A-Za-z]{4,}"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeFile(local(program), "working program", kServerTime.addDays(-10));
        publish(program, bigContent(60000, 's'));
        Route route = c.route;
        route.lastModified = kServerTime;
        // Cases with an empty route keep the published one; the refusing and unresolvable bases
        // never reach this server anyway.
        if (!route.body.isEmpty() || route.silent || route.hangUp)
            m_server.setRoute("/download/" + program, route);

        VelDownload component;
        // An empty base sends the request to the loopback server through the fixture's download
        // helper.
        const Told told = attempt(component, program, c.base);
        EXPECT_TRUE(told.raised);
        EXPECT_TRUE(told.text.contains(QString::fromUtf8(c.cause))) << told.text.toStdString();
        QString rest = told.text;
        EXPECT_FALSE(rest.remove(program).contains(word)) << told.text.toStdString();
        EXPECT_EQ(readAll(local(program)), "working program");
    }
}

TEST_F(FaultTest, LargeBodyIsRefusedByItsAnnouncedSizeOrByCountingWithoutBeingHeld)
{
    // A 1 MiB ceiling against a body announced as 3 GiB and bodies of 64 MiB sent with no length
    // or a negative one.
    downloadState().limits.maxFileBytes = 1 << 20;
    struct Case {
        const char *name;
        Route route;
    };
    const Case cases[] = {
        {"announced", {.lastModified = kServerTime, .generatedBytes = qint64(3) << 30}},
        {"unannounced", {.lastModified = kServerTime, .sendContentLength = false, .generatedBytes = 64 << 20}},
        {"negative length", {.lastModified = kServerTime, .contentLengthText = "-1", .generatedBytes = 64 << 20}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // No SetUp between these cases: the working file is rewritten and the route replaced each
        // time, and the ceiling set above stays.
        writeFile(local("BIG.RPT"), "working template", kServerTime.addDays(-1));
        m_server.setRoute("/download/BIG.RPT", c.route);
        VelDownload component;
        const Told told = attempt(component, "BIG.RPT");
        EXPECT_TRUE(told.raised);
        EXPECT_TRUE(told.text.contains("너무 커서")) << told.text.toStdString();
        EXPECT_EQ(readAll(local("BIG.RPT")), "working template");
        EXPECT_EQ(leftovers(), QStringList{"BIG.RPT"});
        const inet::Inet &transfer = component.progressWindow().transfer();
        EXPECT_LE(transfer.peakBufferedBytes(), inet::Inet::kBufferLimit + 64 * 1024);
        // The bound is 2 MiB plus one buffer, far below the 64 MiB or 3 GiB on offer, so keeping
        // under it shows the body was cut off rather than read to the end.
        EXPECT_LE(transfer.bytesReceived(), (2 << 20) + inet::Inet::kBufferLimit) << "the body was not cut off";
    }
}

TEST_F(FaultTest, SignedFileStreamsThroughASmallBuffer)
{
    // The server generates the 8 MiB body itself; generated() rebuilds it here only to sign it.
    const qint64 size = 8 << 20;
    m_server.setRoute("/download/QMOCX.OCX", Route{.lastModified = kServerTime, .generatedBytes = size});
    m_server.setRoute("/download/QMOCX.OCX.sig", Route{.body = signedFor("QMOCX.OCX", generated(size))});
    VelDownload component;
    ASSERT_TRUE(download(component, "QMOCX.OCX"));
    EXPECT_TRUE(component.IsDowned());
    EXPECT_EQ(QFileInfo(local("QMOCX.OCX")).size(), size);
    EXPECT_LE(component.progressWindow().transfer().peakBufferedBytes(), inet::Inet::kBufferLimit + 64 * 1024);
    // The installed-release record takes the signed release time, kServerTime by signedFor's
    // default.
    EXPECT_EQ(installedRelease(local("QMOCX.OCX")), kServerTime);
}

TEST_F(FaultTest, NegativeContentLengthCountsAsUnknown)
{
    const QByteArray content = bigContent(30000, 'u');
    publish("QMsale_cust.exe", content);
    // The published route is replaced by the same content with a Content-Length of -5, so the
    // signature from publish still matches.
    m_server.setRoute("/download/QMsale_cust.exe",
                      Route{.body = content, .lastModified = kServerTime, .contentLengthText = "-5"});
    VelDownload component;
    EXPECT_TRUE(download(component, "QMsale_cust.exe"));
    EXPECT_EQ(readAll(local("QMsale_cust.exe")), content);
    // The file is installed with no box at all: the negative length is treated as unknown, not as
    // a fault.
    EXPECT_TRUE(m_services.messages().empty());
}

TEST_F(FaultTest, AWriteThatFailsIsToldWithItsOwnReason)
{
    // A file size limit stands in for a full disk: the write meets the system's refusal.
    writeFile(local("QMsale_cust.exe"), "working program", kServerTime.addDays(-1));
    publish("QMsale_cust.exe", bigContent(200000, 'w'));
    // The file size limit of 50000 bytes falls short of the 200000-byte body, and SIGXFSZ is
    // ignored so the oversized write fails with an error instead of ending the test process.
    struct rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    small.rlim_cur = 50000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    VelDownload component;
    const Told told = attempt(component, "QMsale_cust.exe");
    // Limit and handler are restored before any check, so a failed expectation does not leave the
    // process limited.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(told.raised);
    EXPECT_TRUE(told.text.contains("파일을 저장할 수 없어")) << told.text.toStdString();
    // Both the lead sentence and the system's own reason for the failed write must appear in the
    // text.
    EXPECT_TRUE(told.text.contains("파일이 너무 큽니다.")) << told.text.toStdString();
    EXPECT_EQ(readAll(local("QMsale_cust.exe")), "working program");
    EXPECT_EQ(leftovers(), QStringList{"QMsale_cust.exe"});
}

// The records of what the download installed and refused keep an older release
// out and a refused copy quiet; one the hive does not take is told, with the
// hive, why, the file or the address it was for and what to do, and the
// download's outcome stands.
TEST_F(FaultTest, ARecordTheHiveDoesNotTakeIsTold)
{
    const QString program = QStringLiteral("QMsale_cust.exe");
    const QByteArray content = bigContent(20000, 'r');
    // Publishes the program without a signature, then one made for another name, so the server's
    // copy is refused.
    const auto signedForAnother = [&] {
        publish(program, content, false);
        m_server.setRoute("/download/" + program + ".sig", Route{.body = signedFor("QmMain_CUST.EXE", content)});
    };
    struct Case {
        const char *name;
        std::function<void()> arrange;
        bool installed;
        bool toldFile, toldAddress; // which records were told lost
    };
    const Case cases[] = {
        {"a signed program installed", [&] { publish(program, content); }, true, true, false},
        {"a copy signed for another name refused", signedForAnother, false, false, true},
        {"a copy refused before, installed once changed",
         [&] {
             // An earlier Download refuses that copy and records the address; the release one day
             // later is then a changed copy that is fetched and installed.
             signedForAnother();
             VelDownload earlier;
             download(earlier, program);
             publish(program, content, true, kServerTime.addDays(1));
         },
         true, true, true},
    };
    // The user's hive is a file under the registry directory, with a lock file beside it.
    const QString hive = win::registryDirectory() + QStringLiteral("/HKEY_CURRENT_USER.reg");
    const QString lock = hive + QStringLiteral(".lock");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Removed so every case starts with no local copy and must fetch.
        QFile::remove(local(program));
        c.arrange();
        const size_t before = m_services.messages().size();
        // A lock others could write is refused, and with it every change of the user's hive.
        ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), 0666), 0);
        VelDownload component;
        download(component, program);
        // Restored at once so the next case and the fixture's own record clearing can write the
        // hive again.
        ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), 0600), 0);

        EXPECT_EQ(component.IsDowned(), c.installed);
        // The expected order is the file's record first, then the address's.
        QStringList told;
        if (c.toldFile)
            told << local(program);
        if (c.toldAddress)
            told << downloadState().fullAddress;
        QStringList said;
        for (size_t i = before; i < m_services.messages().size(); ++i) {
            const ui::RecordedMessage &message = m_services.messages()[i];
            if (!message.text.startsWith(QStringLiteral("업데이트 기록을 저장하지 못했습니다.\r\n")))
                continue;
            // The hive not written, why, the record it was for, and what to do.
            const QStringList lines = message.text.split(QStringLiteral("\r\n"));
            // Five lines: the fixed first line, the hive's path, the reason, the entry and what to
            // do.
            ASSERT_EQ(lines.size(), 5) << message.text.toStdString();
            EXPECT_EQ(lines[1], QDir::toNativeSeparators(hive));
            EXPECT_EQ(lines[2], QStringLiteral("(액세스가 거부되었습니다.)"));
            // Keeps only the text after the entry label, which is the file's path or the address.
            said << lines[3].section(QStringLiteral("기록할 항목: "), 1);
            EXPECT_TRUE(lines[4].contains(QStringLiteral("잠금 파일")) &&
                        lines[4].endsWith(QStringLiteral("다시 실행해 주십시오.")))
                << lines[4].toStdString();
            EXPECT_EQ(message.title, QStringLiteral("에러"));
            EXPECT_EQ(message.icon, ui::Icon::Exclamation);
        }
        // Compared in order, so an extra or a missing message about a lost record fails the case.
        EXPECT_EQ(said, told);
    }
}
