#pragma once
// The modal four-function calculator the number box opens: the readout, the
// keypad in four rows, the keyboard map; OK ("☞" or Enter) hands back the
// result, Esc or the close box cancels.
#include "controls/entry/CalculatorEngine.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

namespace QMOcx {

class Calculator : public QDialog {
    Q_OBJECT
public:
    explicit Calculator(QWidget *parent = nullptr);

    // Digits after the point that OK keeps; 0 and -1 keep none.
    int16_t DeciamlPos = 0;
    // What OK handed back; the dialog's result tells OK (Accepted) from a cancel.
    double ReturnValue = 0;

    QSize twipsSize() const;
    const CalculatorEngine &engine() const { return m_engine; }
    QString readoutText() const;
    // The keypad button with this caption ("7", "+", "C", "☞" …).
    QPushButton *button(const QString &caption) const;
    void ok();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *addButton(const QString &caption, int left, int top, uint32_t face, int width = 450);
    void run(const CalculatorEngine::KeyAction &action);
    void refresh();
    void warnDivideByZero();

    CalculatorEngine m_engine;
    QLabel *m_readout;
};

} // namespace QMOcx
