/*
 * Drives CalculatorEngine by key names through press. press maps each blank-separated token to
 * clearAll, clearEntry, point, percent, operatorKey or digit presses, counts the operator keys the
 * engine refuses, and reads the readout at the end. ok imitates the OK button: it sends "=" and
 * then asks result for a value cut to a given number of decimals. Table-driven tests cover
 * readouts, cut results, an overflowing product, and the static keyAction map from a key code and
 * a modifier flag to an action. Most cases build a fresh engine, so no state carries from one case
 * to the next.
 */
#include "controls/entry/CalculatorEngine.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace QMOcx;

namespace {

// Outcome of one press call: the readout after the last key, and how many operatorKey calls
// returned false.
struct Pressed {
    QString readout;
    int refusedDivisions = 0;
};

// Keys as the user presses them, blank-separated; a number presses its digits.
Pressed press(CalculatorEngine &e, const char *keys)
{
    Pressed r;
    // SkipEmptyParts makes an empty or all-blank key string press nothing, so the readout is the
    // engine's starting one ("0." in the first case).
    for (const QString &k : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
        bool ok = true;
        // Tokens are compared whole, so "C" and "CE" differ. A one-character token from "+-X/=" is
        // an operator key; any other token is pressed character by character, with a '.' inside it
        // sent to point().
        if (k == "C")
            e.clearAll();
        else if (k == "CE")
            e.clearEntry();
        else if (k == ".")
            e.point();
        else if (k == "%")
            e.percent();
        else if (k.size() == 1 && QStringLiteral("+-X/=").contains(k))
            ok = e.operatorKey(k[0]);
        else
            for (QChar c : k)
                c == u'.' ? e.point() : e.digit(c.digitValue());
        // Only operatorKey can set ok to false; clear, point, percent and digit presses never add
        // to the count.
        if (!ok)
            ++r.refusedDivisions;
    }
    r.readout = e.readout();
    return r;
}

// What OK does: "=" first, then the cut result.
double ok(CalculatorEngine &e, int decimals, int *refused = nullptr)
{
    // A false here is the engine refusing "=", as with a pending division by zero. It is added to
    // the caller's count, so a refusal during press and one here add up.
    const bool done = e.operatorKey(u'=');
    if (refused)
        *refused += done ? 0 : 1;
    // result is read even after a refusal, so "8 / 0" still yields the accumulator 8.
    return e.result(decimals);
}

} // namespace

TEST(CalculatorEngine, KeySequencesAndReadouts)
{
    // A number still being typed reads with a point at its end unless it already has one ("05.",
    // "0.", "-0."), while a finished result reads without one ("-15"). Worked sequences: "2 + X 3
    // =" is 2 X 3 = 6, "8 - - 3 =" is 8 - (-3) = 11, "2 + 3 = =" stays 5, and "2 + 3 X 4 =" is (2
    // + 3) X 4 = 20.
    const struct {
        // With an operator pending, "%" turns the entry into that percentage of the accumulator
        // and ends the operation. "200 + 10 %" gives 20, "=" then shows 20, and "+ 5 =" gives 25.
        // With nothing pending it divides by 100: "50 %" is 0.5, and a second "%" on 20 gives 0.2.
        // A digit after "%" starts a new number, so "10 % 5 + 1 =" gives 6.
        const char *keys;
        // A division by zero is refused at "=": the readout keeps "8." and the 8 stays usable ("+
        // 2 =" gives 10), and "- 0 ." is refused the same way. CE drops only the entry ("2 + 3 CE
        // 4 =" is 2 + 4), while C also drops the pending addition.
        const char *readout;
        int refused;
    } cases[] = {
        {"", "0.", 0},
        {"7 . 2 5", "7.25", 0},
        {"0 5", "05.", 0},
        {"- 5 X 3 =", "-15", 0},
        {"8 - - 3 =", "11", 0},
        {"8 = - 3 =", "5", 0},
        {"2 + X 3 =", "6", 0},
        {"2 + 3 =", "5", 0},
        {"2 + 3 = =", "5", 0},
        {"2 + 3 X 4 =", "20", 0},
        {"8 / 0 =", "8.", 1},
        {"8 / 0 = + 2 =", "10", 1},
        {"8 / - 0 . =", "8.", 1},
        {"200 + 10 % =", "20", 0},
        {"50 %", "0.5", 0},
        {"2 + 3 CE 4 =", "6", 0},
        {"2 + 3 CE", "0.", 0},
        {"2 + 3 C", "0.", 0},
        {"2 + 3 C 4 + 1 =", "5", 0},
        {"- .", "-0.", 0},
        {"1 0 0 0 0 0 0 X 1 0 0 0 0 0 0 0 0 0 =", "1E+15", 0},
        {"1 / 3 =", "0.333333333333333", 0},
        // After "%" the percentage is a finished operand.
        {"200 + 10 % + 5 =", "25", 0},
        {"200 + 10 % 5 + 1 =", "6", 0},
        {"50 % 3 + 1 =", "4", 0},
        {"200 + 10 % % =", "0.2", 0},
        // A lone minus counts as nothing, not as a failure.
        {"2 + - = 3 =", "-3", 0},
    };
    for (const auto &c : cases) {
        CalculatorEngine e;
        const Pressed r = press(e, c.keys);
        EXPECT_EQ(r.readout, c.readout) << c.keys;
        EXPECT_EQ(r.refusedDivisions, c.refused) << c.keys;
    }
}

// Cases run a fresh engine through press, then ok, and compare the cut value and the total count
// of refusals.
TEST(CalculatorEngine, OkCarriesOutThePendingOperatorAndCutsTheResult)
{
    // result cuts toward zero rather than rounding. 7.25 with 1 decimal is 7.2, -2.999 with 2 is
    // -2.99, and a negative count cuts like 0 (7.25 gives 7). 1/640000 is 0.0000015625, so 6
    // decimals keep 0.000001 and 8 keep 0.00000156. "2 + 3" with no "=" gives 5, because ok
    // presses "=".
    const struct {
        const char *keys;
        int decimals;
        double result;
        int refused;
    } cases[] = {
        {"", 2, 0, 0}, // accepted as 0; the number box then sets 0
        {"7 . 2 5", 1, 7.2, 0},
        {"7 . 2 5", 0, 7, 0},
        {"7 . 2 5", -1, 7, 0},
        {"2 + 3", 2, 5, 0},
        {"8 / 0", 2, 8, 1},
        {"3 . 1 4 1 5 9", 2, 3.14, 0},
        {"- 2 . 9 9 9", 2, -2.99, 0},
        {"0 . 2 9", 2, 0.29, 0},
        // A result shown in exponent form keeps its magnitude when cut.
        {"1 2 3 4 5 6 7 8 9 X 1 2 3 4 5 6 7 8 9 =", 2, 15241578750190500.0, 0},
        {"1 / 6 4 0 0 0 0 =", 6, 0.000001, 0},
        {"1 / 6 4 0 0 0 0 =", 8, 0.00000156, 0},
    };
    for (const auto &c : cases) {
        CalculatorEngine e;
        // refused starts from press's count and ok adds its own, so the "8 / 0" refusal comes from
        // the "=" in ok.
        int refused = press(e, c.keys).refusedDivisions;
        EXPECT_DOUBLE_EQ(ok(e, c.decimals, &refused), c.result) << c.keys << " with " << c.decimals;
        EXPECT_EQ(refused, c.refused) << c.keys;
    }
}

TEST(CalculatorEngine, NumbersBeyondADoubleEndNothing)
{
    CalculatorEngine e;
    // One 400-digit token presses 400 nines, a number beyond a double's range. The same engine
    // then gets "X 1 0 =", so its state carries across the two press calls.
    press(e, std::string(400, '9').c_str());
    press(e, "X 1 0 =");
    EXPECT_TRUE(e.readout().startsWith("99999")) << "a product beyond a double leaves the accumulator";
    EXPECT_GE(ok(e, 2), 1.7e308);
}

TEST(CalculatorEngine, KeyboardMap)
{
    using A = CalculatorEngine::KeyAction;
    // The same code maps differently with the modifier flag: 105 is digit 9 alone and nothing with
    // the flag, while 187 is nothing alone and "+" with it. A code not in the map, such as 65,
    // gives None.
    const struct {
        int key;
        bool modifier;
        A::Kind kind;
        int digit;
        char16_t op;
    } cases[] = {
        {48, false, A::Digit, 0, 0},   {57, false, A::Digit, 9, 0},   {96, false, A::Digit, 0, 0},
        {105, false, A::Digit, 9, 0},  {105, true, A::None, 0, 0},    {52, true, A::None, 0, 0},
        {53, true, A::Percent, 0, 0},  {56, true, A::Operator, 0, u'X'}, {106, false, A::Operator, 0, u'X'},
        {107, false, A::Operator, 0, u'+'}, {109, false, A::Operator, 0, u'-'}, {189, false, A::Operator, 0, u'-'},
        {110, false, A::Point, 0, 0},  {190, false, A::Point, 0, 0},  {111, false, A::Operator, 0, u'/'},
        {191, false, A::Operator, 0, u'/'}, {187, false, A::None, 0, 0}, {187, true, A::Operator, 0, u'+'},
        {106, true, A::None, 0, 0},    {65, false, A::None, 0, 0},
    };
    for (const auto &c : cases) {
        const A a = CalculatorEngine::keyAction(c.key, c.modifier);
        EXPECT_EQ(a.kind, c.kind) << c.key << " " << c.modifier;
        // digit and op are compared only for the kinds that carry them, so their values in the
        // other rows go unchecked.
        if (c.kind == A::Digit) {
            EXPECT_EQ(a.digit, c.digit) << c.key;
        }
        if (c.kind == A::Operator) {
            EXPECT_EQ(a.op, QChar(c.op)) << c.key;
        }
    }
}
