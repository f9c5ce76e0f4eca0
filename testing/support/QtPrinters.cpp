#include "testing/support/QtPrinters.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <ostream>

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << (bytes.size() > 80 ? QByteArray::number(bytes.size()) + " bytes" : '"' + bytes + '"').toStdString();
}

void PrintTo(const QDateTime &time, std::ostream *out)
{
    *out << time.toString(Qt::ISODateWithMs).toStdString();
}
