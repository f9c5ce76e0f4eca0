#pragma once
// What the number box and the masked box share as wrappers of a masked box:
// its face (colours, font, border, read-only flag, the surface's back style),
// the first keys of their saved properties, and the relay of its events.
#include "controls/entry/Control.h"

#include <QFont>
#include <cstdint>

namespace com {
class PropertyBag;
}

namespace controls3d {
class MaskedBox;
}

namespace QMOcx {

class MaskedControl : public Control {
    Q_OBJECT
public:
    uint32_t BackColor() const;
    void putBackColor(uint32_t ole);
    uint32_t ForeColor() const;
    void putForeColor(uint32_t ole);
    QFont Font() const;
    void putFont(const QFont &font);
    int16_t BackStyle() const { return m_backStyle; }
    void putBackStyle(int16_t v);
    int16_t BorderStyle() const;
    void putBorderStyle(int16_t v);
    bool Locked() const;
    void putLocked(bool v);
    bool ShowBtn() const { return false; }
    void Refresh();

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
    // Declared for hosts that bind every event; never raised.
    void BtnClick();

protected:
    // The box's key downs reach the host through keyDown, so a control can act first.
    MaskedControl(const QString &typeName, controls3d::MaskedBox *box, QWidget *parent);

    virtual void keyDown(int16_t &keyCode, int16_t &shift) { emit KeyDown(keyCode, shift); }
    // BackColor, ForeColor, Enabled (the box alone), Font, BackStyle and BorderStyle.
    void readFace(const com::PropertyBag &bag);
    void writeFace(com::PropertyBag &bag) const;

    void paintEvent(QPaintEvent *event) override;

private:
    controls3d::MaskedBox *m_maskedBox;
    int16_t m_backStyle = 1;
};

} // namespace QMOcx
