/*
 * Implements the masked text box as a thin layer over the line edit. The input mask is handed to
 * QLineEdit after toLineMask converts it, and the text is read with or without the mask's literals
 * through the TextMask functions. Overwrite typing is done by selecting the next character before
 * the line inserts.
 */
#include "platform/controls3d/MaskedTextBox.h"

#include "platform/controls3d/TextMask.h"

#include "platform/vb/Format.h"

#include <QLineEdit>

namespace controls3d {

namespace {
// The line's length when the box has no limit of its own.
constexpr int unlimited = 32767;
}

MaskedTextBox::MaskedTextBox(QWidget *parent) : MaskedBox(parent) { line()->setMaxLength(unlimited); }

QString MaskedTextBox::text() const { return line()->text(); }

void MaskedTextBox::setText(const QString &text) { line()->setText(text); }

QString MaskedTextBox::inputText() const { return inputCharacters(line()->displayText(), m_inputMask); }

void MaskedTextBox::setInputText(const QString &text) { line()->setText(placeInput(text, m_inputMask)); }

void MaskedTextBox::setInputMask(const QString &mask)
{
    // The typed characters are read before the mask changes, so they are placed into the new
    // mask's places. An empty mask, or nothing typed, leaves the line's text as the new mask
    // leaves it.
    const QString typed = inputText();
    m_inputMask = mask;
    line()->setInputMask(toLineMask(mask));
    if (!mask.isEmpty() && !typed.isEmpty())
        setInputText(typed);
}

QString MaskedTextBox::formatText() const { return m_format.isEmpty() ? text() : vb::Format(text(), m_format); }

void MaskedTextBox::setMaxLength(int length)
{
    m_maxLength = std::max(0, length);
    line()->setMaxLength(m_maxLength > 0 ? m_maxLength : unlimited);
}

bool MaskedTextBox::handleTyped(QChar)
{
    // Overwrite: the typed character takes the place of the one after the caret.
    QLineEdit *l = line();
    // Overwrite applies only without a mask, without a selection and with the caret before the
    // end. Selecting the next character makes the line's own insert replace it.
    if (!m_insertMode && m_inputMask.isEmpty() && !l->hasSelectedText() && l->cursorPosition() < l->text().size())
        l->setSelection(l->cursorPosition(), 1);
    return false;
}

} // namespace controls3d
