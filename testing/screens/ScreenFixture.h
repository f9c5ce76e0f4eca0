#pragma once
// Fixtures for the tests of the common services and the screens.
//   DemoTest       the test application and a fresh demo database, which
//                  connectShared() makes the program's shared connection as
//                  the start-up does;
//   ScreenFixture  on top, the scripted ui (clock at kDemoBase 09:30), the
//                  first demo customer signed in with the rights of the
//                  table, and the main window shown: open() opens a screen
//                  by its code as the menu does.
#include "platform/ui/ScriptedServices.h"
#include "testing/demo/DemoDatabase.h"
#include "testing/support/TestApplication.h"

#include <QByteArray>
#include <QString>
#include <Qt>
#include <memory>

namespace frame {
class FCFMAIN;
class InquiryScreen;
} // namespace frame

class QWidget;

namespace qmtest {

// The user puts the focus in box (its window made active) and presses key
// there: the key goes to the widget that took the focus, through the
// screen's key preview, as a real key press does.
void pressIn(QWidget &box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A connection of the test's own, beside the program's.
    std::shared_ptr<ado::Connection> connect() { return m_demo->open(); }
    // The program's connection object on the demo database.
    std::shared_ptr<ado::Connection> connectShared();
    static std::vector<QStringList> rowsOf(ado::Connection &c, const QString &sql, const QStringList &args = {})
    {
        return DemoDatabase::rows(c, sql, args);
    }

    std::unique_ptr<DemoDatabase> m_demo;
};

class ScreenFixture : public DemoTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The screen the menu item of code opens, or null.
    frame::InquiryScreen *open(const QString &code);
    template <class Screen>
    Screen *open(const QString &code)
    {
        return qobject_cast<Screen *>(open(code));
    }

    frame::FCFMAIN &mainWindow() { return *m_main; }
    // The settings record and the globals pointed at the demo database and at
    // webBase, the web folder reports are fetched from.
    static void useWebFolder(const QString &webBase);
    // A report template of the demo web folder, as the web server serves it.
    static QByteArray demoTemplate(const QString &name);

    ui::ScriptedServices m_scripted;
    std::unique_ptr<ui::ScopedServices> m_ui;
    std::shared_ptr<ado::Connection> m_db; // the shared connection
    std::unique_ptr<frame::FCFMAIN> m_main;
};

} // namespace qmtest
