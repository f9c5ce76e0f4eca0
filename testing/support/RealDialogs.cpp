#include "testing/support/RealDialogs.h"

#include "testing/support/TestApplication.h"
#include "testing/support/WindowManager.h"
#include "testing/support/XServer.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace qmtest {

namespace {
// Only a window that will never become active waits this long: it is acted on
// then, and the test fails, so that its loop still ends.
constexpr int kActivationGuardMs = 2 * 60 * 1000;
} // namespace

RealDialogs::RealDialogs(ui::ScriptedServices &rest)
    : m_rest(rest)
{
    app();
    m_previous = ui::setServices(this);
    qApp->installEventFilter(this);
}

RealDialogs::~RealDialogs()
{
    qApp->removeEventFilter(this);
    ui::setServices(m_previous);
    EXPECT_EQ(m_unexpected, 0) << "modal windows opened with no action queued; texts seen: "
                               << m_texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(m_actions.empty()) << m_actions.size() << " queued actions found no modal window";
}

void RealDialogs::whenModal(std::function<void(QWidget &)> act)
{
    m_actions.push_back(std::move(act));
}

bool RealDialogs::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_waiting.contains(watched)) {
        QPointer<QWidget> guarded(static_cast<QWidget *>(watched));
        QTimer::singleShot(0, this, [this, guarded] { actWhenActive(guarded); });
    }
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && window->isModal())
            handBackActivation(WindowManager::ownerOf(*window));
    }
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && window->isModal()) {
            ++m_opened;
            if (auto *box = qobject_cast<QMessageBox *>(window))
                m_texts << box->text();
            QPointer<QWidget> guarded(window);
            QTimer::singleShot(0, this, [this, guarded] { actWhenActive(guarded); });
            QTimer::singleShot(kActivationGuardMs, this, [this, guarded] {
                if (!guarded || !m_waiting.contains(guarded))
                    return;
                ADD_FAILURE() << "a modal window never became active: " << guarded->windowTitle().toStdString();
                m_waiting.removeAll(guarded);
                act(*guarded);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void RealDialogs::handBackActivation(QPointer<QWidget> owner)
{
    // A second hand-off, after the one the window manager gave, would take
    // the activation from wherever the program put it since.
    if (WindowManager::present() || xserver::windowManagerRunning())
        return;
    // Queued, as a window manager's answer comes after the closing call
    // returned: code that looks for the focus at once finds none, as on a desktop.
    QTimer::singleShot(0, this, [owner] {
        QWidget *active = QApplication::activeWindow();
        if (active && active->isVisible())
            return;
        if (owner && owner->isVisible())
            QApplication::setActiveWindow(owner);
    });
}

void RealDialogs::actWhenActive(QPointer<QWidget> window)
{
    m_waiting.removeAll(nullptr);
    if (!window || !window->isVisible()) {
        m_waiting.removeAll(window);
        return;
    }
    // Its activation is on its way: the window manager's answer, or the
    // platform's, comes as an event (WindowActivate), and so does the
    // activation it gets back when a window opened over it goes.
    if (QApplication::activeModalWidget() != window || !window->isActiveWindow()) {
        if (!m_waiting.contains(window))
            m_waiting.append(window);
        return;
    }
    m_waiting.removeAll(window);
    act(*window);
}

void RealDialogs::act(QWidget &window)
{
    if (m_actions.empty()) {
        ++m_unexpected;
        if (auto *dialog = qobject_cast<QDialog *>(&window))
            dialog->done(0);
        else
            window.close();
        return;
    }
    auto action = std::move(m_actions.front());
    m_actions.pop_front();
    action(window);
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    settle();
    QWidget *target = focused();
    ASSERT_NE(target, nullptr) << "no widget has the focus";
    QTest::keyClick(target, key, modifiers);
    settle();
}

void typeKeys(const QString &text)
{
    settle();
    QWidget *target = focused();
    ASSERT_NE(target, nullptr) << "no widget has the focus";
    QTest::keyClicks(target, text);
    settle();
}

} // namespace qmtest
