#pragma once
// What the masked number and masked text boxes share: a framed one-line edit
// with colours kept as OLE values, a read-only flag, selection by position,
// and key, mouse, change and focus events whose key and mouse arguments a
// handler may change (a key code or character set to 0 is dropped).
#include <QWidget>
#include <cstdint>

class QLineEdit;

namespace controls3d {

class MaskedLine;

class MaskedBox : public QWidget {
    Q_OBJECT
public:
    explicit MaskedBox(QWidget *parent = nullptr);
    ~MaskedBox() override;

    uint32_t backColor() const { return m_backColor; }
    void setBackColor(uint32_t ole);
    uint32_t foreColor() const { return m_foreColor; }
    void setForeColor(uint32_t ole);
    // 0 no frame, 1 a single line.
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    bool locked() const;
    void setLocked(bool locked);
    QFont boxFont() const;
    void setBoxFont(const QFont &font);
    // 0 left, 1 right, 2 centred.
    int alignment() const;
    void setAlignment(int alignment);

    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString &text);
    void selectRange(int start, int length);

    QLineEdit *line() const;
    QSize sizeHint() const override;

signals:
    void Click();
    void DblClick();
    void Change();
    void KeyDown(int16_t &KeyCode, int16_t &Shift);
    void KeyPress(int16_t &KeyAscii);
    void KeyUp(int16_t &KeyCode, int16_t &Shift);
    void MouseDown(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void MouseMove(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void MouseUp(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void GotFocus();
    void LostFocus();

protected:
    // A typed character after the host's KeyPress: true when the box took it
    // itself (or dropped it), false to let the line insert it.
    virtual bool handleTyped(QChar) { return false; }
    // A key the line is about to handle (after KeyDown): true when the box did.
    virtual bool handleKey(int16_t) { return false; }
    // The line's text was edited by the user.
    virtual void edited() {}
    virtual void focusLeft() {}
    // Where the edit sits inside the frame; the rest is the box's own.
    virtual QRect lineRect() const;
    void layoutLine();

    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class MaskedLine;
    void applyColors();

    MaskedLine *m_line;
    uint32_t m_backColor = 0x80000005;
    uint32_t m_foreColor = 0x80000008;
    int m_borderStyle = 1;
};

} // namespace controls3d
