#pragma once
// The hourglass for the time of a command; the default pointer after it,
// however many hourglasses the steps inside put up.
#include <QApplication>

namespace frame {

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { restoreDefaultPointer(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

    static void restoreDefaultPointer()
    {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
};

} // namespace frame
