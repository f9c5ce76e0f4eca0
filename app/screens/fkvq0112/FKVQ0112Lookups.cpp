// The lookup fields: a typed name (FILE NO: a typed number) resolved to its
// code by an exact match on Enter or on leaving, the list opened by the
// button, F9 or a failed match, the code dropped as soon as the text it was
// found for changes, and no query run while a visible condition has no code
// behind it.
#include "app/screens/fkvq0112/FKVQ0112.h"

#include "app/frame/Globals.h"
#include "app/services/CodeLookup.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QComboBox>

namespace fkvq0112 {

void FKVQ0112::wireLookups()
{
    struct Pair {
        LookupField field;
        QMOcx::cText *visible, *hidden;
    };
    const Pair pairs[] = {
        {LookupField::ChargeMan, TxtCHARGE_MAN, TxtCHARGE_CODE}, {LookupField::FileNo, TXTSTYLE_NO, TXTSTYLE_NO1},
        {LookupField::TalkMan, TXTTALK_NAME, TXTTALK_MAN},       {LookupField::Buyer, TXTBUY_NAME, TXTBUY_CODE},
        {LookupField::Division, txtDIV_NAME, txtDIV_CODE},       {LookupField::Team, TxtTeam_NAME, TxtTeam_CODE},
        {LookupField::Formation, TXTTF_NAME, TXTTF_CODE},        {LookupField::SubFormation, TXTTFS_NAME, TXTTFS_CODE},
    };
    for (const Pair &p : pairs) {
        const LookupField field = p.field;
        services::CodeLookup::Precondition precondition;
        if (field == LookupField::ChargeMan)
            precondition = [this](services::LookupUse use) { return contactAllowed(use); };
        m_lookups.push_back(new services::CodeLookup(
            *p.visible, *p.hidden, lookupRules(field),
            [this, field](services::LookupUse use, const QString &typed) {
                return lookupRun(field, use, lookupContext(), typed);
            },
            precondition));
    }
}

services::CodeLookup &FKVQ0112::lookup(LookupField field) const { return *m_lookups.at(size_t(field)); }

void FKVQ0112::lookupEnter(LookupField field) { lookup(field).enter(); }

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

bool FKVQ0112::contactAllowed(services::LookupUse use)
{
    // The contacts are the customer's own: without its code there is none
    // to list. Enter on an empty field only empties the code.
    const bool refused = use == services::LookupUse::Direct
                             ? custCode().isEmpty() && !TxtCHARGE_MAN->Text().isEmpty()
                             : custCode().isEmpty();
    if (refused)
        ui::services().messageBox(QStringLiteral("담당자 조회시 거래처를 입력해야 합니다"), frame::gMsgTitle);
    return !refused;
}

} // namespace fkvq0112
