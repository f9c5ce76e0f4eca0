#pragma once
// A service for tests: it records what the program asks and answers from what
// the test queued, so a test reads the exact texts and runs without a display.
//
// Message boxes: queued answers are used in order; with the queue empty a box
// gets its default button's answer (what pressing Enter gives). A queued
// answer that the box does not offer throws std::logic_error, because it
// means the program asked a different question than the test expected.
// Save and colour dialogs: queued answers in order; empty queue = cancel.
// Own dialogs: handlers in order, each returns the result code; with none
// left the dialog is rejected.
#include "platform/ui/Services.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <vector>

namespace ui {

struct RecordedMessage {
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::OK;
    int defaultButton = 1;
    int answer = vbOK;
};

class ScriptedServices : public Services {
public:
    ScriptedServices();

    // Scripting.
    void queueAnswer(int answer) { m_answers.push_back(answer); }
    void queueSaveFileName(std::optional<QString> path) { m_savePaths.push_back(std::move(path)); }
    void queueColor(std::optional<QColor> color) { m_colors.push_back(std::move(color)); }
    void onDialog(std::function<int(QDialog &)> handler) { m_dialogHandlers.push_back(std::move(handler)); }
    // Pop-up menus: handlers in order, each picks an entry (nullptr dismisses);
    // with none left the menu is dismissed.
    void onMenu(std::function<QAction *(QMenu &)> handler) { m_menuHandlers.push_back(std::move(handler)); }
    void setNow(const QDateTime &now) { m_now = now; }
    void setTickCount(quint32 ticks) { m_ticks = ticks; }
    // Moves the clock and the tick count together.
    void advance(qint64 ms);
    // Lets a waiting loop that checks the clock come to its end.
    void setAdvancePerProcessEvents(qint64 ms) { m_advancePerEvents = ms; }
    // Runs at every turn of the event loop that a waiting loop asks for, just
    // before the events are handed on: what the user does while the program
    // waits. Not run again from inside itself.
    void duringTurns(std::function<void()> act) { m_duringTurns = std::move(act); }
    void setScreenSize(const QSize &size) { m_screen = size; }
    // A clipboard another program holds: writes leave it as it was.
    void setClipboardRefusesWrites(bool refuses) { m_clipboardRefuses = refuses; }
    void setOpenDocumentSucceeds(bool succeeds) { m_openSucceeds = succeeds; }

    // What happened.
    const std::vector<RecordedMessage> &messages() const { return m_messages; }
    const std::vector<SaveFileRequest> &saveRequests() const { return m_saveRequests; }
    // Captions of the colour dialogs asked for, in order.
    const std::vector<QString> &colorTitles() const { return m_colorTitles; }
    // Window titles of the dialogs run, in order.
    const std::vector<QString> &dialogs() const { return m_dialogs; }
    int beeps() const { return m_beeps; }
    // The kinds of the message beeps, in order.
    const std::vector<unsigned> &beepKinds() const { return m_beepKinds; }
    // Every pointer move, in order.
    const std::vector<QPoint> &cursorMoves() const { return m_cursorMoves; }
    void setCursorMovable(bool movable) { m_cursorMovable = movable; }
    // Buttons the customer holds down, as the window system knows them before
    // the program has read their press.
    void setMouseButtonsHeld(Qt::MouseButtons buttons) { m_buttonsHeld = buttons; }
    int processEventsCalls() const { return m_processEventsCalls; }
    int pendingAnswers() const { return int(m_answers.size()); }
    // Files handed to the desktop's programs, in order.
    const std::vector<QString> &openedDocuments() const { return m_opened; }

    int messageBox(const QString &text, const QString &title, Icon icon, Buttons buttons,
                   int defaultButton) override;
    std::optional<QString> saveFileName(const SaveFileRequest &request) override;
    std::optional<QColor> chooseColor(const QColor &initial, const QString &title = {}) override;
    int execDialog(QDialog &dialog) override;
    QAction *execMenu(QMenu &menu, const QPoint &pos) override;

    QString clipboardText() override { return m_clipboard; }
    void setClipboardText(const QString &text) override
    {
        if (!m_clipboardRefuses)
            m_clipboard = text;
    }
    void clearClipboard() override
    {
        if (!m_clipboardRefuses)
            m_clipboard.clear();
    }
    bool openDocument(const QString &path) override
    {
        m_opened.push_back(path);
        return m_openSucceeds;
    }

    QDateTime now() override { return m_now; }
    quint32 tickCount() override { return m_ticks; }
    QSize screenSize() override { return m_screen; }
    QPoint cursorPos() override { return m_cursor; }
    void setCursorPos(const QPoint &pos) override
    {
        m_cursor = pos;
        m_cursorMoves.push_back(pos);
    }
    bool cursorMovable() override { return m_cursorMovable; }
    Qt::MouseButtons mouseButtons() override;
    void beep() override { ++m_beeps; }
    void messageBeep(unsigned kind) override
    {
        m_beepKinds.push_back(kind);
        beep();
    }
    // Runs Qt's pending events when there is an application, so loopback
    // transfers and queued signals still make progress.
    void processEvents() override;

private:
    std::deque<int> m_answers;
    std::deque<std::optional<QString>> m_savePaths;
    std::deque<std::optional<QColor>> m_colors;
    std::deque<std::function<int(QDialog &)>> m_dialogHandlers;
    std::deque<std::function<QAction *(QMenu &)>> m_menuHandlers;
    std::vector<RecordedMessage> m_messages;
    std::vector<SaveFileRequest> m_saveRequests;
    std::vector<QString> m_colorTitles;
    std::vector<QString> m_dialogs;
    QString m_clipboard;
    bool m_clipboardRefuses = false;
    std::vector<QString> m_opened;
    bool m_openSucceeds = true;
    QDateTime m_now;
    quint32 m_ticks = 0;
    qint64 m_advancePerEvents = 0;
    std::function<void()> m_duringTurns;
    bool m_inTurnAct = false;
    QSize m_screen{1024, 768};
    QPoint m_cursor;
    std::vector<QPoint> m_cursorMoves;
    bool m_cursorMovable = true;
    Qt::MouseButtons m_buttonsHeld;
    int m_beeps = 0;
    std::vector<unsigned> m_beepKinds;
    int m_processEventsCalls = 0;
};

// Installs a service for the lifetime of the scope and puts back the previous one.
class ScopedServices {
public:
    explicit ScopedServices(Services &s);
    ~ScopedServices();
    ScopedServices(const ScopedServices &) = delete;
    ScopedServices &operator=(const ScopedServices &) = delete;

private:
    Services *m_previous;
};

} // namespace ui
