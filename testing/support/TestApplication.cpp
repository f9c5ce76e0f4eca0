#include "testing/support/TestApplication.h"

#include "platform/ui/Application.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/Services.h"
#include "testing/support/TemporaryHome.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
// QPA (Qt6::GuiPrivate): whether the window system still holds events for
// the program, which settle() reads all of.
#include <qpa/qwindowsysteminterface.h>

namespace qmtest {

namespace {

class ApplicationEnvironment : public ::testing::Environment {
public:
    QApplication &app()
    {
        if (!m_app) {
            static int argc = 1;
            static char name[] = "qm_tests";
            static char *argv[] = {name, nullptr};
            m_home = std::make_unique<QTemporaryDir>();
            setProgramHome(m_home->path());
            m_app = std::make_unique<ui::Application>(argc, argv);
            ui::installKoreanFontSubstitutes();
        }
        return *m_app;
    }
    void TearDown() override
    {
        m_app.reset();
        m_home.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<ui::Application> m_app;
};

ApplicationEnvironment &environment()
{
    // gtest owns and tears down what it is given, also when it is given during a case.
    static auto *const instance =
        static_cast<ApplicationEnvironment *>(::testing::AddGlobalTestEnvironment(new ApplicationEnvironment));
    return *instance;
}

} // namespace

QApplication &app()
{
    return environment().app();
}

void settle()
{
    // The input the window system keeps, and what reading it queues, all of
    // it, as the customer waits.
    do {
        QCoreApplication::eventDispatcher()->wakeUp();
        QApplication::processEvents();
    } while (QWindowSystemInterface::windowSystemEventsQueued() > 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool settleUntil(const std::function<bool()> &condition)
{
    QDeadlineTimer guard(60000);
    while (!condition()) {
        if (guard.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool showActivated(QWidget &window)
{
    window.show();
    window.activateWindow();
    return settleUntil([&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

} // namespace qmtest
