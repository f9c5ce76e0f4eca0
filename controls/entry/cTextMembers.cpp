// The text box's member table with the dispatch ids hosts bind to.
#include "FontObject.h"
#include "TextRules.h"
#include "cText.h"

#include "platform/com/PropertyBag.h"

#include <QLineEdit>

namespace QMOcx {

void cText::registerMembers()
{
    using com::Args;
    using com::Variant;
    ControlObject &m = members();
    m.property(QStringLiteral("IsNum"), 0x68030015, [this](Args &) { return Variant(IsNum()); },
               [this](Args &, const Variant &v) { putIsNum(v.toBool()); });
    m.property(QStringLiteral("Alignment"), 0x68030014, [this](Args &) { return Variant(Alignment()); },
               [this](Args &, const Variant &v) { putAlignment(v.toInteger()); });
    m.property(QStringLiteral("isDicBtn"), 0x68030013, [this](Args &) { return Variant(isDicBtn()); },
               [this](Args &, const Variant &v) { putisDicBtn(v.toBool()); });
    m.property(QStringLiteral("BackColor"), 0x68030012, [this](Args &) { return oleVariant(BackColor()); },
               [this](Args &, const Variant &v) { putBackColor(oleFrom(v)); });
    m.property(QStringLiteral("BackStyle"), 0x68030011, [this](Args &) { return Variant(BackStyle()); },
               [this](Args &, const Variant &v) { putBackStyle(v.toInteger()); });
    m.property(QStringLiteral("BorderStyle"), 0x68030010, [this](Args &) { return Variant(BorderStyle()); },
               [this](Args &, const Variant &v) { putBorderStyle(v.toInteger()); });
    m.property(QStringLiteral("IsHan"), 0x6803000F, [this](Args &) { return Variant(IsHan()); },
               [this](Args &, const Variant &v) { putIsHan(v.toBool()); });
    m.property(QStringLiteral("IME"), 0x6803000E, [this](Args &) { return Variant(int16_t(IME())); },
               [this](Args &, const Variant &v) { putIME(v.toInteger()); });
    m.property(QStringLiteral("FillColor"), 0x6803000D, [this](Args &) { return oleVariant(FillColor()); },
               [this](Args &, const Variant &v) { putFillColor(oleFrom(v)); });
    m.property(QStringLiteral("FillStyle"), 0x6803000C, [this](Args &) { return Variant(FillStyle()); },
               [this](Args &, const Variant &v) { putFillStyle(v.toInteger()); });
    m.property(QStringLiteral("Font"), 0x6803000B,
               [this](Args &) { return FontObject::toVariant(Font(), [this](const QFont &f) { putFont(f); }); },
               [this](Args &, const Variant &v) { putFont(FontObject::fromVariant(v, Font())); });
    m.property(QStringLiteral("ForeColor"), 0x6803000A, [this](Args &) { return oleVariant(ForeColor()); },
               [this](Args &, const Variant &v) { putForeColor(oleFrom(v)); });
    m.property(QStringLiteral("MaxLength"), 0x68030009, [this](Args &) { return Variant(MaxLength()); },
               [this](Args &, const Variant &v) { putMaxLength(v.toLong()); });
    m.property(QStringLiteral("MouseIcon"), 0x68030008, [this](Args &) { return m_mouseIcon; },
               [this](Args &, const Variant &v) {
                   m_mouseIcon = v;
                   markChanged(QStringLiteral("MouseIcon"));
               });
    m.property(QStringLiteral("MousePointer"), 0x68030007, [this](Args &) { return Variant(MousePointer()); },
               [this](Args &, const Variant &v) { putMousePointer(v.toInteger()); });
    m.property(QStringLiteral("MultiLine"), 0x68030006, [this](Args &) { return Variant(MultiLine()); });
    m.property(QStringLiteral("PasswordChar"), 0x68030005, [this](Args &) { return Variant(PasswordChar()); },
               [this](Args &, const Variant &v) { putPasswordChar(v.toString()); });
    m.method(QStringLiteral("Refresh"), 0x60030021, [this](Args &) {
        Refresh();
        return Variant();
    });
    m.property(QStringLiteral("Text"), com::DISPID_VALUE, [this](Args &) { return Variant(Text()); },
               [this](Args &, const Variant &v) { putText(v.toString()); });
    m.property(QStringLiteral("SelText"), 0x68030004, [this](Args &) { return Variant(SelText()); },
               [this](Args &, const Variant &v) { putSelText(v.toString()); });
    m.property(QStringLiteral("SelStart"), 0x68030003, [this](Args &) { return Variant(SelStart()); },
               [this](Args &, const Variant &v) { putSelStart(v.toInteger()); });
    m.property(QStringLiteral("SelLength"), 0x68030002, [this](Args &) { return Variant(SelLength()); },
               [this](Args &, const Variant &v) { putSelLength(v.toInteger()); });
    m.property(QStringLiteral("ToolTipText"), 0x68030001, [this](Args &) { return Variant(ToolTipText()); },
               [this](Args &, const Variant &v) { putToolTipText(v.toString()); });
    m.method(QStringLiteral("hlen"), 0x60030025, [](Args &a) {
        return Variant(hlen(a.empty() ? QString() : a[0].toString()));
    });
    m.property(QStringLiteral("Enabled"), 0x68030000, [this](Args &) { return Variant(Enabled()); },
               [this](Args &, const Variant &v) { putEnabled(v.toBool()); });
}

} // namespace QMOcx

namespace QMOcx {

void cText::ReadProperties(const com::PropertyBag &bag)
{
    LoadScope loading(*this);
    m_backColor = oleFrom(bag.read(QStringLiteral("BackColor"), int32_t(0x80000005)));
    applyColors();
    m_backStyle = bag.read(QStringLiteral("BackStyle"), int16_t(0)).toInteger();
    m_borderStyle = bag.read(QStringLiteral("BorderStyle"), int16_t(1)).toInteger();
    putFont(FontObject::read(bag, QStringLiteral("Font"), ambientFont()));
    m_foreColor = oleFrom(bag.read(QStringLiteral("ForeColor"), int32_t(0x80000008)));
    applyColors();
    m_maxLength = bag.read(QStringLiteral("MaxLength"), int32_t(0)).toLong();
    m_mouseIcon = bag.read(QStringLiteral("MouseIcon"), com::Variant());
    putMousePointer(bag.read(QStringLiteral("MousePointer"), int16_t(0)).toInteger());
    putPasswordChar(bag.read(QStringLiteral("PasswordChar"), QString()).toString());
    // The byte check runs with the limit just loaded, message and all.
    inputBox()->setText(bag.read(QStringLiteral("Text"), QString()).toString());
    putSelLength(int16_t(bag.read(QStringLiteral("SelLength"), int32_t(0)).toLong()));
    putSelStart(int16_t(bag.read(QStringLiteral("SelStart"), int32_t(0)).toLong()));
    const QString selText = bag.read(QStringLiteral("SelText"), QString()).toString();
    if (!selText.isEmpty())
        putSelText(selText);
    putToolTipText(bag.read(QStringLiteral("ToolTipText"), QString()).toString());
    putAlignment(bag.read(QStringLiteral("Alignment"), int16_t(0)).toInteger());
    putIME(bag.read(QStringLiteral("IME"), int16_t(0)).toInteger());
    putisDicBtn(bag.read(QStringLiteral("isDicBtn"), false).toBool());
    putIsNum(bag.read(QStringLiteral("IsNum"), false).toBool());
    // The control's own state only: the line keeps its flag.
    setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
}

void cText::WriteProperties(com::PropertyBag &bag) const
{
    bag.write(QStringLiteral("BackColor"), oleVariant(m_backColor), int32_t(0x80000005));
    bag.write(QStringLiteral("BackStyle"), m_backStyle, int16_t(0));
    bag.write(QStringLiteral("BorderStyle"), m_borderStyle, int16_t(1));
    bag.write(QStringLiteral("FillColor"), oleVariant(m_fillColor), int32_t(0));
    bag.write(QStringLiteral("FillStyle"), m_fillStyle, int16_t(1));
    FontObject::write(bag, QStringLiteral("Font"), Font(), ambientFont());
    bag.write(QStringLiteral("ForeColor"), oleVariant(m_foreColor), int32_t(0x80000008));
    bag.write(QStringLiteral("MaxLength"), m_maxLength, int32_t(0));
    if (!m_mouseIcon.isObject())
        bag.write(QStringLiteral("MouseIcon"), m_mouseIcon, com::Variant());
    bag.write(QStringLiteral("MousePointer"), m_mousePointer, int16_t(0));
    bag.write(QStringLiteral("PasswordChar"), m_passwordChar, QString());
    bag.write(QStringLiteral("Text"), Text(), QString());
    bag.write(QStringLiteral("SelLength"), int32_t(SelLength()), int32_t(0));
    bag.write(QStringLiteral("SelStart"), int32_t(SelStart()), int32_t(0));
    bag.write(QStringLiteral("SelText"), SelText(), QString());
    bag.write(QStringLiteral("ToolTipText"), ToolTipText(), QString());
    bag.write(QStringLiteral("Enabled"), Enabled(), true);
    bag.write(QStringLiteral("Alignment"), Alignment(), int16_t(0));
    bag.write(QStringLiteral("IME"), int16_t(m_ime), int16_t(0));
    bag.write(QStringLiteral("isDicBtn"), m_isDicBtn, false);
    bag.write(QStringLiteral("IsNum"), m_isNum, false);
}

} // namespace QMOcx
