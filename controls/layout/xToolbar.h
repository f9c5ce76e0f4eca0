#pragma once
// The main window's command toolbar: eleven picture buttons in a thin frame;
// a click raises BtnClick with the command index, and BtnEnabled enables or
// disables a command by the same index.
#include "controls/entry/Control.h"

#include <array>
#include <cstdint>

class QToolButton;

namespace com {
class PropertyBag;
}

namespace QMOcx {

class xToolbar : public Control {
    Q_OBJECT
public:
    explicit xToolbar(QWidget *parent = nullptr);
    ~xToolbar() override;

    int16_t BorderStyle() const { return m_borderStyle; }
    void putBorderStyle(int16_t v);
    void Refresh();
    // Outside 0..10: false, and a put does nothing.
    bool BtnEnabled(int16_t index) const;
    void putBtnEnabled(int16_t index, bool enabled);

    void ReadProperties(const com::PropertyBag &bag);
    void WriteProperties(com::PropertyBag &bag) const;

    // The button of command index 0..10 (for hosts' tests and tooltips), or null.
    QToolButton *button(int16_t index) const;
    QSize sizeHint() const override;

signals:
    void BtnClick(int16_t &Index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void registerMembers();
    void buttonClicked(const QString &key);

    QWidget *m_bar;
    std::array<QToolButton *, 14> m_positions{}; // null at the separators
    int16_t m_borderStyle = 1;
};

} // namespace QMOcx
