/*
 * Turns a caller's parameter text into the variant a stored procedure receives. The conversion is
 * chosen by the field's declared type, and any text that does not fit goes to one throwing helper.
 */
#include "platform/report/ParameterValue.h"
#include "platform/report/TemplateReader.h"

#include <QDate>
#include <QLocale>

namespace report {
namespace {

[[noreturn]] void notOfType(const ParameterField &field, const QString &text, const QString &what)
{
    // An unnamed parameter is labelled by its position alone, a named one by both: position 2
    // named from gives "2(from)".
    const QString label = field.name.isEmpty() ? QString::number(field.position)
                                               : QStringLiteral("%1(%2)").arg(field.position).arg(field.name);
    throw ReportError(QStringLiteral("보고서 매개변수 %1의 값 '%2'은(는) %3이(가) 아닙니다.").arg(label, text, what).toStdString());
}

} // namespace

com::Variant parameterValue(const ParameterField &field, const QString &text)
{
    const QString trimmed = text.trimmed();
    switch (field.type) {
    case ParameterType::Text:
        // Text keeps the caller's text untrimmed; only number and date texts are read from the
        // trimmed copy.
        return com::Variant(text);
    case ParameterType::Number: {
        if (trimmed.isEmpty())
            return com::Variant(0.0);
        bool ok = false;
        QString digits = trimmed;
        digits.remove(u',');
        // Commas are stripped and the C locale is used, so "1,234.5" reads as 1234.5 on any
        // machine; a blank text never reaches here.
        const double v = QLocale::c().toDouble(digits, &ok);
        if (!ok)
            notOfType(field, text, QStringLiteral("숫자"));
        return com::Variant(v);
    }
    case ParameterType::Date: {
        QDate date;
        // The forms are tried in order and the first valid date wins; whichever form matched, the
        // value is rewritten as yyyy/MM/dd.
        for (const char *form : {"yyyy/MM/dd", "yyyy-MM-dd", "yyyyMMdd"}) {
            date = QDate::fromString(trimmed, QString::fromLatin1(form));
            if (date.isValid())
                break;
        }
        if (!date.isValid())
            notOfType(field, text, QStringLiteral("날짜(YYYY/MM/DD)"));
        return com::Variant(date.toString(QStringLiteral("yyyy/MM/dd")));
    }
    }
    // Reached only for a type value outside the enum, which passes through as text.
    return com::Variant(text);
}

} // namespace report
