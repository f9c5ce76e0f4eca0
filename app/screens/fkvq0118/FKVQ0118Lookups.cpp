// The lookup fields: 바이어 and 거래처담당자 resolve a typed name by an exact
// match on Enter or on leaving, 대표 STYLE its representative style on Enter;
// each opens its list on the button, F9 or a failed match, drops its code as
// soon as the text it was found for changes, and no query runs while a
// visible one has no code behind it.
#include "app/screens/fkvq0118/FKVQ0118.h"

#include "app/frame/Globals.h"
#include "app/screens/fkvq0118/Texts.h"
#include "app/services/CodeLookup.h"
#include "controls/entry/cText.h"
#include "platform/ui/Services.h"

#include <QCheckBox>

namespace fkvq0118 {

void FKVQ0118::wireLookups()
{
    for (const LookupField field : kLookupFields) {
        QMOcx::cText *visible = field == LookupField::Buyer       ? TXTBUY_NAME
                                : field == LookupField::ChargeMan ? txtDIV_NAME
                                                                  : TXTMSTYLE_NO90;
        QMOcx::cText *hidden = field == LookupField::Buyer       ? TXTBUY_CODE
                               : field == LookupField::ChargeMan ? txtDIV_CODE
                                                                 : TXTSTYLE_NO901;
        services::CodeLookup::Precondition precondition;
        if (field == LookupField::ChargeMan)
            precondition = [this](LookupUse use) { return chargeManAllowed(use); };
        m_lookups.push_back(new services::CodeLookup(
            *visible, *hidden, lookupRules(field),
            [this, field](LookupUse use, const QString &typed) { return lookupRun(field, use, custCode(), typed); },
            precondition));
    }
}

void FKVQ0118::lookupEnter(LookupField field) { lookup(field).enter(); }

void FKVQ0118::lookupButton(LookupField field) { lookup(field).openList(LookupUse::Button); }

bool FKVQ0118::chargeManAllowed(LookupUse use)
{
    // Enter on an empty name only empties the code.
    const bool refused = use == LookupUse::Direct ? custCode().isEmpty() && !txtDIV_NAME->Text().isEmpty()
                                                  : custCode().isEmpty();
    if (refused)
        ui::services().messageBox(texts::noCustomerForChargeMan, frame::gMsgTitle);
    return !refused;
}

bool FKVQ0118::lookupsApplied()
{
    // The 대표 STYLE box counts only while it is shown.
    std::vector<services::CodeLookup *> shown = {&lookup(LookupField::Buyer), &lookup(LookupField::ChargeMan)};
    if (CHK_UNION->isChecked())
        shown.push_back(&lookup(LookupField::Representative));
    return services::lookupsApplied(shown);
}

} // namespace fkvq0118
