/*
 * Decides, for each key event read, whether it lands or is dropped. lands sees each key once,
 * since the same event reaches the program several times and a repeat returns the cached verdict.
 * It ties a release and an auto-repeat to the verdict its press got. pressLands extends or ends
 * the run of typing.
 */
#include "platform/ui/Typing.h"

#include <QKeyEvent>

#include <algorithm>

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

bool Typing::typesText(const QKeyEvent &key)
{
    // Any key with Ctrl, Alt or Meta held is a command, never typing, even when its text is
    // printable.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    const QString text = key.text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

bool Typing::lands(const QKeyEvent &key, qint64 given, bool intoBox, const Moments &moments)
{
    const bool press = key.type() != QEvent::KeyRelease;
    const Sight sight{press, key.key(), int(key.modifiers()), key.timestamp()};
    // The override, window and focus deliveries of one key share key, modifiers and timestamp, so
    // only the first is judged.
    if (m_last == sight)
        return m_lastLands;
    m_last = sight;

    bool lands = true;
    if (!press) {
        const auto down = m_down.find(key.key());
        // A release whose press was never seen is judged by its own moment.
        lands = down != m_down.end() ? down->second : !moments.inStretch(given);
        // An auto-repeat release keeps the entry, so the repeated presses that follow still find
        // the verdict.
        if (down != m_down.end() && !key.isAutoRepeat())
            m_down.erase(down);
    } else if (const auto down = m_down.find(key.key()); key.isAutoRepeat() && down != m_down.end()) {
        lands = down->second;
    } else {
        lands = pressLands(key, given, intoBox, moments);
        m_down[key.key()] = lands;
        // A dropped press marks the release of every modifier it was typed with as dropped. A key
        // dropped under Alt thus takes Alt's release with it.
        if (!lands)
            for (auto &[heldKey, releaseLands] : m_down)
                if (const Qt::KeyboardModifier modifier = modifierOf(heldKey);
                    modifier != Qt::NoModifier && key.modifiers().testFlag(modifier))
                    releaseLands = false;
    }
    m_lastLands = lands;
    return lands;
}

bool Typing::pressLands(const QKeyEvent &key, qint64 given, bool intoBox, const Moments &moments)
{
    const bool typing = modifierOf(key.key()) != Qt::NoModifier || (intoBox && typesText(key));
    const bool inStretch = moments.inStretch(given);
    // Take a run last at 1000 and a key given at 1300: 300 ≤ 500 and no busy work began, so it
    // joins the run and at becomes 1300. A key at 1900 is 600 later and is judged alone.
    const bool sameRun = m_run && given - m_run->at <= kPauseMs && !moments.busyWorkBegan(m_run->at, given) &&
                         (m_run->lands || inStretch);
    if (typing && sameRun) {
        m_run->at = given;
        return m_run->lands;
    }
    // Any other key is judged by its own moment; dropped, it ends the run.
    const bool lands = !inStretch;
    // Only a dropped non-typing key clears the run. A dropped typing key starts a dropped run
    // instead, so the keys after it are dropped with it.
    if (typing || lands)
        m_run = Run{given, lands};
    else
        m_run.reset();
    return lands;
}

} // namespace ui
