/*
 * Wraps a masked box as a control. The box becomes the control's child and focus proxy, its face
 * properties are read and written straight through to it, and its events are sent on as the
 * control's own signals. Only BackStyle is kept here, and the control paints nothing but its
 * background behind the box. Subclasses call readFace and writeFace for the first keys of their
 * saved properties.
 */
#include "controls/entry/MaskedControl.h"

#include "controls/entry/FontObject.h"

#include "platform/com/PropertyBag.h"
#include "platform/controls3d/MaskedBox.h"

#include <QPainter>

namespace QMOcx {

MaskedControl::MaskedControl(const QString &typeName, controls3d::MaskedBox *box, QWidget *parent)
    : Control(typeName, parent), m_maskedBox(box)
{
    // Reparenting makes the box a child that is deleted with the control; setFocusProxy passes any
    // focus given to the control on to the box.
    box->setParent(this);
    setFocusProxy(box);
    setFocusPolicy(Qt::StrongFocus);
    // Direct connections hand the box's own arguments on, so a host's change reaches the box.
    using Box = controls3d::MaskedBox;
    connect(box, &Box::Click, this, &MaskedControl::Click);
    connect(box, &Box::DblClick, this, &MaskedControl::DblClick);
    connect(box, &Box::Change, this, &MaskedControl::Change);
    // Only KeyDown goes through the virtual keyDown, so a subclass such as cFloat can act on the
    // key before the host sees it.
    connect(box, &Box::KeyDown, this, [this](int16_t &code, int16_t &shift) { keyDown(code, shift); });
    connect(box, &Box::KeyPress, this, &MaskedControl::KeyPress);
    connect(box, &Box::KeyUp, this, &MaskedControl::KeyUp);
    connect(box, &Box::MouseDown, this, &MaskedControl::MouseDown);
    connect(box, &Box::MouseMove, this, &MaskedControl::MouseMove);
    connect(box, &Box::MouseUp, this, &MaskedControl::MouseUp);
}

uint32_t MaskedControl::BackColor() const { return m_maskedBox->backColor(); }

void MaskedControl::putBackColor(uint32_t ole)
{
    m_maskedBox->setBackColor(ole);
    markChanged(QStringLiteral("BackColor"));
}

uint32_t MaskedControl::ForeColor() const { return m_maskedBox->foreColor(); }

void MaskedControl::putForeColor(uint32_t ole)
{
    m_maskedBox->setForeColor(ole);
    markChanged(QStringLiteral("ForeColor"));
}

QFont MaskedControl::Font() const { return m_maskedBox->boxFont(); }

void MaskedControl::putFont(const QFont &font)
{
    m_maskedBox->setBoxFont(font);
    markChanged(QStringLiteral("Font"));
}

void MaskedControl::putBackStyle(int16_t v)
{
    keep(m_backStyle, v, "BackStyle");
    // BackStyle lives only here and paintEvent reads it, so the control is repainted for the new
    // value.
    update();
}

int16_t MaskedControl::BorderStyle() const { return int16_t(m_maskedBox->borderStyle()); }

void MaskedControl::putBorderStyle(int16_t v)
{
    m_maskedBox->setBorderStyle(v);
    markChanged(QStringLiteral("BorderStyle"));
}

bool MaskedControl::Locked() const { return m_maskedBox->locked(); }

void MaskedControl::putLocked(bool v)
{
    m_maskedBox->setLocked(v);
    markChanged(QStringLiteral("Locked"));
}

// repaint paints at once, where update would only schedule the painting.
void MaskedControl::Refresh() { repaint(); }

void MaskedControl::readFace(const com::PropertyBag &bag)
{
    // Each value goes through its put member, so the box is changed just as when a host sets it;
    // the defaults match the ones writeFace passes.
    putBackColor(oleFrom(bag.read(QStringLiteral("BackColor"), int32_t(0x80000005))));
    putForeColor(oleFrom(bag.read(QStringLiteral("ForeColor"), int32_t(0x80000012))));
    // The box only: the control keeps its own state.
    m_maskedBox->setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    putFont(FontObject::read(bag, QStringLiteral("Font"), ambientFont()));
    putBackStyle(bag.read(QStringLiteral("BackStyle"), int16_t(1)).toInteger());
    putBorderStyle(bag.read(QStringLiteral("BorderStyle"), int16_t(1)).toInteger());
}

void MaskedControl::writeFace(com::PropertyBag &bag) const
{
    bag.write(QStringLiteral("BackColor"), oleVariant(BackColor()), int32_t(0x80000005));
    bag.write(QStringLiteral("ForeColor"), oleVariant(ForeColor()), int32_t(0x80000012));
    bag.write(QStringLiteral("Enabled"), m_maskedBox->isEnabled(), true);
    FontObject::write(bag, QStringLiteral("Font"), Font(), ambientFont());
    bag.write(QStringLiteral("BackStyle"), m_backStyle, int16_t(1));
    bag.write(QStringLiteral("BorderStyle"), BorderStyle(), int16_t(1));
}

void MaskedControl::paintEvent(QPaintEvent *)
{
    // BackStyle 0 leaves the control's own surface unpainted; any other value fills it with the
    // palette's window colour.
    if (m_backStyle == 0)
        return;
    QPainter p(this);
    p.fillRect(rect(), palette().window());
}

} // namespace QMOcx
