// The date box's member table and its saved properties.
#include "controls/entry/FontObject.h"
#include "controls/entry/MemberTable.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"

#include "platform/com/PropertyBag.h"
#include "platform/vb/Error.h"

namespace QMOcx {

// Same scheme as the text box. BackColor and Font use ids outside the 0x6803xxxx run that the
// other properties count down from SpinBtnDropDown at 0x68030011.
void dDate::registerMembers()
{
    using com::Args;
    using com::Variant;
    MemberTable t(this, members());
    t.property(QStringLiteral("SpinBtnDropDown"), 0x68030011, &dDate::SpinBtnDropDown, &dDate::putSpinBtnDropDown);
    t.property(QStringLiteral("Enabled"), 0x68030010, &dDate::Enabled, &dDate::putEnabled);
    t.property(QStringLiteral("DateType"), 0x6803000F, &dDate::DateType, &dDate::putDateType);
    t.property(QStringLiteral("MaxLength"), 0x6803000E, &dDate::MaxLength, &dDate::putMaxLength);
    t.property(QStringLiteral("Text"), com::DISPID_VALUE, &dDate::Text, &dDate::putText);
    t.property(QStringLiteral("ShowSpinBtn"), 0x6803000D, &dDate::ShowSpinBtn, &dDate::putShowSpinBtn);
    t.object().method(QStringLiteral("fnCnvDate"), 0x60030020, [](Args &a) {
        // Fewer than two arguments raise the invalid-call error instead of converting anything.
        if (a.size() < 2)
            vb::raise(vb::errInvalidCall);
        return Variant(fnCnvDate(a[0].toString(), a[1].toString()));
    });
    t.property(QStringLiteral("BackColor"), -503, &dDate::BackColor, &dDate::putBackColor);
    t.property(QStringLiteral("ForeColor"), 0x6803000C, &dDate::ForeColor, &dDate::putForeColor);
    t.property(QStringLiteral("DrawStyle"), 0x6803000B, &dDate::DrawStyle, &dDate::putDrawStyle);
    t.property(QStringLiteral("DrawWidth"), 0x6803000A, &dDate::DrawWidth, &dDate::putDrawWidth);
    t.property(QStringLiteral("FillStyle"), 0x68030009, &dDate::FillStyle, &dDate::putFillStyle);
    t.property(QStringLiteral("FillColor"), 0x68030008, &dDate::FillColor, &dDate::putFillColor);
    t.property(QStringLiteral("DrawMode"), 0x68030007, &dDate::DrawMode, &dDate::putDrawMode);
    t.object().property(QStringLiteral("MouseIcon"), 0x68030006, [this](Args &) { return m_mouseIcon; },
                        [this](Args &, const Variant &v) { keep(m_mouseIcon, v, "MouseIcon"); });
    t.property(QStringLiteral("Font"), com::DISPID_FONT, &dDate::Font, &dDate::putFont);
    t.property(QStringLiteral("BackStyle"), 0x68030005, &dDate::BackStyle, &dDate::putBackStyle);
    t.property(QStringLiteral("BorderStyle"), 0x68030004, &dDate::BorderStyle, &dDate::putBorderStyle);
    // Kept for hosts that set it; the box has no such button.
    t.object().property(QStringLiteral("ShowBtn"), 0x68030003, [](Args &) { return Variant(false); },
                        [](Args &, const Variant &) {});
    t.property(QStringLiteral("SelText"), 0x68030002, &dDate::SelText, &dDate::putSelText);
    t.property(QStringLiteral("ShowDateBtn"), 0x68030001, &dDate::ShowDateBtn, &dDate::putShowDateBtn);
    t.property(QStringLiteral("MaskSeparator"), 0x68030000, &dDate::MaskSeparator, &dDate::putMaskSeparator);
}

// The order matters. The line gets the text and selection first, and putText and putSelText then
// set m_text and m_selText. putMaxLength runs before putDateType, so a date type with a known
// length overrides the saved MaxLength. m_showSpinBtn and m_maskSeparator are assigned without
// notifying, and the spin button's visibility then follows putSpinBtnDropDown alone. m_savedCaret
// is reset so the first spin steps from position 0.
void dDate::ReadProperties(const com::PropertyBag &bag)
{
    LoadScope loading(*this);
    m_mouseIcon = bag.read(QStringLiteral("MouseIcon"), com::Variant());
    // This BackColor default has to stay equal to the one WriteProperties passes.
    m_box->putBackColor(oleFrom(bag.read(QStringLiteral("BackColor"), int32_t(0x00FFFFFF))));
    // Loads the window-text colour when nothing is stored, though a saved 0 is not written.
    m_box->putForeColor(oleFrom(bag.read(QStringLiteral("ForeColor"), int32_t(0x80000008))));
    putEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    m_box->putFont(FontObject::read(bag, QStringLiteral("Font"), ambientFont()));
    const QString text = bag.read(QStringLiteral("Text"), QString()).toString();
    const QString selText = bag.read(QStringLiteral("SelText"), QString()).toString();
    m_box->putText(text);
    // SelText goes into the line as well as into the stored member set below.
    m_box->putSelText(selText);
    m_drawStyle = bag.read(QStringLiteral("DrawStyle"), int16_t(0)).toInteger();
    m_drawWidth = bag.read(QStringLiteral("DrawWidth"), int16_t(0)).toInteger();
    m_fillStyle = bag.read(QStringLiteral("FillStyle"), int16_t(0)).toInteger();
    m_fillColor = oleFrom(bag.read(QStringLiteral("FillColor"), int32_t(0)));
    m_drawMode = bag.read(QStringLiteral("DrawMode"), int16_t(0)).toInteger();
    m_backStyle = bag.read(QStringLiteral("BackStyle"), int16_t(0)).toInteger();
    m_borderStyle = bag.read(QStringLiteral("BorderStyle"), int16_t(0)).toInteger();
    putText(text);
    putSelText(selText);
    putMaxLength(bag.read(QStringLiteral("MaxLength"), int16_t(11)).toInteger());
    m_showDateBtn = bag.read(QStringLiteral("ShowDateBtn"), false).toBool();
    putDateType(bag.read(QStringLiteral("DateType"), QStringLiteral("d")).toString());
    // Assigned directly, so the spin button's visibility is not changed here.
    m_showSpinBtn = bag.read(QStringLiteral("ShowSpinBtn"), true).toBool();
    m_maskSeparator = bag.read(QStringLiteral("MaskSeparator"), QStringLiteral("/")).toString();
    putSpinBtnDropDown(bag.read(QStringLiteral("SpinBtnDropDown"), true).toBool());
    m_savedCaret = 0;
}

// Each value is written with the default its read uses, apart from ForeColor, as noted in
// ReadProperties.
void dDate::WriteProperties(com::PropertyBag &bag) const
{
    if (!m_mouseIcon.isObject())
        bag.write(QStringLiteral("MouseIcon"), m_mouseIcon, com::Variant());
    bag.write(QStringLiteral("BackColor"), oleVariant(BackColor()), int32_t(0x00FFFFFF));
    bag.write(QStringLiteral("ForeColor"), oleVariant(ForeColor()), int32_t(0));
    bag.write(QStringLiteral("Enabled"), m_enabled, true);
    bag.write(QStringLiteral("DrawStyle"), m_drawStyle, int16_t(0));
    bag.write(QStringLiteral("DrawWidth"), m_drawWidth, int16_t(0));
    bag.write(QStringLiteral("FillStyle"), m_fillStyle, int16_t(0));
    bag.write(QStringLiteral("FillColor"), oleVariant(m_fillColor), int32_t(0));
    bag.write(QStringLiteral("DrawMode"), m_drawMode, int16_t(0));
    FontObject::write(bag, QStringLiteral("Font"), Font(), ambientFont());
    bag.write(QStringLiteral("BackStyle"), m_backStyle, int16_t(0));
    bag.write(QStringLiteral("BorderStyle"), m_borderStyle, int16_t(0));
    bag.write(QStringLiteral("Text"), m_text, QString());
    bag.write(QStringLiteral("SelText"), m_selText, QString());
    // MaxLength is read back from the line, so it reflects any limit set by the date type.
    bag.write(QStringLiteral("MaxLength"), MaxLength(), int16_t(11));
    bag.write(QStringLiteral("ShowDateBtn"), m_showDateBtn, false);
    bag.write(QStringLiteral("DateType"), m_dateType, QStringLiteral("d"));
    bag.write(QStringLiteral("ShowSpinBtn"), m_showSpinBtn, true);
    bag.write(QStringLiteral("MaskSeparator"), m_maskSeparator, QStringLiteral("/"));
    bag.write(QStringLiteral("SpinBtnDropDown"), m_spinBtnDropDown, true);
}

} // namespace QMOcx
