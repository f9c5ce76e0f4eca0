#pragma once
// The user at real modal windows. While a RealDialogs lives, message boxes,
// save and colour dialogs, menus and our own dialogs run in their real modal
// loops (the Qt services), so focus and key order after a dialog are what a
// user meets; the clock, screen, pointer and clipboard stay the scripted
// double's, so a screen's dates and sizes do not depend on the machine.
//
// Each action queued with whenModal() runs inside the next modal window that
// opens, once that window is shown and active (the activation is waited for
// as it comes; a window still inactive after minutes is acted on, failing the
// test); keys typed there with
// pressKey() or typeKeys() go to whatever has the focus, as a user's do. A
// modal window that opens with no action left is closed, counted as
// unexpected, and the test fails at the end of the scope instead of hanging.
//
// The offscreen platform has no window manager, so nothing would give the
// activation back to the window a dialog was opened over; this stands in for
// one: soon after a modal window closes, and only when no window is active
// then, its owner window becomes active again, as a desktop's manager does;
// under a qmtest::WindowManager, or a real window manager on an X server,
// that one does it.
#include "platform/ui/QtServices.h"
#include "platform/ui/ScriptedServices.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <Qt>
#include <deque>
#include <functional>

class QWidget;

namespace qmtest {

class RealDialogs : public QObject, public ui::QtServices {
public:
    // rest: the double whose clock, screen, pointer and clipboard stay in use.
    explicit RealDialogs(ui::ScriptedServices &rest);
    ~RealDialogs() override;
    RealDialogs(const RealDialogs &) = delete;
    RealDialogs &operator=(const RealDialogs &) = delete;

    // window: the modal window that opened (a QMessageBox, a QFileDialog, one of ours).
    void whenModal(std::function<void(QWidget &window)> act);
    // Modal windows opened so far, and the texts of the message boxes among them, in order.
    int opened() const { return m_opened; }
    const QStringList &messageTexts() const { return m_texts; }
    // Windows that opened with no action queued, and actions never used.
    int unexpected() const { return m_unexpected; }
    int pending() const { return int(m_actions.size()); }

    QString clipboardText() override { return m_rest.clipboardText(); }
    void setClipboardText(const QString &text) override { m_rest.setClipboardText(text); }
    void clearClipboard() override { m_rest.clearClipboard(); }
    bool openDocument(const QString &path) override { return m_rest.openDocument(path); }
    QDateTime now() override { return m_rest.now(); }
    quint32 tickCount() override { return m_rest.tickCount(); }
    QSize screenSize() override { return m_rest.screenSize(); }
    QPoint cursorPos() override { return m_rest.cursorPos(); }
    void setCursorPos(const QPoint &pos) override { m_rest.setCursorPos(pos); }
    bool cursorMovable() override { return m_rest.cursorMovable(); }
    void beep() override { m_rest.beep(); }
    void messageBeep(unsigned kind) override { m_rest.messageBeep(kind); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void actWhenActive(QPointer<QWidget> window);
    void act(QWidget &window);
    void handBackActivation(QPointer<QWidget> owner);

    ui::ScriptedServices &m_rest;
    ui::Services *m_previous;
    std::deque<std::function<void(QWidget &)>> m_actions;
    // Modal windows shown, waiting for their activation.
    QList<QPointer<QWidget>> m_waiting;
    QStringList m_texts;
    int m_opened = 0;
    int m_unexpected = 0;
};

// Keys as a user types them, to the widget that has the focus; the test
// fails when nothing has it. No user types faster than the events already
// on their way (a window manager's activation after a dialog among them):
// those run first, and the events the keys cause run afterwards.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeKeys(const QString &text);
// The widget with the focus, or null.
QWidget *focused();

} // namespace qmtest
