// The text box's member table with the dispatch ids hosts bind to.
#include "controls/entry/FontObject.h"
#include "controls/entry/MemberTable.h"
#include "controls/entry/TextRules.h"
#include "controls/entry/cText.h"

#include "platform/com/PropertyBag.h"

#include <QLineEdit>

namespace QMOcx {

// Fills the control's member list with one entry per name, dispatch id and typed getter/setter
// pair. Hosts bind to the ids, so an id must not move to another member. The properties count down
// from IsNum at 0x68030015 to Enabled at 0x68030000, and the callable members use ids in the
// 0x6003xxxx run.
void cText::registerMembers()
{
    using com::Args;
    using com::Variant;
    MemberTable t(this, members());
    t.property(QStringLiteral("IsNum"), 0x68030015, &cText::IsNum, &cText::putIsNum);
    t.property(QStringLiteral("Alignment"), 0x68030014, &cText::Alignment, &cText::putAlignment);
    t.property(QStringLiteral("isDicBtn"), 0x68030013, &cText::isDicBtn, &cText::putisDicBtn);
    t.property(QStringLiteral("BackColor"), 0x68030012, &cText::BackColor, &cText::putBackColor);
    t.property(QStringLiteral("BackStyle"), 0x68030011, &cText::BackStyle, &cText::putBackStyle);
    t.property(QStringLiteral("BorderStyle"), 0x68030010, &cText::BorderStyle, &cText::putBorderStyle);
    t.property(QStringLiteral("IsHan"), 0x6803000F, &cText::IsHan, &cText::putIsHan);
    t.property(QStringLiteral("IME"), 0x6803000E, &cText::IME, &cText::putIME);
    t.property(QStringLiteral("FillColor"), 0x6803000D, &cText::FillColor, &cText::putFillColor);
    t.property(QStringLiteral("FillStyle"), 0x6803000C, &cText::FillStyle, &cText::putFillStyle);
    t.property(QStringLiteral("Font"), 0x6803000B, &cText::Font, &cText::putFont);
    t.property(QStringLiteral("ForeColor"), 0x6803000A, &cText::ForeColor, &cText::putForeColor);
    t.property(QStringLiteral("MaxLength"), 0x68030009, &cText::MaxLength, &cText::putMaxLength);
    // MouseIcon has no typed getter or setter, so both lambdas work on the stored variant
    // directly. The setter goes through keep, so it notifies the same way the typed puts do.
    t.object().property(QStringLiteral("MouseIcon"), 0x68030008, [this](Args &) { return m_mouseIcon; },
                        [this](Args &, const Variant &v) { keep(m_mouseIcon, v, "MouseIcon"); });
    t.property(QStringLiteral("MousePointer"), 0x68030007, &cText::MousePointer, &cText::putMousePointer);
    // MultiLine is listed read-only, and its getter always returns false.
    t.readOnly(QStringLiteral("MultiLine"), 0x68030006, &cText::MultiLine);
    t.property(QStringLiteral("PasswordChar"), 0x68030005, &cText::PasswordChar, &cText::putPasswordChar);
    t.action(QStringLiteral("Refresh"), 0x60030021, &cText::Refresh);
    // Text takes the default-member id, so a host that reads or assigns the control itself reaches
    // Text.
    t.property(QStringLiteral("Text"), com::DISPID_VALUE, &cText::Text, &cText::putText);
    t.property(QStringLiteral("SelText"), 0x68030004, &cText::SelText, &cText::putSelText);
    t.property(QStringLiteral("SelStart"), 0x68030003, &cText::SelStart, &cText::putSelStart);
    t.property(QStringLiteral("SelLength"), 0x68030002, &cText::SelLength, &cText::putSelLength);
    t.property(QStringLiteral("ToolTipText"), 0x68030001, &cText::ToolTipText, &cText::putToolTipText);
    // With no argument, hlen is given an empty string instead of raising an error. Only the first
    // argument is used.
    t.object().method(QStringLiteral("hlen"), 0x60030025, [](Args &a) {
        return Variant(hlen(a.empty() ? QString() : a[0].toString()));
    });
    t.property(QStringLiteral("Enabled"), 0x68030000, &cText::Enabled, &cText::putEnabled);
}

} // namespace QMOcx

namespace QMOcx {

// Restores the control from a saved bag, and the LoadScope lives until the method returns. The
// defaults passed to each read must stay equal to the defaults WriteProperties passes, or an
// unwritten value would load as something else.
void cText::ReadProperties(const com::PropertyBag &bag)
{
    LoadScope loading(*this);
    // applyColors runs after BackColor and again after ForeColor, so each colour takes effect as
    // soon as it is read.
    m_backColor = oleFrom(bag.read(QStringLiteral("BackColor"), int32_t(0x80000005)));
    applyColors();
    m_backStyle = bag.read(QStringLiteral("BackStyle"), int16_t(0)).toInteger();
    // A bag without BorderStyle loads 1, while a control that is only constructed keeps the
    // member's initial 0.
    m_borderStyle = bag.read(QStringLiteral("BorderStyle"), int16_t(1)).toInteger();
    putFont(FontObject::read(bag, QStringLiteral("Font"), ambientFont()));
    m_foreColor = oleFrom(bag.read(QStringLiteral("ForeColor"), int32_t(0x80000008)));
    applyColors();
    // The limit is assigned directly instead of through putMaxLength, and it has to be in place
    // before the text is set below.
    m_maxLength = bag.read(QStringLiteral("MaxLength"), int32_t(0)).toLong();
    m_mouseIcon = bag.read(QStringLiteral("MouseIcon"), com::Variant());
    putMousePointer(bag.read(QStringLiteral("MousePointer"), int16_t(0)).toInteger());
    putPasswordChar(bag.read(QStringLiteral("PasswordChar"), QString()).toString());
    // The byte check runs with the limit just loaded, message and all.
    inputBox()->setText(bag.read(QStringLiteral("Text"), QString()).toString());
    // SelLength is set before SelStart. Both are stored as 32-bit values and narrowed to int16_t
    // here.
    putSelLength(int16_t(bag.read(QStringLiteral("SelLength"), int32_t(0)).toLong()));
    putSelStart(int16_t(bag.read(QStringLiteral("SelStart"), int32_t(0)).toLong()));
    const QString selText = bag.read(QStringLiteral("SelText"), QString()).toString();
    // Only a non-empty SelText is applied, so an empty one leaves the loaded text and selection as
    // they are.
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

// Writes each value together with the default that ReadProperties falls back to for the same name.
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
    // MouseIcon is written only when the variant does not hold an object.
    if (!m_mouseIcon.isObject())
        bag.write(QStringLiteral("MouseIcon"), m_mouseIcon, com::Variant());
    bag.write(QStringLiteral("MousePointer"), m_mousePointer, int16_t(0));
    bag.write(QStringLiteral("PasswordChar"), m_passwordChar, QString());
    // Text, the selection and the tool tip are read back from the line itself, not from members of
    // this class.
    bag.write(QStringLiteral("Text"), Text(), QString());
    bag.write(QStringLiteral("SelLength"), int32_t(SelLength()), int32_t(0));
    bag.write(QStringLiteral("SelStart"), int32_t(SelStart()), int32_t(0));
    bag.write(QStringLiteral("SelText"), SelText(), QString());
    bag.write(QStringLiteral("ToolTipText"), ToolTipText(), QString());
    bag.write(QStringLiteral("Enabled"), Enabled(), true);
    bag.write(QStringLiteral("Alignment"), Alignment(), int16_t(0));
    // The IME mode is saved as its int16_t value, the same type putIME takes back.
    bag.write(QStringLiteral("IME"), int16_t(m_ime), int16_t(0));
    bag.write(QStringLiteral("isDicBtn"), m_isDicBtn, false);
    bag.write(QStringLiteral("IsNum"), m_isNum, false);
}

} // namespace QMOcx
