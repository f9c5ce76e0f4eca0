/*
 * The library's classes are published by name through a static table, which pairs each class name
 * and identifier with a factory; componentClasses hands that table out. Controls are made through
 * makeControl, whose reference owns the new control, and clsEnum is made through com::construct.
 * clsEnum publishes the IME mode members, then each distinct grid enumeration member name, as
 * numbered properties that return fixed values.
 */
#include "controls/component/ComponentClasses.h"

#include "controls/entry/ImeMode.h"
#include "controls/entry/cFloat.h"
#include "controls/entry/cMask.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "controls/grid/GridEnums.h"
#include "controls/grid/sSpread.h"
#include "controls/layout/btnButton.h"
#include "controls/layout/lTitle.h"
#include "controls/layout/xPanel.h"
#include "controls/layout/xToolbar.h"

namespace QMOcx {

namespace {

// A control made by name has no host window yet; the reference owns it.
template <class T>
com::ObjectRef makeControl()
{
    return Control::owningReference(new T);
}

} // namespace

clsEnum::clsEnum()
{
    // Ids count up from 1 in publication order, with the IME members first, so adding an IME
    // member shifts the id of every grid member after it.
    int dispId = 1;
    for (const EnumMember &m : IME_MOdeMembers()) {
        // IME values are published as 16-bit integers, while grid values are published as 32-bit
        // ones.
        const int16_t value = int16_t(m.value);
        addProperty(QString::fromUtf8(m.name), dispId++, [value](com::Args &) { return com::Variant(value); });
    }
    // The grid's enumerations share some member names (DispBlank …): each is published once.
    for (const GridEnum &e : gridEnums())
        for (const EnumMember &m : e.members) {
            const QString name = QString::fromUtf8(m.name);
            // The first definition of a name wins. A later duplicate keeps nothing of its own
            // value and uses up no id, because dispId only advances when a name is added.
            if (hasMember(name))
                continue;
            const int32_t value = m.value;
            addProperty(name, dispId++, [value](com::Args &) { return com::Variant(value); });
        }
}

com::ComponentTable componentClasses()
{
    // The table is static, so it stays valid after the call returns and each call hands out the
    // same entries.
    static const com::ComponentInfo classes[] = {
        {"QMOcx.cText", "{01AF4DF0-EE90-4633-B164-87D88426AB97}", &makeControl<cText>},
        {"QMOcx.dDate", "{734F7B5B-E0F6-4BFD-935D-68A677EAA4C6}", &makeControl<dDate>},
        {"QMOcx.cFloat", "{8F7435E3-5A5C-4151-BA24-F5F47C5A6EBE}", &makeControl<cFloat>},
        {"QMOcx.cMask", "{BC17F538-ED32-49F7-9C44-EDB6CCA9C5B7}", &makeControl<cMask>},
        {"QMOcx.xToolbar", "{8CD0188C-3026-4C07-BA0C-EDB3665B0390}", &makeControl<xToolbar>},
        {"QMOcx.btnButton", "{6EC24B88-A169-490A-9E84-7552DDCBEBCC}", &makeControl<btnButton>},
        {"QMOcx.lTitle", "{5EB674ED-1BC7-4458-9D42-1DF8BD352B12}", &makeControl<lTitle>},
        {"QMOcx.xPanel", "{0832AC3D-AEA9-42B6-AB60-7B54FA37F1F3}", &makeControl<xPanel>},
        {"QMOcx.sSpread", "{BF33DB7A-B262-43AD-8981-B37199759A2A}", &makeControl<sSpread>},
        {"QMOcx.clsEnum", "{4B0F2A61-3C55-4E0B-9B8D-6E1F7A2C9D41}", &com::construct<clsEnum>},
    };
    return classes;
}

} // namespace QMOcx
