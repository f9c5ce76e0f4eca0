#pragma once
// One application for the widget tests (gone before statics are torn down),
// QM_HOME in a temporary folder, Korean faces mapped, and a scripted service.
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/Services.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace spreadtest {

class ApplicationEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        delete s_app;
        s_app = nullptr;
    }
    static QApplication &app()
    {
        static int argc = 1;
        static char name[] = "qm_spread_tests";
        static char *argv[] = {name, nullptr};
        if (!s_app) {
            static QTemporaryDir home;
            qputenv("QM_HOME", home.path().toUtf8());
            s_app = new QApplication(argc, argv);
            ui::installKoreanFontSubstitutes();
        }
        return *s_app;
    }

private:
    static inline QApplication *s_app = nullptr;
};

inline QApplication &app()
{
    static const auto *environment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
    (void)environment;
    return ApplicationEnvironment::app();
}

// Declared first in a fixture, so widgets built after it find the application.
struct AppInit {
    AppInit() { app(); }
};

struct Scripted {
    ui::ScriptedServices services;
    ui::ScopedServices scope{services};
};

} // namespace spreadtest
