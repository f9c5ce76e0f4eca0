// The lookup fields: a typed name resolved to its code by an exact match on
// Enter or on leaving, the list opened by the button, F9 or a failed match,
// the code dropped as soon as the text it was found for changes, and no
// query run while a visible condition has no code behind it. The hidden
// customer pair follows the signed-in customer.
#include "app/screens/fkvq0107/FKVQ0107.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/services/CodeLookup.h"
#include "app/services/Statement.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "data/clsDataModule.h"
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

bool FKVQ0107::fnCheckCustForStyle()
{
    if (!Trim(custCode()).isEmpty() && !Trim(txtCust_NAME->Text()).isEmpty())
        return true;
    ui::services().messageBox(QStringLiteral("STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "),
                              QStringLiteral("입력 확인"), ui::Icon::Information);
    TXTSTYLE_NO->putText(QString());
    TXTPO_NO->putText(QString());
    return false;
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

void FKVQ0107::TxtCust_CODE_Change()
{
    // Style and person in charge belong to a customer.
    for (QMOcx::cText *box : {TXTSTYLE_NO, TXTPO_NO, txtDIV_CODE, txtDIV_NAME})
        step([&] { box->putText(QString()); });
    QString name;
    step([&] {
        data::clsDataModule &q = *query();
        const data::BoundText statement(QStringLiteral("SELECT DISTINCT code, sname FROM tsl15 WHERE code = ?"),
                                        {com::Variant(Trim(custCode()))});
        if (Trim(custCode()).isEmpty() || !services::open(q, statement))
            return;
        if (!q.Eof())
            name = q.GData(1);
        q.MClose();
    });
    step([&] { txtCust_NAME->putText(name); });
}

} // namespace fkvq0107
