#pragma once
// The framed one-line text box: optional lookup button, digits-only filter,
// a length limit counted in code-page bytes, and the input-method mode.
#include "controls/entry/Control.h"
#include "controls/entry/ImeMode.h"

#include <QFont>
#include <cstdint>

class QLineEdit;
class QToolButton;

namespace com {
class PropertyBag;
}

namespace QMOcx {

class TextInput;

class cText : public Control {
    Q_OBJECT
public:
    explicit cText(QWidget *parent = nullptr);
    ~cText() override;

    // Members as typed hosts call them; each put notifies as the member table's does.
    bool IsNum() const { return m_isNum; }
    void putIsNum(bool v) { keep(m_isNum, v, "IsNum"); }
    int16_t Alignment() const;
    void putAlignment(int16_t v);
    bool isDicBtn() const { return m_isDicBtn; }
    void putisDicBtn(bool v);
    uint32_t BackColor() const { return m_backColor; }
    void putBackColor(uint32_t ole);
    int16_t BackStyle() const { return m_backStyle; }
    void putBackStyle(int16_t v) { keep(m_backStyle, v, "BackStyle"); }
    int16_t BorderStyle() const { return m_borderStyle; }
    void putBorderStyle(int16_t v) { keep(m_borderStyle, v, "BorderStyle"); }
    bool IsHan() const { return m_isHan; }
    void putIsHan(bool v) { keep(m_isHan, v, "IsHan"); }
    IME_MOde IME() const { return m_ime; }
    void putIME(int16_t mode);
    uint32_t FillColor() const { return m_fillColor; }
    void putFillColor(uint32_t v) { keep(m_fillColor, v, "FillColor"); }
    int16_t FillStyle() const { return m_fillStyle; }
    void putFillStyle(int16_t v) { keep(m_fillStyle, v, "FillStyle"); }
    QFont Font() const;
    void putFont(const QFont &font);
    uint32_t ForeColor() const { return m_foreColor; }
    void putForeColor(uint32_t ole);
    int32_t MaxLength() const { return m_maxLength; }
    void putMaxLength(int32_t v);
    int16_t MousePointer() const { return m_mousePointer; }
    void putMousePointer(int16_t v);
    bool MultiLine() const { return false; }
    QString PasswordChar() const { return m_passwordChar; }
    void putPasswordChar(const QString &c);
    void Refresh();
    QString Text() const;
    void putText(const QString &text);
    QString SelText() const;
    void putSelText(const QString &text);
    int16_t SelStart() const;
    void putSelStart(int16_t v);
    int16_t SelLength() const;
    void putSelLength(int16_t v);
    QString ToolTipText() const;
    void putToolTipText(const QString &text);
    bool Enabled() const;
    void putEnabled(bool v);

    // The input line, for the date box that wraps this control and for tests.
    QLineEdit *inputBox() const;
    void ReadProperties(const com::PropertyBag &bag);
    void WriteProperties(com::PropertyBag &bag) const;

    QSize sizeHint() const override;

signals:
    void Change();
    void Click();
    void DblClick();
    void KeyDown(int16_t &KeyCode, int16_t &Shift);
    void KeyPress(int16_t &KeyAscii);
    void KeyUp(int16_t &KeyCode, int16_t &Shift);
    void MouseDown(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void MouseMove(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void MouseUp(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void ReSize();
    void BtnClick();
    // The whole control gained or lost the focus (the input line's own focus moves raise nothing).
    void GotFocus();
    void LostFocus();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class TextInput;
    void registerMembers();
    void layoutBox();
    void onTextChanged();
    void applyColors();
    void applyIme();
    int16_t filterTyped(int16_t keyAscii);

    TextInput *m_input;
    QToolButton *m_button;
    bool m_isNum = false;
    bool m_isDicBtn = false;
    bool m_isHan = false;
    int16_t m_backStyle = 0;
    int16_t m_borderStyle = 0;
    IME_MOde m_ime = imeKeep;
    uint32_t m_backColor = 0x80000005;
    uint32_t m_foreColor = 0x80000008;
    uint32_t m_fillColor = 0;
    int16_t m_fillStyle = 1;
    int32_t m_maxLength = 0;
    int16_t m_mousePointer = 0;
    QString m_passwordChar;
    com::Variant m_mouseIcon; // kept and saved; no picture type to show it
    bool m_cutting = false;
};

} // namespace QMOcx
