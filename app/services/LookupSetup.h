#pragma once
// What a screen tells a lookup field, apart from any widget: where one run
// looks and under what condition, how its code dialog looks, and the field's
// own rules for Enter, leaving and an unresolved text. A screen describes
// its fields with these as plain tables; CodeLookup carries them out.
#include "data/BoundText.h"

#include <QString>
#include <cstdint>

namespace services {

// Why a lookup runs: the lookup button, F9, the exact match of a typed text,
// or the list that follows a failed match.
enum class LookupUse { Button, Key, Direct, Fallback };

// How the code dialog of one run looks.
struct DicLook {
    QString caption;
    QString title1;
    int16_t width1 = 9;
    QString title2;
    int16_t width2 = 27;
    QString hanType;             // initial letters: "H", "E" or "N"
    QString keyType = QStringLiteral("N"); // the search box looks in the "C"ode or "N"ame column
    int tabs = 1;                // Tab keystrokes after a pick: the dialog's own, or one more
};

// One run of a lookup. The table may be a join; the columns may be
// qualified. Only the condition carries values, each bound.
struct LookupRun {
    QString table, keyColumn, nameColumn;
    data::BoundText condition; // without "where"; the exact match's own "= ?" is added by it
    DicLook look;              // unused by the exact match
};

// A field's own ways.
struct LookupRules {
    QString caption;             // the field's title, for the query's message
    bool visibleIsKey = false;   // the visible box holds the code itself: matched by code
    bool keyInvalidates = false; // any key drops the partner at once, not only an edit
    // Leaving the field: nothing, Enter's handling, the exact match alone or
    // Enter's handling (its list included) while the text has no code.
    enum class Leaving { Nothing, AsEnter, WhenUnresolved, AsEnterWhenUnresolved } leaving = Leaving::Nothing;
    // Enter on an empty field: empty the partner and stop, only stop, or go
    // on to the list, which then shows every row of its condition.
    enum class EmptyEnter { EmptiesPartner, Stops, GoesOn } emptyEnter = EmptyEnter::EmptiesPartner;
    bool resolvedOnlyByOne = false; // resolved only when the match found exactly one row
    // The visible text when the list after a failed match left no partner.
    enum class Unresolved { Kept, Emptied, EmptiedAndFocused } afterFallback = Unresolved::EmptiedAndFocused;
    bool queryUsesText = false;  // the query applies the visible text itself: nothing to resolve
};

} // namespace services
