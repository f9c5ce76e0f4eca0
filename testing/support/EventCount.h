#pragma once
// Counts the events of one type that reach a watched object, and lets each go
// on: how a test sees that a window was painted, or closed just once.
#include <QEvent>
#include <QObject>

namespace qmtest {

class EventCount : public QObject {
public:
    EventCount(QObject &watched, QEvent::Type type) : m_type(type) { watched.installEventFilter(this); }

    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_count += event->type() == m_type;
        return false;
    }

private:
    const QEvent::Type m_type;
    int m_count = 0;
};

} // namespace qmtest
