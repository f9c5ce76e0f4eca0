#pragma once
// The date box's up-down button: two halves, no value of its own.
#include <QWidget>

namespace QMOcx {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget *parent = nullptr);

signals:
    void UpClick();
    void DownClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum Half { None, Up, Down };
    Half halfAt(const QPoint &pos) const;
    Half m_pressed = None;
};

} // namespace QMOcx
