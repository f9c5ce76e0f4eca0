// The number box's member table with the dispatch ids hosts bind to, and its saved properties.
#include "controls/entry/FontObject.h"
#include "controls/entry/MemberTable.h"
#include "controls/entry/cFloat.h"

#include "platform/com/PropertyBag.h"
#include "platform/controls3d/MaskedNumberBox.h"

namespace QMOcx {

// Each entry binds a member name and its dispatch id to a getter and a put on this instance, so a
// host calling by name or by id reaches the same typed member. BackColor, ForeColor, Font and Text
// take the standard ids from com; the rest take the fixed numbers hosts bind to, so a number
// changed here no longer matches what a bound host calls.
void cFloat::registerMembers()
{
    using com::Args;
    using com::Variant;
    // The table writes into members(), the table the base class keeps; every entry below adds to
    // it.
    MemberTable t(this, members());
    t.property(QStringLiteral("BackColor"), com::DISPID_BACKCOLOR, &cFloat::BackColor, &cFloat::putBackColor);
    t.property(QStringLiteral("ForeColor"), com::DISPID_FORECOLOR, &cFloat::ForeColor, &cFloat::putForeColor);
    // IsKey and IsQuery only keep their value through keep(), which notifies by the name given;
    // nothing else in the control reads them.
    t.property(QStringLiteral("IsKey"), 0x68030017, &cFloat::IsKey, &cFloat::putIsKey);
    t.property(QStringLiteral("IsQuery"), 0x68030016, &cFloat::IsQuery, &cFloat::putIsQuery);
    t.property(QStringLiteral("Enabled"), 0x68030015, &cFloat::Enabled, &cFloat::putEnabled);
    t.property(QStringLiteral("CalcDropDown"), 0x68030014, &cFloat::CalcDropDown, &cFloat::putCalcDropDown);
    t.property(QStringLiteral("Font"), com::DISPID_FONT, &cFloat::Font, &cFloat::putFont);
    t.property(QStringLiteral("BackStyle"), 0x68030013, &cFloat::BackStyle, &cFloat::putBackStyle);
    t.property(QStringLiteral("BorderStyle"), 0x68030012, &cFloat::BorderStyle, &cFloat::putBorderStyle);
    // Refresh is registered as an action, a call with no value, not as a property.
    t.action(QStringLiteral("Refresh"), 0x60030018, &cFloat::Refresh);
    t.property(QStringLiteral("AutoTab"), 0x68030011, &cFloat::AutoTab, &cFloat::putAutoTab);
    t.property(QStringLiteral("MaskDecimalPlaces"), 0x68030010, &cFloat::MaskDecimalPlaces,
               &cFloat::putMaskDecimalPlaces);
    t.property(QStringLiteral("MaskDecimalFixed"), 0x6803000F, &cFloat::MaskDecimalFixed, &cFloat::putMaskDecimalFixed);
    t.property(QStringLiteral("MaskShowCurrency"), 0x6803000E, &cFloat::MaskShowCurrency, &cFloat::putMaskShowCurrency);
    t.property(QStringLiteral("MaskShowThousandSep"), 0x6803000D, &cFloat::MaskShowThousandSep,
               &cFloat::putMaskShowThousandSep);
    t.property(QStringLiteral("MaskThousandDigits"), 0x6803000C, &cFloat::MaskThousandDigits,
               &cFloat::putMaskThousandDigits);
    t.property(QStringLiteral("MaskThousandSep"), 0x6803000B, &cFloat::MaskThousandSep, &cFloat::putMaskThousandSep);
    t.property(QStringLiteral("MaskWholePlaces"), 0x6803000A, &cFloat::MaskWholePlaces, &cFloat::putMaskWholePlaces);
    t.property(QStringLiteral("MaskDecimalChar"), 0x68030009, &cFloat::MaskDecimalChar, &cFloat::putMaskDecimalChar);
    t.property(QStringLiteral("Locked"), 0x68030008, &cFloat::Locked, &cFloat::putLocked);
    // Kept for hosts that set it; the calculator button is CalcDropDown's.
    t.object().property(QStringLiteral("ShowBtn"), 0x68030007, [this](Args &) { return Variant(ShowBtn()); },
                        [](Args &, const Variant &) {});
    t.property(QStringLiteral("SpinButton"), 0x68030006, &cFloat::SpinButton, &cFloat::putSpinButton);
    t.property(QStringLiteral("SpinButtonEnabled"), 0x68030005, &cFloat::SpinButtonEnabled,
               &cFloat::putSpinButtonEnabled);
    t.property(QStringLiteral("SpinButtonWidth"), 0x68030004, &cFloat::SpinButtonWidth, &cFloat::putSpinButtonWidth);
    t.property(QStringLiteral("SpinKeys"), 0x68030003, &cFloat::SpinKeys, &cFloat::putSpinKeys);
    t.property(QStringLiteral("SpinValue"), 0x68030002, &cFloat::SpinValue, &cFloat::putSpinValue);
    t.property(QStringLiteral("ToolTipText"), 0x68030001, &cFloat::ToolTipText, &cFloat::putToolTipText);
    // Any value with a text form goes in, not only a number.
    t.object().property(QStringLiteral("Value"), 0x68030000, [this](Args &) { return Variant(Value()); },
                        [this](Args &, const Variant &v) { putValue(v); });
    // Text takes DISPID_VALUE, the COM default member, so a host that reads or sets the control
    // without naming a member reaches Text, not Value.
    t.property(QStringLiteral("Text"), com::DISPID_VALUE, &cFloat::Text, &cFloat::putText);
    // The calculator can be opened by a host call here as well as by the button and F4.
    t.action(QStringLiteral("sbShowCalc"), 0x60030019, &cFloat::sbShowCalc);
}

// Puts run in this order, the mask settings before the stored value and text; the default given to
// each read matches the one its write passes in WriteProperties, so keep each pair equal when
// changing one.
void cFloat::ReadProperties(const com::PropertyBag &bag)
{
    // The scope object lives until the function returns, so every put below runs inside it, also
    // when a put throws.
    LoadScope loading(*this);
    // Reads the properties the base class saves; it pairs with writeFace in WriteProperties.
    readFace(bag);
    putAutoTab(bag.read(QStringLiteral("AutoTab"), false).toBool());
    // A missing key reads as -1, the same default WriteProperties passes for this property.
    putMaskDecimalPlaces(bag.read(QStringLiteral("MaskDecimalPlaces"), int16_t(-1)).toInteger());
    putMaskDecimalFixed(bag.read(QStringLiteral("MaskDecimalFixed"), false).toBool());
    putMaskShowCurrency(bag.read(QStringLiteral("MaskShowCurrency"), false).toBool());
    putMaskShowThousandSep(bag.read(QStringLiteral("MaskShowThousandSep"), false).toBool());
    putMaskThousandDigits(bag.read(QStringLiteral("MaskThousandDigits"), int16_t(-1)).toInteger());
    putMaskThousandSep(bag.read(QStringLiteral("MaskThousandSep"), QString()).toString());
    putMaskDecimalChar(bag.read(QStringLiteral("MaskDecimalChar"), QString()).toString());
    putLocked(bag.read(QStringLiteral("Locked"), false).toBool());
    putMaskWholePlaces(bag.read(QStringLiteral("MaskWholePlaces"), int16_t(-1)).toInteger());
    putToolTipText(bag.read(QStringLiteral("ToolTipText"), QString()).toString());
    // Stored values go to the inner box as they are, not through the leading-number rule.
    m_box->setValue(bag.read(QStringLiteral("Value"), 0.0).toDouble());
    // Text is applied after Value, so it is the last of the two the inner box receives.
    m_box->setText(bag.read(QStringLiteral("Text"), QStringLiteral("0")).toString());
    putIsQuery(bag.read(QStringLiteral("IsQuery"), false).toBool());
    putIsKey(bag.read(QStringLiteral("IsKey"), false).toBool());
    // CalcDropDown comes last, after every mask and value setting has reached the box.
    putCalcDropDown(bag.read(QStringLiteral("CalcDropDown"), false).toBool());
}

// Writes the same keys ReadProperties reads, each against the same default; IsQuery, IsKey and
// CalcDropDown are written from their fields rather than through getters.
void cFloat::WriteProperties(com::PropertyBag &bag) const
{
    writeFace(bag);
    bag.write(QStringLiteral("AutoTab"), AutoTab(), false);
    bag.write(QStringLiteral("MaskDecimalPlaces"), MaskDecimalPlaces(), int16_t(-1));
    bag.write(QStringLiteral("MaskDecimalFixed"), MaskDecimalFixed(), false);
    bag.write(QStringLiteral("MaskShowCurrency"), MaskShowCurrency(), false);
    bag.write(QStringLiteral("MaskShowThousandSep"), MaskShowThousandSep(), false);
    bag.write(QStringLiteral("MaskThousandDigits"), MaskThousandDigits(), int16_t(-1));
    bag.write(QStringLiteral("MaskThousandSep"), MaskThousandSep(), QString());
    bag.write(QStringLiteral("MaskDecimalChar"), MaskDecimalChar(), QString());
    bag.write(QStringLiteral("Locked"), Locked(), false);
    bag.write(QStringLiteral("MaskWholePlaces"), MaskWholePlaces(), int16_t(-1));
    bag.write(QStringLiteral("ToolTipText"), ToolTipText(), QString());
    // Value() is the reading of the current text, not the number the box was last given.
    bag.write(QStringLiteral("Value"), Value(), 0.0);
    bag.write(QStringLiteral("Text"), Text(), QString());
    bag.write(QStringLiteral("IsQuery"), m_isQuery, false);
    bag.write(QStringLiteral("IsKey"), m_isKey, false);
    bag.write(QStringLiteral("CalcDropDown"), m_calcDropDown, false);
}

} // namespace QMOcx
