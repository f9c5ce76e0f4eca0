#pragma once
// The total grid's result tip of both notice screens: what was asked for,
// when, how much came back and how long it took.
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace notice {

QString resultTip(const QString &noticeDay, const QDateTime &now, int64_t records, int64_t lines, int64_t elapsedMs);

} // namespace notice
