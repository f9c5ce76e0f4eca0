#pragma once
// A run of keys the customer types into a box without a pause is one piece
// of typing, and is judged whole: a date typed at once after F2 is not cut in
// two because the program showed it was busy half-way through. Begun before
// a busy stretch, a run goes on landing as long as he types into the box
// that has the keyboard (characters and the keys that edit inside it), a
// modifier's press among them; begun inside a stretch, it is dropped, and it
// ends with the stretch: what he gives once the arrow is back lands. Any
// other key (one that moves the focus, switches screens, opens a menu,
// starts work or exits) is judged by its own moment, and one dropped ends the
// typing it interrupts, which would otherwise land where he did not mean it.
// The key that starts a piece of work that shows it is busy ends the run it
// is in: what he types after it is typing of its own. A release goes with
// its press, and a modifier with the key it modifies: a key dropped while
// Alt is down drops Alt's release too, so that no lone Alt is left to put
// the menu bar into keyboard mode.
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

    // What the judgement needs to know of the moments around a key.
    struct Moments {
        // Whether a moment lay in a busy stretch.
        std::function<bool(qint64)> inStretch;
        // Whether a piece of work that showed it was busy began in [from, to).
        std::function<bool(qint64 from, qint64 to)> busyWorkBegan;
    };

    // Whether a key read (its shortcut override, press or release, in the
    // order the window system hands them over) lands or is dropped. given:
    // when it was given; intoBox: whether what it goes to takes typed text.
    bool lands(const QKeyEvent &key, qint64 given, bool intoBox, const Moments &moments);

    // Whether a key types into a box that takes text: a character, or a key
    // that edits or moves the caret inside the box.
    static bool typesText(const QKeyEvent &key);

private:
    bool pressLands(const QKeyEvent &key, qint64 given, bool intoBox, const Moments &moments);

    struct Sight {
        bool press;
        int key;
        int modifiers;
        quint64 stamp;
        bool operator==(const Sight &) const = default;
    };
    struct Run {
        // When its last key was given.
        qint64 at;
        bool lands;
    };

    // The key last judged, which reaches the program again on its way (its
    // shortcut override, then its window, then the focus), with its verdict.
    std::optional<Sight> m_last;
    bool m_lastLands = true;
    // The run of typing under way, if any.
    std::optional<Run> m_run;
    // The keys down, and whether their release lands.
    std::map<int, bool> m_down;
};

} // namespace ui
