#pragma once
// A run of keys the customer gives without a pause is one piece of typing,
// and is judged whole: a date typed in one go is not cut in two because the
// program showed it was busy half-way through. A run begun before a busy
// stretch lands whole; one begun inside it is dropped whole. A release goes
// with its press, and a modifier with the key it modifies: a key dropped
// while Alt is down drops Alt's release too, so that no lone Alt is left to
// put the menu bar into keyboard mode.
#include <QtGlobal>

#include <functional>
#include <map>
#include <optional>

class QKeyEvent;

namespace ui {

class Typing {
public:
    // The longest pause between two keys of one run.
    static constexpr qint64 kPauseMs = 500;

    // Whether a key read (its shortcut override, press or release, in the
    // order the window system hands them over) lands or is dropped. given:
    // when it was given; inStretch: whether a moment lay in a busy stretch.
    bool lands(const QKeyEvent &key, qint64 given, const std::function<bool(qint64)> &inStretch);

private:
    struct Sight {
        bool press;
        int key;
        int modifiers;
        quint64 stamp;
        bool operator==(const Sight &) const = default;
    };

    // The key last judged, which reaches the program again on its way (its
    // shortcut override, then its window, then the focus), with its verdict.
    std::optional<Sight> m_last;
    bool m_lastLands = true;
    // When the last key of the run under way was given, and its verdict.
    std::optional<qint64> m_runAt;
    bool m_runLands = true;
    // The keys down, and whether their release lands.
    std::map<int, bool> m_down;
};

} // namespace ui
