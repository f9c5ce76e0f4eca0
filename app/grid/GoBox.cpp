/*
 * A right-aligned number box whose validator takes only an optional minus and up to twelve digits
 * or commas, such as -1,234,567.
 */
#include "app/grid/GoBox.h"

#include "platform/vb/Format.h"
#include "platform/win/KeyCodes.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace gridkit {

GoBox::GoBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9,]{0,12}")), this));
}

double GoBox::value() const
{
    QString digits = text();
    digits.remove(u',');
    bool ok = false;
    const double v = digits.toDouble(&ok);
    // The commas are dropped first, so "1,234" reads 1234. A lone "-" fails to convert and gives
    // 0.
    return ok ? v : 0;
}

void GoBox::setValue(double value)
{
    setText(vb::Format(value, QStringLiteral("#,##0")));
}

void GoBox::keyPressEvent(QKeyEvent *event)
{
    const int code = win::keyCodeOf(*event);
    emit KeyDown(code);
    // KeyDown goes out for every key. Codes 13 and 27 stop here and never reach the text.
    if (code == 13 || code == 27)
        return;
    QLineEdit::keyPressEvent(event);
}

void GoBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit LostFocus();
}

} // namespace gridkit
