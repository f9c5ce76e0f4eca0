#pragma once
// The routines' trap: a step that fails shows its error in a warning box
// titled gMsgTitle, and the routine goes on with its next step.
#include <QString>

#include <functional>
#include <vector>

namespace frame {

// True when the step ran through.
bool step(const std::function<void()> &body);

// The one type-mismatch box a fill shows when a figure was not a number,
// naming the column by its heading and the first grid row it was met on,
// titled with the active screen's caption; fills call it once per query,
// never once per cell.
void reportBadNumber(const QString &column, int row);

// The one overflow box a fill shows when a figure was beyond the largest
// double (a sum that overflowed), naming its column and grid row the same way.
void reportUnshowableFigure(const QString &column, int row);

// While one lives, the figure messages above are held back and given, in
// the order they came, when it ends: a query or a drill-down writes, sizes
// and fills every grid first, and a message over rows half laid out shows
// the customer a list that is not the one it speaks of. Of each kind only
// the first is given: a drill-down that fills four grids tells once, as a
// query does. Within another, it leaves the messages to the outer one.
class HeldFigureMessages {
public:
    HeldFigureMessages();
    ~HeldFigureMessages();
    HeldFigureMessages(const HeldFigureMessages &) = delete;
    HeldFigureMessages &operator=(const HeldFigureMessages &) = delete;

    struct Message {
        int error = 0; // the runtime's error number, which tells the kind
        QString text;
        QString title;
    };

private:
    bool m_outermost = false;
    int m_exceptions = 0;
    std::vector<Message> m_messages;
};

} // namespace frame
