#pragma once
// The go-to line box of the move bar: a whole number with thousands
// separators. It reports its key-downs as key codes and its focus loss, which
// is what the move bar needs of a number box.
#include <QLineEdit>

namespace gridkit {

class GoBox : public QLineEdit {
    Q_OBJECT
public:
    explicit GoBox(QWidget *parent = nullptr);

    // The number shown; empty or unreadable text counts as 0.
    double value() const;
    void setValue(double value);

signals:
    void KeyDown(int keyCode);
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace gridkit
