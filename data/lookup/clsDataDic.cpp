/*
 * Implements the code/name lookup class that callers reach by late binding. The caller sets the
 * key type and the query type, hands over its key and name controls or its grid, and calls
 * ShowForm. The window fills the lookup state, and DicBindData or DicBindSS then writes DicColKey
 * and DicColName back into those controls or grid cells. Setters act at the moment they run, so
 * the type and the grid position must be set before the control or grid that depends on them.
 * registerMembers fixes the member table and its ids.
 */
#include "data/lookup/clsDataDic.h"

#include "controls/entry/cText.h"
#include "data/ClassBas.h"
#include "data/lookup/DicBind.h"
#include "data/lookup/LateBound.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

namespace data::lookup {

clsDataDic::clsDataDic()
{
    registerMembers();
}

clsDataDic::~clsDataDic() = default;

void clsDataDic::ShowForm()
{
    showOverCaller();
}

// The key control's window comes first; m_shownOver is used when windowOf gives nothing for the
// key control.
QWidget *clsDataDic::callerWindow() const
{
    if (QWidget *window = windowOf(m_keyControl))
        return window;
    return m_shownOver;
}

// Raises object not set when KeyControl was never set. The name is written only if NameControl was
// set; then focus is arranged for the key control and a Tab goes to the caller's window.
void clsDataDic::DicBindData()
{
    if (!m_keyControl)
        vb::raise(vb::errObjectNotSet, vb::standardDescription(vb::errObjectNotSet));
    const LookupState &s = lookupState();
    putControlText(m_keyControl, s.DicColKey);
    if (m_hasNameControl)
        putControlText(m_nameControl, s.DicColName);
    focusWhenShown(m_keyControl);
    sendTab(callerWindow());
}

void clsDataDic::DicBindSS()
{
    if (!m_callerGrid)
        vb::raise(vb::errObjectNotSet, vb::standardDescription(vb::errObjectNotSet));
    const LookupState &s = lookupState();
    // Key and name go into the same row, m_ssRow, in columns m_ssKey and m_ssName; the name is
    // written only when DicSSName was set.
    writeGridCell(*m_callerGrid, m_ssKey, m_ssRow, s.DicColKey);
    if (m_hasSSName)
        writeGridCell(*m_callerGrid, m_ssName, m_ssRow, s.DicColName);
}

void clsDataDic::KeyControl(QObject *control)
{
    m_keyControl = control;
    // Key type C makes this a code search, and with Qtype 2 the code box starts with the control's
    // current text, so DicKeyType and Qtype must be set before KeyControl.
    if (m_keyType == QLatin1String("C")) {
        m_Form().selectFind(0);
        if (m_qtype == 2)
            m_Form().TxtCodeQry()->putText(controlText(control));
    }
}

void clsDataDic::NameControl(QObject *control)
{
    m_nameControl = control;
    m_hasNameControl = true;
    // The name-side counterpart: key type N selects the name search and, with Qtype 2, fills the
    // name box.
    if (m_keyType == QLatin1String("N")) {
        m_Form().selectFind(1);
        if (m_qtype == 2)
            m_Form().TxtNameQry()->putText(controlText(control));
    }
}

void clsDataDic::SSControl(com::ObjectRef grid)
{
    if (!grid)
        vb::raise(vb::errObjectRequired, vb::standardDescription(vb::errObjectRequired));
    m_callerGrid = grid;
    const bool byCode = m_keyType == QLatin1String("C");
    // Moves the caller's grid to the key or name cell of m_ssRow and, with Qtype 2, reads that
    // cell's Text into the matching box, so DicSSKey, DicSSName and DicSSRow must be set before
    // this.
    grid->put(QStringLiteral("Col"), com::Variant(byCode ? m_ssKey : m_ssName));
    grid->put(QStringLiteral("Row"), com::Variant(m_ssRow));
    m_Form().selectFind(byCode ? 0 : 1);
    if (m_qtype == 2)
        (byCode ? m_Form().TxtCodeQry() : m_Form().TxtNameQry())
            ->putText(grid->get(QStringLiteral("Text")).displayText());
    m_gridMarker = true;
}

void clsDataDic::DicSSName(int32_t col)
{
    m_ssName = col;
    m_hasSSName = true;
}

void clsDataDic::SSColTitle(int32_t Index, const QString &Title, int16_t Width)
{
    m_Form().SS().setHeader(Index, Title);
    m_Form().SS().showColumn(Index, Width);
}

void clsDataDic::DicColKey(const QString &column) { lookupState().DicColKey = column; }
QString clsDataDic::DicColKey() const { return lookupState().DicColKey; }
void clsDataDic::DicColName(const QString &column) { lookupState().DicColName = column; }
QString clsDataDic::DicColName() const { return lookupState().DicColName; }
void clsDataDic::registerMembers()
{
    using V = com::Variant;
    // Ids run up from this base in registration order, so inserting or moving a line renumbers
    // every member after it. Properties registered with a null getter are write-only and raise
    // errNoSuchMember when read.
    Members m(*this, 0x68030000);
    formMember(m);
    m.property("m_type", [this](com::Args &) { return V(m_type); },
               [this](com::Args &, const V &v) { m_type = v.isEmpty() ? nullptr : v.toObject(); });
    m.method("ShowForm", [this](com::Args &) { ShowForm(); return V(); });
    cancelMember(m);
    m.method("DicBindData", [this](com::Args &) { DicBindData(); return V(); });
    m.method("DicBindSS", [this](com::Args &) { DicBindSS(); return V(); });
    m.property("KeyControl", nullptr, [this](com::Args &, const V &v) { KeyControl(controlOf(v)); });
    m.property("NameControl", nullptr, [this](com::Args &, const V &v) { NameControl(controlOf(v)); });
    sqlMember(m);
    m.property("SSControl", nullptr, [this](com::Args &, const V &v) { SSControl(v.toObject()); });
    m.property("DicSSKey", nullptr, [this](com::Args &, const V &v) { DicSSKey(v.toLong()); });
    m.property("DicSSName", nullptr, [this](com::Args &, const V &v) { DicSSName(v.toLong()); });
    m.property("DicSSRow", nullptr, [this](com::Args &, const V &v) { DicSSRow(v.toLong()); });
    captionMember(m);
    m.method("SSColTitle", [this](com::Args &a) {
        // All three arguments are required; a missing one raises 449.
        SSColTitle(arg(a, 0).toLong(), arg(a, 1).toString(), arg(a, 2).toInteger());
        return V();
    });
    tableMember(m);
    m.property("DicColKey", [this](com::Args &) { return V(DicColKey()); },
               [this](com::Args &, const V &v) { DicColKey(v.toString()); });
    m.property("DicColName", [this](com::Args &) { return V(DicColName()); },
               [this](com::Args &, const V &v) { DicColName(v.toString()); });
    whereMember(m);
    m.property("DicKeyType", nullptr, [this](com::Args &, const V &v) { DicKeyType(v.toString()); });
    modeAndSortMembers(m);
    m.property("Qtype", nullptr, [this](com::Args &, const V &v) { Qtype(v.toInteger()); });
    m.property("Keytype", nullptr, [this](com::Args &, const V &v) { Keytype(v.toInteger()); });
}

} // namespace data::lookup
