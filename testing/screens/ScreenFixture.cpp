/*
 * Sets up and tears down the screen tests. DemoTest gives a fresh demo database and can make the
 * program's shared connection, and ScreenFixture adds the scripted services, the sign-in globals
 * and a shown main window. Teardown runs in reverse order: the main window goes before the
 * connection and services, and the database goes last.
 */
#include "testing/screens/ScreenFixture.h"

#include "app/frame/Commands.h"
#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/InquiryScreen.h"
#include "app/frame/Permissions.h"
#include "app/frame/SharedConnection.h"
#include "app/record/DatRecord.h"
#include "data/clsDataInit.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace qmtest {

void pressIn(QWidget &box, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QApplication::setActiveWindow(box.window());
    box.setFocus();
    QWidget *target = QApplication::focusWidget();
    // A failed assertion returns from pressIn, so no key is sent to a widget outside box.
    ASSERT_TRUE(target && (target == &box || box.isAncestorOf(target)))
        << (target ? target->metaObject()->className() : "no focus");
    QTest::keyClick(target, key, modifiers);
    settle();
    // A closed modal dialog hands the activation back to the window it was
    // opened over; a scripted one leaves none active.
    if (!QApplication::activeWindow())
        QApplication::setActiveWindow(box.window());
}

void DemoTest::SetUp()
{
    app();
    m_demo = std::make_unique<DemoDatabase>();
}

void DemoTest::TearDown()
{
    // The shared connection object is dropped before the database and its temporary home go.
    frame::gDataInit.reset();
    m_demo.reset();
}

std::shared_ptr<ado::Connection> DemoTest::connectShared()
{
    frame::gDataInit = std::make_shared<data::clsDataInit>();
    frame::gDataInit->setSvrName(QStringLiteral("demo"));
    frame::gDataInit->setdbName(QStringLiteral("QMSALE"));
    frame::gDataInit->setUid(QStringLiteral("sa"));
    frame::gDataInit->setPwd(QStringLiteral("x"));
    // A failed connect is reported, but the connection object is still handed back.
    EXPECT_TRUE(frame::gDataInit->ConnectSvr());
    return frame::gDataInit->Connect();
}

void ScreenFixture::SetUp()
{
    DemoTest::SetUp();
    // The scripted services are in place before the main window exists, so its dialogs and clock
    // go through them.
    m_ui = std::make_unique<ui::ScopedServices>(m_scripted);
    m_scripted.setNow(QDateTime(kDemoBase, QTime(9, 30)));
    m_db = connectShared();
    frame::setRightsLookup(frame::rightsFromTable);
    const demo::DemoLogin &login = demo::demoLogins().front();
    frame::gLoginId = login.id;
    frame::gLoginName = login.id;
    frame::gComCode = login.comCode;
    frame::gFormCount = 0;
    frame::sbButtonInit();
    m_main = std::make_unique<frame::FCFMAIN>();
    m_main->resize(1280, 820);
    m_main->show();
}

void ScreenFixture::useWebFolder(const QString &webBase)
{
    frame::DatRecordValues settings;
    settings.server = QStringLiteral("demo");
    settings.dbName = QStringLiteral("QMSALE");
    settings.webBase = webBase;
    settings.comCode = QStringLiteral("C001");
    frame::sbDatWrite(settings);
    // dbLogin is set only in the globals, after the record has been written.
    frame::gSettings = settings;
    frame::gSettings.dbLogin = QStringLiteral("sa");
}

QByteArray ScreenFixture::demoTemplate(const QString &name)
{
    QFile file(QStringLiteral(QM_TEST_SOURCE_DIR "/demo/web/SORPT_OSTA/") + name + QStringLiteral(".RPT"));
    // Empty when the template cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ScreenFixture::TearDown()
{
    m_main.reset();
    frame::setRightsLookup({});
    m_db.reset();
    m_ui.reset();
    DemoTest::TearDown();
}

frame::InquiryScreen *ScreenFixture::open(const QString &code)
{
    frame::InquiryScreen *screen = m_main->openScreen(code);
    // The screen is returned only after settle(), just as pressIn settles after its key.
    settle();
    return screen;
}

} // namespace qmtest
