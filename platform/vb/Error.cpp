#include "platform/vb/Error.h"

namespace vb {

QString standardDescription(int number)
{
    switch (number) {
    case 3: return QStringLiteral("Return without GoSub");
    case 5: return QStringLiteral("Invalid procedure call or argument");
    case 6: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case 9: return QStringLiteral("Subscript out of range");
    case 11: return QStringLiteral("Division by zero");
    case 13: return QStringLiteral("Type mismatch");
    case 52: return QStringLiteral("Bad file name or number");
    case 53: return QStringLiteral("File not found");
    case 55: return QStringLiteral("File already open");
    case 57: return QStringLiteral("Device I/O error");
    case 58: return QStringLiteral("File already exists");
    case 61: return QStringLiteral("Disk full");
    case 70: return QStringLiteral("Permission denied");
    case 75: return QStringLiteral("Path/File access error");
    case 76: return QStringLiteral("Path not found");
    case 91: return QStringLiteral("Object variable or With block variable not set");
    case 94: return QStringLiteral("Invalid use of Null");
    case 380: return QStringLiteral("Invalid property value");
    case 424: return QStringLiteral("Object required");
    case 429: return QStringLiteral("ActiveX component can't create object");
    case 438: return QStringLiteral("Object doesn't support this property or method");
    case 440: return QStringLiteral("Automation error");
    case 449: return QStringLiteral("Argument not optional");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

Error::Error(int number, QString description, QString source)
    : std::runtime_error((description.isEmpty() ? standardDescription(number) : description).toStdString())
    , m_number(number)
    , m_description(description.isEmpty() ? standardDescription(number) : std::move(description))
    , m_source(std::move(source))
{
}

void raise(int number, const QString &description, const QString &source)
{
    throw Error(number, description, source);
}

QString describe(const std::exception &e)
{
    if (auto *err = dynamic_cast<const Error *>(&e))
        return err->description();
    return QString::fromUtf8(e.what());
}

} // namespace vb
