#pragma once
// The progress window's texts, apart from the window.
#include <QString>
#include <optional>

namespace download {

// "37 %": value of maximum, rounded half to even; an empty file is "100 %".
QString percentText(qint64 value, qint64 maximum);

// "남은시간 : 3 초" from the rate so far; nothing while no byte has arrived or
// no time has passed, since no rate can be told yet.
std::optional<QString> remainTimeText(qint64 value, qint64 maximum, double elapsedSeconds);

} // namespace download
