#pragma once
// The installer's switch in the registry: SOFTWARE\QMCONF_OSTA under the
// local machine, its values named by index.
#include <QString>

namespace launcher {

inline constexpr const char *kConfKey = "SOFTWARE\\QMCONF_OSTA";
inline constexpr int kRegHttpLoc = 4; // non-empty: refresh the components first

// The value name of an index, "" for an index without one.
QString fnRegName(int index);
// The value's text up to its first NUL, or "" when the key or value cannot be read.
QString fnGetReg(int index);

} // namespace launcher
