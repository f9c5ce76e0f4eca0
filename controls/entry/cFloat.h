#pragma once
// The number box: a masked number box whose Text and Value read any text by
// the leading-number rule, the whole number selected when it gets the focus,
// and the calculator on its optional button, on F4 or on sbShowCalc.
#include "controls/entry/MaskedControl.h"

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

class cFloat : public MaskedControl {
    Q_OBJECT
public:
    explicit cFloat(QWidget *parent = nullptr);
    ~cFloat() override;

    // Members as typed hosts call them; each put notifies as the member table's does.
    // Kept and saved only.
    bool IsKey() const { return m_isKey; }
    void putIsKey(bool v) { keep(m_isKey, v, "IsKey"); }
    bool IsQuery() const { return m_isQuery; }
    void putIsQuery(bool v) { keep(m_isQuery, v, "IsQuery"); }
    bool Enabled() const;
    void putEnabled(bool v);
    bool CalcDropDown() const { return m_calcDropDown; }
    void putCalcDropDown(bool v);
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
    // Declared for hosts that bind every event; never raised.
    void SpinClick(int16_t &Direction);
    // The whole control gained or lost the focus.
    void GotFocus();
    void LostFocus();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyDown(int16_t &keyCode, int16_t &shift) override;

private:
    cFloat(controls3d::MaskedNumberBox *box, QWidget *parent);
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
};

} // namespace QMOcx
