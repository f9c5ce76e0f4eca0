/*
 * Runs the title tile. The constructor sets its smallest and default size and registers its
 * scripted members. Resizes, caption puts and font-size puts recompute the caption's position in
 * twips through lTitleCaption, and paintEvent draws the frame, the gradient and the caption from
 * that stored position. Reading ColorType is what moves the stored type into the shown gradient,
 * correcting anything outside 1..3 to 1. ReadProperties does the same after loading, so a
 * corrected value is saved as the default.
 */
#include "controls/layout/lTitle.h"

#include "controls/layout/SkinLayout.h"

#include "controls/entry/FontObject.h"
#include "controls/entry/MemberTable.h"

#include "platform/com/PropertyBag.h"
#include "platform/vb/Error.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QPainter>

namespace QMOcx {

namespace {

// End colours of the three gradients, from white at the top.
constexpr uint32_t gradientEnd[] = {0x00EBC5AD, 0x00A1C6EC, 0x00C59EEC};

} // namespace

// The caption font starts as the widget's font. The minimum is whatever lTitleSize gives for a
// zero request, which is 195 by 195 twips in the tests.
lTitle::lTitle(QWidget *parent) : Control(QStringLiteral("lTitle"), parent), m_captionFont(font())
{
    setMinimumTwips(lTitleSize(QSizeF(0, 0)));
    resizeTwips(1305, 315);
    registerMembers();
}

lTitle::~lTitle() = default;

// This matches the 1305 by 315 twips that the constructor sizes to.
QSize lTitle::sizeHint() const { return win::twipsToPixelsSize(1305, 315); }

// Width is the caption's advance and height is the font's line height whatever the text; both are
// converted from pixels to twips.
QSizeF lTitle::captionSize() const
{
    const QFontMetricsF fm(m_captionFont);
    return {win::pixelsToTwips(fm.horizontalAdvance(m_caption)), win::pixelsToTwips(fm.height())};
}

// For a 1305 by 360 tile and a 700 by 180 caption, lTitleCaption gives (302, 90): each offset is
// half the spare room with the fraction dropped, so a height of 315 gives y 67.
void lTitle::sbTitleCenter()
{
    m_captionPos = lTitleCaption(QSizeF(twipsWidth(), twipsHeight()), captionSize());
    update();
}

void lTitle::sbTitleColor()
{
    // The correction is written back into the stored type, so a later WriteProperties omits it as
    // the default. The shown number indexes gradientEnd from 1.
    if (m_colorType < 1 || m_colorType > 3)
        m_colorType = 1;
    m_shownGradient = m_colorType;
    update();
}

void lTitle::resizeEvent(QResizeEvent *)
{
    sbTitleCenter();
}

void lTitle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The half-pixel inset puts the one-pixel frame lines on pixel centres. The gradient fill
    // stays two pixels inside the edge.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF centre = QRectF(rect()).adjusted(2, 2, -2, -2);
    QLinearGradient g(centre.topLeft(), centre.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, win::fromOleColor(gradientEnd[m_shownGradient - 1]));
    p.fillRect(centre, g);
    p.setPen(Qt::white);
    p.drawRect(outer.adjusted(1, 1, -1, -1));
    p.setPen(Qt::black);
    p.drawRect(outer);

    p.setFont(m_captionFont);
    const QRectF caption(m_captionPos / win::twipsPerPixel, captionSize() / win::twipsPerPixel);
    // The shadow is drawn first so the main caption is painted over it.
    if (m_is3D) {
        p.setPen(win::fromOleColor(m_shadowColor));
        p.drawText(caption.translated(lTitleShadowOffset / win::twipsPerPixel, lTitleShadowOffset / win::twipsPerPixel),
                   Qt::AlignCenter, m_caption);
    }
    // A disabled tile ignores ForeColor and takes the palette's disabled text colour.
    p.setPen(isEnabled() ? win::fromOleColor(m_foreColor) : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter, m_caption);
}

void lTitle::putEnabled(bool v)
{
    // Enabled reads WA_ForceDisabled, so the get reports this control's own setting even while a
    // parent is disabled.
    setEnabled(v);
    markChanged(QStringLiteral("Enabled"));
}

void lTitle::putFont(const QFont &f)
{
    keep(m_captionFont, f, "Font");
    update();
}

void lTitle::Refresh() { update(); }

int16_t lTitle::ColorType()
{
    // If 7 is put and then read, the get returns 7 and stores and shows 1, so the next get returns
    // 1.
    const int16_t held = m_colorType;
    sbTitleColor();
    return held;
}


void lTitle::putCaption(const QString &text)
{
    m_caption = text;
    markChanged(QStringLiteral("Caption"));
    // A screen switches a title's caption at run time: keep the new one centred.
    sbTitleCenter();
}

void lTitle::putForeColor(uint32_t ole)
{
    keep(m_foreColor, ole, "ForeColor");
    update();
}

void lTitle::putShadowColor(uint32_t ole)
{
    keep(m_shadowColor, ole, "ShadowColor");
    update();
}

void lTitle::putIs3D(bool v)
{
    keep(m_is3D, v, "Is3D");
    update();
}

void lTitle::putFontSize(float size)
{
    // A zero or negative size raises the invalid-property-value error. A valid size is applied to
    // the caption font, and the caption is then recentred.
    if (size <= 0)
        vb::raise(vb::errInvalidPropertyValue);
    m_fontSizeField = size;
    m_captionFont.setPointSizeF(size);
    markChanged(QStringLiteral("FontSize"));
    sbTitleCenter();
}

void lTitle::registerMembers()
{
    // Binds each scripted name to its dispatch id and to its getter and setter. The tests check
    // these ids.
    MemberTable t(this, members());
    t.property(QStringLiteral("Enabled"), 0x68030005, &lTitle::Enabled, &lTitle::putEnabled);
    t.property(QStringLiteral("Font"), com::DISPID_FONT, &lTitle::Font, &lTitle::putFont);
    t.action(QStringLiteral("Refresh"), 0x60030006, &lTitle::Refresh);
    t.property(QStringLiteral("ColorType"), 0x68030004, &lTitle::ColorType, &lTitle::putColorType);
    t.property(QStringLiteral("Caption"), 0x68030003, &lTitle::Caption, &lTitle::putCaption);
    t.property(QStringLiteral("ForeColor"), 0x68030002, &lTitle::ForeColor, &lTitle::putForeColor);
    t.property(QStringLiteral("ShadowColor"), 0x68030001, &lTitle::ShadowColor, &lTitle::putShadowColor);
    t.property(QStringLiteral("Is3D"), 0x68030000, &lTitle::Is3D, &lTitle::putIs3D);
    t.property(QStringLiteral("FontSize"), 0x68030007, &lTitle::FontSize, &lTitle::putFontSize);
}

void lTitle::ReadProperties(const com::PropertyBag &bag)
{
    // A key missing from the bag yields the default passed beside it, so an empty bag gives the
    // caption Label1 rather than the member's initial text.
    LoadScope loading(*this);
    setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    m_captionFont = FontObject::read(bag, QStringLiteral("Font"), ambientFont());
    m_colorType = bag.read(QStringLiteral("ColorType"), int16_t(1)).toInteger();
    m_caption = bag.read(QStringLiteral("Caption"), QStringLiteral("Label1")).toString();
    m_foreColor = oleFrom(bag.read(QStringLiteral("ForeColor"), int32_t(0x80000012)));
    m_shadowColor = oleFrom(bag.read(QStringLiteral("ShadowColor"), int32_t(0x00FFFFFF)));
    // A stored form without the key reads 1, which means True.
    m_is3D = bag.read(QStringLiteral("Is3D"), int16_t(1)).toBool();
    // The colour type is corrected before anything can write it back, and then the loaded caption
    // is centred in the loaded font.
    sbTitleColor();
    sbTitleCenter();
}

void lTitle::WriteProperties(com::PropertyBag &bag) const
{
    // Each write takes a default, and the tests show that a value equal to it leaves that key out
    // of the bag.
    bag.write(QStringLiteral("Enabled"), Enabled(), true);
    FontObject::write(bag, QStringLiteral("Font"), m_captionFont, ambientFont());
    bag.write(QStringLiteral("ColorType"), m_colorType, int16_t(1));
    bag.write(QStringLiteral("Caption"), m_caption, QStringLiteral("Label1"));
    bag.write(QStringLiteral("ForeColor"), oleVariant(m_foreColor), int32_t(0x80000012));
    bag.write(QStringLiteral("ShadowColor"), oleVariant(m_shadowColor), int32_t(0x00FFFFFF));
    // Neither True nor False equals the default 1, so the flag is always written.
    bag.write(QStringLiteral("Is3D"), m_is3D, int16_t(1));
}

} // namespace QMOcx
