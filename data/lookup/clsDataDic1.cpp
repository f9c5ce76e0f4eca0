/*
 * Implements the multi-column lookup handle. Callers add result items tied to their own controls
 * (AddItem) or to columns of their grid (AddSSItem), offer some of them as search columns in the
 * window's sort combo, show the window, then copy the picked row back with DicBindData or
 * DicBindSS. Item lists, grid mode and picked values all live in the shared lookupState(), not in
 * this object, so the Add and SSControl calls come before ShowForm and the bind calls read what is
 * in picked afterwards. Each member is also registered by name for late-bound callers.
 */
#include "data/lookup/clsDataDic1.h"

#include "controls/entry/cText.h"
#include "data/ClassBas.h"
#include "data/lookup/DicBind.h"
#include "data/lookup/LateBound.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

#include <QComboBox>

namespace data::lookup {

namespace {

// Raises 381; itemOfEntry uses it for a combo position that has no entry.
[[noreturn]] void badIndex() { vb::raise(381); }

// Writes a caller-chosen slot by resizing the list to index+1 entries: index 3 on a list of 1
// leaves 4 entries with slots 1 and 2 default-built, while index 0 on a list of 5 leaves only slot
// 0.
template <class Item> Item &grownTo(std::vector<Item> &items, int16_t index)
{
    // Rejected before the size_t cast, which would turn a negative index into a huge resize.
    if (index < 0)
        vb::raise(vb::errSubscript, vb::standardDescription(vb::errSubscript));
    items.resize(size_t(index) + 1);
    return items[size_t(index)];
}

} // namespace

clsDataDic1::clsDataDic1()
{
    registerMembers();
}

clsDataDic1::~clsDataDic1() = default;

void clsDataDic1::ShowForm(const std::optional<QString> &all)
{
    // Only a given suffix replaces the form's; with none, the form keeps whatever suffix it
    // already holds.
    if (all)
        m_Form().setAllSuffix(*all);
    showOverCaller();
}

void clsDataDic1::DicBindData()
{
    const LookupState &s = lookupState();
    // picked runs parallel to items; where it is shorter, the item gets an empty Variant instead
    // of an out-of-range read.
    for (size_t i = 0; i < s.items.size(); ++i) {
        const DicItem &item = s.items[i];
        if (!item.ReturnChk)
            continue;
        // A returned item without a control raises mid-loop, so the items before it have already
        // been written.
        if (!item.ConName)
            vb::raise(vb::errObjectNotSet, vb::standardDescription(vb::errObjectNotSet));
        bindValue(item.ConName, i < s.picked.size() ? s.picked[i] : com::Variant());
    }
}

void clsDataDic1::DicBindSS()
{
    // SSControl must have been called first.
    if (!m_callerGrid)
        vb::raise(vb::errObjectNotSet, vb::standardDescription(vb::errObjectNotSet));
    const LookupState &s = lookupState();
    com::Dispatch &grid = *m_callerGrid;
    for (size_t i = 0; i < s.ssItems.size(); ++i) {
        const DicSSItem &item = s.ssItems[i];
        // Row is set on every pass, skipped items included, so after the loop the grid's current
        // row is m_ssRow whenever there is at least one item.
        grid.put(QStringLiteral("Row"), com::Variant(m_ssRow));
        if (!item.ReturnChk)
            continue;
        grid.put(QStringLiteral("Col"), com::Variant(int32_t(item.ColNo)));
        const com::Variant value = i < s.picked.size() ? s.picked[i] : com::Variant();
        // CellType is read after Col and Row are set, so it belongs to the target cell; it decides
        // whether the value goes in as Value or as Text.
        const bool number = grid.get(QStringLiteral("CellType")).toLong() == 2;
        grid.put(number ? QStringLiteral("Value") : QStringLiteral("Text"), value);
    }
}

void clsDataDic1::SSControl(com::ObjectRef grid)
{
    if (!grid)
        vb::raise(vb::errObjectRequired, vb::standardDescription(vb::errObjectRequired));
    m_callerGrid = std::move(grid);
    // Setting a grid also puts the shared lookup state into grid mode.
    lookupState().gridMode = true;
}

void clsDataDic1::AddItem(int16_t &Index, const QString &ColName, const QString &TitleName, const QString &FieldType,
                          int16_t TitleSize, int16_t DecSize, QObject *ConName, const QString &CaseName, bool ReturnChk)
{
    // Index is in/out: it ends one past the slot written, so a caller reusing one variable fills
    // slots 0, 1, 2 in turn.
    grownTo(lookupState().items, Index) = {ConName, ColName, FieldType, TitleName, TitleSize, DecSize, ReturnChk, CaseName};
    ++Index;
}

void clsDataDic1::AddSSItem(int16_t &Index, const QString &ColName, const QString &TitleName, const QString &FieldType,
                            int16_t TitleSize, int16_t DecSize, int16_t ColNo, const QString &CaseName, bool ReturnChk)
{
    // ColNo 0 means no caller column; SelectSSItem then has no cell to read.
    grownTo(lookupState().ssItems, Index) = {ColName, FieldType, TitleName, TitleSize, DecSize, ColNo, ReturnChk, CaseName};
    ++Index;
}

void clsDataDic1::insertEntry(int16_t index, int16_t listIndex, const QString &title)
{
    QComboBox &combo = *m_Form().CboSort();
    // listIndex is 1-based and may be at most one past the last entry: with 2 entries, 3 appends
    // and 4 raises invalid-call.
    if (listIndex - 1 > combo.count())
        vb::raise(vb::errInvalidCall, vb::standardDescription(vb::errInvalidCall));
    // The item number is kept as the entry's data, so itemOfEntry maps a list position back to its
    // item whatever order entries were inserted in.
    combo.insertItem(listIndex - 1, title, int(index));
}

void clsDataDic1::SortComboAdd(int16_t Index, int16_t ListIndex)
{
    // A ListIndex of 0 or less leaves the item out of the search list without error.
    if (ListIndex <= 0)
        return;
    const auto &items = lookupState().items;
    if (Index < 0 || size_t(Index) >= items.size())
        vb::raise(vb::errSubscript, vb::standardDescription(vb::errSubscript));
    insertEntry(Index, ListIndex, items[size_t(Index)].TitleName);
}

void clsDataDic1::SortComboSSAdd(int16_t Index, int16_t ListIndex)
{
    if (ListIndex <= 0)
        return;
    const auto &items = lookupState().ssItems;
    if (Index < 0 || size_t(Index) >= items.size())
        vb::raise(vb::errSubscript, vb::standardDescription(vb::errSubscript));
    insertEntry(Index, ListIndex, items[size_t(Index)].TitleName);
}

int clsDataDic1::itemOfEntry(int entry)
{
    QComboBox &combo = *m_Form().CboSort();
    if (entry < 0 || entry >= combo.count())
        badIndex();
    // Returns the item number stored by insertEntry.
    return combo.itemData(entry).toInt();
}

void clsDataDic1::SelectItem(int16_t QryNum)
{
    // QryNum is a 0-based combo position, unlike SortComboAdd's 1-based ListIndex: after
    // SortComboAdd(4, 1), SelectItem(0) selects item 4.
    const int item = itemOfEntry(QryNum);
    const auto &items = lookupState().items;
    // An item with a control seeds the search box with that control's current text; without one
    // the box is left as it is.
    if (size_t(item) < items.size() && items[size_t(item)].ConName)
        m_Form().TxtQry()->putText(controlText(items[size_t(item)].ConName));
    m_Form().CboSort()->setCurrentIndex(QryNum);
}

void clsDataDic1::SelectSSItem(int16_t QryNum)
{
    const int item = itemOfEntry(QryNum);
    const auto &items = lookupState().ssItems;
    // Items with ColNo 0, or numbers past the list, change only the combo.
    if (size_t(item) < items.size() && items[size_t(item)].ColNo != 0) {
        if (!m_callerGrid)
            vb::raise(vb::errObjectNotSet, vb::standardDescription(vb::errObjectNotSet));
        com::Dispatch &grid = *m_callerGrid;
        grid.put(QStringLiteral("Col"), com::Variant(int32_t(items[size_t(item)].ColNo)));
        grid.put(QStringLiteral("Row"), com::Variant(m_ssRow));
        const bool number = grid.get(QStringLiteral("CellType")).toLong() == 2;
        // Uses the same CellType rule as DicBindSS to pick Value or Text.
        m_Form().TxtQry()->putText(grid.get(number ? QStringLiteral("Value") : QStringLiteral("Text")).displayText());
    }
    m_Form().CboSort()->setCurrentIndex(QryNum);
}

void clsDataDic1::registerMembers()
{
    using V = com::Variant;
    Members m(*this, 0x68030000);
    formMember(m);
    m.method("ShowForm", [this](com::Args &a) {
        // A missing argument passes nullopt, so the form keeps its own suffix.
        ShowForm(given(a, 0) ? std::optional<QString>(a[0].toString()) : std::nullopt);
        return V();
    });
    cancelMember(m);
    m.method("DicBindData", [this](com::Args &) { DicBindData(); return V(); });
    m.method("DicBindSS", [this](com::Args &) { DicBindSS(); return V(); });
    sqlMember(m);
    // Registered without a getter: write-only by name.
    m.property("SSControl", nullptr, [this](com::Args &, const V &v) { SSControl(v.toObject()); });
    m.property("DicSSRow", nullptr, [this](com::Args &, const V &v) { DicSSRow(v.toLong()); });
    captionMember(m);
    tableMember(m);
    whereMember(m);
    modeAndSortMembers(m);
    m.property("Ktype", nullptr, [this](com::Args &, const V &v) { Ktype(v.toInteger()); });
    m.property("Qtype", nullptr, [this](com::Args &, const V &v) { Qtype(v.toInteger()); });
    m.method("AddItem", [this](com::Args &a) {
        int16_t index = arg(a, 0).toInteger();
        // Missing optional arguments 6 to 8 fall back to no control, an empty case name and false.
        AddItem(index, arg(a, 1).toString(), arg(a, 2).toString(), arg(a, 3).toString(), arg(a, 4).toInteger(),
                arg(a, 5).toInteger(), given(a, 6) ? controlOf(a[6]) : nullptr, given(a, 7) ? a[7].toString() : QString(),
                given(a, 8) && a[8].toBool());
        // AddItem advanced the index by reference; writing it back into a[0] gives a late-bound
        // caller the same in/out behaviour.
        a[0] = V(index);
        return V();
    });
    m.method("SortComboAdd", [this](com::Args &a) {
        SortComboAdd(arg(a, 0).toInteger(), arg(a, 1).toInteger());
        return V();
    });
    m.method("SelectItem", [this](com::Args &a) { SelectItem(arg(a, 0).toInteger()); return V(); });
    m.method("AddSSItem", [this](com::Args &a) {
        int16_t index = arg(a, 0).toInteger();
        AddSSItem(index, arg(a, 1).toString(), arg(a, 2).toString(), arg(a, 3).toString(), arg(a, 4).toInteger(),
                  arg(a, 5).toInteger(), given(a, 6) ? a[6].toInteger() : int16_t(0),
                  given(a, 7) ? a[7].toString() : QString(), given(a, 8) && a[8].toBool());
        a[0] = V(index);
        return V();
    });
    m.method("SortComboSSAdd", [this](com::Args &a) {
        SortComboSSAdd(arg(a, 0).toInteger(), arg(a, 1).toInteger());
        return V();
    });
    m.method("SelectSSItem", [this](com::Args &a) { SelectSSItem(arg(a, 0).toInteger()); return V(); });
}

} // namespace data::lookup
