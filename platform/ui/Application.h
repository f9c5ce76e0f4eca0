#pragma once
// The application object of the system's programs and of their tests: the one
// place that decides what the user's input does. The turns of work read none
// of the window system's input, so every key, click and close is read once,
// in the order given, by the window the window system gives it to, and judged
// here by when it was given (ui::busy): given once the customer could see the
// program busy, until its work ended, it is dropped, with the run of typing it
// belongs to (ui::Typing), except that a close is carried out, and so is the
// first exit given during a piece of work (a menu bar's item, a button or a
// key marked as closing a window, a window's own close box and close key, a
// click on one being pressed and let go on it), and a button or scroll bar
// held down lets go without its click. Given before that, it was typed ahead
// and runs as a piece of work of its own, which begins when the customer gave
// it. What he gave before a modal window came into his sight is read ahead of
// it, as given in the window he gave it in (ui::aheadOfModal,
// ui::windowSystemInput): keys wait behind it, and an exit closes its window
// once the work has ended. Only the window system's input is judged: what the
// program sends itself is the program acting. An error a handler lets out is
// told in the program's message box once the work under way has ended, and
// the program goes on.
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
