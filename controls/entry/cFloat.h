#pragma once
// The number box: a masked number box whose Text and Value read any text by
// the leading-number rule, the whole number selected when it gets the focus,
// and the calculator on its optional button, on F4 or on sbShowCalc.
#include "Control.h"

#include <QFont>
#include <cstdint>

class QToolButton;

namespace com {
class PropertyBag;
}

namespace controls3d {
class MaskedNumberBox;
struct NumberMask;
}

namespace QMOcx {

class cFloat : public Control {
    Q_OBJECT
public:
    explicit cFloat(QWidget *parent = nullptr);
    ~cFloat() override;

    // Members as typed hosts call them; each put notifies as the member table's does.
    uint32_t BackColor() const;
    void putBackColor(uint32_t ole);
    uint32_t ForeColor() const;
    void putForeColor(uint32_t ole);
    // Kept and saved only.
    bool IsKey() const { return m_isKey; }
    void putIsKey(bool v) { keep(m_isKey, v, "IsKey"); }
    bool IsQuery() const { return m_isQuery; }
    void putIsQuery(bool v) { keep(m_isQuery, v, "IsQuery"); }
    bool Enabled() const;
    void putEnabled(bool v);
    bool CalcDropDown() const { return m_calcDropDown; }
    void putCalcDropDown(bool v);
    QFont Font() const;
    void putFont(const QFont &font);
    int16_t BackStyle() const { return m_backStyle; }
    void putBackStyle(int16_t v);
    int16_t BorderStyle() const;
    void putBorderStyle(int16_t v);
    void Refresh();
    bool AutoTab() const;
    void putAutoTab(bool v);
    int16_t MaskDecimalPlaces() const;
    void putMaskDecimalPlaces(int16_t v);
    bool MaskDecimalFixed() const;
    void putMaskDecimalFixed(bool v);
    bool MaskShowCurrency() const;
    void putMaskShowCurrency(bool v);
    bool MaskShowThousandSep() const;
    void putMaskShowThousandSep(bool v);
    int16_t MaskThousandDigits() const;
    void putMaskThousandDigits(int16_t v);
    QString MaskThousandSep() const;
    void putMaskThousandSep(const QString &v);
    int16_t MaskWholePlaces() const;
    void putMaskWholePlaces(int16_t v);
    QString MaskDecimalChar() const;
    void putMaskDecimalChar(const QString &v);
    bool Locked() const;
    void putLocked(bool v);
    bool ShowBtn() const { return false; }
    bool SpinButton() const;
    void putSpinButton(bool v);
    bool SpinButtonEnabled() const;
    void putSpinButtonEnabled(bool v);
    int16_t SpinButtonWidth() const;
    void putSpinButtonWidth(int16_t v);
    bool SpinKeys() const;
    void putSpinKeys(bool v);
    QString SpinValue() const;
    void putSpinValue(const QString &v);
    QString ToolTipText() const;
    void putToolTipText(const QString &v);
    double Value() const;
    // Any value with a text form; raises 13 for one without.
    void putValue(const com::Variant &v);
    QString Text() const;
    void putText(const QString &text);
    void sbShowCalc();

    void ReadProperties(const com::PropertyBag &bag);
    void WriteProperties(com::PropertyBag &bag) const;

    controls3d::MaskedNumberBox *numberBox() const { return m_box; }
    QToolButton *calcButton() const { return m_calcButton; }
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
    // Declared for hosts that bind every event; the box raises neither.
    void SpinClick(int16_t &Direction);
    void BtnClick();
    // The whole control gained or lost the focus.
    void GotFocus();
    void LostFocus();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void registerMembers();
    void connectBox();
    void layoutBox();
    void selectNumber();
    void changeMask(const char *name, const std::function<void(controls3d::NumberMask &)> &edit);

    controls3d::MaskedNumberBox *m_box;
    QToolButton *m_calcButton;
    bool m_calcDropDown = false;
    bool m_isKey = false;
    bool m_isQuery = false;
    int16_t m_backStyle = 1;
};

} // namespace QMOcx
