#include "platform/ui/Typing.h"

#include <QKeyEvent>

namespace ui {

namespace {

Qt::KeyboardModifier modifierOf(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return Qt::AltModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

} // namespace

bool Typing::lands(const QKeyEvent &key, qint64 given, const std::function<bool(qint64)> &inStretch)
{
    const bool press = key.type() != QEvent::KeyRelease;
    const Sight sight{press, key.key(), int(key.modifiers()), key.timestamp()};
    if (m_last == sight)
        return m_lastLands;
    m_last = sight;

    bool lands = true;
    if (!press) {
        const auto down = m_down.find(key.key());
        lands = down != m_down.end() ? down->second : !inStretch(given);
        if (down != m_down.end() && !key.isAutoRepeat())
            m_down.erase(down);
    } else if (const auto down = m_down.find(key.key()); key.isAutoRepeat() && down != m_down.end()) {
        lands = down->second;
    } else {
        const bool sameRun = m_runAt && given - *m_runAt <= kPauseMs;
        lands = sameRun ? m_runLands : !inStretch(given);
        m_runLands = lands;
        m_down[key.key()] = lands;
        if (!lands)
            for (auto &[heldKey, releaseLands] : m_down)
                if (const Qt::KeyboardModifier modifier = modifierOf(heldKey);
                    modifier != Qt::NoModifier && key.modifiers().testFlag(modifier))
                    releaseLands = false;
    }
    m_runAt = given;
    m_lastLands = lands;
    return lands;
}

} // namespace ui
