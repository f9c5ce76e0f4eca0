#pragma once
// What the controls' tests share: one application object, a scripted service
// with a fixed clock, and QM_HOME in a temporary folder.
#include "platform/ui/ScriptedServices.h"

#include <QApplication>
#include <QTemporaryDir>

namespace QMOcx::tests {

inline QApplication &app()
{
    static int argc = 1;
    static char name[] = "controls_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *instance = [] {
        static QTemporaryDir home;
        qputenv("QM_HOME", home.path().toUtf8());
        return new QApplication(argc, argv);
    }();
    return *instance;
}

// Declared first in a fixture, so widgets built after it find the application.
struct AppInit {
    AppInit() { app(); }
};

// A scripted service installed for one test, the clock at 2014-03-05 10:00.
struct Scripted {
    ui::ScriptedServices services;
    ui::ScopedServices scope{services};
    Scripted() { services.setNow(QDateTime(QDate(2014, 3, 5), QTime(10, 0))); }
};

} // namespace QMOcx::tests
