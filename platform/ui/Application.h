#pragma once
// The application object of the system's programs and of their tests: the one
// place that decides what the user's input does. A key, click or close given
// while no work runs is carried out as one piece of work of its own, so that
// no handler it starts has to remember to be one. Input read at a turn of
// work, or after it, is judged by when it was given (ui::busy): given once
// the work had shown it was busy, it is dropped, except that a close waits
// for the work's end, and so does the first exit of the piece of work (a menu
// bar's item, a button or a key marked as closing a window, a window's own
// close box and close key, a click on one being pressed and let go on it);
// and a button or scroll bar held down lets go however the press ends. Given
// before that, or while the work asked something, it was typed ahead: read
// after the work it runs, and a key read at a turn is held and handed to the
// focus once the work has ended (ui::typedAhead). An error a handler lets out
// is told in the program's message box once the work under way has ended,
// and the program goes on.
#include <QApplication>
#include <QKeyCombination>

#include <functional>

class QAbstractButton;
class QAction;

namespace ui {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Marks a menu bar's item that closes the window it is on: clicked while
    // work runs, it is carried out once the work has ended, as a close of the
    // window is, where every other item is dropped. Clicked while another of
    // the bar's menus is down, it is carried out at once, as on the desktop.
    static void markClosesWindow(QAction &item);
    // Marks a button that closes a window, and a key that closes one when
    // given anywhere inside scope: given while work runs, what window() names
    // then closes once the work has ended, however often it was asked.
    static void markClosesWindow(QAbstractButton &button, std::function<QObject *()> window);
    static void markClosesWindow(QWidget &scope, QKeyCombination key, std::function<QObject *()> window);

private:
    bool route(QObject *receiver, QEvent *event);
};

} // namespace ui
