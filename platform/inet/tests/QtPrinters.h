/*
 * Gives GoogleTest printers for QString, QByteArray and QDateTime, so failed expectations show the
 * values readably.
 */
#pragma once
// Readable failure messages for Qt values in GoogleTest.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
// A byte array over 80 bytes prints only its size, so large bodies do not flood the output.
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << (bytes.size() > 80 ? QByteArray::number(bytes.size()) + " bytes" : '"' + bytes + '"').toStdString();
}
inline void PrintTo(const QDateTime &time, std::ostream *out) { *out << time.toString(Qt::ISODateWithMs).toStdString(); }
