/*
 * Turns a byte count and its total into the progress window's percentage and remaining-time texts.
 */
#include "download/ProgressText.h"

#include "download/VelDownbas.h"
#include "platform/vb/Convert.h"

#include <algorithm>

namespace download {

QString percentText(qint64 value, qint64 maximum)
{
    if (maximum <= 0)
        return QStringLiteral("100 %");
    const double percent = double(std::clamp<qint64>(value, 0, maximum)) * 100 / double(maximum);
    return QString::number(qint64(vb::roundHalfEven(percent))) + QStringLiteral(" %");
}

std::optional<QString> remainTimeText(qint64 value, qint64 maximum, double elapsedSeconds)
{
    if (value <= 0 || elapsedSeconds <= 0 || maximum < 0)
        return std::nullopt;
    const double rate = double(value) / elapsedSeconds;
    const double left = double(std::max<qint64>(maximum - value, 0));
    // 500 of 2000 bytes in 5 seconds gives 100 bytes a second and 1500 left, so fnRemainTime gets
    // 16 seconds, one added.
    return QStringLiteral("남은시간 : ") + fnRemainTime(float(left / rate + 1));
}

} // namespace download
