// VelDownload against a loopback web server: when a file is fetched, what the
// local copy looks like afterwards, and that a failed or unsigned download
// never costs the working copy.
#include "download/ComponentClasses.h"
#include "download/ReleaseBook.h"
#include "download/frmDown.h"
#include "download/tests/DownloadFixture.h"
#include "platform/com/Component.h"
#include "platform/vb/Error.h"
#include "platform/win/Files.h"
#include "testing/support/LookPath.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

#include <sys/stat.h>

using namespace download;
using namespace download::tests;

// Each case checks the content, the server's modification time on the local file, and the hidden
// window left showing full progress. The empty file still reads 100 %, and the unannounced one
// arrives without a Content-Length, so no maximum is known while it runs.
TEST_F(DownloadTest, NewFileIsFetchedWholeWithTheServerTimeAndFullProgress)
{
    struct Case { const char *name; QByteArray content; bool announceLength; };
    const Case cases[] = {
        {"FKVQ0203.RPT", bigContent(100000, 'a'), true},
        {"unannounced.RPT", bigContent(30000, 'b'), false},
        {"empty.RPT", QByteArray(), true},
        {"QMsale_cust.exe", bigContent(50000, 'c'), true},
    };
    for (const Case &c : cases) {
        publish(c.name, c.content);
        // Replaces the route publish set for the file itself with one that has the same body and
        // time but sends no Content-Length.
        if (!c.announceLength)
            m_server.setRoute(QStringLiteral("/download/") + c.name,
                              Route{.body = c.content, .lastModified = kServerTime, .sendContentLength = false});
        VelDownload component;
        EXPECT_TRUE(download(component, c.name)) << c.name;
        EXPECT_TRUE(component.IsDowned()) << c.name;
        EXPECT_EQ(readAll(local(c.name)), c.content) << c.name;
        EXPECT_EQ(win::lastWriteTime(local(c.name)), kServerTime) << c.name;

        const frmDown &window = component.progressWindow();
        // The window is hidden once the transfer ends, but it keeps the texts and bar value of the
        // last update, which the next lines check.
        EXPECT_FALSE(window.isVisible()) << c.name;
        EXPECT_EQ(window.lRate->text(), "100 %") << c.name;
        EXPECT_EQ(window.Pb1->value(), window.Pb1->maximum()) << c.name;
        EXPECT_EQ(window.lFileName->text(), c.name) << c.name;
    }
    // Only the four fetched names remain in the folder, so no partial or temporary file is left
    // behind by any case.
    EXPECT_EQ(leftovers(), QStringList({"FKVQ0203.RPT", "QMsale_cust.exe", "empty.RPT", "unannounced.RPT"}));
    EXPECT_TRUE(QFileInfo(local("QMsale_cust.exe")).isExecutable()) << "a fetched program must be runnable";
    EXPECT_TRUE(m_services.messages().empty());
    // A count above zero shows the download kept processing events while it waited on the network.
    EXPECT_GT(m_services.processEventsCalls(), 0) << "the program's windows were not kept alive while waiting";
}

TEST_F(DownloadTest, AddressAndPathAreJoinedOnceAndStoredValuesServeTheNextCall)
{
    publish("a.RPT", "A");
    VelDownload first;
    // The address and folder both end in "/" and the name is padded with spaces. The stored full
    // address and local path must still come out with single slashes and the trimmed name.
    ASSERT_TRUE(first.Download(m_server.url("download/"), m_folder + "/", " a.RPT "));
    EXPECT_EQ(downloadState().fullAddress, m_server.url("download/a.RPT"));
    EXPECT_EQ(downloadState().localPath, local("a.RPT"));

    // Another object of the thread, all arguments empty: the stored values.
    publish("b.RPT", "B");
    // This object is given no address or folder. Url() already returns the first object's address,
    // because the values are stored in downloadState rather than in the object.
    VelDownload second;
    second.setFileName("b.RPT");
    EXPECT_EQ(second.Url(), m_server.url("download/"));
    ASSERT_TRUE(second.Download());
    EXPECT_EQ(readAll(local("b.RPT")), "B");
    EXPECT_EQ(downloadState().fullAddress, m_server.url("download/b.RPT"));

    // A name that a URL cannot carry as it stands is sent encoded.
    const QString installer = QString::fromUtf8("큐엠현황(거래처)");
    publish(installer, "installer");
    EXPECT_TRUE(second.Download({}, {}, installer));
    EXPECT_EQ(readAll(local(installer)), "installer");
    // A fetched file costs two requests to its path, as the timing test below shows. The server
    // counts the decoded path, so 2 here means both requests carried the name intact.
    EXPECT_EQ(m_server.hits("/download/" + installer), 2);
}

TEST_F(DownloadTest, FileTheServerDoesNotOffer)
{
    // For these refusals, the result equals whether a local copy exists. Nothing is fetched, no
    // file is made, and no message is shown.
    struct Case { int status; bool localCopy; bool expected; };
    const Case cases[] = {
        {404, true, true}, {404, false, false}, {401, false, false}, {403, true, true},
    };
    for (const Case &c : cases) {
        // Each case gets its own name built from its status and copy flag, so earlier cases leave
        // nothing in its way.
        const QString name = QStringLiteral("f%1%2.RPT").arg(c.status).arg(c.localCopy);
        if (c.localCopy)
            writeFile(local(name), "old", kServerTime.addDays(-3));
        m_server.setRoute("/download/" + name, Route{.status = c.status, .body = "<html>no</html>"});
        VelDownload component;
        EXPECT_EQ(download(component, name), c.expected) << c.status << c.localCopy;
        EXPECT_FALSE(component.IsDowned());
        EXPECT_EQ(QFile::exists(local(name)), c.localCopy);
        if (c.localCopy) {
            EXPECT_EQ(readAll(local(name)), "old");
        }
    }
    EXPECT_TRUE(m_services.messages().empty());
}

TEST_F(DownloadTest, LocalCopyIsFetchedOnlyWhenTheTimesDifferToTheMinute)
{
    struct Case { const char *name; QDateTime localTime; bool fetched; };
    // kServerTime is 8 seconds past its minute, so minute is 06:07:00. The cases sit on both
    // edges: 06:07:59 is kept, while 06:06:59 and 06:08:00 are fetched.
    const QDateTime minute = kServerTime.addSecs(-8); // 06:07:00
    const Case cases[] = {
        {"same second", kServerTime, false},
        {"start of the same minute", minute, false},
        {"end of the same minute", minute.addSecs(59), false},
        {"last second of the minute before", minute.addSecs(-1), true},
        {"first second of the next minute", minute.addSecs(60), true},
        {"a day older", kServerTime.addDays(-1), true},
        {"a year newer", kServerTime.addYears(1), true},
    };
    // A distinct name per case keeps each case's request count separate.
    int index = 0;
    for (const Case &c : cases) {
        const QString name = QStringLiteral("t%1.RPT").arg(index++);
        writeFile(local(name), "old", c.localTime);
        publish(name, "new");
        VelDownload component;
        EXPECT_TRUE(download(component, name)) << c.name;
        EXPECT_EQ(component.IsDowned(), c.fetched) << c.name;
        EXPECT_EQ(readAll(local(name)), c.fetched ? "new" : "old") << c.name;
        // A copy that is kept also keeps its own time; only a fetched copy takes the server's.
        EXPECT_EQ(win::lastWriteTime(local(name)), c.fetched ? kServerTime : c.localTime) << c.name;
        // An unchanged file costs one request, whose body is not taken.
        EXPECT_EQ(m_server.hits("/download/" + name), c.fetched ? 2 : 1) << c.name;
    }
}

TEST_F(DownloadTest, BrokenTransfersAndErrorAnswersLeaveTheWorkingCopy)
{
    const QByteArray content = bigContent(60000, 'n');
    struct Case { const char *name; Route route; };
    // The first route drops the connection after 25000 of 60000 bytes, and the second announces
    // 90000 bytes but sends 60000. The third answers 500, and the last sends no Last-Modified.
    // Every one must raise errDownloadFailed.
    const Case cases[] = {
        {"connection dropped midway", Route{.body = content, .lastModified = kServerTime, .closeAfter = 25000}},
        {"fewer bytes than announced", Route{.body = content, .lastModified = kServerTime, .announcedLength = 90000}},
        {"server error", Route{.status = 500, .body = "<html>error</html>", .lastModified = kServerTime}},
        {"no modification time", Route{.body = content}},
    };
    const QDateTime oldTime = kServerTime.addDays(-10);
    for (const Case &c : cases) {
        // The working copy is rewritten every round, so each case starts from the same content and
        // oldTime.
        writeFile(local("QMsale_cust.exe"), "working program", oldTime);
        publish("QMsale_cust.exe", content);
        m_server.setRoute("/download/QMsale_cust.exe", c.route);
        VelDownload component;
        // download must throw; reaching ADD_FAILURE means it returned instead.
        try {
            download(component, "QMsale_cust.exe");
            ADD_FAILURE() << c.name << ": no error raised";
        } catch (const vb::Error &e) {
            EXPECT_EQ(e.number(), errDownloadFailed) << c.name;
            EXPECT_FALSE(e.description().isEmpty()) << c.name;
        }
        EXPECT_FALSE(component.IsDowned()) << c.name;
        EXPECT_FALSE(component.progressWindow().isVisible()) << c.name;
        EXPECT_EQ(readAll(local("QMsale_cust.exe")), "working program") << c.name;
        // The unchanged time shows the failed transfer never wrote to the working copy.
        EXPECT_EQ(win::lastWriteTime(local("QMsale_cust.exe")), oldTime) << c.name;
        // No partial download is left beside the working copy.
        EXPECT_EQ(leftovers(), QStringList{"QMsale_cust.exe"}) << c.name;
    }
}

TEST_F(DownloadTest, UnreachableServerRaisesAndLeavesNothing)
{
    VelDownload component;
    // The address is meant to be unreachable. The call must raise, and the folder must stay empty
    // afterwards.
    EXPECT_THROW(component.Download("http://127.0.0.1:1/download", m_folder, "QMOCX.OCX"), vb::Error);
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DownloadTest, ProgramWithoutAValidSignatureIsRefusedAndTheOldCopyStays)
{
    const QByteArray genuine = bigContent(40000, 'g');
    const KeyPair stranger = generateKeyPair();
    struct Case {
        const char *name;
        std::function<void()> arrange;
        const char *reason;
    };
    // Each arrange sets up one way the signature check fails, and reason is a fragment that the
    // shown message must contain.
    const Case cases[] = {
        {"no signature published", [&] { publish("QMOCX.OCX", genuine, false); }, "서명(.sig)이 없습니다"},
        {"signed by someone else",
         [&] {
             publish("QMOCX.OCX", genuine, false);
             m_server.setRoute("/download/QMOCX.OCX.sig",
                               Route{.body = signedFor("QMOCX.OCX", genuine, kServerTime, stranger.secretKey)});
         },
         "일치하지 않습니다"},
        {"file altered after signing",
         [&] {
             publish("QMOCX.OCX", genuine);
             m_server.setRoute("/download/QMOCX.OCX",
                               Route{.body = QByteArray(genuine).replace(0, 1, "X"), .lastModified = kServerTime});
         },
         "일치하지 않습니다"},
        {"no key set",
         [&] {
             publish("QMOCX.OCX", genuine);
             // This clears the key after the loop has restored it, so only this case runs without
             // a key.
             downloadState().verifyKey.clear();
         },
         "공개키가 설정되어 있지 않습니다"},
    };
    // Each case runs twice. With a trusted older copy the download returns true and that copy
    // stays; with none it returns false and no file is made.
    for (const bool localCopy : {true, false}) {
        for (const Case &c : cases) {
            const std::string label = std::string(c.name) + (localCopy ? " (local copy)" : " (none)");
            QFile::remove(local("QMOCX.OCX"));
            if (localCopy)
                writeFile(local("QMOCX.OCX"), "trusted old component", kServerTime.addDays(-1));
            // The key is restored and forgetDownloads runs before arrange, so whatever arrange
            // changes is what the download sees.
            downloadState().verifyKey = QString::fromLatin1(m_keys.publicKey);
            forgetDownloads();
            c.arrange();
            // Counting messages first lets the check below demand exactly one new message per
            // round.
            const size_t before = m_services.messages().size();

            VelDownload component;
            EXPECT_EQ(download(component, "QMOCX.OCX"), localCopy) << label;
            EXPECT_FALSE(component.IsDowned()) << label;
            // With no local copy, nothing is written and the expected content is empty.
            EXPECT_EQ(readAll(local("QMOCX.OCX")), localCopy ? "trusted old component" : "") << label;
            EXPECT_EQ(leftovers(), localCopy ? QStringList{"QMOCX.OCX"} : QStringList{}) << label;

            ASSERT_EQ(m_services.messages().size(), before + 1) << label;
            const ui::RecordedMessage &message = m_services.messages().back();
            EXPECT_TRUE(message.text.startsWith("서명이 확인되지 않아 새 파일을 설치하지 않았습니다.")) << label;
            EXPECT_TRUE(message.text.contains("파일: QMOCX.OCX")) << label;
            EXPECT_TRUE(message.text.contains(QString::fromUtf8(c.reason))) << label;
            // The sentence saying the existing file stays in use appears exactly when a local copy
            // exists.
            EXPECT_EQ(message.text.contains("지금 있는 파일을 그대로 사용합니다."), localCopy) << label;
            EXPECT_EQ(message.title, QString::fromUtf8(kUpdateWindowTitle));
            EXPECT_EQ(message.icon, ui::Icon::Exclamation);
        }
    }
}

// An older release carries a good signature: its message opens with that
// reason, never with a signature that failed.
TEST_F(DownloadTest, AnOlderSignedReleaseIsToldAsOlder)
{
    // The copy on disk has a time one day before the server's, which alone would cause a fetch.
    writeFile(local("QMOCX.OCX"), "newer component", kServerTime.addDays(-1));
    // The installed release is recorded as two days after kServerTime, while the published one,
    // given on the next line, is dated one day after. The server's release is therefore older and
    // is not installed.
    rememberInstalled(local("QMOCX.OCX"), kServerTime.addDays(2));
    publish("QMOCX.OCX", "older component", true, kServerTime, kServerTime.addDays(1));

    VelDownload component;
    EXPECT_TRUE(download(component, "QMOCX.OCX"));
    EXPECT_FALSE(component.IsDowned());
    EXPECT_EQ(readAll(local("QMOCX.OCX")), "newer component");
    ASSERT_EQ(m_services.messages().size(), 1u);
    const QString text = m_services.messages().back().text;
    // The first line, split at "\r\n", must be the older-release reason itself.
    EXPECT_EQ(text.section("\r\n", 0, 0), "설치된 파일보다 오래된 배포본이어서 서버의 파일을 설치하지 않았습니다.");
    EXPECT_FALSE(text.contains("서명이 확인되지")) << text.toStdString();
    EXPECT_TRUE(text.contains("파일: QMOCX.OCX")) << text.toStdString();
    EXPECT_TRUE(text.contains("지금 있는 파일을 그대로 사용합니다.")) << text.toStdString();
}

TEST_F(DownloadTest, TemplatesAndPicturesNeedNoSignature)
{
    // With no key set, these names still download, because they need no signature.
    downloadState().verifyKey.clear();
    for (const char *name : {"FKVQ0107.RPT", "MainBack.jpg"}) {
        publish(name, "data", false);
        VelDownload component;
        EXPECT_TRUE(download(component, name)) << name;
        EXPECT_TRUE(component.IsDowned()) << name;
    }
    EXPECT_TRUE(m_services.messages().empty());
}

TEST_F(DownloadTest, ShorterTemplateLeavesNoOldBytes)
{
    // 5000 old bytes are replaced by 5 new ones, so any part of the old file not cut away would
    // show up in the content.
    writeFile(local("R.RPT"), QByteArray(5000, 'o'), kServerTime.addDays(-1));
    publish("R.RPT", "short");
    VelDownload component;
    ASSERT_TRUE(download(component, "R.RPT"));
    EXPECT_EQ(readAll(local("R.RPT")), "short");
}

TEST_F(DownloadTest, ALinkInPlaceOfTheFileIsReplacedAndWhatItPointsToIsLeftAlone)
{
    const QString elsewhere = m_home.filePath("users-own.txt");
    writeFile(elsewhere, "the user's own file", kServerTime.addDays(-1));
    // The local name is a symbolic link to a file outside the download folder.
    ASSERT_TRUE(QFile::link(elsewhere, local("R.RPT")));
    publish("R.RPT", "template", false);
    VelDownload component;
    ASSERT_TRUE(download(component, "R.RPT"));
    // The link is replaced by a regular file, and the file it pointed to keeps both its content
    // and its time.
    EXPECT_FALSE(QFileInfo(local("R.RPT")).isSymLink());
    EXPECT_EQ(readAll(local("R.RPT")), "template");
    EXPECT_EQ(readAll(elsewhere), "the user's own file");
    EXPECT_EQ(QFileInfo(elsewhere).lastModified(), kServerTime.addDays(-1));
    EXPECT_EQ(leftovers(), QStringList{"R.RPT"});
}

// What is fetched is loaded or run, and the programs use such a file only
// when no one else can write it: whatever the umask lets through, and
// whatever an older copy's rights were, the new copy is the user's alone to
// change. A copy others could have changed is fetched again, even when its
// time is the server's.
TEST_F(DownloadTest, AFetchedFileIsWritableByTheUserAlone)
{
    // Sets umask 002 for the whole test, which lets group write through on new files; the
    // destructor restores the previous mask.
    struct Umask {
        mode_t previous = ::umask(002);
        ~Umask() { ::umask(previous); }
    } const groupMayWrite;
    const QFileDevice::Permissions othersWrite = QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // An invalid QDateTime means no older copy is written before the download.
    for (const auto &[name, copyTime] : {std::pair{"QMsale_cust.exe", QDateTime()},
                                         std::pair{"QMOCX.OCX", kServerTime.addDays(-1)},
                                         std::pair{"QMDLL_OSTA.DLL", kServerTime}}) {
        if (copyTime.isValid()) {
            writeFile(local(name), "older copy", copyTime);
            // Group and other write rights are added to the older copy, so the new copy must drop
            // rights it would otherwise inherit.
            ASSERT_TRUE(QFile::setPermissions(local(name), QFile::permissions(local(name)) | othersWrite)) << name;
        }
        publish(name, bigContent(1000, 'x'));
        VelDownload component;
        EXPECT_TRUE(download(component, name)) << name;
        EXPECT_EQ(readAll(local(name)), bigContent(1000, 'x')) << name;
        // No group or other write bit remains, and the file-rule check finds nothing to refuse.
        EXPECT_EQ(QFile::permissions(local(name)) & othersWrite, QFileDevice::Permissions()) << name;
        EXPECT_EQ(win::ownFileRefusal(local(name)), QString()) << name;
    }
}

TEST_F(DownloadTest, ComponentIsUnregisteredOnlyOnceItsNewCopyIsInPlace)
{
    // A stand-in regsvr32 in the system directory notes its arguments, its
    // window style, what the file it was given held and what the installed
    // path held when it ran.
    const QString system = m_home.filePath("system");
    QDir().mkpath(system);
    const QString log = system + "/regsvr32.log";
    {
        QFile script(system + "/regsvr32");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The loop leaves last set to the final argument. Each run appends the window style, all
        // arguments, the content of the given file and the content of the installed path to
        // regsvr32.log beside the script.
        script.write("#!/bin/sh\n"
                     "for last; do :; done\n"
                     "printf '%s %s [%s] installed [%s]\\n' \"$QM_WINDOW_STYLE\" \"$*\" \"$(cat \"$last\")\" "
                     "\"$(cat \"$QM_TEST_INSTALLED\")\" >> \"$(dirname \"$0\")/regsvr32.log\"\n");
        script.close();
        // Owner-only rights let the helper pass the file rule; the last part of the test adds
        // write rights for others to make it fail.
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    const QString path = local("QMDLL_OSTA.DLL");
    // Tells the script which installed path to read when it runs.
    qputenv("QM_TEST_INSTALLED", QFile::encodeName(path));
    writeFile(path, "old component", kServerTime.addDays(-1));
    publish("QMDLL_OSTA.DLL", "new component");
    VelDownload component;
    ASSERT_TRUE(download(component, "QMDLL_OSTA.DLL"));
    // First the old copy, kept aside as .QMDLL_OSTA.DLL.previous, is unregistered with /s /u while
    // the installed path already holds the new component. Then the installed path is registered
    // with /s. Both runs are minimized.
    EXPECT_EQ(QString::fromUtf8(readAll(log)),
              QStringLiteral("minimized /s /u %1 [old component] installed [new component]\n"
                             "minimized /s %2 [new component] installed [new component]\n")
                  .arg(local(".QMDLL_OSTA.DLL.previous"), path));
    EXPECT_EQ(leftovers(), QStringList{"QMDLL_OSTA.DLL"}) << "the old copy kept aside is gone";

    // A fresh component has nothing to unregister; a template is never registered.
    QFile::remove(log);
    qputenv("QM_TEST_INSTALLED", QFile::encodeName(local("QMOCX.OCX")));
    publish("QMOCX.OCX", "fresh");
    publish("Z.RPT", "template");
    // The same object serves several downloads in a row.
    ASSERT_TRUE(download(component, "QMOCX.OCX"));
    ASSERT_TRUE(download(component, "Z.RPT"));
    // Only one line appears: the fresh component is registered without a /u run, and the template
    // starts nothing.
    EXPECT_EQ(QString::fromUtf8(readAll(log)),
              QStringLiteral("minimized /s %1 [fresh] installed [fresh]\n").arg(local("QMOCX.OCX")));

    // A helper others could have changed is not started.
    QFile::remove(log);
    // With write rights for group and others, the helper is not started, yet the download itself
    // still succeeds.
    ASSERT_TRUE(QFile::setPermissions(system + "/regsvr32", QFile::permissions(system + "/regsvr32") |
                                                                QFileDevice::WriteGroup | QFileDevice::WriteOther));
    qputenv("QM_TEST_INSTALLED", QFile::encodeName(local("QMGRID.OCX")));
    publish("QMGRID.OCX", "another");
    ASSERT_TRUE(download(component, "QMGRID.OCX"));
    EXPECT_FALSE(QFile::exists(log)) << readAll(log).toStdString();
    qunsetenv("QM_TEST_INSTALLED");
}

TEST_F(DownloadTest, MissingFolderIsMadeButNotItsMissingParent)
{
    publish("N.RPT", "new");
    VelDownload component;
    // The missing folder sits directly inside an existing one, so it is created.
    const QString fresh = m_home.filePath("SORPT_OSTA");
    ASSERT_TRUE(component.Download(m_server.url("download"), fresh, "N.RPT"));
    EXPECT_EQ(readAll(fresh + "/N.RPT"), "new");

    // Here the parent is missing too. The call raises errPathNotFound and creates neither folder.
    const QString orphan = m_home.filePath("no-parent/SORPT_OSTA");
    try {
        component.Download(m_server.url("download"), orphan, "N.RPT");
        ADD_FAILURE() << "no error raised";
    } catch (const vb::Error &e) {
        EXPECT_EQ(e.number(), vb::errPathNotFound);
    }
    EXPECT_FALSE(QFileInfo::exists(m_home.filePath("no-parent")));
    EXPECT_FALSE(component.progressWindow().isVisible());
}

TEST_F(DownloadTest, LateBoundCallers)
{
    // Registering the classes lets createObject find the component by name; the lower-case
    // spelling is what the test passes.
    com::registerInProcess(componentClasses());
    publish("L.RPT", "late");
    const com::ObjectRef object = com::createObject("qmdown.veldownload");
    ASSERT_TRUE(object);
    object->put("Url", m_server.url("download"));
    object->put("SaveLoc", m_folder);
    // A missing first argument and an empty second one leave the stored address and folder in use,
    // so only the name is new.
    com::Args args{com::Variant::missing(), com::Variant(""), com::Variant("L.RPT")};
    EXPECT_TRUE(object->call("Download", args).toBool());
    EXPECT_TRUE(object->get("IsDowned").toBool());
    EXPECT_EQ(object->get("FileName").toString(), "L.RPT");
    EXPECT_EQ(readAll(local("L.RPT")), "late");

    // Writing VerifyKey through the object changes the shared downloadState.
    object->put("VerifyKey", "");
    EXPECT_EQ(downloadState().verifyKey, "");
    com::Args notOffered{com::Variant(""), com::Variant(""), com::Variant("none.RPT")};
    // none.RPT is not offered and has no local copy, so the call returns false.
    EXPECT_FALSE(object->call("Download", notOffered).toBool());
}

TEST_F(DownloadTest, ProgressWindowLook)
{
    VelDownload component;
    frmDown &window = component.progressWindow();
    // The tick count is set by hand: 1.5 MiB of 4 MiB arrive 3000 ms after the start.
    m_services.setTickCount(0);
    window.transferStarted(4 * 1024 * 1024);
    m_services.setTickCount(3000);
    window.transferProgress(1536 * 1024, 4 * 1024 * 1024);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isModal());
    // The expected position centres the window on a 1024 × 768 screen.
    EXPECT_EQ(window.pos(), QPoint((1024 - window.width()) / 2, (768 - window.height()) / 2));
    // 1536 / 4096 is 37.5 %, which rounds half to even to 38.
    EXPECT_EQ(window.lRate->text(), "38 %");
    // 1536 KiB in 3 s is 512 KiB a second, so the remaining 2560 KiB take 5 s, plus one makes 6.
    EXPECT_EQ(window.lRemTime->text(), "남은시간 : 6 초");
    EXPECT_EQ(window.size(), QSize(371, 124));
    qmtest::keepLook(window, QStringLiteral("frmDown.png"));
    // Hiding the window ends the test with no modal window left open.
    window.hide();
}
