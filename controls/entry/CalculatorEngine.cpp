/*
 * Runs the calculator as a small state machine over the readout text. m_entry records what the
 * last key did. m_operandCount counts the operands held, m_pendingOp is the operator waiting for
 * its right operand, and m_accumulator is the left operand. The accumulator keeps the readout's
 * text until a computation turns it into a number. Digits and the point edit the readout. An
 * operator key either starts a negative number, stores the first operand, or applies the pending
 * operator from left to right. Percent rewrites the readout and counts it as an operand.
 */
#include "controls/entry/CalculatorEngine.h"

#include "platform/controls3d/NumberMask.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <cfloat>
#include <cmath>

namespace QMOcx {

namespace {
// The readout always carries a point; digits typed before the point go in front of it.
const QString entryPoint = QStringLiteral("0.");
}

void CalculatorEngine::reset()
{
    m_pointTyped = false;
    m_operandCount = 0;
    m_entry = Entry::None;
    m_pendingOp = u' ';
    m_readout = entryPoint;
}

// Text that vb::Val cannot read, such as hundreds of digits, becomes DBL_MAX with the text's sign.
double CalculatorEngine::toNumber(const QString &text)
{
    try {
        return vb::Val(text);
    } catch (const vb::Error &) {
        // Hundreds of typed digits: the largest number there is, with its sign.
        return text.trimmed().startsWith(u'-') ? -DBL_MAX : DBL_MAX;
    }
}

// A value kept as text comes back exactly as the readout showed it, for example "123.", not
// reformatted.
QString CalculatorEngine::textOf(const Value &v) { return v.isText ? v.text : vb::CStr(v.number); }

// After "%" the percentage is a finished operand: a number typed next starts
// a new calculation, as it does after "=", instead of taking a third operand
// that no operator could ever use.
void CalculatorEngine::startEntryAfterPercent()
{
    // This acts only right after "%", before any new digits or minus. Tracing 200 + 10 % and then
    // 5: "%" leaves the readout at 0.1 with two operands. Typing 5 sets the accumulator to 200 ×
    // 0.1 = 20 and the pending operator to "=". The next operator then keeps 5 in place of 20.
    if (m_pendingOp != u'%' || m_entry == Entry::Nums || m_entry == Entry::Neg)
        return;
    const double percent = toNumber(m_readout);
    const double value = m_operandCount >= 2 ? numberOf(m_accumulator) * percent : percent;
    if (std::isfinite(value))
        m_accumulator = {QString(), value, false};
    m_operandCount = 1;
    m_pendingOp = u'=';
}

void CalculatorEngine::digit(int d)
{
    startEntryAfterPercent();
    if (m_entry != Entry::Nums) {
        // A new entry starts from "." alone, so the first digit d makes "d.".
        m_readout = QStringLiteral(".");
        m_pointTyped = false;
    }
    const QChar c = QChar(u'0' + d);
    // Before a point is typed, each digit goes in front of the point ("12." plus 3 gives "123.").
    // After it, digits are appended ("12.3" plus 4 gives "12.34").
    if (m_pointTyped) {
        m_readout += c;
    } else {
        const qsizetype dot = m_readout.indexOf(u'.');
        m_readout = (dot < 0 ? m_readout : m_readout.left(dot)) + c + u'.';
    }
    // The new entry replaced the readout that showed the minus, so the minus is put back: "-" then
    // 5 gives "-5.".
    if (m_entry == Entry::Neg)
        m_readout.prepend(u'-');
    m_entry = Entry::Nums;
}

void CalculatorEngine::point()
{
    startEntryAfterPercent();
    // A point inside a number only sets m_pointTyped; a second point changes nothing.
    if (m_entry == Entry::Neg)
        m_readout = QStringLiteral("-0.");
    else if (m_entry != Entry::Nums)
        m_readout = entryPoint;
    m_pointTyped = true;
    m_entry = Entry::Nums;
}

bool CalculatorEngine::operatorKey(QChar op)
{
    bool done = true;
    const QString held = m_readout;
    // Only freshly typed digits count as an operand, so pressing operators one after another does
    // not add operands.
    if (m_entry == Entry::Nums)
        ++m_operandCount;
    // A minus before any number makes the number negative instead of subtracting.
    if (m_operandCount == 0) {
        if (op == u'-' && m_entry != Entry::Neg) {
            m_readout.prepend(u'-');
            m_entry = Entry::Neg;
        }
    } else if (m_operandCount == 1) {
        // The first operand is kept as text. After "=", the readout already holds the accumulator,
        // so this stores the same value again.
        m_accumulator = {m_readout, 0, true};
        // A minus right after another operator signs the next number. After "=", a minus becomes
        // the pending subtraction instead.
        if (op == u'-' && m_entry != Entry::Nums && m_pendingOp != u'=') {
            m_readout = QStringLiteral("-");
            m_entry = Entry::Neg;
        }
    } else {
        // Left to right with no precedence: 7 - 2 X 3 = gives 5 when X is pressed and 15 when "="
        // is pressed.
        m_operand = {held, 0, true};
        const double a = numberOf(m_accumulator);
        const double b = numberOf(m_operand);
        double r = a;
        bool changed = true;
        switch (m_pendingOp.unicode()) {
        case u'+': r = a + b; break;
        case u'-': r = a - b; break;
        case u'X':
        // "%" replaces the pending operator. So both 200 + 10 % = and 200 X 10 % = end with 200 ×
        // 0.1 = 20.
        case u'%': r = a * b; break;
        case u'/':
            // When the divisor is zero, the accumulator stays and the readout shows it again.
            if (b == 0) {
                done = false;
                changed = false;
            } else {
                r = a / b;
            }
            break;
        // When "=" is pending, a newly typed number simply replaces the accumulator.
        case u'=': r = b; break;
        default: changed = false; break;
        }
        // A result beyond a double leaves the accumulator as it was.
        if (changed && std::isfinite(r))
            m_accumulator = {QString(), r, false};
        m_readout = textOf(m_accumulator);
        // The result becomes the single held operand, the left side of the next step.
        m_operandCount = 1;
    }
    // When a minus only signs a number, the earlier operator stays pending. So 5 X - 2 = gives 5 ×
    // -2 = -10.
    if (m_entry == Entry::Neg)
        return done;
    m_entry = Entry::Ops;
    m_pendingOp = op;
    return done;
}

void CalculatorEngine::percent()
{
    // The readout's number divided by 100, so a readout of 10 shows 0.1.
    const double value = toNumber(m_readout) / 100;
    // A second "%" takes the percentage of the same operand again.
    const bool sameOperand = m_pendingOp == u'%' && m_entry == Entry::Ops;
    m_readout = vb::CStr(value);
    m_entry = Entry::Ops;
    m_pendingOp = u'%';
    if (!sameOperand)
        ++m_operandCount;
}

void CalculatorEngine::clearAll()
{
    m_accumulator = {QString(), 0, false};
    m_operand = {QString(), 0, false};
    reset();
}

void CalculatorEngine::clearEntry()
{
    // CE keeps the operand count, the pending operator and the accumulator, so the number typed
    // next continues the same calculation.
    m_readout = entryPoint;
    m_pointTyped = false;
    m_entry = Entry::ClearedEntry;
}

// Trimmed first, because a readout made by CStr can carry a leading space.
double CalculatorEngine::result(int decimals) const { return cutDecimals(toNumber(m_readout.trimmed()), decimals); }

CalculatorEngine::KeyAction CalculatorEngine::keyAction(int keyCode, bool modifier)
{
    KeyAction a;
    auto op = [&a](char16_t c) {
        a.kind = KeyAction::Operator;
        a.op = QChar(c);
    };
    // With a modifier held, only these three codes map; a modified digit gives None.
    if (modifier) {
        if (keyCode == 53)
            a.kind = KeyAction::Percent;
        else if (keyCode == 56)
            op(u'X');
        else if (keyCode == 187)
            op(u'+');
        return a;
    }
    // Two ranges give digits: 48..57 and 96..105, both reduced to 0..9 by subtraction.
    if (keyCode >= 48 && keyCode <= 57) {
        a.kind = KeyAction::Digit;
        a.digit = keyCode - 48;
    } else if (keyCode >= 96 && keyCode <= 105) {
        a.kind = KeyAction::Digit;
        a.digit = keyCode - 96;
    } else if (keyCode == 106) {
        op(u'X');
    } else if (keyCode == 107) {
        op(u'+');
    } else if (keyCode == 109 || keyCode == 189) {
        op(u'-');
    } else if (keyCode == 110 || keyCode == 190) {
        a.kind = KeyAction::Point;
    } else if (keyCode == 111 || keyCode == 191) {
        op(u'/');
    }
    return a;
}

bool CalculatorEngine::press(const KeyAction &action)
{
    switch (action.kind) {
    case KeyAction::Digit: digit(action.digit); break;
    case KeyAction::Point: point(); break;
    // Only an operator can fail; every other action reports success.
    case KeyAction::Operator: return operatorKey(action.op);
    case KeyAction::Percent: percent(); break;
    case KeyAction::None: break;
    }
    return true;
}

double cutDecimals(double value, int decimals)
{
    // The number is read in plain digits with no exponent, so it can be cut at the point's
    // position in the text. The cut truncates: 3.14159 to 2 places gives 3.14, and -2.789 to 1
    // place gives -2.7. Negative decimals keep no digits, so 3.7 gives 3.
    const QString text = controls3d::plainNumberText(value);
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0)
        return value; // nothing to cut, and a whole number near the limit stays within it
    return vb::Val(text.left(dot + 1 + std::max(decimals, 0)));
}

} // namespace QMOcx
