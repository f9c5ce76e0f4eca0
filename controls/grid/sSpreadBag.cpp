// The grid control's stored settings: every key in the order of loading, each
// applied the moment it is read, and written with the same default.
#include "controls/grid/sSpread.h"

#include "controls/entry/FontObject.h"
#include "platform/com/PropertyBag.h"
#include "platform/spread/SpreadDispatch.h"
#include "platform/vb/Error.h"

#include <QAction>
#include <QFrame>

namespace QMOcx {

namespace {

using com::Variant;

// How a key's value is typed: Boolean is a Boolean both ways; Integer has a 16-bit default but is
// written as a 32-bit value; Short is 16-bit both ways; Flag has a 16-bit default but is written
// as a Boolean; Long is 32-bit both ways; String defaults to an empty string.
enum class Kind { Boolean, Integer, Long, Short, Flag, String };

// One stored setting: its bag name, its kind, its default, and whether ReadProperties and
// WriteProperties handle it on the control rather than passing it to the grid through m_inner.
struct Key {
    const char *name;
    Kind kind;
    int32_t def; // the default, in the key's kind
    bool own;    // the control's own state rather than the grid's
};

// In the order of loading. The "integer" keys are kept as 32-bit values with a
// 16-bit default, "flag" keys as Booleans with the 16-bit default 0.
constexpr Key kKeys[] = {
    {"AllowMultiBlocks", Kind::Boolean, 0, false},
    {"AllowUserFormulas", Kind::Boolean, 0, false},
    {"Appearance", Kind::Integer, 0, false},
    {"ArrowsExitEditMode", Kind::Boolean, 0, false},
    {"AutoCalc", Kind::Boolean, 1, false},
    {"AutoClipboard", Kind::Boolean, 1, false},
    {"AutoSize", Kind::Boolean, 0, false},
    {"BackColorStyle", Kind::Integer, 1, false},
    {"BorderStyle", Kind::Integer, 1, false},
    {"ButtonDrawMode", Kind::Integer, 4, false},
    {"ColsFrozen", Kind::Integer, 0, false},
    {"ColHeaderDisplay", Kind::Integer, 0, false},
    {"ColHeaderRows", Kind::Integer, 1, false},
    {"DAutoCellTypes", Kind::Boolean, 1, false},
    {"DisplayColHeaders", Kind::Boolean, 1, false},
    {"DisplayRowHeaders", Kind::Boolean, 1, false},
    {"EditEnterAction", Kind::Integer, 5, false},
    {"EditModePermanent", Kind::Boolean, 0, false},
    {"EditModeReplace", Kind::Boolean, 0, false},
    {"TypeComboBoxIndex", Kind::Short, 0, false},
    {"TypeComboBoxCurSel", Kind::Short, 0, false},
    {"TypeNegRed", Kind::Flag, 0, false},
    {"SelModeSelected", Kind::Flag, 0, false},
    {"Position", Kind::Integer, 0, true},
    {"Enabled", Kind::Boolean, 1, true},
    {"Font", Kind::String, 0, true},
    {"GrayAreaBackColor", Kind::Long, 0xC0C0C0, false},
    {"GridColor", Kind::Long, 0xC0C0C0, false},
    {"GridShowHoriz", Kind::Boolean, 1, false},
    {"GridShowVert", Kind::Boolean, 1, false},
    {"GridSolid", Kind::Boolean, 1, false},
    {"MaxCols", Kind::Integer, 1, false},
    {"MaxRows", Kind::Integer, 1, false},
    {"MoveActiveOnFocus", Kind::Boolean, 1, false},
    {"NoBorder", Kind::Boolean, 0, false},
    {"OperationMode", Kind::Integer, 0, false},
    {"ProcessTab", Kind::Boolean, 1, false},
    {"Protect", Kind::Boolean, 1, false},
    {"ReDraw", Kind::Boolean, 1, false},
    {"RetainSelBlock", Kind::Boolean, 1, false},
    {"RowHeaderDisplay", Kind::Integer, 1, false},
    {"RowsFrozen", Kind::Integer, 0, false},
    {"RowMerge", Kind::Integer, 0, false},
    {"ScrollBarExtMode", Kind::Boolean, 1, false},
    {"ScrollBarMaxAlign", Kind::Boolean, 1, false},
    {"ScrollBars", Kind::Integer, 3, false},
    {"SelBackColor", Kind::Long, int32_t(0x8000000B), false},
    {"SelForeColor", Kind::Long, int32_t(0x8000000B), false},
    {"UnitType", Kind::Integer, 1, false},
    {"UserResize", Kind::Integer, 3, false},
    {"UserColAction", Kind::Long, 0, false},
    {"ShowToolBar", Kind::Boolean, 1, true},
    {"IsNoChange", Kind::Boolean, 0, true},
    {"IsKeyLock", Kind::Boolean, 0, true},
    {"IsRightClick", Kind::Boolean, 0, true},
    {"EnterMaxRowsAdd", Kind::Boolean, 1, true},
    {"InsertRowsAdd", Kind::Boolean, 1, true},
    {"EnableDelete", Kind::Boolean, 1, true},
    {"TypeButtonText", Kind::String, 0, false},
    {"TypeEditPassword", Kind::Flag, 0, false},
    {"TypeEditMultiLine", Kind::Flag, 0, false},
    {"TextTip", Kind::Integer, 0, false},
    {"TextTipDelay", Kind::Integer, 500, false},
};

// Written, never read.
constexpr Key kColMerge{"ColMerge", Kind::Integer, 0, false};
// findKey also returns this key, so it can be written in the final group even though it is not in
// kKeys.
constexpr Key kComboCount{"TypeComboBoxCount", Kind::Short, 0, false};

// Written last, in this order, after "InsertRowsAdd".
constexpr const char *kWrittenLast[] = {"Position", "TypeComboBoxIndex", "TypeComboBoxCurSel", "TypeComboBoxCount",
                                        "TypeNegRed", "EnableDelete", "TypeButtonText", "UserColAction",
                                        "TypeEditPassword", "TypeEditMultiLine", "SelModeSelected", "TextTip",
                                        "TextTipDelay"};

// Builds the default that a bag read falls back to and that a bag write is given. For example,
// TextTipDelay (Integer, 500) yields a 16-bit 500, and TypeNegRed (Flag) yields a 16-bit 0 rather
// than a Boolean.
Variant defaultOf(const Key &k)
{
    switch (k.kind) {
    case Kind::Boolean:
        return Variant(k.def != 0);
    case Kind::Integer:
    case Kind::Short:
    case Kind::Flag:
        return Variant(int16_t(k.def));
    case Kind::Long:
        return Variant(int32_t(k.def));
    case Kind::String:
        return Variant(QString());
    }
    return {};
}

// Converts a value to the type the bag stores for the key's kind before it is written. Integer and
// Long both become 32-bit, Flag becomes a Boolean, and Short stays 16-bit.
Variant stored(const Key &k, const Variant &v)
{
    switch (k.kind) {
    case Kind::Boolean:
    case Kind::Flag:
        return Variant(v.toBool());
    case Kind::Integer:
    case Kind::Long:
        return Variant(v.toLong());
    case Kind::Short:
        return Variant(v.toInteger());
    case Kind::String:
        return Variant(v.toString());
    }
    return v;
}

// Settings of the current cell: at load time that is no cell that has them
// (a combo selection on a plain cell), and the grid's refusal is no reason to
// stop loading the rest.
bool isCellSetting(const Key &k)
{
    // Matches every key whose name starts with "Type" (the combo, button text, negative-red and
    // edit keys) plus SelModeSelected.
    return QByteArray(k.name).startsWith("Type") || qstrcmp(k.name, "SelModeSelected") == 0;
}

// Puts a loaded value on the grid. A vb::Error from a cell setting is swallowed and loading goes
// on. The same error from any other key is rethrown and ends ReadProperties at that key.
// Exceptions of other types are not caught here.
void putStored(com::Dispatch &grid, const Key &k, const Variant &value)
{
    try {
        grid.put(QString::fromLatin1(k.name), value);
    } catch (const vb::Error &) {
        if (!isCellSetting(k))
            throw;
    }
}

// Linear search of kKeys, then the one extra key kComboCount; returns nullptr for any other name.
// WriteProperties relies on every kWrittenLast name being found here.
const Key *findKey(const char *name)
{
    for (const Key &k : kKeys)
        if (qstrcmp(k.name, name) == 0)
            return &k;
    if (qstrcmp(name, kComboCount.name) == 0)
        return &kComboCount;
    return nullptr;
}

} // namespace

// Goes through the put members rather than the GridCore fields, so each setter's own handling
// runs. Position is reset to 0 and every other setting keeps its current value.
void sSpread::InitProperties()
{
    putShowToolBar(true);
    putEnterMaxRowsAdd(true);
    putInsertRowsAdd(true);
    putPosition(0);
}

void sSpread::ReadProperties(const com::PropertyBag &bag)
{
    // Held for the whole loop and released when the function returns or a key's put throws.
    LoadScope loading(*this);
    for (const Key &k : kKeys) {
        const QString name = QString::fromLatin1(k.name);
        // The font is read through FontObject with the ambient font as its fallback, so it skips
        // the defaultOf path below.
        if (name == u"Font") {
            putFont(FontObject::read(bag, name, ambientFont()));
            continue;
        }
        // A key missing from the bag yields defaultOf(k).
        const Variant value = bag.read(name, defaultOf(k));
        // Grid keys reach the grid in kKeys order, each as soon as it is read.
        if (!k.own) {
            putStored(*m_inner, k, value);
        } else if (name == u"Position") {
            // Position, IsNoChange, IsKeyLock, IsRightClick and EnableDelete are written straight
            // into GridCore, bypassing their put members. ShowToolBar, EnterMaxRowsAdd and
            // InsertRowsAdd go through their setters.
            m_core.Position = value.toLong();
        } else if (name == u"Enabled") {
            setEnabled(value.toBool());
        } else if (name == u"ShowToolBar") {
            putShowToolBar(value.toBool());
        } else if (name == u"IsNoChange") {
            m_core.IsNoChange = value.toBool();
        } else if (name == u"IsKeyLock") {
            m_core.IsKeyLock = value.toBool();
        } else if (name == u"IsRightClick") {
            m_core.IsRightClick = value.toBool();
        } else if (name == u"EnterMaxRowsAdd") {
            putEnterMaxRowsAdd(value.toBool());
        } else if (name == u"InsertRowsAdd") {
            putInsertRowsAdd(value.toBool());
        } else if (name == u"EnableDelete") {
            // IsNoChange comes before EnableDelete in kKeys, so its loaded value is already in
            // place here.
            m_core.EnableDelete = value.toBool();
            // With IsNoChange on, the record delete and cancel menu items are hidden; nothing here
            // makes them visible again when it is off.
            if (m_core.IsNoChange) {
                m_menuItems[MnuRecordDelete]->setVisible(false);
                m_menuItems[MnuRecordCancel]->setVisible(false);
            }
        }
    }
}

// Writes kKeys in order, leaving out the kWrittenLast names and adding ColMerge right after
// ColsFrozen. It then writes the kWrittenLast group in its own order, so InsertRowsAdd is the last
// kKeys entry written before that group.
void sSpread::WriteProperties(com::PropertyBag &bag) const
{
    auto write = [&](const Key &k) {
        const QString name = QString::fromLatin1(k.name);
        Variant value;
        // Every own key except Font has a branch below; Font never reaches this lambda.
        if (!k.own)
            value = m_inner->get(name);
        else if (name == u"Position")
            value = Variant(m_core.Position);
        else if (name == u"Enabled")
            value = Variant(isEnabled());
        else if (name == u"ShowToolBar")
            value = Variant(m_showToolBar);
        else if (name == u"IsNoChange")
            value = Variant(m_core.IsNoChange);
        else if (name == u"IsKeyLock")
            value = Variant(m_core.IsKeyLock);
        else if (name == u"IsRightClick")
            value = Variant(m_core.IsRightClick);
        else if (name == u"EnterMaxRowsAdd")
            value = Variant(m_core.EnterMaxRowsAdd);
        else if (name == u"InsertRowsAdd")
            value = Variant(m_core.InsertRowsAdd);
        else if (name == u"EnableDelete")
            value = Variant(m_core.EnableDelete);
        // The value is converted to the key's stored type, and the same defaultOf used for loading
        // goes with it.
        bag.write(name, stored(k, value), defaultOf(k));
    };
    // Linear scan of kWrittenLast by name.
    auto writtenLast = [](const char *name) {
        for (const char *last : kWrittenLast)
            if (qstrcmp(last, name) == 0)
                return true;
        return false;
    };
    for (const Key &k : kKeys) {
        if (writtenLast(k.name))
            continue;
        // The font is written through FontObject against the ambient font, at its place in the
        // load order.
        if (qstrcmp(k.name, "Font") == 0)
            FontObject::write(bag, QStringLiteral("Font"), Font(), ambientFont());
        else
            write(k);
        // ColMerge is written at this point even though ReadProperties never loads it.
        if (qstrcmp(k.name, "ColsFrozen") == 0)
            write(kColMerge);
    }
    // findKey finds every name here, so the dereference always has a key.
    for (const char *name : kWrittenLast)
        write(*findKey(name));
}

} // namespace QMOcx
