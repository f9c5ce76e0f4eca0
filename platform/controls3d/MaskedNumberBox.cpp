/*
 * Implements the masked number box on top of MaskedBox, using the NumberMask functions. m_value
 * holds the number and m_accepted holds the last text that passed the mask. Every programmatic
 * change goes through display(), which fits the value to the mask and rewrites the text. Each user
 * edit is checked in edited(): a rejected text is replaced by m_accepted, and an accepted one is
 * regrouped and parsed back into m_value. The spin buttons, the arrow keys and leaving the box all
 * end in display().
 */
#include "platform/controls3d/MaskedNumberBox.h"

#include "platform/vb/Convert.h"
#include "platform/win/Twips.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

namespace controls3d {

MaskedNumberBox::MaskedNumberBox(QWidget *parent)
    : MaskedBox(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    // Numbers are right-aligned by default.
    setAlignment(1);
    for (QToolButton *b : {m_up, m_down}) {
        b->setArrowType(b == m_up ? Qt::UpArrow : Qt::DownArrow);
        b->setFocusPolicy(Qt::NoFocus);
        // Auto-repeat steps again while a button is held, and NoFocus keeps the caret in the line
        // when a button is clicked.
        b->setAutoRepeat(true);
        b->hide();
    }
    connect(m_up, &QToolButton::clicked, this, [this] { spin(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { spin(-1); });
    display(0);
}

void MaskedNumberBox::display(double value)
{
    m_value = fitToMask(value, m_mask);
    m_accepted = formatNumber(m_value, m_mask);
    // The text is set only when it differs, so no needless Change is raised.
    if (line()->text() != m_accepted)
        line()->setText(m_accepted);
}

void MaskedNumberBox::setValue(double value) { display(value); }

QString MaskedNumberBox::text() const { return line()->text(); }

// The text is read as a number and shown again in the mask's form, so "1234" becomes "1,234" when
// separators are shown.
void MaskedNumberBox::setText(const QString &text) { display(parseNumber(text, m_mask)); }

void MaskedNumberBox::setMask(const NumberMask &mask)
{
    m_mask = mask;
    // The kept value is shown again under the new mask, and is rounded again if the new mask fixes
    // its decimals.
    display(m_value);
}

void MaskedNumberBox::setSpinButton(bool v)
{
    m_spinButton = v;
    m_up->setVisible(v);
    m_down->setVisible(v);
    layoutLine();
}

void MaskedNumberBox::setSpinButtonEnabled(bool v)
{
    m_spinButtonEnabled = v;
    m_up->setEnabled(v);
    m_down->setEnabled(v);
}

void MaskedNumberBox::setSpinButtonWidth(int twips)
{
    m_spinButtonWidth = std::max(0, twips);
    layoutLine();
}

void MaskedNumberBox::spin(int direction)
{
    if (locked())
        return;
    double step = 1;
    try {
        // A step that is not a number leaves the step at 1, and a step of 0 also becomes 1. With a
        // step of "0.5", spinning down from 2 gives 1.5 before the mask's rounding.
        step = vb::Val(m_spinValue);
    } catch (const std::exception &) {
    }
    if (step == 0)
        step = 1;
    display(m_value + direction * step);
}

QRect MaskedNumberBox::lineRect() const
{
    QRect r = MaskedBox::lineRect();
    if (m_spinButton) {
        // The buttons take their width from the right of the line's rect. The up button gets the
        // top half and the down button the rest: a height of 17 gives 8 and 9. This const method
        // also places the buttons, so layoutLine moves both.
        const int w = win::twipsToPixels(m_spinButtonWidth);
        r.setRight(r.right() - w);
        const QRect buttons(r.right() + 1, r.top(), w, r.height());
        m_up->setGeometry(buttons.left(), buttons.top(), w, buttons.height() / 2);
        m_down->setGeometry(buttons.left(), buttons.top() + buttons.height() / 2, w,
                            buttons.height() - buttons.height() / 2);
    }
    return r;
}

bool MaskedNumberBox::handleKey(int16_t keyCode)
{
    // 38 is the up arrow key and 40 the down arrow key; returning true keeps the line from moving
    // its caret.
    if (m_spinKeys && (keyCode == 38 || keyCode == 40)) {
        spin(keyCode == 38 ? 1 : -1);
        return true;
    }
    return false;
}

bool MaskedNumberBox::handleTyped(QChar c)
{
    // A point typed as the other decimal key stands for the box's own point.
    if (c == u'.' && m_mask.point() != QStringLiteral(".") && m_mask.separator() != QStringLiteral(".")) {
        // The line inserts nothing once this returns true, so the point is inserted here and
        // edited() is called by hand.
        line()->insert(m_mask.point());
        edited();
        return true;
    }
    return false;
}

void MaskedNumberBox::edited()
{
    const QString typed = line()->text();
    if (!isTypedNumber(typed, m_mask)) {
        const int caret = line()->cursorPosition();
        line()->setText(m_accepted);
        // The rejected character had moved the caret one place on, so it steps back one: accepted
        // "12", typed "12a" with the caret at 3, gives "12" with the caret at 2.
        line()->setCursorPosition(caret - 1);
        return;
    }
    // The regrouped text becomes the accepted text, and the value is read back from it.
    const Regrouped r = regroup(typed, line()->cursorPosition(), m_mask);
    if (r.text != typed) {
        line()->setText(r.text);
        line()->setCursorPosition(r.caret);
    }
    m_accepted = r.text;
    m_value = parseNumber(r.text, m_mask);
    // Auto-tab works only with a whole-digit limit and no decimals. With 3 whole places, the third
    // digit typed moves the focus to the next control.
    if (m_autoTab && m_mask.wholePlaces > 0 && m_mask.decimalPlaces == 0) {
        const QString digits = QString(r.text).remove(QRegularExpression(QStringLiteral("[^0-9]")));
        if (digits.size() >= m_mask.wholePlaces)
            focusNextChild();
    }
}

// Leaving the box rewrites the text from the value, so fixed decimals are padded and a lone "-"
// shows as the value.
void MaskedNumberBox::focusLeft() { display(m_value); }

} // namespace controls3d
