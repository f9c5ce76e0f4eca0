#pragma once
// The masked text box: a text kept to an input mask (see TextMask.h), a
// length limit, insert or overwrite typing, and a display format.
#include "platform/controls3d/MaskedBox.h"

namespace controls3d {

class MaskedTextBox : public MaskedBox {
    Q_OBJECT
public:
    explicit MaskedTextBox(QWidget *parent = nullptr);

    // With a mask: the literals and what was typed, open places left out.
    QString text() const;
    void setText(const QString &text);
    // Only what was typed into the mask's places.
    QString inputText() const;
    void setInputText(const QString &text);
    QString inputMask() const { return m_inputMask; }
    void setInputMask(const QString &mask);
    // A format for the runtime's Format, and the text put through it.
    QString format() const { return m_format; }
    void setFormat(const QString &format) { m_format = format; }
    QString formatText() const;
    // 0: no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    bool insertMode() const { return m_insertMode; }
    void setInsertMode(bool insert) { m_insertMode = insert; }

protected:
    bool handleTyped(QChar c) override;

private:
    QString m_inputMask;
    QString m_format;
    int m_maxLength = 0;
    bool m_insertMode = true;
};

} // namespace controls3d
