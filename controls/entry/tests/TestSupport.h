#pragma once
// What the controls' tests share: the test programs' application and a
// scripted service with a fixed clock.
#include "platform/ui/ScriptedServices.h"
#include "testing/support/TestApplication.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace QMOcx::tests {

using qmtest::app;
using qmtest::AppInit;

// A scripted service installed for one test, the clock at 2014-03-05 10:00.
struct Scripted {
    ui::ScriptedServices services;
    ui::ScopedServices scope{services};
    Scripted() { services.setNow(QDateTime(QDate(2014, 3, 5), QTime(10, 0))); }
};

// A control of type C placed on a shown, active window, so focus moves raise
// their events offscreen too; the scripted service is installed.
template <class C>
class Hosted : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        window.resize(600, 400);
        box = new C(&window);
        box->move(30, 40);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    AppInit init;
    Scripted scripted;
    QWidget window;
    C *box = nullptr;
};

} // namespace QMOcx::tests
