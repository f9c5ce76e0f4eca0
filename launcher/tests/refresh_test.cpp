// The refresh and start steps of the launcher's start window and of the
// installer, against a loopback web server, with a process starter that
// records instead of starting.
#include "app/record/DatRecord.h"
#include "download/ReleaseBook.h"
#include "download/Signature.h"
#include "download/frmDown.h"
#include "launcher/DownRun.h"
#include "launcher/Installer.h"
#include "launcher/InstallerRegistry.h"
#include "launcher/LauncherSession.h"
#include "launcher/frmInit.h"
#include "launcher/tests/LauncherFixture.h"
#include "platform/inet/tests/LoopbackHttpServer.h"
#include "platform/win/FileTime.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Process.h"
#include "platform/win/Registry.h"
#include "platform/win/tests/HostileFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QSignalSpy>
#include <QThread>
#include <QTimeZone>
#include <QWindow>
#include <functional>

namespace launcher::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Used as Last-Modified on every route and in every signed manifest. A local copy stamped with
// this time is not fetched again; a copy from a day earlier is.
const QDateTime kServerTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);

// One recorded process start. Having == lets whole expected lists be matched with ElementsAre.
struct Started {
    QString program;
    QStringList arguments;
    win::WindowStyle style;
    bool operator==(const Started &) const = default;
};
// Lets gtest print a recorded start as program, arguments and window style when an expectation
// fails.
void PrintTo(const Started &s, std::ostream *os)
{
    *os << s.program.toStdString() << " [" << s.arguments.join(u' ').toStdString() << "] "
        << win::windowStyleName(s.style).toStdString();
}

class RefreshTest : public LauncherHome {
protected:
    void SetUp() override
    {
        LauncherHome::SetUp();
        // A new key pair for each test. The public key goes to the code under test, and the secret
        // key signs the manifests.
        m_keys = download::generateKeyPair();
        // While it lives, process starts go to m_recorder instead of starting anything.
        m_starter = std::make_unique<win::ScopedProcessStarter>(m_recorder);
        // The registration helper an installation leaves; a fetched component
        // is registered with it while the download waits.
        ASSERT_TRUE(win::writeOwnerOnlyFile(regsvr32(), "#!/bin/sh\nexit 0\n"));
        // Owner-only, so the file rule accepts the helper. The refusal tests spoil this mode on
        // purpose.
        ASSERT_TRUE(wintest::setMode(regsvr32(), 0700));
    }
    void TearDown() override
    {
        // Reset before the home's teardown, so no start is recorded after the fixture is gone.
        m_starter.reset();
        LauncherHome::TearDown();
    }

    // Publishes a file (and, unless told otherwise, its signature) in a web folder.
    void publish(const QString &folder, const QString &name, const QByteArray &content, bool sign = true)
    {
        // Routes are "/folder/name", and the signature sits at the same path plus ".sig".
        const QString path = u'/' + folder + u'/' + name;
        m_server.setRoute(path, {200, content, kServerTime});
        if (sign)
            m_server.setRoute(path + ".sig", {200, signedFor(name, content), kServerTime});
    }
    QByteArray signedFor(const QString &name, const QByteArray &content) const
    {
        // The manifest covers the name, the bytes and kServerTime. Signing other bytes than those
        // served therefore gives a signature that does not match the file.
        return download::signManifest(download::manifestOf(name, content, kServerTime), m_keys.secretKey);
    }
    void publishAll(const QString &folder, const QStringList &names)
    {
        // Each body is the file name followed by " from the server", e.g. "QMOCX.OCX from the
        // server", which the content checks expect.
        for (const QString &name : names)
            publish(folder, name, name.toUtf8() + " from the server");
    }
    // A copy already installed, with the server's time unless told otherwise.
    static void installLocal(const QString &folder, const QString &name, const QByteArray &content,
                             const QDateTime &time = kServerTime)
    {
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // Marked owner-executable, then dated. The date decides whether the server copy counts as
        // newer.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        ASSERT_TRUE(win::setLastWriteTime(path, time));
    }
    static QByteArray contentOf(const QString &folder, const QString &name)
    {
        QFile file(QDir(folder).filePath(name));
        // Gives an empty array when the file is missing or unreadable.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool startSequence(const QString &argument = "4711")
    {
        // Runs the start window's sequence against "download/" on the loopback server, and records
        // every progress step it reports.
        return runStartSequence(m_server.url("download/"), QString::fromLatin1(m_keys.publicKey), argument,
                                [this](int step) { m_progress.push_back(step); });
    }
    bool install()
    {
        LauncherSettings s = settings();
        // The installer checks signatures with the test's public key in place of the configured
        // one.
        s.verifyKey = QString::fromLatin1(m_keys.publicKey);
        return sbUpdateAndLaunch(s, [this](int step) { m_progress.push_back(step); });
    }
    // Leaves a record whose web address is the loopback server, as a sign-in would.
    void writeRecordForServer()
    {
        frame::DatRecordValues values;
        values.server = "demo-out,14580";
        // The installer takes its web server from this record. Without the record, as in
        // InstallerBeforeTheFirstSignInStartsTheInstalledLauncher, nothing is fetched.
        values.webBase = m_server.url();
        frame::sbDatWrite(values);
    }

    std::vector<Started> started() const
    {
        std::vector<Started> out;
        for (const auto &call : m_recorder.calls)
            out.push_back({call.program, call.arguments, call.style});
        return out;
    }
    static Started registration(const char *component)
    {
        const QDir system(win::systemDirectory());
        // A component is registered by running the system directory's regsvr32 with "/s" and the
        // component path, minimized.
        return {system.filePath("regsvr32"), {"/s", system.filePath(component)}, win::WindowStyle::Minimized};
    }
    static QString regsvr32() { return QDir(win::systemDirectory()).filePath("regsvr32"); }
    static Started program(const char *name, const QStringList &arguments = {})
    {
        // Programs start from the program directory with a normal window.
        return {QDir(win::programDirectory()).filePath(name), arguments, win::WindowStyle::Normal};
    }

    inet::testing::LoopbackHttpServer m_server;
    download::KeyPair m_keys;
    win::RecordingProcessStarter m_recorder;
    std::unique_ptr<win::ScopedProcessStarter> m_starter;
    std::vector<int> m_progress;
};

// The start window handles four files; the installer handles the two components and the launcher
// in place of the background and the inquiry program.
const QStringList kStartFiles = {kControlLibrary, kDataComponent, kBackground, kInquiryProgram};
const QStringList kInstallerFiles = {kControlLibrary, kDataComponent, kLauncherProgram};

TEST_F(RefreshTest, StartWindowFetchesRegistersAndStartsTheInquiryProgram)
{
    publishAll("download", kStartFiles);
    EXPECT_TRUE(startSequence("4711"));

    EXPECT_EQ(contentOf(win::systemDirectory(), kControlLibrary), "QMOCX.OCX from the server");
    EXPECT_EQ(contentOf(win::systemDirectory(), kDataComponent), "QMDLL_OSTA.DLL from the server");
    EXPECT_EQ(contentOf(win::programDirectory(), kBackground), "MainBack.jpg from the server");
    EXPECT_EQ(contentOf(win::programDirectory(), kInquiryProgram), "QMsale_cust.exe from the server");
    // The order is the control library's registration, then the data component's, then the inquiry
    // program with the argument passed in.
    EXPECT_THAT(started(), ElementsAre(registration(kControlLibrary), registration(kDataComponent),
                                       program(kInquiryProgram, {"4711"})));
    EXPECT_THAT(m_progress, ElementsAre(1, 2, 3));
    EXPECT_THAT(messagesOf(m_ui), IsEmpty());
}

TEST_F(RefreshTest, NothingNewerStillRegistersAndStartsTheLocalCopy)
{
    publishAll("download", kStartFiles);
    // Every local copy carries the server's time, so no server copy is newer.
    for (const QString &name : {QString(kControlLibrary), QString(kDataComponent)})
        installLocal(win::systemDirectory(), name, "local");
    for (const QString &name : {QString(kBackground), QString(kInquiryProgram)})
        installLocal(win::programDirectory(), name, "local");

    EXPECT_TRUE(startSequence());
    for (const QString &name : kStartFiles) {
        // No signature is fetched, so no file was downloaded. The local copies are still
        // registered and started.
        EXPECT_EQ(m_server.hits("/download/" + name + ".sig"), 0) << name.toStdString() << " was fetched";
    }
    EXPECT_EQ(contentOf(win::programDirectory(), kInquiryProgram), "local");
    EXPECT_THAT(started(), ElementsAre(registration(kControlLibrary), registration(kDataComponent),
                                       program(kInquiryProgram, {"4711"})));
}

TEST_F(RefreshTest, InquiryProgramNowhereToBeHadIsReportedAndNothingStarted)
{
    // The inquiry program is neither on the server nor installed.
    publishAll("download", {kControlLibrary, kDataComponent, kBackground});
    EXPECT_FALSE(startSequence());
    // The components are still registered before the start fails.
    EXPECT_THAT(started(), ElementsAre(registration(kControlLibrary), registration(kDataComponent)));
    EXPECT_THAT(messagesOf(m_ui),
                ElementsAre(Message{text::cannotStart(kInquiryProgram), "에러", ui::Icon::Exclamation}));
}

TEST_F(RefreshTest, InquiryProgramRefusedBySignatureIsNeitherInstalledNorStarted)
{
    publishAll("download", {kControlLibrary, kDataComponent, kBackground});
    // Published without a signature, then given a signature of different bytes, so the signature
    // does not match what is served.
    publish("download", kInquiryProgram, "tampered program", false);
    m_server.setRoute("/download/QMsale_cust.exe.sig",
                      {200, signedFor(kInquiryProgram, "the signed program"), kServerTime});

    EXPECT_FALSE(startSequence());
    // A refused program is not left in the program directory.
    EXPECT_FALSE(QFile::exists(QDir(win::programDirectory()).filePath(kInquiryProgram)));
    EXPECT_THAT(started(), ElementsAre(registration(kControlLibrary), registration(kDataComponent)));
    ASSERT_EQ(m_ui.messages().size(), 2u) << "the refusal, then that nothing could be started";
    EXPECT_EQ(m_ui.messages()[1].text, text::cannotStart(kInquiryProgram));
}

TEST_F(RefreshTest, RefusedFilesAreToldOnceAndNotFetchedAgainWhileUnchanged)
{
    publishAll("download", kStartFiles);
    // Both components carry a good signature of another build of the same size.
    for (const char *component : {kControlLibrary, kDataComponent})
        m_server.setRoute(QStringLiteral("/download/%1.sig").arg(component),
                          {200, signedFor(component, QByteArray(component).replace(0, 1, "#") + " from the server"),
                           kServerTime});
    // A working control library a day older than the server copy. The data component has no local
    // copy. The signatures above cover bytes of the same size whose first character is "#".
    installLocal(win::systemDirectory(), kControlLibrary, "working", kServerTime.addDays(-1));

    EXPECT_TRUE(startSequence());
    // Both refusals share one message.
    ASSERT_EQ(m_ui.messages().size(), 1u) << "one message for the whole run";
    const QString text = m_ui.messages()[0].text;
    EXPECT_TRUE(text.contains("파일: QMOCX.OCX")) << text.toStdString();
    EXPECT_TRUE(text.contains("파일: QMDLL_OSTA.DLL")) << text.toStdString();
    EXPECT_EQ(text.count("지금 있는 파일을 그대로 사용합니다."), 1) << "only the control library has a copy";
    EXPECT_EQ(contentOf(win::systemDirectory(), kControlLibrary), "working");

    // The next start: the same server copies are neither fetched nor told again.
    const int before = m_server.hits("/download/QMOCX.OCX");
    EXPECT_TRUE(startSequence());
    EXPECT_EQ(m_ui.messages().size(), 1u);
    // The server copy is asked for once more to see whether it changed. Its signature is never
    // asked for again while it stays the same.
    EXPECT_EQ(m_server.hits("/download/QMOCX.OCX"), before + 1) << "the update check only";
    EXPECT_EQ(m_server.hits("/download/QMOCX.OCX.sig"), 1);

    // A new server copy is tried again, and installed once it is sound.
    publish("download", kControlLibrary, "fixed build");
    // Republished an hour newer and well signed, so the next start tries it again and installs it.
    m_server.setRoute("/download/QMOCX.OCX", {200, "fixed build", kServerTime.addSecs(3600)});
    EXPECT_TRUE(startSequence());
    EXPECT_EQ(contentOf(win::systemDirectory(), kControlLibrary), "fixed build");
    EXPECT_EQ(m_ui.messages().size(), 1u) << "the data component is unchanged and stays untold";
}

// The one message of a run opens with the reason its files share: an older
// release is well signed, so only a failed signature is called one.
struct RefusalCase {
    const char *name;
    bool dataComponentMismatched;
    // The expected heading, the message's first line.
    const char *firstLine;
};
void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}
class RefusalMessage : public RefreshTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalMessage, OpensWithTheReasonItsFilesShare)
{
    const RefusalCase &c = GetParam();
    publishAll("download", kStartFiles);
    installLocal(win::systemDirectory(), kControlLibrary, "newer", kServerTime.addDays(-1));
    // Remembered as installed a day after the server's time, so the server copy counts as older
    // than what is installed, although its signature is sound.
    download::rememberInstalled(QDir(win::systemDirectory()).filePath(kControlLibrary), kServerTime.addDays(1));
    // Adds a data component whose signature does not match. This turns the heading into the
    // general one.
    if (c.dataComponentMismatched)
        m_server.setRoute(
            QStringLiteral("/download/%1.sig").arg(kDataComponent),
            {200, signedFor(kDataComponent, QByteArray(kDataComponent).replace(0, 1, "#") + " from the server"),
             kServerTime});

    EXPECT_TRUE(startSequence());
    ASSERT_EQ(m_ui.messages().size(), 1u);
    const QString text = m_ui.messages()[0].text;
    EXPECT_EQ(text.section("\r\n", 0, 0), QString::fromUtf8(c.firstLine));
    EXPECT_TRUE(text.contains("파일: QMOCX.OCX\r\n사유: 설치된 파일보다 오래된 배포본입니다.")) << text.toStdString();
    EXPECT_EQ(text.contains("파일: QMDLL_OSTA.DLL\r\n사유: 서명이 받은 파일과 일치하지 않습니다."),
              c.dataComponentMismatched)
        << text.toStdString();
    // The newer installed copy is kept.
    EXPECT_EQ(contentOf(win::systemDirectory(), kControlLibrary), "newer");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalMessage,
    ::testing::Values(RefusalCase{"OlderOnly", false,
                                  "설치된 파일보다 오래된 배포본이어서 서버의 파일을 설치하지 않았습니다."},
                      RefusalCase{"OlderAndMismatched", true, "다음 파일은 설치하지 않았습니다."}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

TEST_F(RefreshTest, UnreachableWebServerIsReportedOnceAndLocalCopiesAreUsed)
{
    installLocal(win::programDirectory(), kInquiryProgram, "local");
    // Nothing listens on loopback port 1, so every fetch fails. The one message is shown and the
    // local program is still started with "1".
    const bool startedProgram =
        runStartSequence("http://127.0.0.1:1/download/", QString::fromLatin1(m_keys.publicKey), "1", [](int) {});
    EXPECT_TRUE(startedProgram);
    EXPECT_EQ(m_ui.messages().size(), 1u);
    EXPECT_EQ(started().back(), program(kInquiryProgram, {"1"}));
}

// The installer -----------------------------------------------------------

void setSwitch(const std::optional<QString> &value)
{
    // Deleted first, so std::nullopt leaves no value at all and "" leaves an empty one.
    win::RegDeleteKey(win::HKEY_LOCAL_MACHINE, kConfKey);
    if (value)
        win::regWriteString(win::HKEY_LOCAL_MACHINE, kConfKey, "REG_HTTPLOC", *value);
}

TEST_F(RefreshTest, InstallerWithTheSwitchOffOnlyStartsTheLauncher)
{
    publishAll("DOWNLOAD", kInstallerFiles);
    writeRecordForServer();
    installLocal(win::programDirectory(), kLauncherProgram, "local");
    // Both an absent value and an empty value count as off.
    for (const std::optional<QString> &value : {std::optional<QString>(), std::optional<QString>("")}) {
        SCOPED_TRACE(value ? "empty value" : "no value");
        m_recorder.calls.clear();
        setSwitch(value);
        EXPECT_TRUE(install());
        EXPECT_THAT(started(), ElementsAre(program(kLauncherProgram)));
    }
    for (const QString &name : kInstallerFiles)
        EXPECT_EQ(m_server.hits("/DOWNLOAD/" + name), 0) << name.toStdString();
    // Off means nothing is fetched and no progress step is reported.
    EXPECT_TRUE(m_progress.empty());
}

TEST_F(RefreshTest, InstallerWithTheSwitchOnRefreshesFromTheLastSignInsServer)
{
    publishAll("DOWNLOAD", kInstallerFiles);
    writeRecordForServer();
    // Any non-empty text turns the refresh on.
    setSwitch("any text at all");
    EXPECT_TRUE(install());

    EXPECT_EQ(contentOf(win::systemDirectory(), kControlLibrary), "QMOCX.OCX from the server");
    EXPECT_EQ(contentOf(win::systemDirectory(), kDataComponent), "QMDLL_OSTA.DLL from the server");
    EXPECT_EQ(contentOf(win::programDirectory(), kLauncherProgram), "QmMain_CUST.EXE from the server");
    EXPECT_THAT(started(), ElementsAre(registration(kControlLibrary), registration(kDataComponent),
                                       program(kLauncherProgram)))
        << "the launcher is started exactly once, transferred or not";
    EXPECT_THAT(m_progress, ElementsAre(1, 2, 3));
}

TEST_F(RefreshTest, InstallerBeforeTheFirstSignInStartsTheInstalledLauncher)
{
    publishAll("DOWNLOAD", kInstallerFiles);
    setSwitch("on");
    installLocal(win::programDirectory(), kLauncherProgram, "local");
    EXPECT_TRUE(install());
    // The switch is on, but there is no record, so only the installed launcher is started.
    EXPECT_THAT(started(), ElementsAre(program(kLauncherProgram)));
    EXPECT_THAT(messagesOf(m_ui), IsEmpty());
}

TEST_F(RefreshTest, InstallerWithoutALauncherSaysSo)
{
    setSwitch(std::nullopt);
    // The switch is off and no launcher is installed, so nothing is started and the cannot-start
    // message is shown.
    EXPECT_FALSE(install());
    EXPECT_THAT(started(), IsEmpty());
    EXPECT_THAT(messagesOf(m_ui),
                ElementsAre(Message{text::cannotStart(kLauncherProgram), "에러", ui::Icon::Exclamation}));
}

// A program or helper the file rule refuses --------------------------------

// What the customer is told of a program of ours that another user put in
// place or could have changed: its path, why, and what he can do about it.
QString refusedProgram(const QString &path)
{
    // The path, then the reason win::ownFileRefusal gives for it, then what the user can do.
    return QStringLiteral("프로그램을 실행할 수 없습니다.\n%1\n%2\n"
                          "프로그램 파일은 본인 소유여야 하고 다른 사용자가 쓸 수 없어야 합니다. 본인 계정으로 다시 "
                          "설치하거나 다른 사용자의 쓰기 권한을 없앤 뒤 다시 실행해 주십시오.")
        .arg(path, win::ownFileRefusal(path));
}

// The messages told after the first `from` of them.
std::vector<Message> messagesSince(const ui::ScriptedServices &services, size_t from)
{
    std::vector<Message> all = messagesOf(services);
    // `from` is clamped to the list's size, so a count past the end gives an empty list.
    all.erase(all.begin(), all.begin() + std::ptrdiff_t(std::min(from, all.size())));
    return all;
}

// As a build that its group may write leaves a copy, or another user.
struct RefusedFile {
    const char *name;
    // True when the case needs the file handed to another user. Such a case is skipped where
    // wintest::canGiveAway() says that cannot be done.
    bool needsOther;
    std::function<bool(const QString &)> make;
};
// 0770 lets the group write the file, 0757 lets others write it, and giveAway changes its owner.
const RefusedFile kRefusedFiles[] = {
    {"its group may write it", false, [](const QString &path) { return wintest::setMode(path, 0770); }},
    {"others may write it", false, [](const QString &path) { return wintest::setMode(path, 0757); }},
    {"another user's", true, [](const QString &path) { return wintest::giveAway(path); }},
};

TEST_F(RefreshTest, InstallerTellsWhyItsLauncherIsRefused)
{
    setSwitch(std::nullopt);
    for (const RefusedFile &refused : kRefusedFiles) {
        SCOPED_TRACE(refused.name);
        if (refused.needsOther && !wintest::canGiveAway())
            continue;
        // m_ui is not cleared between rows, so only the messages after this count are checked.
        const size_t told = m_ui.messages().size();
        const QString launcher = QDir(win::programDirectory()).filePath(kLauncherProgram);
        QFile::remove(launcher);
        installLocal(win::programDirectory(), kLauncherProgram, "local");
        // A fresh owner-only launcher is spoiled by the row's change, and the next line asserts
        // that the file rule now refuses it.
        ASSERT_TRUE(refused.make(launcher));
        ASSERT_FALSE(win::ownFileRefusal(launcher).isEmpty());

        EXPECT_FALSE(install());
        EXPECT_THAT(started(), IsEmpty());
        EXPECT_THAT(messagesSince(m_ui, told),
                    ElementsAre(Message{refusedProgram(launcher), "에러", ui::Icon::Exclamation}));
    }
}

TEST_F(RefreshTest, RefusedRegistrationHelperIsToldOnceAndNotStarted)
{
    for (const RefusedFile &refused : kRefusedFiles) {
        SCOPED_TRACE(refused.name);
        if (refused.needsOther && !wintest::canGiveAway())
            continue;
        const size_t told = m_ui.messages().size();
        m_recorder.calls.clear();
        QFile::remove(regsvr32());
        // The helper is recreated owner-only and then spoiled, because the previous row left it
        // spoiled.
        ASSERT_TRUE(win::writeOwnerOnlyFile(regsvr32(), "#!/bin/sh\nexit 0\n"));
        ASSERT_TRUE(refused.make(regsvr32()));
        // The components are fetched: the download registers them as well.
        for (const char *component : {kControlLibrary, kDataComponent})
            QFile::remove(QDir(win::systemDirectory()).filePath(component));
        publishAll("download", kStartFiles);

        // The components are fetched and neither is registered. The start still succeeds: the
        // inquiry program starts, and one refusal covers the helper.
        EXPECT_TRUE(startSequence());
        EXPECT_THAT(started(), ElementsAre(program(kInquiryProgram, {"4711"})));
        EXPECT_THAT(messagesSince(m_ui, told),
                    ElementsAre(Message{refusedProgram(regsvr32()), "에러", ui::Icon::Exclamation}));
    }
}

// The registry switch ------------------------------------------------------

TEST_F(RefreshTest, RegistryValuesReadUpToTheirFirstNul)
{
    struct Case {
        QByteArray stored; // raw bytes, NUL included when there is one
        QString expected;
    };
    // The rows hold a trailing NUL, a NUL in the middle, no NUL with blanks around, and only a
    // NUL.
    const Case cases[] = {
        {QByteArray("http://x\0", 9), "http://x"},
        {QByteArray("ab\0cd", 5), "ab"},
        {QByteArray("  no nul  "), "no nul"},
        {QByteArray("\0", 1), ""},
    };
    for (const Case &c : cases) {
        win::HKEY key = 0;
        ASSERT_EQ(win::RegCreateKeyEx(win::HKEY_LOCAL_MACHINE, kConfKey, &key), win::ERROR_SUCCESS);
        // Written with an explicit byte count, so the NULs are stored.
        win::RegSetValueEx(key, "REG_HTTPLOC", win::REG_SZ, c.stored.constData(), uint32_t(c.stored.size()));
        win::RegCloseKey(key);
        // The value is read up to its first NUL, and blanks around it are dropped: "ab\0cd" gives
        // "ab" and "  no nul  " gives "no nul".
        EXPECT_EQ(fnGetReg(kRegHttpLoc), c.expected) << c.stored.toStdString();
    }
    // Index 0 names REG_USERID, which this test never writes.
    EXPECT_EQ(fnGetReg(0), "") << "a value that is not there";
    win::RegDeleteKey(win::HKEY_LOCAL_MACHINE, kConfKey);
    EXPECT_EQ(fnGetReg(kRegHttpLoc), "") << "a key that is not there";
}

TEST(RegistryNames, IndexesNameTheirValues)
{
    EXPECT_EQ(fnRegName(0), "REG_USERID");
    EXPECT_EQ(fnRegName(4), "REG_HTTPLOC");
    EXPECT_EQ(fnRegName(11), "REG_PRTSETPORTB");
    // Indexes past the last name, and negative ones, give an empty name.
    EXPECT_EQ(fnRegName(12), "");
    EXPECT_EQ(fnRegName(-1), "");
}

// An update closed away ----------------------------------------------------

// Each file of a folder, its bytes and last-write time; hidden ones too, as a
// part-written file would be.
std::map<QString, std::pair<QByteArray, std::optional<QDateTime>>> folderState(const QString &folder)
{
    std::map<QString, std::pair<QByteArray, std::optional<QDateTime>>> files;
    // QDir::Hidden is included, so a hidden part-written file left by a broken transfer would
    // change the snapshot.
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile f(file.filePath());
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        // The time is optional, so an unreadable time still compares.
        files[file.fileName()] = std::make_pair(bytes, win::lastWriteTime(file.filePath()));
    }
    return files;
}

download::frmDown *shownDownloadWindow()
{
    // Returns the first visible download window among the top-level widgets, or nullptr when none
    // is shown.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<download::frmDown *>(widget);
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

enum class Run { StartWindow, Installer };
enum class Closed { DownloadWindow, StartWindow };
struct ClosedCase {
    const char *name;
    Run run;
    const char *folder;   // the web folder
    const char *slowFile; // newer on the server, and slow to arrive
    bool slowSignature;   // its signature drips, not its body
    Closed closed;
    // How many components were registered before the close, counted in order: the control library
    // first, then the data component.
    int registrations; // components registered before the close
};
void PrintTo(const ClosedCase &c, std::ostream *os)
{
    *os << c.name;
}
class ClosedAway : public RefreshTest, public ::testing::WithParamInterface<ClosedCase> {};

TEST_P(ClosedAway, TransferStopsAndNothingChangesShowsOrStarts)
{
    const ClosedCase &c = GetParam();
    const QString folder = QString::fromLatin1(c.folder);
    const QString slowFile = QString::fromLatin1(c.slowFile);
    const QStringList files = c.run == Run::StartWindow ? kStartFiles : kInstallerFiles;
    publishAll(folder, files);
    // Everything is installed and up to date but the slow file, which is older.
    for (const QString &name : files) {
        // The components are installed in the system directory, and every other file in the
        // program directory.
        const bool system = name == kControlLibrary || name == kDataComponent;
        installLocal(system ? win::systemDirectory() : win::programDirectory(), name, "installed " + name.toUtf8(),
                     name == slowFile ? kServerTime.addDays(-1) : kServerTime);
    }
    // At 2000 bytes every 50 ms, the 400000 bytes take about 10 s (200 chunks), long enough to
    // close the window mid-transfer. A signature drips at only 4 bytes per step.
    const QByteArray content(400000, 's');
    publish(folder, slowFile, content);
    const QString slowPath = u'/' + folder + u'/' + slowFile + (c.slowSignature ? ".sig" : "");
    // Replaces the route publish just set for the slow path with one that drips.
    m_server.setRoute(slowPath, inet::testing::Route{.body = c.slowSignature ? signedFor(slowFile, content) : content,
                                                     .lastModified = kServerTime,
                                                     .dripBytes = c.slowSignature ? 4 : 2000,
                                                     .dripIntervalMs = 50});
    // The installer only refreshes when there is a record and the switch is on.
    if (c.run == Run::Installer) {
        writeRecordForServer();
        setSwitch("on");
    }
    const auto systemBefore = folderState(win::systemDirectory());
    const auto programBefore = folderState(win::programDirectory());

    LauncherSettings s = settings();
    // The web base is the server URL without its trailing slash.
    s.externalWeb = m_server.url().chopped(1);
    s.verifyKey = QString::fromLatin1(m_keys.publicKey);
    LauncherSession session(s);
    session.useLoginServer();
    frmInit start(session);
    QSignalSpy finished(&start, &frmInit::finished);

    // The user closes the window as the window system closes it (Alt+F4):
    // the download window once bytes arrive in it, the start window while the
    // slow file is asked for and no download window stands over it.
    bool closed = false;
    // Runs while the UI turns and closes at most once. The `closed` flag stops repeats.
    m_ui.duringTurns([&] {
        if (closed)
            return;
        download::frmDown *downloadWindow = shownDownloadWindow();
        // Closes the download window once its progress bar has moved.
        if (c.closed == Closed::DownloadWindow && downloadWindow && downloadWindow->Pb1->value() > 0) {
            closed = downloadWindow->windowHandle()->close();
        } else if (c.closed == Closed::StartWindow && !downloadWindow && m_server.hits(slowPath) > 0) {
            // Closes the start window once the slow path has been asked for and no download window
            // is shown.
            closed = start.windowHandle()->close();
        }
    });
    // The start window runs Form_Load, then show, then Form_Activate. It must emit finished once
    // and end up hidden.
    if (c.run == Run::StartWindow) {
        ASSERT_TRUE(start.Form_Load());
        start.show();
        start.Form_Activate();
        EXPECT_EQ(finished.count(), 1) << "the launcher ends";
        EXPECT_FALSE(start.isVisible());
    } else {
        EXPECT_FALSE(install()) << "the installer ends without the launcher";
    }
    // Cleared so the callback cannot run after the locals it captured are gone.
    m_ui.duringTurns({});
    ASSERT_TRUE(closed);

    // The server sees the transfer broken off, not carried on without a window.
    for (int waited = 0;
         waited < 5000 && m_server.answered(slowPath) + m_server.brokenOff(slowPath) < m_server.hits(slowPath);
         waited += 20)
        QThread::msleep(20);
    EXPECT_EQ(m_server.answered(slowPath), 0);
    EXPECT_EQ(m_server.brokenOff(slowPath), m_server.hits(slowPath));
    // No file is replaced, left half-written or re-dated in either folder.
    EXPECT_EQ(folderState(win::systemDirectory()), systemBefore);
    EXPECT_EQ(folderState(win::programDirectory()), programBefore);
    EXPECT_THAT(messagesOf(m_ui), IsEmpty());
    std::vector<Started> registered;
    // Takes the first c.registrations components in registration order.
    for (const char *component : {kControlLibrary, kDataComponent})
        if (int(registered.size()) < c.registrations)
            registered.push_back(registration(component));
    EXPECT_EQ(started(), registered) << "nothing is started after the close";
}

// For example, a data-component signature that drips in the start window gives one registration,
// because the control library was already registered before the close.
INSTANTIATE_TEST_SUITE_P(Updates, ClosedAway,
                         ::testing::Values(ClosedCase{"InquiryProgramsDownloadWindow", Run::StartWindow, "download",
                                                      kInquiryProgram, false, Closed::DownloadWindow, 2},
                                           ClosedCase{"StartWindowDuringASignature", Run::StartWindow, "download",
                                                      kControlLibrary, true, Closed::StartWindow, 0},
                                           ClosedCase{"StartWindowDuringTheDataComponentsSignature", Run::StartWindow,
                                                      "download", kDataComponent, true, Closed::StartWindow, 1},
                                           ClosedCase{"BackgroundsDownloadWindow", Run::StartWindow, "download",
                                                      kBackground, false, Closed::DownloadWindow, 2},
                                           ClosedCase{"InstallersDownloadWindow", Run::Installer, "DOWNLOAD",
                                                      kLauncherProgram, false, Closed::DownloadWindow, 2},
                                           ClosedCase{"InstallersDataComponentsDownloadWindow", Run::Installer,
                                                      "DOWNLOAD", kDataComponent, false, Closed::DownloadWindow, 1}),
                         [](const ::testing::TestParamInfo<ClosedCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace launcher::testing
