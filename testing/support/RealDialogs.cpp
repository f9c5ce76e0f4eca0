#include "testing/support/RealDialogs.h"

#include "testing/support/TestApplication.h"
#include "testing/support/WindowManager.h"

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
// A window that never becomes active within this long is acted on anyway, so
// a platform that activates nothing still ends the loop.
constexpr int kActivationTries = 200;
constexpr int kActivationPollMs = 5;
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
            QTimer::singleShot(0, this, [this, guarded] { actWhenActive(guarded, kActivationTries); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void RealDialogs::handBackActivation(QPointer<QWidget> owner)
{
    // A second hand-off, after the one the window manager gave, would take
    // the activation from wherever the program put it since.
    if (WindowManager::present())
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

void RealDialogs::actWhenActive(QPointer<QWidget> window, int triesLeft)
{
    if (!window || !window->isVisible())
        return;
    const bool ready = QApplication::activeModalWidget() == window && window->isActiveWindow();
    if (!ready && triesLeft > 0) {
        QTimer::singleShot(kActivationPollMs, this, [this, window, triesLeft] { actWhenActive(window, triesLeft - 1); });
        return;
    }
    if (m_actions.empty()) {
        ++m_unexpected;
        if (auto *dialog = qobject_cast<QDialog *>(window.data()))
            dialog->done(0);
        else
            window->close();
        return;
    }
    auto act = std::move(m_actions.front());
    m_actions.pop_front();
    act(*window);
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
