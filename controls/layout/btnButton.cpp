/*
 * Implements a skinned push button whose caption, colours, font, icon and enabled state are
 * exposed through a member table and saved to a property bag. Every geometry change goes through
 * sbBtnState, which asks btnButtonFace where the icon, caption and focus mark go at the current
 * twips size. That happens on resize, caption change, enable change, press and release, and
 * paintEvent converts those twips back to pixels. A click fires on a left-button release inside
 * the button after a press there, or on a non-repeated space release.
 */
#include "controls/layout/btnButton.h"

#include "controls/layout/Artwork.h"

#include "controls/entry/FontObject.h"
#include "controls/entry/MemberTable.h"

#include "platform/com/PropertyBag.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace QMOcx {

namespace {
// The 19-pixel icon in twips, counting 15 twips per pixel (285 twips).
constexpr double iconTwips = 19 * 15;
}

btnButton::btnButton(QWidget *parent) : Control(QStringLiteral("btnButton"), parent), m_captionFont(font())
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // The smallest size is the Normal look's corner minimum, 325 by 385 twips.
    setMinimumTwips(btnButtonSize(QSizeF(0, 0), ButtonLook::Normal));
    resizeTwips(1665, 495);
    registerMembers();
}

btnButton::~btnButton() = default;

QSize btnButton::sizeHint() const { return win::twipsToPixelsSize(1665, 495); }

QSizeF btnButton::captionSize() const
{
    const QFontMetricsF fm(m_captionFont);
    return {win::pixelsToTwips(fm.horizontalAdvance(m_caption)), win::pixelsToTwips(fm.height())};
}

void btnButton::sbBtnState(ButtonLook look)
{
    m_look = look;
    // The icon takes room only when one is shown; an empty icon size makes the face place the
    // caption as if no icon were there.
    const QSizeF icon = m_shownIcon ? QSizeF(iconTwips, iconTwips) : QSizeF(0, 0);
    m_face = btnButtonFace(QSizeF(twipsWidth(), twipsHeight()), look, captionSize(), icon, m_imageType != 0);
    update();
}

void btnButton::sbBtnImage()
{
    // Types outside 0..18 fall back to 0, so buttonIcon is only asked for 1..18.
    if (m_imageType < 0 || m_imageType > buttonIconCount)
        m_imageType = 0;
    m_shownIcon = m_imageType;
    update();
}

void btnButton::resizeEvent(QResizeEvent *)
{
    // The classic control had its size before its look was first placed;
    // placing the look again here keeps a host's later resizes centred.
    sbBtnState(m_look);
}

void btnButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), win::fromOleColor(m_backColor));

    const bool pressed = m_look == ButtonLook::Pressed;
    const bool disabled = m_look == ButtonLook::Disabled;
    const double shift = pressed ? 1 : 0;
    const double shadow = pressed ? 1 : 3;
    // Pressed moves the body one pixel down and right and cuts the shadow from 3 to 1, so the face
    // looks sunken. For a height of 33, Normal gives a body 28 tall at y 1, and Pressed gives a
    // body 30 tall at y 2.
    const QRectF body(1 + shift, 1 + shift, width() - 2 - shift, height() - 2 - shadow - shift + (pressed ? 1 : 0));
    // The radius is capped at 6 pixels and at a third of the body height, so short buttons keep
    // rounded ends.
    const double radius = std::min(6.0, body.height() / 3);

    if (pressed) {
        p.setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 1));
        p.drawLine(QPointF(body.left() + radius, 0.5), QPointF(body.right() - radius, 0.5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa6, 0xa6, 0xa6));
    p.drawRoundedRect(body.translated(0, shadow), radius, radius);

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    // The bottom 9 pixels switch from white to light grey with a step of 0.001, so the change
    // looks like a hard edge. At a height of 36, band = 0.25; the clamp keeps short buttons at
    // least half white.
    const double band = std::clamp(9.0 / body.height(), 0.0, 0.5);
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1 - band - 0.001, Qt::white);
    fill.setColorAt(1 - band, QColor(0xf0, 0xf0, 0xf0));
    fill.setColorAt(1, QColor(0xf0, 0xf0, 0xf0));
    const QColor outline = disabled ? QColor(0x7f, 0x7f, 0x7f) : win::fromOleColor(0x0000B4FF);
    p.setPen(QPen(outline, 2));
    p.setBrush(fill);
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius, radius);

    if (m_shownIcon) {
        // Face positions are in twips and are divided down to pixels for drawing.
        const QPointF at(m_face.icon.x() / win::twipsPerPixel, m_face.icon.y() / win::twipsPerPixel);
        p.drawPixmap(at, buttonIcon(m_shownIcon, devicePixelRatioF()));
    }
    const QRectF caption(m_face.caption / win::twipsPerPixel, captionSize() / win::twipsPerPixel);
    p.setFont(m_captionFont);
    p.setPen(disabled ? QColor(0xa0, 0xa0, 0xa0) : win::fromOleColor(m_foreColor));
    p.drawText(caption, Qt::AlignCenter, m_caption);
    if (m_focusShown) {
        QPen dotted(outline.darker(115), 1, Qt::DotLine);
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        const QRectF mark(m_face.focus.topLeft() / win::twipsPerPixel, m_face.focus.size() / win::twipsPerPixel);
        p.drawRoundedRect(mark.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
}

void btnButton::mousePressEvent(QMouseEvent *event)
{
    // Only an enabled button reacts, and only to the left button; the Pressed look marks the
    // press.
    if (!m_enabled || event->button() != Qt::LeftButton)
        return;
    m_mouseDown = true;
    sbBtnState(ButtonLook::Pressed);
}

void btnButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A release counts only after a press on this button, and Click fires only when the pointer is
    // still inside.
    if (!m_enabled || event->button() != Qt::LeftButton || !m_mouseDown)
        return;
    m_mouseDown = false;
    sbBtnState(ButtonLook::Normal);
    if (rect().contains(event->position().toPoint()))
        emit Click();
}

void btnButton::keyPressEvent(QKeyEvent *event)
{
    // Keys other than space, and every key while disabled, pass to Control's handling.
    if (event->key() != Qt::Key_Space || !m_enabled) {
        Control::keyPressEvent(event);
        return;
    }
    // Auto-repeat while space is held does not press again, and the release handler likewise
    // ignores repeats, so one hold gives one Click.
    if (!event->isAutoRepeat())
        sbBtnState(ButtonLook::Pressed);
}

void btnButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || !m_enabled) {
        Control::keyReleaseEvent(event);
        return;
    }
    if (event->isAutoRepeat())
        return;
    sbBtnState(ButtonLook::Normal);
    emit Click();
}

void btnButton::focusInEvent(QFocusEvent *)
{
    if (m_enabled) {
        m_focusShown = true;
        update();
    }
}

void btnButton::focusOutEvent(QFocusEvent *)
{
    m_focusShown = false;
    update();
}

void btnButton::putBackColor(uint32_t ole)
{
    keep(m_backColor, ole, "BackColor");
    update();
}

void btnButton::putForeColor(uint32_t ole)
{
    keep(m_foreColor, ole, "ForeColor");
    update();
}

bool btnButton::Enabled()
{
    setEnabled(m_enabled);
    sbBtnState(m_enabled ? ButtonLook::Normal : ButtonLook::Disabled);
    return m_enabled;
}

void btnButton::putEnabled(bool v)
{
    m_enabled = v;
    markChanged(QStringLiteral("Enabled"));
    setEnabled(v);
    // Disabling hides the focus mark; focusInEvent shows it again only while enabled.
    if (!v)
        m_focusShown = false;
    sbBtnState(v ? ButtonLook::Normal : ButtonLook::Disabled);
}

void btnButton::putFont(const QFont &f)
{
    keep(m_captionFont, f, "Font");
    update();
}

int16_t btnButton::ImageType()
{
    const int16_t held = m_imageType;
    sbBtnImage();
    return held;
}


void btnButton::putCaption(const QString &text)
{
    m_caption = text;
    markChanged(QStringLiteral("Caption"));
    // The lookup dialogs switch captions at run time: centre the new one at once.
    sbBtnState(m_look);
}

void btnButton::registerMembers()
{
    // Each property is bound to a dispatch id and a getter and setter pair; Font uses the standard
    // font id.
    MemberTable t(this, members());
    t.property(QStringLiteral("BackColor"), 0x68030004, &btnButton::BackColor, &btnButton::putBackColor);
    t.property(QStringLiteral("ForeColor"), 0x68030003, &btnButton::ForeColor, &btnButton::putForeColor);
    t.property(QStringLiteral("Enabled"), 0x68030002, &btnButton::Enabled, &btnButton::putEnabled);
    t.property(QStringLiteral("Font"), com::DISPID_FONT, &btnButton::Font, &btnButton::putFont);
    t.property(QStringLiteral("ImageType"), 0x68030001, &btnButton::ImageType, &btnButton::putImageType);
    t.property(QStringLiteral("Caption"), 0x68030000, &btnButton::Caption, &btnButton::putCaption);
}

void btnButton::ReadProperties(const com::PropertyBag &bag)
{
    LoadScope loading(*this);
    // These defaults are the same ones WriteProperties passes, so a value left at its default
    // reads back unchanged.
    m_backColor = oleFrom(bag.read(QStringLiteral("BackColor"), int32_t(0x00E0E0E0)));
    m_foreColor = oleFrom(bag.read(QStringLiteral("ForeColor"), int32_t(0x80000012)));
    m_enabled = bag.read(QStringLiteral("Enabled"), true).toBool();
    m_captionFont = FontObject::read(bag, QStringLiteral("Font"), ambientFont());
    m_imageType = bag.read(QStringLiteral("ImageType"), int16_t(0)).toInteger();
    m_caption = bag.read(QStringLiteral("Caption"), QStringLiteral("Button")).toString();
    // The image type is normalised before the look is placed, so sbBtnState sees the icon that
    // will actually be shown.
    sbBtnImage();
    setEnabled(m_enabled);
    sbBtnState(m_enabled ? ButtonLook::Normal : ButtonLook::Disabled);
}

void btnButton::WriteProperties(com::PropertyBag &bag) const
{
    bag.write(QStringLiteral("BackColor"), oleVariant(m_backColor), int32_t(0x00E0E0E0));
    bag.write(QStringLiteral("ForeColor"), oleVariant(m_foreColor), int32_t(0x80000012));
    bag.write(QStringLiteral("Enabled"), m_enabled, true);
    FontObject::write(bag, QStringLiteral("Font"), m_captionFont, ambientFont());
    bag.write(QStringLiteral("ImageType"), m_imageType, int16_t(0));
    bag.write(QStringLiteral("Caption"), m_caption, QStringLiteral("Button"));
}

} // namespace QMOcx
