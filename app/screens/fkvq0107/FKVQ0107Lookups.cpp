// The lookup fields: a typed name resolved to its code by an exact match on
// Enter or on leaving, the list opened by the button, F9 or a failed match,
// the code dropped as soon as the text it was found for changes, and no
// query run while a visible condition has no code behind it. The hidden
// customer pair follows the signed-in customer.
#include "app/screens/fkvq0107/FKVQ0107.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/services/CodeLookup.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QComboBox>

namespace fkvq0107 {

using frame::step;
using vb::Trim;

void FKVQ0107::wireLookups()
{
    struct Pair {
        LookupField field;
        QMOcx::cText *visible, *hidden;
    };
    const Pair pairs[] = {
        {LookupField::Buyer, TXTBUY_NAME, TXTBUY_CODE},     {LookupField::OutCompany, TxtOut_Name, TxtOut_Com},
        {LookupField::StyleNo, TXTSTYLE_NO, TXTPO_NO},      {LookupField::ChargeName, txtDIV_NAME, txtDIV_CODE},
        {LookupField::Formation, TXTTF_NAME, TXTTF_CODE},   {LookupField::SubFormation, TXTTFS_NAME, TXTTFS_CODE},
    };
    for (const Pair &p : pairs) {
        const LookupField field = p.field;
        services::CodeLookup::Precondition precondition;
        if (field == LookupField::StyleNo)
            precondition = [this](services::LookupUse use) {
                // Enter resolves without the check; the list needs the customer.
                return use == services::LookupUse::Direct || use == services::LookupUse::Fallback
                       || fnCheckCustForStyle();
            };
        else if (field == LookupField::ChargeName)
            precondition = [this](services::LookupUse use) { return chargeNameAllowed(use); };
        m_lookups.push_back(new services::CodeLookup(
            *p.visible, *p.hidden, lookupRules(field),
            [this, field](services::LookupUse use, const QString &typed) {
                return lookupRun(field, use, lookupContext(), typed);
            },
            precondition));
        m_lookups.back()->setParent(this);
    }
}

services::CodeLookup &FKVQ0107::lookup(LookupField field) const { return *m_lookups.at(size_t(field)); }

LookupContext FKVQ0107::lookupContext() const
{
    LookupContext c;
    c.customerCode = custCode();
    c.textileGroupCode = CBOTG_CODE->currentText();
    c.progressText = CBOGUBUN->currentText();
    c.noticeDay = NOWDate->Text();
    c.formationCode = TXTTF_CODE->Text();
    return c;
}

bool FKVQ0107::chargeNameAllowed(services::LookupUse use)
{
    // The contacts are the customer's own: without its code there is none to list.
    const bool refused = use == services::LookupUse::Direct
                             ? custCode().isEmpty() && !Trim(txtDIV_NAME->Text()).isEmpty()
                             : custCode().isEmpty();
    if (refused)
        ui::services().messageBox(QStringLiteral("담당자 조회시 거래처를 입력해야 합니다"), frame::gMsgTitle);
    return !refused;
}

} // namespace fkvq0107
