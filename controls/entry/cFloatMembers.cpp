// The number box's member table with the dispatch ids hosts bind to, and its saved properties.
#include "FontObject.h"
#include "cFloat.h"

#include "platform/com/PropertyBag.h"
#include "platform/controls3d/MaskedNumberBox.h"

namespace QMOcx {

void cFloat::registerMembers()
{
    using com::Args;
    using com::Variant;
    ControlObject &m = members();
    m.property(QStringLiteral("BackColor"), com::DISPID_BACKCOLOR, [this](Args &) { return oleVariant(BackColor()); },
               [this](Args &, const Variant &v) { putBackColor(oleFrom(v)); });
    m.property(QStringLiteral("ForeColor"), com::DISPID_FORECOLOR, [this](Args &) { return oleVariant(ForeColor()); },
               [this](Args &, const Variant &v) { putForeColor(oleFrom(v)); });
    m.property(QStringLiteral("IsKey"), 0x68030017, [this](Args &) { return Variant(IsKey()); },
               [this](Args &, const Variant &v) { putIsKey(v.toBool()); });
    m.property(QStringLiteral("IsQuery"), 0x68030016, [this](Args &) { return Variant(IsQuery()); },
               [this](Args &, const Variant &v) { putIsQuery(v.toBool()); });
    m.property(QStringLiteral("Enabled"), 0x68030015, [this](Args &) { return Variant(Enabled()); },
               [this](Args &, const Variant &v) { putEnabled(v.toBool()); });
    m.property(QStringLiteral("CalcDropDown"), 0x68030014, [this](Args &) { return Variant(CalcDropDown()); },
               [this](Args &, const Variant &v) { putCalcDropDown(v.toBool()); });
    m.property(QStringLiteral("Font"), com::DISPID_FONT,
               [this](Args &) { return FontObject::toVariant(Font(), [this](const QFont &f) { putFont(f); }); },
               [this](Args &, const Variant &v) { putFont(FontObject::fromVariant(v, Font())); });
    m.property(QStringLiteral("BackStyle"), 0x68030013, [this](Args &) { return Variant(BackStyle()); },
               [this](Args &, const Variant &v) { putBackStyle(v.toInteger()); });
    m.property(QStringLiteral("BorderStyle"), 0x68030012, [this](Args &) { return Variant(BorderStyle()); },
               [this](Args &, const Variant &v) { putBorderStyle(v.toInteger()); });
    m.method(QStringLiteral("Refresh"), 0x60030018, [this](Args &) {
        Refresh();
        return Variant();
    });
    m.property(QStringLiteral("AutoTab"), 0x68030011, [this](Args &) { return Variant(AutoTab()); },
               [this](Args &, const Variant &v) { putAutoTab(v.toBool()); });
    m.property(QStringLiteral("MaskDecimalPlaces"), 0x68030010, [this](Args &) { return Variant(MaskDecimalPlaces()); },
               [this](Args &, const Variant &v) { putMaskDecimalPlaces(v.toInteger()); });
    m.property(QStringLiteral("MaskDecimalFixed"), 0x6803000F, [this](Args &) { return Variant(MaskDecimalFixed()); },
               [this](Args &, const Variant &v) { putMaskDecimalFixed(v.toBool()); });
    m.property(QStringLiteral("MaskShowCurrency"), 0x6803000E, [this](Args &) { return Variant(MaskShowCurrency()); },
               [this](Args &, const Variant &v) { putMaskShowCurrency(v.toBool()); });
    m.property(QStringLiteral("MaskShowThousandSep"), 0x6803000D,
               [this](Args &) { return Variant(MaskShowThousandSep()); },
               [this](Args &, const Variant &v) { putMaskShowThousandSep(v.toBool()); });
    m.property(QStringLiteral("MaskThousandDigits"), 0x6803000C,
               [this](Args &) { return Variant(MaskThousandDigits()); },
               [this](Args &, const Variant &v) { putMaskThousandDigits(v.toInteger()); });
    m.property(QStringLiteral("MaskThousandSep"), 0x6803000B, [this](Args &) { return Variant(MaskThousandSep()); },
               [this](Args &, const Variant &v) { putMaskThousandSep(v.toString()); });
    m.property(QStringLiteral("MaskWholePlaces"), 0x6803000A, [this](Args &) { return Variant(MaskWholePlaces()); },
               [this](Args &, const Variant &v) { putMaskWholePlaces(v.toInteger()); });
    m.property(QStringLiteral("MaskDecimalChar"), 0x68030009, [this](Args &) { return Variant(MaskDecimalChar()); },
               [this](Args &, const Variant &v) { putMaskDecimalChar(v.toString()); });
    m.property(QStringLiteral("Locked"), 0x68030008, [this](Args &) { return Variant(Locked()); },
               [this](Args &, const Variant &v) { putLocked(v.toBool()); });
    m.property(QStringLiteral("ShowBtn"), 0x68030007, [](Args &) { return Variant(false); },
               [](Args &, const Variant &) {});
    m.property(QStringLiteral("SpinButton"), 0x68030006, [this](Args &) { return Variant(SpinButton()); },
               [this](Args &, const Variant &v) { putSpinButton(v.toBool()); });
    m.property(QStringLiteral("SpinButtonEnabled"), 0x68030005, [this](Args &) { return Variant(SpinButtonEnabled()); },
               [this](Args &, const Variant &v) { putSpinButtonEnabled(v.toBool()); });
    m.property(QStringLiteral("SpinButtonWidth"), 0x68030004, [this](Args &) { return Variant(SpinButtonWidth()); },
               [this](Args &, const Variant &v) { putSpinButtonWidth(v.toInteger()); });
    m.property(QStringLiteral("SpinKeys"), 0x68030003, [this](Args &) { return Variant(SpinKeys()); },
               [this](Args &, const Variant &v) { putSpinKeys(v.toBool()); });
    m.property(QStringLiteral("SpinValue"), 0x68030002, [this](Args &) { return Variant(SpinValue()); },
               [this](Args &, const Variant &v) { putSpinValue(v.toString()); });
    m.property(QStringLiteral("ToolTipText"), 0x68030001, [this](Args &) { return Variant(ToolTipText()); },
               [this](Args &, const Variant &v) { putToolTipText(v.toString()); });
    m.property(QStringLiteral("Value"), 0x68030000, [this](Args &) { return Variant(Value()); },
               [this](Args &, const Variant &v) { putValue(v); });
    m.property(QStringLiteral("Text"), com::DISPID_VALUE, [this](Args &) { return Variant(Text()); },
               [this](Args &, const Variant &v) { putText(v.toString()); });
    m.method(QStringLiteral("sbShowCalc"), 0x60030019, [this](Args &) {
        sbShowCalc();
        return Variant();
    });
}

void cFloat::ReadProperties(const com::PropertyBag &bag)
{
    LoadScope loading(*this);
    putBackColor(oleFrom(bag.read(QStringLiteral("BackColor"), int32_t(0x80000005))));
    putForeColor(oleFrom(bag.read(QStringLiteral("ForeColor"), int32_t(0x80000012))));
    // The inner box only: the control keeps its own state.
    m_box->setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    putFont(FontObject::read(bag, QStringLiteral("Font"), ambientFont()));
    putBackStyle(bag.read(QStringLiteral("BackStyle"), int16_t(1)).toInteger());
    putBorderStyle(bag.read(QStringLiteral("BorderStyle"), int16_t(1)).toInteger());
    putAutoTab(bag.read(QStringLiteral("AutoTab"), false).toBool());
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
    m_box->setText(bag.read(QStringLiteral("Text"), QStringLiteral("0")).toString());
    putIsQuery(bag.read(QStringLiteral("IsQuery"), false).toBool());
    putIsKey(bag.read(QStringLiteral("IsKey"), false).toBool());
    putCalcDropDown(bag.read(QStringLiteral("CalcDropDown"), false).toBool());
}

void cFloat::WriteProperties(com::PropertyBag &bag) const
{
    bag.write(QStringLiteral("BackColor"), oleVariant(BackColor()), int32_t(0x80000005));
    bag.write(QStringLiteral("ForeColor"), oleVariant(ForeColor()), int32_t(0x80000012));
    bag.write(QStringLiteral("Enabled"), Enabled(), true);
    FontObject::write(bag, QStringLiteral("Font"), Font(), ambientFont());
    bag.write(QStringLiteral("BackStyle"), m_backStyle, int16_t(1));
    bag.write(QStringLiteral("BorderStyle"), BorderStyle(), int16_t(1));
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
    bag.write(QStringLiteral("Value"), Value(), 0.0);
    bag.write(QStringLiteral("Text"), Text(), QString());
    bag.write(QStringLiteral("IsQuery"), m_isQuery, false);
    bag.write(QStringLiteral("IsKey"), m_isKey, false);
    bag.write(QStringLiteral("CalcDropDown"), m_calcDropDown, false);
}

} // namespace QMOcx
