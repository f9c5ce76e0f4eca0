#pragma once
// The date box: digits typed with the separators put in place, the part under
// the caret stepped by the spin button or the arrow keys, a month calendar on
// F4 or a double click, and a test of the date when the box is left.
#include "controls/entry/Control.h"

#include <QFont>
#include <cstdint>

namespace com {
class PropertyBag;
}

namespace QMOcx {

class cText;
class SpinButton;

class dDate : public Control {
    Q_OBJECT
public:
    explicit dDate(QWidget *parent = nullptr);
    ~dDate() override;

    // A control placed new on a form: today in the box, the spin button shown.
    void InitProperties();
    void ReadProperties(const com::PropertyBag &bag);
    void WriteProperties(com::PropertyBag &bag) const;

    bool SpinBtnDropDown() const { return m_spinBtnDropDown; }
    void putSpinBtnDropDown(bool v);
    bool Enabled() const { return m_enabled; }
    void putEnabled(bool v);
    QString DateType() const { return m_dateType; }
    void putDateType(const QString &v);
    int16_t MaxLength() const;
    void putMaxLength(int16_t v);
    QString Text() const { return m_text; }
    void putText(const QString &v);
    bool ShowSpinBtn() const { return m_showSpinBtn; }
    void putShowSpinBtn(bool v);
    static QString fnCnvDate(const QString &sDate, const QString &sep);
    uint32_t BackColor() const;
    void putBackColor(uint32_t ole);
    uint32_t ForeColor() const;
    void putForeColor(uint32_t ole);
    QFont Font() const;
    void putFont(const QFont &font);
    QString SelText() const { return m_selText; }
    void putSelText(const QString &v) { keep(m_selText, v, "SelText"); }
    bool ShowDateBtn() const { return m_showDateBtn; }
    void putShowDateBtn(bool v) { keep(m_showDateBtn, v, "ShowDateBtn"); }
    QString MaskSeparator() const { return m_maskSeparator; }
    void putMaskSeparator(const QString &v) { keep(m_maskSeparator, v, "MaskSeparator"); }
    // Stored and saved only.
    int16_t DrawStyle() const { return m_drawStyle; }
    void putDrawStyle(int16_t v) { keep(m_drawStyle, v, "DrawStyle"); }
    int16_t DrawWidth() const { return m_drawWidth; }
    void putDrawWidth(int16_t v) { keep(m_drawWidth, v, "DrawWidth"); }
    int16_t FillStyle() const { return m_fillStyle; }
    void putFillStyle(int16_t v) { keep(m_fillStyle, v, "FillStyle"); }
    uint32_t FillColor() const { return m_fillColor; }
    void putFillColor(uint32_t v) { keep(m_fillColor, v, "FillColor"); }
    int16_t DrawMode() const { return m_drawMode; }
    void putDrawMode(int16_t v) { keep(m_drawMode, v, "DrawMode"); }
    int16_t BackStyle() const { return m_backStyle; }
    void putBackStyle(int16_t v) { keep(m_backStyle, v, "BackStyle"); }
    int16_t BorderStyle() const { return m_borderStyle; }
    void putBorderStyle(int16_t v) { keep(m_borderStyle, v, "BorderStyle"); }

    // One step of the part under the saved caret (+1 up, -1 down), as the spin button does.
    void spin(int direction);
    // Opens the month calendar below the box and takes its pick (F4, double click).
    void openCalendar();
    // The test the box runs when it is left, run now: false, after its
    // message, when the box holds no valid date. A caller about to use the
    // date runs it first, since the box may not have been left yet.
    bool checkDate();

    cText *inputBox() const { return m_box; }
    QWidget *spinButton() const;
    QSize sizeHint() const override;

signals:
    void Click();
    void DblClick();
    void KeyDown(int16_t &KeyCode, int16_t &Shift);
    void KeyPress(int16_t &KeyAscii);
    void KeyUp(int16_t &KeyCode, int16_t &Shift);
    void MouseDown(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void MouseMove(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void Change();
    void BtnClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void registerMembers();
    void connectBox();
    void layoutBox();
    void onKeyDown(int16_t &keyCode, int16_t &shift);
    void onKeyPress(int16_t &keyAscii);
    void checkOnLeave();
    // checkDate, told to the user or only marked in the box's colour.
    bool testDate(bool tell);
    void setBoxText(const QString &text);

    cText *m_box;
    SpinButton *m_spin;
    QString m_dateType = QStringLiteral("d");
    QString m_maskSeparator = QStringLiteral("/");
    QString m_text;
    QString m_selText;
    bool m_enabled = true;
    bool m_spinBtnDropDown = true;
    bool m_showSpinBtn = true;
    bool m_showDateBtn = false;
    int16_t m_drawStyle = 0, m_drawWidth = 0, m_fillStyle = 0, m_drawMode = 0, m_backStyle = 0, m_borderStyle = 0;
    uint32_t m_fillColor = 0;
    com::Variant m_mouseIcon;
    int16_t m_savedCaret = 0;
};

} // namespace QMOcx
