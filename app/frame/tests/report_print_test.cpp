// The print routine the screens call, against a loopback web folder and the
// demo database: the template is brought up to date, opened and shown once in
// the report window; a template that cannot be had or read, or a value that is
// not of its parameter's type, stops the print with a message and keeps the
// report printed before.
#include "app/frame/FrmRptView.h"
#include "app/frame/Globals.h"
#include "app/frame/ReportPrint.h"
#include "app/record/DatRecord.h"
#include "download/frmDown.h"
#include "platform/inet/tests/LoopbackHttpServer.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/win/FileTime.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/tests/HostileFiles.h"
#include "testing/report/ReportTestSupport.h"
#include "testing/support/LookPath.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

using namespace frame;
using inet::testing::LoopbackHttpServer;
using inet::testing::Route;

namespace {

// Shown when fetching a template fails; the tests expect it before any message about opening the
// template.
const QString kDownloadMessage =
    QStringLiteral("프로그램 다운로드중 에러가 발생하였습니다.\r\n프로그램 종료후 다시 시도해 주십시요.");
// Server path of the demo template; its file name is the screen code plus .RPT.
const QString kTemplatePath = QStringLiteral("/DOWNLOAD/SORPT_OSTA/FKVQ0215.RPT");

// Returns empty when the demo template cannot be read, which would make every later content
// comparison fail.
QByteArray demoTemplate()
{
    QFile file(reporttest::kDemoTemplate);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A route that answers with this HTTP status only.
Route failing(int status)
{
    Route route;
    route.status = status;
    return route;
}

// Seven parameter values: from and to dates spanning the widest range, the company code, and four
// empty values.
const QStringList kWholePeriod{"1900/01/01", "9999/12/31", "C001", "", "", "", ""};

class ReportPrint : public ::testing::Test {
protected:
    // Installs scripted UI services and keeps the previous ones so TearDown can restore them. It
    // also stores settings whose web base points at the loopback server, and drops any report left
    // by an earlier test.
    void SetUp() override
    {
        m_previous = ui::setServices(&m_ui);
        DatRecordValues settings;
        settings.server = QStringLiteral("demo");
        settings.dbName = QStringLiteral("QMSALE");
        settings.webBase = m_server.url();
        settings.comCode = QStringLiteral("C001");
        sbDatWrite(settings);
        gSettings.server = QStringLiteral("demo");
        gSettings.dbName = QStringLiteral("QMSALE");
        gSettings.dbLogin = QStringLiteral("sa");
        gRptReport.reset();
        // The template is served with a fixed last-modified time, so freshness checks compare
        // against a known value.
        m_server.setRoute(kTemplatePath, Route{.body = demoTemplate(), .lastModified = kServerTime});
    }
    void TearDown() override
    {
        gRptReport.reset();
        ui::setServices(m_previous);
    }

    // Local path of a template inside the report folder under the program directory.
    QString localTemplate(const QString &file = QStringLiteral("FKVQ0215.RPT")) const
    {
        return win::programDirectory() + QStringLiteral("/SORPT_OSTA/") + file;
    }
    // The demo template as an earlier print left it on the disk: the user's
    // own, whatever the umask the tests run under.
    bool keepLocalCopy() const
    {
        QDir().mkpath(fnRptPath());
        QFile copy(localTemplate());
        return copy.open(QIODevice::WriteOnly) && copy.write(demoTemplate()) == demoTemplate().size() &&
               copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const ui::RecordedMessage &m : m_ui.messages())
            texts << m.text;
        return texts;
    }
    // Answers the report window as a user would see it: shown, then closed.
    void expectReportWindow(const std::function<void(FrmRptView &)> &check = {})
    {
        m_ui.onDialog([check](QDialog &dialog) {
            auto &window = dynamic_cast<FrmRptView &>(dialog);
            window.show();
            if (check)
                check(window);
            window.close();
            // Returns Rejected, as closing the window would.
            return int(QDialog::Rejected);
        });
    }

    // Server time for the template; local copies are dated relative to it.
    inline static const QDateTime kServerTime{QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC};
    reporttest::DemoHome m_demo;
    LoopbackHttpServer m_server;
    ui::ScriptedServices m_ui;
    ui::Services *m_previous = nullptr;
};

TEST_F(ReportPrint, DownloadsOpensAndShowsTheReportOnce)
{
    // The report folder does not exist until fnRptPath is first called. That call creates it and
    // returns its path with a trailing slash.
    EXPECT_FALSE(QDir(win::programDirectory() + QStringLiteral("/SORPT_OSTA")).exists());
    EXPECT_EQ(fnRptPath(), win::programDirectory() + QStringLiteral("/SORPT_OSTA/"));
    EXPECT_TRUE(QDir(fnRptPath()).exists());

    int pages = 0;
    expectReportWindow([&](FrmRptView &window) {
        EXPECT_TRUE(window.isModal());
        EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(window.windowTitle(), "FKVQ0215");
        EXPECT_EQ(window.CRViewer1->zoomPercent(), 150);
        EXPECT_EQ(window.CRViewer1->currentPage(), 1);
        EXPECT_EQ(window.CRViewer1->geometry(), window.rect());
        pages = window.CRViewer1->pageCount();
        window.resize(1280, 900);
        window.CRViewer1->zoom(100);
        EXPECT_EQ(window.CRViewer1->geometry(), window.rect());
        qmtest::keepLook(window, QStringLiteral("report_window_FKVQ0215.png"));
    });
    // The screen code is passed with spaces, which are trimmed before use. The user value goes
    // through quotedFormulaText and reads back from the report as plain O'Neil.
    EXPECT_TRUE(printReport(QStringLiteral(" FKVQ0215 "),
                            {{"user", quotedFormulaText("O'Neil")},
                             {"TODAY", "'일  자 : 2024/05/31(금)'"},
                             {"T_SNAME", "'공장명 : 한빛텍스타일 제1공장'"}},
                            kWholePeriod));

    EXPECT_EQ(m_ui.dialogs().size(), 1u);
    EXPECT_TRUE(m_ui.messages().empty()) << messageTexts().join(u'\n').toStdString();
    EXPECT_GT(pages, 1);
    EXPECT_EQ(gRptZoom, 150);
    ASSERT_TRUE(gRptReport);
    EXPECT_EQ(gRptReport->formulaText(1), "O'Neil");
    EXPECT_EQ(gRptReport->formulaText(2), "일  자 : 2024/05/31(금)");
    QFile local(localTemplate());
    ASSERT_TRUE(local.open(QIODevice::ReadOnly));
    EXPECT_EQ(local.readAll(), demoTemplate());
    // No busy cursor is left behind after the print.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ReportPrint, ATemplateThatCannotBeHadStopsThePrintAndKeepsThePreviousReport)
{
    expectReportWindow();
    // This first good print gives the report that the later failures must not replace.
    ASSERT_TRUE(printReport(QStringLiteral("FKVQ0215"), {}, kWholePeriod));
    const std::shared_ptr<report::Report> previous = gRptReport;

    // Not on the server and never fetched before: no local copy to fall back on.
    EXPECT_FALSE(printReport(QStringLiteral("FKVQ0999"), {}, kWholePeriod));
    EXPECT_EQ(gRptReport, previous);
    EXPECT_EQ(m_ui.dialogs().size(), 1u);
    ASSERT_EQ(m_ui.messages().size(), 1u);
    EXPECT_TRUE(m_ui.messages()[0].text.startsWith(u"보고서 양식 FKVQ0999.RPT을(를) 열 수 없습니다"))
        << m_ui.messages()[0].text.toStdString();
    EXPECT_EQ(m_ui.messages()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(m_ui.messages()[0].title, gMsgTitle);

    // A local copy that is no template: the print stops at the line at fault.
    QFile damaged(localTemplate(QStringLiteral("FKVQ0998.RPT")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("data procedure=FKVQ0215\nband detial height=100\n");
    damaged.close();
    m_server.setRoute(QStringLiteral("/DOWNLOAD/SORPT_OSTA/FKVQ0998.RPT"), failing(503));
    // The failed download and the damaged local copy give two messages: the download one, then the
    // parse error naming the faulty line.
    EXPECT_FALSE(printReport(QStringLiteral("FKVQ0998"), {}, kWholePeriod));
    EXPECT_EQ(messageTexts().mid(1), (QStringList{kDownloadMessage, "FKVQ0998.RPT 2행: 알 수 없는 밴드 'detial'"}));

    // A value that is not of its parameter's type stops the print too.
    EXPECT_FALSE(printReport(QStringLiteral("FKVQ0215"), {}, {"2024/13/45", "9999/12/31", "C001"}));
    EXPECT_EQ(messageTexts().last(), "보고서 매개변수 1(FROM_DATE)의 값 '2024/13/45'은(는) 날짜(YYYY/MM/DD)이(가) 아닙니다.");
    EXPECT_EQ(gRptReport, previous);
    EXPECT_EQ(m_ui.dialogs().size(), 1u);
}

TEST_F(ReportPrint, ATemplateThatIsNoFileOrTooLargeStopsThePrintWithOneMessage)
{
    QDir().mkpath(fnRptPath());
    // Each hostile kind gives exactly one message and no report window.
    for (const wintest::Hostile kind : wintest::kHostileFiles) {
        SCOPED_TRACE(wintest::hostileName(kind));
        const size_t before = m_ui.messages().size();
        QFile::remove(localTemplate(QStringLiteral("FKVQ0997.RPT")));
        ASSERT_TRUE(wintest::makeHostile(kind, localTemplate(QStringLiteral("FKVQ0997.RPT"))));
        EXPECT_FALSE(printReport(QStringLiteral("FKVQ0997"), {}, kWholePeriod));
        ASSERT_EQ(m_ui.messages().size(), before + 1) << messageTexts().join(u'\n').toStdString();
        EXPECT_TRUE(messageTexts().last().startsWith(u"보고서 양식 FKVQ0997.RPT을(를) 열 수 없습니다: "))
            << messageTexts().last().toStdString();
        EXPECT_EQ(m_ui.dialogs().size(), 0u);
    }
}

TEST_F(ReportPrint, AFailedDownloadPrintsFromTheLocalCopy)
{
    ASSERT_TRUE(keepLocalCopy());
    // With the server failing, the kept local copy prints after the download message.
    m_server.setRoute(kTemplatePath, failing(500));

    expectReportWindow([](FrmRptView &window) { EXPECT_GT(window.CRViewer1->pageCount(), 0); });
    // Eight values for seven parameters: the eighth is warned about, the report still prints.
    QStringList eight = kWholePeriod;
    eight << QStringLiteral("extra");
    EXPECT_TRUE(printReport(QStringLiteral("FKVQ0215"), {}, eight));
    EXPECT_EQ(messageTexts(), (QStringList{kDownloadMessage, "보고서 FKVQ0215에는 매개변수 8이(가) 없습니다."}));
    EXPECT_EQ(m_ui.dialogs().size(), 1u);
    ASSERT_TRUE(gRptReport);
}

// A template another user could have put there or changed is the server's to
// give again: fetched anew and printed when the server answers, and never
// printed when it cannot be reached, with the reason told. A folder another
// user holds would leave whatever is fetched into it in that user's hands: it
// is told once, by its path, with what to do, and nothing is fetched into it.
TEST_F(ReportPrint, ATemplateNotTheUsersAloneIsFetchedAgainOrNotPrinted)
{
    // needsOther marks cases that need ownership given to another user. reason is the expected
    // explanation. folderRefused marks the folder case, which is refused before any fetch.
    struct Case {
        const char *name;
        bool needsOther;
        std::function<bool(const QString &folder, const QString &path)> make;
        const char *reason;
        bool folderRefused;
    } const cases[] = {
        {"a template others can write", false,
         [](const QString &, const QString &path) { return wintest::setMode(path, 0666); },
         "다른 사용자도 쓸 수 있습니다.", false},
        {"a template its group can write", false,
         [](const QString &, const QString &path) { return wintest::setMode(path, 0664); },
         "다른 사용자도 쓸 수 있습니다.", false},
        {"another user's template", true, [](const QString &, const QString &path) { return wintest::giveAway(path); },
         "다른 사용자의 파일입니다.", false},
        {"a template in another user's folder", true,
         [](const QString &folder, const QString &) { return wintest::giveAway(folder); }, "다른 사용자의 폴더입니다.",
         true},
    };
    // Every case runs once with the server down and once with it answering.
    for (const bool serverAnswers : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (serverAnswers ? ", the server answering" : ", the server down"));
            // Skipped rows are reported by GTEST_SKIP after the loop, once the other rows have
            // run.
            if (c.needsOther && !wintest::canGiveAway())
                continue;
            // Fresh services for each row, so message and dialog counts start at zero.
            m_ui = ui::ScriptedServices();
            gRptReport.reset();
            const QString folder = fnRptPath();
            QFile::remove(localTemplate());
            ASSERT_TRUE(keepLocalCopy());
            ASSERT_TRUE(c.make(folder, localTemplate()));
            if (serverAnswers)
                m_server.setRoute(kTemplatePath, Route{.body = demoTemplate(), .lastModified = kServerTime});
            else
                m_server.setRoute(kTemplatePath, failing(503));
            // Requests answered so far; the refused-folder case must not add to this count.
            const int fetched = m_server.answered(kTemplatePath);

            // With the server answering, a template that is not the user's alone is replaced by a
            // fresh download and printed.
            if (serverAnswers && !c.folderRefused) {
                expectReportWindow();
                EXPECT_TRUE(printReport(QStringLiteral("FKVQ0215"), {}, kWholePeriod));
                EXPECT_TRUE(m_ui.messages().empty()) << messageTexts().join(u'\n').toStdString();
                QFile local(localTemplate());
                ASSERT_TRUE(local.open(QIODevice::ReadOnly));
                EXPECT_EQ(local.readAll(), demoTemplate());
                // An empty refusal means the new file belongs to the user alone.
                EXPECT_EQ(win::ownFileRefusal(localTemplate()), QString());
                continue;
            }
            EXPECT_FALSE(printReport(QStringLiteral("FKVQ0215"), {}, kWholePeriod));
            EXPECT_EQ(m_ui.dialogs().size(), 0u) << "printed";
            EXPECT_EQ(gRptReport, nullptr);
            if (c.folderRefused) {
                EXPECT_EQ(messageTexts(),
                          QStringList{QStringLiteral("보고서 양식 폴더를 사용할 수 없습니다.\n") + folder.chopped(1) +
                                      u'\n' + QString::fromUtf8(c.reason) +
                                      QStringLiteral("\n보고서 양식 폴더는 본인 소유여야 하고 다른 사용자가 쓸 수 "
                                                     "없어야 합니다. 이 폴더를 지운 뒤 다시 시도해 주십시오.")});
                EXPECT_EQ(m_server.answered(kTemplatePath), fetched) << "fetched into that user's folder";
                // Ownership of the folder is taken back so the next row can replace what is inside
                // it.
                ASSERT_EQ(::lchown(QFile::encodeName(folder).constData(), ::getuid(), gid_t(-1)), 0);
                continue;
            }
            ASSERT_FALSE(m_ui.messages().empty());
            EXPECT_EQ(messageTexts().last(),
                      QStringLiteral("보고서 양식 FKVQ0215.RPT을(를) 열 수 없습니다: ") + QString::fromUtf8(c.reason));
            // With the server down, the download message comes before the refusal.
            if (!serverAnswers) {
                EXPECT_EQ(messageTexts().first(), kDownloadMessage);
            }
            if (c.needsOther) {
                // Ownership of the file is taken back so the next row can remove it.
                ASSERT_EQ(::lchown(QFile::encodeName(localTemplate()).constData(), ::getuid(), gid_t(-1)), 0);
            }
        }
    }
    if (!wintest::canGiveAway())
        GTEST_SKIP() << "another user's templates need the rights to give a file away";
}

TEST_F(ReportPrint, ADownloadWindowClosedPrintsFromTheLocalCopyWithoutAWord)
{
    ASSERT_TRUE(keepLocalCopy());
    // The local copy is one day older than the server's, so the server copy counts as newer and a
    // fetch starts.
    const QDateTime localTime = kServerTime.addDays(-1);
    ASSERT_TRUE(win::setLastWriteTime(localTemplate(), localTime));
    // A newer template that arrives slowly, its window closed as the window system closes it.
    m_server.setRoute(kTemplatePath, Route{.body = demoTemplate() + QByteArray(200000, ' '),
                                           .lastModified = kServerTime,
                                           .dripBytes = 2000,
                                           .dripIntervalMs = 50});
    bool closed = false;
    // Runs on each loop turn while printing. Once, it closes the first visible download window
    // whose bar shows progress, through the window system.
    m_ui.duringTurns([&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<download::frmDown *>(widget);
            if (!closed && window && window->isVisible() && window->Pb1->value() > 0)
                closed = window->windowHandle()->close();
        }
    });

    expectReportWindow([](FrmRptView &window) { EXPECT_GT(window.CRViewer1->pageCount(), 0); });
    EXPECT_TRUE(printReport(QStringLiteral("FKVQ0215"), {}, kWholePeriod));
    // The hook is cleared so later loop turns do nothing.
    m_ui.duringTurns({});
    EXPECT_TRUE(closed);
    EXPECT_TRUE(m_ui.messages().empty()) << messageTexts().join(u'\n').toStdString();
    // No answer for the template completed while printing.
    EXPECT_EQ(m_server.answered(kTemplatePath), 0) << "the transfer went on";
    QFile local(localTemplate());
    ASSERT_TRUE(local.open(QIODevice::ReadOnly));
    EXPECT_EQ(local.readAll(), demoTemplate());
    // The local copy's time is unchanged, and no partial or hidden file is left beside it.
    EXPECT_EQ(win::lastWriteTime(localTemplate()), localTime);
    EXPECT_EQ(QDir(fnRptPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"FKVQ0215.RPT"});
}

} // namespace
