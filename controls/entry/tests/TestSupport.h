#pragma once
// What the controls' tests share: the test programs' application and a
// scripted service with a fixed clock.
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/testing/TestApplication.h"

namespace QMOcx::tests {

using qmtest::app;
using qmtest::AppInit;

// A scripted service installed for one test, the clock at 2014-03-05 10:00.
struct Scripted {
    ui::ScriptedServices services;
    ui::ScopedServices scope{services};
    Scripted() { services.setNow(QDateTime(QDate(2014, 3, 5), QTime(10, 0))); }
};

} // namespace QMOcx::tests
