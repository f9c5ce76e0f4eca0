/*
 * Supplies the PrintTo overloads GoogleTest looks up by argument type, so failing comparisons show
 * Qt values as readable text.
 */
#include "testing/support/QtPrinters.h"

#include <QByteArray>
#include <QDateTime>
#include <QRect>
#include <QString>

#include <ostream>

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Over 80 bytes prints only the size, e.g. "200 bytes"; shorter prints quoted.
void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << (bytes.size() > 80 ? QByteArray::number(bytes.size()) + " bytes" : '"' + bytes + '"').toStdString();
}

void PrintTo(const QDateTime &time, std::ostream *out)
{
    *out << time.toString(Qt::ISODateWithMs).toStdString();
}

void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.width() << 'x' << rect.height() << " at " << rect.x() << ',' << rect.y();
}
