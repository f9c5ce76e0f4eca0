#pragma once
// Keys the customer typed ahead of a question: given before a modal window
// came up to ask him something, they were meant for the screen he typed in
// then, not for the answer. The window system hands them to the question all
// the same, as it reads them only once the question is up; they wait behind
// it, and go to that screen, in the order given, once the work that asked has
// ended and what it queued to follow it has run, as the window system gives
// keys: to the shortcuts first, then the focus. A key whose screen has gone,
// or no longer has the keyboard by then, is lost: it never reaches another.
#include "platform/ui/WaitPointer.h"

#include <QPointer>

class QEvent;
class QObject;
class QWidget;

namespace ui::aheadOfQuestion {

// Made around a modal window that asks the customer something, before it
// comes up: it reads the input the window system keeps for the work's end.
class Question {
public:
    Question();
    ~Question();
    Question(const Question &) = delete;
    Question &operator=(const Question &) = delete;

private:
    Asked m_asked;
};

// Holds a key (its shortcut override, press or release) given before the
// question now up came up; false for any other input.
bool hold(QEvent &event);
// Whether the key reaching the program now is one handed on: it was judged
// when it was read.
bool handingOn();
// Whether the input reaching the program now is read ahead of a question:
// a key that lands is held; nothing else runs.
bool readingAhead();

} // namespace ui::aheadOfQuestion
