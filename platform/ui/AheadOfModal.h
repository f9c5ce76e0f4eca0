#pragma once
// Input the customer gave before a modal window came into his sight (a
// question, a message, a dialog, a progress window the work brings up): he
// gave it in the window he was working in, and meant it for that one. The
// window system hands it over only when the program next reads input, and by
// then the modal window may be up: Qt would hand a key or a click to it, an
// answer he never gave, or drop what reaches a window it blocks. So each
// modal window is followed from its showing to its exposure, when he could
// first see it, and what he gave before that is read ahead of it
// (ui::windowSystemInput): judged as given in the window he gave it in. A
// key that lands there waits behind the modal window and goes to the screen
// he typed it into once the work has ended; an exit closes its window then,
// after the keys given before it. A held key waits for its screen to have
// the keyboard again (a window manager hands it back a moment after the
// modal window goes) and goes there before anything given after it, which
// the window system keeps meanwhile; it is lost only when its screen has
// gone or another window took the keyboard.
#include <QtGlobal>

#include <optional>

class QEvent;
class QObject;
class QWidget;
class QWindow;

namespace ui::aheadOfModal {

// Follows the modal windows as the application reads every event: shown,
// exposed, hidden.
void follow(QObject *receiver, const QEvent &event);

// The modal window that input addressed to window was given ahead of: the
// window itself or the one that blocks it, not yet seen when the input was
// given (givenAt, on the input clock) or, for input of no believed stamp,
// when it is read now. None when there is none, or when none of the
// program's windows had the keyboard as it came up: then the input was for it.
QWindow *givenAheadOf(QWindow *window, std::optional<qint64> givenAt);

// While one lives, what the application reads is read ahead of modal: it
// holds what lands and drops the rest, and delivers none of it.
class ReadingAhead {
public:
    explicit ReadingAhead(QWindow &modal);
    ~ReadingAhead();
    ReadingAhead(const ReadingAhead &) = delete;
    ReadingAhead &operator=(const ReadingAhead &) = delete;

private:
    QWindow *m_before;
};
bool readingAhead();
// Where the keys read ahead were typed: the focus of their screen.
QWidget *focusMeantFor();

// Holds a key (its shortcut override, press or release) read ahead; false
// for any other input.
bool hold(QEvent &event);
// Holds the close of a window read ahead, for after the keys held before it.
void holdClose(QObject *window);

// Whether the key reaching the program now is one handed on: it was judged
// when it was read.
bool handingOn();

} // namespace ui::aheadOfModal
