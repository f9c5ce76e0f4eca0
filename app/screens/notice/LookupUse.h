#pragma once
namespace notice {

// What a lookup condition is asked for: the exact match of a typed text, the
// dialog of the lookup button (or F9), or the dialog after Enter found
// nothing, which is limited by the typed text as well.
enum class LookupUse { Direct, Button, Enter };

} // namespace notice
