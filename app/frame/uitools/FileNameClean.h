#pragma once
// Makes a text usable as a file name: the path and device characters
// \ / : < > | become the replacement. Other characters stay.
#include <QString>

namespace frame {

QString fnFileNameClean(const QString &text, const QString &replacement);

} // namespace frame
