/*
 * Builds the calculator dialog: a readout label and a keypad of buttons placed in twips, each
 * wired to a CalculatorEngine action, plus a keyboard map that drives the same engine. Every input
 * path ends in run or ok. Each of these forwards to the engine, shows a message box when a
 * division by zero is refused, and copies the engine's readout into the label. ok carries out "=",
 * stores the result cut to DeciamlPos digits in ReturnValue, then accepts. Escape rejects and
 * leaves ReturnValue alone.
 */
#include "controls/entry/Calculator.h"

#include "controls/entry/FontObject.h"
#include "controls/entry/Glyphs.h"

#include "platform/ui/Services.h"
#include "platform/win/KeyCodes.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace QMOcx {

namespace {

constexpr uint32_t teal = 0x00C0C000;
constexpr uint32_t orange = 0x00C0E0FF;
constexpr uint32_t pink = 0x00FFC0FF;
constexpr uint32_t blue = 0x00FFC0C0;
constexpr uint32_t standardFace = 0x8000000F;

// Every layout number in this file is in twips; this converts a twips rectangle to pixels.
QRect twips(int left, int top, int width, int height) { return win::twipsToPixelsRect(left, top, width, height); }

QString okCaption() { return QStringLiteral("☞"); }

// The classic keyboard reports Shift+8, Shift+5 and Shift+= by the key under
// the finger; Qt names the character instead.
int16_t keyUnderFinger(const QKeyEvent &e)
{
    // On the main keyboard these characters need Shift. keyAction therefore receives 56, 53 or 187
    // with the modifier flag set and maps them to X, % and +. The keypad's own codes 106 and 107
    // map without a modifier.
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    switch (e.key()) {
    case Qt::Key_Asterisk: return keypad ? 106 : 56;
    case Qt::Key_Percent: return 53;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    default: return win::keyCodeOf(e);
    }
}

} // namespace

Calculator::Calculator(QWidget *parent) : QDialog(parent), m_readout(new QLabel(this))
{
    setWindowTitle(QStringLiteral("계산기"));
    setWindowIcon(calculatorIcon());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A fixed size of 2550 by 2280 twips; the window cannot be resized.
    setFixedSize(win::twipsToPixelsSize(2550, 2280));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, win::fromOleColor(teal));
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);

    m_readout->setGeometry(twips(45, 90, 2415, 285));
    m_readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_readout->setFont(gulimChe(9));
    m_readout->setFrameShape(QFrame::Box);
    m_readout->setAutoFillBackground(true);
    m_readout->setStyleSheet(QStringLiteral("QLabel { background: white; color: black; border: 1px solid #404040;"
                                            " padding-right: 3px; }"));

    // Twips positions. Digit d goes to column (d-1)%3 and row 2-(d-1)/3. So 1 lands at column 0,
    // row 2; 5 at column 1, row 1; and 7 at column 0, row 0.
    const int rows[] = {480, 930, 1380, 1830};
    const int cols[] = {30, 510, 990, 1560, 2040};
    for (int d = 1; d <= 9; ++d) {
        QPushButton *b = addButton(QString::number(d), cols[(d - 1) % 3], rows[2 - (d - 1) / 3], standardFace);
        connect(b, &QPushButton::clicked, this, [this, d] { run({CalculatorEngine::KeyAction::Digit, d, {}}); });
    }
    connect(addButton(QStringLiteral("0"), cols[0], rows[3], standardFace), &QPushButton::clicked, this,
            [this] { run({CalculatorEngine::KeyAction::Digit, 0, {}}); });
    connect(addButton(QStringLiteral("."), cols[1], rows[3], orange), &QPushButton::clicked, this,
            [this] { run({CalculatorEngine::KeyAction::Point, 0, {}}); });
    // The OK button is 480 twips wide against the 450 of the others. Enter also reaches ok through
    // keyPressEvent, because no button takes focus.
    QPushButton *okButton = addButton(okCaption(), cols[2], rows[3], blue, 480);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &Calculator::ok);
    // C and CE cannot fail, so they refresh directly instead of going through run.
    connect(addButton(QStringLiteral("C"), cols[3], rows[0], orange), &QPushButton::clicked, this, [this] {
        m_engine.clearAll();
        refresh();
    });
    connect(addButton(QStringLiteral("CE"), cols[4], rows[0], pink), &QPushButton::clicked, this, [this] {
        m_engine.clearEntry();
        refresh();
    });
    const struct {
        char16_t op;
        int col, row;
    } operators[] = {{u'+', 3, 1}, {u'-', 4, 1}, {u'X', 3, 2}, {u'/', 4, 2}, {u'=', 3, 3}};
    for (const auto &o : operators) {
        // The character is captured by value, so each lambda keeps its own operator after the loop
        // moves on.
        const QChar op(o.op);
        connect(addButton(QString(op), cols[o.col], rows[o.row], orange), &QPushButton::clicked, this,
                [this, op] { run({CalculatorEngine::KeyAction::Operator, 0, op}); });
    }
    connect(addButton(QStringLiteral("%"), cols[4], rows[3], orange), &QPushButton::clicked, this,
            [this] { run({CalculatorEngine::KeyAction::Percent, 0, {}}); });
    refresh();
}

QPushButton *Calculator::addButton(const QString &caption, int left, int top, uint32_t face, int width)
{
    auto *b = new QPushButton(caption, this);
    // The caption doubles as the object name, which is how button() finds the button.
    b->setObjectName(caption);
    b->setGeometry(twips(left, top, width, 420));
    QFont font = gulimChe(12);
    font.setBold(true);
    b->setFont(font);
    // Every key goes to the window's own map, as the original's key preview had it.
    b->setFocusPolicy(Qt::NoFocus);
    // Only OK is made the default button, so Enter never presses whichever button was used last.
    b->setAutoDefault(false);
    const QColor c = win::fromOleColor(face);
    // The pressed state uses the same face colour, 15% darker.
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border: 1px solid #505050;"
                                    " border-radius: 3px; }"
                                    " QPushButton:pressed { background: %2; }")
                         .arg(c.name(), c.darker(115).name()));
    return b;
}

QPushButton *Calculator::button(const QString &caption) const { return findChild<QPushButton *>(caption); }

QSize Calculator::twipsSize() const
{
    // Converted back from whole pixels, so the result can differ slightly from the 2550 by 2280
    // set in the constructor.
    return {int(win::pixelsToTwips(width())), int(win::pixelsToTwips(height()))};
}

QString Calculator::readoutText() const { return m_readout->text(); }

void Calculator::refresh() { m_readout->setText(m_engine.readout()); }

void Calculator::warnDivideByZero()
{
    // The readout is updated before the modal box appears, so it shows the accumulator while the
    // message is up.
    refresh();
    ui::msgBox(divideByZeroMessage(), QStringLiteral("Calculator"), ui::Icon::Exclamation, ui::Buttons::OK);
}

void Calculator::run(const CalculatorEngine::KeyAction &action)
{
    if (!m_engine.press(action))
        warnDivideByZero();
    refresh();
}

void Calculator::ok()
{
    // A refused division still closes the dialog, and the number then on the readout is handed
    // back.
    if (!m_engine.operatorKey(u'='))
        warnDivideByZero();
    refresh();
    ReturnValue = m_engine.result(DeciamlPos);
    accept();
}

void Calculator::keyPressEvent(QKeyEvent *event)
{
    // Return, Enter and Escape are handled here because keyAction has no mapping for them.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: ok(); return;
    case Qt::Key_Escape: reject(); return;
    default: break;
    }
    // Only Shift, Ctrl and Alt count as modifiers, so keypad keys map by their own codes. An
    // unmapped key becomes a None action, which press ignores.
    const bool modifier = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    run(CalculatorEngine::keyAction(keyUnderFinger(*event), modifier));
}

} // namespace QMOcx
