#pragma once
// The application object of the system's programs and of their tests: the one
// place that decides what the user's input does. A key, click or close given
// while no work runs is carried out as one piece of work of its own, so that
// no handler it starts has to remember to be one; given at a turn of the loop
// inside work, it is dropped, except that a close waits for the work's end.
#include <QApplication>

namespace ui {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace ui
