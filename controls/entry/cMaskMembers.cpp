// The masked box's member table with the dispatch ids hosts bind to, and its saved properties.
#include "controls/entry/FontObject.h"
#include "controls/entry/MemberTable.h"
#include "controls/entry/cMask.h"

#include "platform/com/PropertyBag.h"
#include "platform/controls3d/MaskedTextBox.h"
#include "platform/vb/Convert.h"

namespace QMOcx {

// Unlike the number box, BackColor and ForeColor here carry numbered ids rather than the standard
// ones; each id is what hosts bind to, so keep it as it stands. Text takes DISPID_VALUE, so it is
// the control's default member.
void cMask::registerMembers()
{
    using com::Args;
    using com::Variant;
    // Entries go into members(), the table the base class keeps.
    MemberTable t(this, members());
    t.property(QStringLiteral("BackColor"), 0x68030014, &cMask::BackColor, &cMask::putBackColor);
    t.property(QStringLiteral("ForeColor"), 0x68030013, &cMask::ForeColor, &cMask::putForeColor);
    t.property(QStringLiteral("Enabled"), 0x68030012, &cMask::Enabled, &cMask::putEnabled);
    t.property(QStringLiteral("IsKey"), 0x68030011, &cMask::IsKey, &cMask::putIsKey);
    t.property(QStringLiteral("IsQuery"), 0x68030010, &cMask::IsQuery, &cMask::putIsQuery);
    t.property(QStringLiteral("Font"), com::DISPID_FONT, &cMask::Font, &cMask::putFont);
    t.property(QStringLiteral("BackStyle"), 0x6803000F, &cMask::BackStyle, &cMask::putBackStyle);
    t.property(QStringLiteral("BorderStyle"), 0x6803000E, &cMask::BorderStyle, &cMask::putBorderStyle);
    t.property(QStringLiteral("Caption"), 0x6803000D, &cMask::Caption, &cMask::putCaption);
    // Caption_Width travels as text; a put that is no number raises 13 from CDbl.
    t.property(QStringLiteral("Caption_Width"), 0x6803000C, &cMask::Caption_Width, &cMask::putCaption_Width);
    t.action(QStringLiteral("Refresh"), 0x60030015, &cMask::Refresh);
    t.property(QStringLiteral("Alignment"), 0x6803000B, &cMask::Alignment, &cMask::putAlignment);
    t.property(QStringLiteral("InputText"), 0x6803000A, &cMask::InputText, &cMask::putInputText);
    t.property(QStringLiteral("InputMask"), 0x68030009, &cMask::InputMask, &cMask::putInputMask);
    t.property(QStringLiteral("Locked"), 0x68030008, &cMask::Locked, &cMask::putLocked);
    t.property(QStringLiteral("MaxLength"), 0x68030007, &cMask::MaxLength, &cMask::putMaxLength);
    t.property(QStringLiteral("SelText"), 0x68030006, &cMask::SelText, &cMask::putSelText);
    t.property(QStringLiteral("SelStart"), 0x68030005, &cMask::SelStart, &cMask::putSelStart);
    // Kept for hosts that set it; the box has no button.
    t.object().property(QStringLiteral("ShowBtn"), 0x68030004, [this](Args &) { return Variant(ShowBtn()); },
                        [](Args &, const Variant &) {});
    t.property(QStringLiteral("SelLength"), 0x68030003, &cMask::SelLength, &cMask::putSelLength);
    t.property(QStringLiteral("Text"), com::DISPID_VALUE, &cMask::Text, &cMask::putText);
    t.property(QStringLiteral("InsertMode"), 0x68030002, &cMask::InsertMode, &cMask::putInsertMode);
    t.property(QStringLiteral("Format"), 0x68030001, &cMask::Format, &cMask::putFormat);
    t.property(QStringLiteral("FormatText"), 0x68030000, &cMask::FormatText, &cMask::putFormatText);
}

// Puts run inside the load scope in this order: InputMask before Text, so the stored text goes
// into a box that already has its mask, and the caption before the flags that colour it.
void cMask::ReadProperties(const com::PropertyBag &bag)
{
    // The scope object lives until the function returns, so every put below runs inside it.
    LoadScope loading(*this);
    // Reads the properties the base class saves; it pairs with writeFace in WriteProperties.
    readFace(bag);
    putAlignment(bag.read(QStringLiteral("Alignment"), int16_t(0)).toInteger());
    putInputMask(bag.read(QStringLiteral("InputMask"), QString()).toString());
    putLocked(bag.read(QStringLiteral("Locked"), false).toBool());
    putMaxLength(bag.read(QStringLiteral("MaxLength"), int16_t(0)).toInteger());
    putSelText(bag.read(QStringLiteral("SelText"), QString()).toString());
    putSelStart(bag.read(QStringLiteral("SelStart"), int16_t(0)).toInteger());
    putSelLength(bag.read(QStringLiteral("SelLength"), int16_t(0)).toInteger());
    putText(bag.read(QStringLiteral("Text"), QString()).toString());
    putInsertMode(bag.read(QStringLiteral("InsertMode"), true).toBool());
    putFormat(bag.read(QStringLiteral("Format"), QString()).toString());
    putCaption(bag.read(QStringLiteral("Caption"), QString()).toString());
    // The width alone: the layout follows at the next resize.
    m_captionWidth = bag.read(QStringLiteral("Caption_Width"), 1500.0f).toDouble();
    // Both flags go to their fields first, then at most one put colours the caption and a key
    // field wins: IsKey and IsQuery both true gives the key colour; both false runs no put, so the
    // caption keeps the colour it has.
    m_isQuery = bag.read(QStringLiteral("IsQuery"), false).toBool();
    m_isKey = bag.read(QStringLiteral("IsKey"), false).toBool();
    if (m_isKey)
        putIsKey(true);
    else if (m_isQuery)
        putIsQuery(true);
}

// Writes each key against the same default its read uses in ReadProperties.
void cMask::WriteProperties(com::PropertyBag &bag) const
{
    writeFace(bag);
    bag.write(QStringLiteral("Alignment"), Alignment(), int16_t(0));
    bag.write(QStringLiteral("InputText"), InputText(), QString());
    bag.write(QStringLiteral("InputMask"), InputMask(), QString());
    bag.write(QStringLiteral("Locked"), Locked(), false);
    bag.write(QStringLiteral("MaxLength"), MaxLength(), int16_t(0));
    bag.write(QStringLiteral("SelText"), SelText(), QString());
    bag.write(QStringLiteral("SelStart"), SelStart(), int16_t(0));
    bag.write(QStringLiteral("SelLength"), SelLength(), int16_t(0));
    bag.write(QStringLiteral("Text"), Text(), QString());
    bag.write(QStringLiteral("InsertMode"), InsertMode(), true);
    bag.write(QStringLiteral("Format"), Format(), QString());
    // Saved against an empty default, so a caption of "label1" comes back as itself.
    bag.write(QStringLiteral("Caption"), Caption(), QString());
    bag.write(QStringLiteral("FormatText"), FormatText(), QString());
    // The width goes out as a float to match the 1500.0f default that ReadProperties passes.
    bag.write(QStringLiteral("Caption_Width"), float(m_captionWidth), 1500.0f);
    // IsQuery and IsKey are written from their fields, the values ReadProperties restores before
    // colouring.
    bag.write(QStringLiteral("IsQuery"), m_isQuery, false);
    bag.write(QStringLiteral("IsKey"), m_isKey, false);
}

} // namespace QMOcx
