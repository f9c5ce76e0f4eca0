#pragma once
// The key symbol an X server knows a key of Qt's by: the one its keyboard
// gives for that key, a letter's in lower case, as the key's cap is read.
#include <Qt>
#include <QtGlobal>

#include <optional>

namespace qmtest {

// None for a key no keyboard of the tests' has.
std::optional<quint32> keySymbolOf(Qt::Key key);

} // namespace qmtest
