#pragma once
// The calculator's arithmetic apart from its window: a readout text, left to
// right computation with no precedence, the minus that starts a negative
// number, percent, C and CE, and what OK hands back.
#include <QChar>
#include <QString>
#include <cstdint>

namespace QMOcx {

class CalculatorEngine {
public:
    CalculatorEngine() { reset(); }

    QString readout() const { return m_readout; }

    void digit(int d);
    void point();
    // "+", "-", "X", "/" or "=". False when a division by zero was refused:
    // the accumulator stays, and the operator becomes the pending one.
    bool operatorKey(QChar op);
    void percent();
    void clearAll();
    void clearEntry();

    // What OK hands back after carrying out "=": the readout's number cut (not
    // rounded) to `decimals` digits after the point; 0 and -1 keep none.
    double result(int decimals) const;

    // A key as the window's keyboard map reads it (virtual key code, and
    // whether Shift, Ctrl or Alt is held).
    struct KeyAction {
        enum Kind { None, Digit, Point, Operator, Percent } kind = None;
        int digit = 0;
        QChar op;
    };
    static KeyAction keyAction(int keyCode, bool modifier);
    // Carries out a mapped key; false as operatorKey gives.
    bool press(const KeyAction &action);

private:
    enum class Entry { None, Nums, Ops, Neg, ClearedEntry };

    // A value kept as the readout showed it, or as a computed number.
    struct Value {
        QString text;
        double number = 0;
        bool isText = false;
    };
    static double toNumber(const QString &text);
    static double numberOf(const Value &v) { return v.isText ? toNumber(v.text) : v.number; }
    static QString textOf(const Value &v);

    void reset();
    void startEntryAfterPercent();

    QString m_readout;
    Value m_accumulator;
    Value m_operand;
    bool m_pointTyped = false;
    int m_operandCount = 0;
    Entry m_entry = Entry::None;
    QChar m_pendingOp = u' ';
};

// A number cut to `decimals` digits after its point, read in plain decimal
// digits so a number of any magnitude keeps it.
double cutDecimals(double value, int decimals);

inline const QString &divideByZeroMessage()
{
    static const QString text = QStringLiteral("Can't divide by zero");
    return text;
}

} // namespace QMOcx
