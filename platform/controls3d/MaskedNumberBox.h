#pragma once
// The masked number box: a number shown through its mask, typed digits kept
// in groups as they come, an optional up-down button that steps the value.
#include "platform/controls3d/MaskedBox.h"
#include "platform/controls3d/NumberMask.h"

class QToolButton;

namespace controls3d {

class MaskedNumberBox : public MaskedBox {
    Q_OBJECT
public:
    explicit MaskedNumberBox(QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    // The text as shown; a text handed in is read as a number (see parseNumber).
    QString text() const;
    void setText(const QString &text);

    const NumberMask &mask() const { return m_mask; }
    void setMask(const NumberMask &mask);

    bool autoTab() const { return m_autoTab; }
    void setAutoTab(bool v) { m_autoTab = v; }
    bool spinButton() const { return m_spinButton; }
    void setSpinButton(bool v);
    bool spinButtonEnabled() const { return m_spinButtonEnabled; }
    void setSpinButtonEnabled(bool v);
    // Twips.
    int spinButtonWidth() const { return m_spinButtonWidth; }
    void setSpinButtonWidth(int twips);
    // The up and down arrow keys step the value.
    bool spinKeys() const { return m_spinKeys; }
    void setSpinKeys(bool v) { m_spinKeys = v; }
    // The step, as text; one that is not a number steps by 1.
    QString spinValue() const { return m_spinValue; }
    void setSpinValue(const QString &v) { m_spinValue = v; }
    void spin(int direction);

signals:
    void SpinClick(int16_t &Direction);

protected:
    bool handleTyped(QChar c) override;
    bool handleKey(int16_t keyCode) override;
    void edited() override;
    void focusLeft() override;
    QRect lineRect() const override;

private:
    void display(double value);

    NumberMask m_mask;
    double m_value = 0;
    QString m_accepted;
    bool m_autoTab = false;
    bool m_spinButton = false;
    bool m_spinButtonEnabled = true;
    int m_spinButtonWidth = 240;
    bool m_spinKeys = false;
    QString m_spinValue = QStringLiteral("1");
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace controls3d
