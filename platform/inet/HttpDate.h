#pragma once
// HTTP dates ("Wed, 21 Oct 2015 07:28:00 GMT" and the two older forms a server may still send).
#include <QDateTime>
#include <QString>
#include <optional>

namespace inet {

// The instant in UTC, or nothing when the text is not an HTTP date.
std::optional<QDateTime> parseHttpDate(const QString &text);
// The preferred form, always in GMT.
QString formatHttpDate(const QDateTime &instant);

} // namespace inet
