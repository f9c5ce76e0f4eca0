// Both style report screens as the main window opens them, on the demo
// database with the templates served from a loopback web folder.
#include "app/screens/fkvq0309/StyleReportScreen.h"

#include "app/frame/Commands.h"
#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/Permissions.h"
#include "controls/layout/xToolbar.h"
#include "controls/entry/cText.h"
#include "platform/inet/tests/LoopbackHttpServer.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/GivenInput.h"
#include "testing/support/HeldDatabase.h"
#include "testing/support/LookPath.h"
#include "testing/screens/ScreenFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QToolButton>
#include <QWindow>
#include <QProcess>
#include <QTemporaryDir>

using namespace fkvq0309;
using inet::testing::LoopbackHttpServer;
using inet::testing::Route;

namespace {

class StyleScreen : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        for (const QString name : {"FKVQ0215", "FKVQ0215_UNION", "FKVQ0303_cust", "FKVQ0303_cust_UNION"})
            m_server.setRoute(QStringLiteral("/DOWNLOAD/SORPT_OSTA/") + name + QStringLiteral(".RPT"),
                              Route{.body = demoTemplate(name),
                                    .lastModified = QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC)});
        useWebFolder(m_server.url());
    }
    StyleReportScreen *open(const char *code)
    {
        return ScreenFixture::open<StyleReportScreen>(QString::fromUtf8(code));
    }
    // Style number and PO of one of a customer's orders with yarn lines and shipments.
    QStringList orderOf(const QString &customer)
    {
        return rowsOf(*m_db, "SELECT J.STYLE_NO, J.PO_NO FROM MK_JSTYLE J WHERE J.COM_CODE = ?"
                             " AND J.PO_NO IN (SELECT PO_NO FROM MK_YARN_IPHA_MAIN)"
                             " AND J.PO_NO IN (SELECT PO_NO FROM MK_CHULHA_LOT) ORDER BY J.PO_NO",
                      {customer})
            .front();
    }
    QString pdfText(const StyleReportScreen &screen)
    {
        const QString pdf = m_out.filePath(QStringLiteral("report.pdf"));
        screen.CRViewer1->reportSource()->exportPdf(pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    LoopbackHttpServer m_server;
    QTemporaryDir m_out;
};

} // namespace

TEST_F(StyleScreen, EachInstanceShowsItsCustomersStyleOnly)
{
    const QStringList mine = orderOf("C001");
    const QStringList theirs = orderOf("C002");
    struct Case { const char *code; const char *report; const char *look; };
    for (const Case k : {Case{"FKVQ0309", "FKVQ0215", "fkvq0309.png"},
                         Case{"FKVQ0303", "FKVQ0303_cust", "fkvq0303.png"}}) {
        SCOPED_TRACE(k.code);
        StyleReportScreen *screen = open(k.code);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->CHK_UNION->isVisibleTo(screen), screen->instance().unionShown);
        EXPECT_TRUE(screen->Check3->isChecked());
        EXPECT_FALSE(screen->reportShown());

        screen->TXTSTYLE_NO->putText(mine[0]);
        screen->TXTPO_NO->putText(mine[1]);
        screen->Data_Query();
        QApplication::processEvents();
        for (const auto &m : m_scripted.messages())
            ADD_FAILURE() << qPrintable(m.text);
        ASSERT_TRUE(screen->reportShown());
        ASSERT_TRUE(screen->CRViewer1->reportSource());
        EXPECT_EQ(screen->CRViewer1->reportSource()->name(), QString::fromUtf8(k.report));
        EXPECT_EQ(screen->CRViewer1->zoomPercent(), 150);
        const QString text = pdfText(*screen);
        EXPECT_TRUE(text.contains(mine[1])) << qPrintable(text.left(400));
        EXPECT_FALSE(text.contains(theirs[1]));
        EXPECT_FALSE(text.contains(theirs[0]));
        qmtest::keepLook(*screen->window(), QString::fromUtf8(k.look));

        // Another customer's order typed in finds none of its lines.
        screen->TXTSTYLE_NO->putText(theirs[0]);
        screen->TXTPO_NO->putText(theirs[1]);
        screen->Data_Query();
        EXPECT_FALSE(pdfText(*screen).contains(theirs[1]));

        // A reset forgets the report for printing; the code stays the customer's.
        screen->Data_Insert();
        EXPECT_FALSE(screen->reportShown());
        EXPECT_EQ(screen->custCode(), "C001");
        screen->Data_Print(); // no print dialog scripted: nothing may be asked
    }
    EXPECT_TRUE(m_scripted.messages().empty());
}

TEST_F(StyleScreen, ChangingTheStyleForgetsItsPo)
{
    StyleReportScreen *screen = open("FKVQ0309");
    ASSERT_NE(screen, nullptr);
    screen->TXTSTYLE_NO->putText("A");
    screen->TXTPO_NO->putText("P24-00001");
    screen->TXTSTYLE_NO->putText("AB");
    EXPECT_EQ(screen->TXTPO_NO->Text(), QString());
}

TEST_F(StyleScreen, TemplateThatCannotBeOpenedKeepsTheLastReport)
{
    StyleReportScreen *screen = open("FKVQ0303");
    ASSERT_NE(screen, nullptr);
    screen->Data_Query();
    for (const auto &m : m_scripted.messages())
        ADD_FAILURE() << qPrintable(m.text);
    ASSERT_TRUE(screen->reportShown());
    const auto shown = screen->CRViewer1->reportSource();

    // The representative template is missing from the web folder and the report folder.
    m_server.setRoute(QStringLiteral("/DOWNLOAD/SORPT_OSTA/FKVQ0303_cust_UNION.RPT"), Route{.status = 404});
    screen->CHK_UNION->setChecked(true);
    screen->Data_Query();
    EXPECT_FALSE(m_scripted.messages().empty());
    EXPECT_TRUE(screen->reportShown());
    EXPECT_EQ(screen->CRViewer1->reportSource(), shown);
}

TEST_F(StyleScreen, QueryResolvesATypedStyleFirstOrStopsWithTheLookupsMessage)
{
    const QStringList mine = orderOf("C001");
    const QStringList theirs = orderOf("C002");
    StyleReportScreen *screen = open("FKVQ0309");
    ASSERT_NE(screen, nullptr);
    screen->Check1->setChecked(true); // the order may be closed

    // Typed, never resolved: the exact match gives the report its PO.
    screen->TXTSTYLE_NO->putText(mine[0]);
    screen->Data_Query();
    for (const auto &m : m_scripted.messages())
        ADD_FAILURE() << qPrintable(m.text);
    ASSERT_TRUE(screen->reportShown());
    EXPECT_EQ(screen->TXTPO_NO->Text(), mine[1]);
    EXPECT_TRUE(m_scripted.dialogs().empty());

    // Another customer's style finds nothing: no report, the last one stays.
    screen->Data_Insert();
    const auto shown = screen->CRViewer1->reportSource();
    screen->TXTSTYLE_NO->putText(theirs[0]);
    screen->Data_Query();
    ASSERT_EQ(m_scripted.messages().size(), 1u);
    EXPECT_EQ(m_scripted.messages()[0].text, QStringLiteral("STYLE NO '%1'을(를) 찾을 수 없습니다.").arg(theirs[0]));
    EXPECT_FALSE(screen->reportShown());
    EXPECT_EQ(screen->CRViewer1->reportSource(), shown);
    EXPECT_EQ(screen->TXTPO_NO->Text(), "");
}

// The style query ends by fetching its template, which brings up the
// download window, modal over the program. What the customer gave during the
// query before that window came up was given in the screen: keys typed at
// once after F2 reach its box, and an exit given once he could see the query
// busy closes the screen once the query is done.
TEST_F(StyleScreen, WhatIsGivenDuringTheQueryReachesTheScreenThoughTheDownloadWindowCameUp)
{
    const QStringList mine = orderOf("C001");
    struct Case {
        const char *name;
        std::function<void(frame::FCFMAIN &)> exit;
    };
    const Case cases[] = {
        {"Alt+X", [](frame::FCFMAIN &) { qmtest::giveKey(Qt::Key_X, Qt::AltModifier); }},
        {"the exit button",
         [](frame::FCFMAIN &main) {
             QToolButton *exit = main.MyToolBar1()->button(10);
             qmtest::giveClick(*main.windowHandle(), exit->mapTo(&main, exit->rect().center()));
         }},
        {"nothing", nullptr},
    };
    int day = 0;
    for (const Case &c : cases) {
        // A template newer than the one fetched before, fetched again.
        m_server.setRoute(QStringLiteral("/DOWNLOAD/SORPT_OSTA/FKVQ0215.RPT"),
                          Route{.body = demoTemplate(QStringLiteral("FKVQ0215")),
                                .lastModified = QDateTime(QDate(2024, 4, 1 + day++), QTime(6, 7, 8), Qt::UTC)});
        QPointer<StyleReportScreen> screen = open("FKVQ0309");
        ASSERT_NE(screen, nullptr) << c.name;
        screen->Check1->setChecked(true);
        screen->TXTSTYLE_NO->putText(mine[0]);
        QApplication::setActiveWindow(&mainWindow());
        screen->TXTSTYLE_NO->setFocus();
        qmtest::settle();
        // Another user holds the database until the customer could see the
        // query busy; then he gives the exit.
        qmtest::OtherUser other(m_demo->path());
        other.hold();
        bool given = false, downloadWindowUp = false;
        m_scripted.duringTurns([&] {
            downloadWindowUp = downloadWindowUp || QGuiApplication::modalWindow();
            if (given || !ui::busy::stretchAt(ui::busy::nowMs()))
                return;
            given = true;
            if (c.exit)
                c.exit(mainWindow());
            other.letGo();
        });
        qmtest::giveKey(Qt::Key_F2);
        qmtest::giveKey(Qt::Key_End);
        qmtest::giveText(QStringLiteral("Z"));
        EXPECT_TRUE(qmtest::settleUntil([&] { return given && !ui::LongWork::running(); })) << c.name;
        m_scripted.duringTurns({});
        other.letGo();
        EXPECT_TRUE(downloadWindowUp) << c.name << ": the template came without the download window";
        EXPECT_TRUE(mainWindow().isVisible()) << c.name;
        if (c.exit) {
            EXPECT_TRUE(qmtest::settleUntil([&] { return screen.isNull(); }))
                << c.name << ": the exit given during the query was lost";
            continue;
        }
        ASSERT_TRUE(qmtest::settleUntil([&] { return screen->TXTSTYLE_NO->Text() == mine[0] + "Z"; }))
            << c.name << ": the keys typed at once after F2 missed the screen: " << screen->TXTSTYLE_NO->Text().toStdString();
        screen->Data_Exit();
        qmtest::settle();
    }
}
