#pragma once
// One application object per test program, with the Korean faces mapped.
#include "platform/ui/Services.h"

#include <QApplication>
#include <QCoreApplication>

namespace frame::testing {

inline QApplication &app()
{
    static int argc = 1;
    static char name[] = "qm_frame_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *instance = [] {
        auto *application = new QApplication(argc, argv);
        ui::installKoreanFontSubstitutes();
        return application;
    }();
    return *instance;
}

// Runs pending events, deferred deletions included.
inline void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace frame::testing
