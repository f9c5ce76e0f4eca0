// The lookup fields: a typed name (FILE NO: a typed number) resolved to its
// code by an exact match on Enter or on leaving, the code dropped as soon as
// the text it was found for changes, and no query run while a visible
// condition has no code behind it.
#include "app/screens/fkvq0112/FKVQ0112.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/screens/fkvq0112/Texts.h"
#include "app/services/ComboFill.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QComboBox>

namespace fkvq0112 {

using frame::step;

namespace {

constexpr int16_t kEnter = 13;

// Fields whose partner every key empties at once.
bool keyInvalidates(LookupField f)
{
    return f == LookupField::FileNo || f == LookupField::TalkMan || f == LookupField::Formation
           || f == LookupField::SubFormation;
}

// Fields whose leaving repeats the Enter handling.
bool leavingResolves(LookupField f)
{
    return f == LookupField::ChargeMan || f == LookupField::Buyer || f == LookupField::Division
           || f == LookupField::Team;
}

// Fields whose visible text is itself the condition: nothing to resolve
// before a query.
bool textIsCondition(LookupField f) { return f == LookupField::ChargeMan || f == LookupField::FileNo; }

} // namespace

void FKVQ0112::wireLookups()
{
    m_lookups = {
        {LookupField::ChargeMan, TxtCHARGE_MAN, TxtCHARGE_CODE, {}},
        {LookupField::FileNo, TXTSTYLE_NO, TXTSTYLE_NO1, {}},
        {LookupField::TalkMan, TXTTALK_NAME, TXTTALK_MAN, {}},
        {LookupField::Buyer, TXTBUY_NAME, TXTBUY_CODE, {}},
        {LookupField::Division, txtDIV_NAME, txtDIV_CODE, {}},
        {LookupField::Team, TxtTeam_NAME, TxtTeam_CODE, {}},
        {LookupField::Formation, TXTTF_NAME, TXTTF_CODE, {}},
        {LookupField::SubFormation, TXTTFS_NAME, TXTTFS_CODE, {}},
    };
    for (LookupPair &p : m_lookups) {
        const LookupField field = p.field;
        connect(p.visible, &QMOcx::cText::KeyDown, this,
                [this, field](int16_t &keyCode, int16_t &) { step([&] { lookupKeyDown(lookupPair(field), keyCode); }); });
        connect(p.visible, &QMOcx::cText::LostFocus, this,
                [this, field] { step([&] { lookupLostFocus(lookupPair(field)); }); });
        connect(p.visible, &QMOcx::cText::Change, this, [this, field] { lookupChanged(lookupPair(field)); });
    }
}

FKVQ0112::LookupPair &FKVQ0112::lookupPair(LookupField field)
{
    for (LookupPair &p : m_lookups)
        if (p.field == field)
            return p;
    return m_lookups.front();
}

LookupContext FKVQ0112::lookupContext() const
{
    LookupContext c;
    c.customerCode = custCode();
    c.fromDate = FromDate->Text();
    c.toDate = ToDate->Text();
    c.teamCode = TxtTeam_CODE->Text();
    c.buyerCode = TXTBUY_CODE->Text();
    c.textileGroupCode = cboTG_Gubun->currentText();
    c.formationCode = TXTTF_CODE->Text();
    return c;
}

int FKVQ0112::resolveDirect(LookupPair &p)
{
    const LookupSource source = lookupSource(p.field);
    QMOcx::cText &codeBox = source.byCode ? *p.visible : *p.hidden;
    QMOcx::cText &nameBox = source.byCode ? *p.hidden : *p.visible;
    m_writingLookup = true;
    int found = -1;
    step([&] {
        found = services::fnCodeName(codeBox, nameBox, source.table, source.keyColumn, source.nameColumn,
                                     source.byCode ? services::byCode : services::byName,
                                     lookupCondition(p.field, LookupUse::Direct, lookupContext()));
    });
    m_writingLookup = false;
    if (found > 0)
        p.resolvedFor = vb::Trim(p.visible->Text());
    return found;
}

void FKVQ0112::lookupKeyDown(LookupPair &p, int16_t keyCode)
{
    if (keyInvalidates(p.field))
        p.hidden->putText(QString());
    if (keyCode == kEnter)
        lookupEnter(p);
}

void FKVQ0112::lookupEnter(LookupPair &p)
{
    const QString typed = vb::Trim(p.visible->Text());
    switch (p.field) {
    case LookupField::ChargeMan:
        if (vb::Trim(custCode()).isEmpty() && !p.visible->Text().isEmpty()) {
            ui::services().messageBox(QStringLiteral("담당자 조회시 거래처를 입력해야 합니다"), frame::gMsgTitle);
            return;
        }
        [[fallthrough]];
    case LookupField::Buyer:
    case LookupField::Division:
    case LookupField::Team:
        if (typed.isEmpty()) {
            p.hidden->putText(QString());
            return;
        }
        break;
    case LookupField::FileNo:
        if (typed.isEmpty())
            return;
        break;
    default:
        break;
    }
    resolveDirect(p);
}

void FKVQ0112::lookupLostFocus(LookupPair &p)
{
    // A resolution that puts the focus back into its own field makes the
    // field holding it now lose it; that leaving is not the user's.
    if (m_writingLookup)
        return;
    if (leavingResolves(p.field))
        lookupEnter(p);
    else if (p.field == LookupField::Formation && !vb::Trim(p.visible->Text()).isEmpty()
             && vb::Trim(p.hidden->Text()).isEmpty())
        resolveDirect(p);
}

void FKVQ0112::lookupChanged(LookupPair &p)
{
    // A code stands only for the text it was found for.
    if (m_writingLookup || vb::Trim(p.visible->Text()) == p.resolvedFor)
        return;
    p.resolvedFor.clear();
    p.hidden->putText(QString());
}

bool FKVQ0112::lookupsApplied()
{
    for (LookupPair &p : m_lookups) {
        if (textIsCondition(p.field))
            continue;
        const QString typed = vb::Trim(p.visible->Text());
        if (typed.isEmpty()) {
            p.hidden->putText(QString());
            continue;
        }
        if (!vb::Trim(p.hidden->Text()).isEmpty())
            continue;
        if (resolveDirect(p) < 1 || vb::Trim(p.hidden->Text()).isEmpty()) {
            ui::services().messageBox(QStringLiteral("%1 '%2'을(를) 찾을 수 없습니다.")
                                          .arg(vb::Trim(lookupSource(p.field).caption).simplified(), typed),
                                      frame::gMsgTitle, ui::Icon::Exclamation);
            p.visible->setFocus();
            return false;
        }
    }
    return true;
}

} // namespace fkvq0112
