// The notice's lookup fields: five code/name fields on the notice frame's
// lookup machinery, each condition bound and limited to the customer's
// orders; the three yarn-attribute boxes open the multi-column list of the
// customer's yarns that fit the other yarn conditions.
#include "app/screens/fkvq0107_1/FKVQ0107_1.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/screens/notice/NoticeScreen.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QComboBox>

namespace fkvq0107_1 {

using frame::step;
using vb::Trim;

namespace {

// Key codes compared with the boxes' KeyDown codes: 13 is Enter and 120 is F9.
constexpr int16_t kEnter = 13;
constexpr int16_t kF9 = 120;

} // namespace

// Unlike conditions(), it carries the typed 사종 and 번수 texts as well as the confirmed 사종 code, so
// each lookup can narrow its list by what has been typed so far.
LookupContext FKVQ0107_1::lookupContext() const
{
    LookupContext c;
    c.customerCode = custCode();
    c.dyeingCode = CBOYCODE->currentText();
    c.yarnGroup = txtYARN_GROUP1->Text();
    c.noticeDay = NOWDate->Text();
    c.progress = CBOGUBUN->currentText();
    c.yarnGroupText = txtYARN_GROUP->Text();
    c.thickText = txtTHICK_NAME->Text();
    c.colour = TXTCOLOR->Text();
    c.melange = TXTMI->Text();
    c.otherName = TXTETC->Text();
    c.poNo = TXTPO_NO->Text();
    return c;
}

// boxes is indexed by the Lookup value, and m_lookups is filled in the loop's order. Both must
// follow Buyer, YarnGroup, Thick, Style, ChargeMan as the enum numbers them, or lookup(field)
// returns the wrong entry.
void FKVQ0107_1::wireLookups()
{
    const std::pair<QMOcx::cText *, QMOcx::cText *> boxes[] = {
        {TXTBUY_NAME, TXTBUY_CODE}, {txtYARN_GROUP, txtYARN_GROUP1}, {txtTHICK_NAME, txtTHICK_CODE},
        {TXTSTYLE_NO, TXTPO_NO},    {txtDIV_NAME, txtDIV_CODE}};
    for (const Lookup field : {Lookup::Buyer, Lookup::YarnGroup, Lookup::Thick, Lookup::Style, Lookup::ChargeMan}) {
        const auto &[visible, hidden] = boxes[size_t(field)];
        // The context is rebuilt on each run, so a lookup always sees the controls' current
        // values.
        auto setup = [this, field](LookupUse use, const QString &typed) {
            return lookupRun(field, use, lookupContext(), typed);
        };
        // Buyer and 사종 keep a default-constructed precondition.
        services::CodeLookup::Precondition precondition;
        if (field == Lookup::Thick || field == Lookup::Style) {
            // Checked by the list and by an ordinary key; Enter goes to the
            // match and its list unchecked.
            precondition = [this, field](LookupUse use) {
                if (use == LookupUse::Direct)
                    return true;
                return field == Lookup::Thick ? fnCheckYarnGroup() : fnCheckCustForStyle();
            };
            // When sbCheckCmdKey returns -1 for a key and the check fails, the key is swallowed by
            // setting keyCode to 0. By then fnCheckYarnGroup has already cleared the 번수 boxes and
            // moved focus to 사종.
            connect(visible, &QMOcx::cText::KeyDown, this, [this, field](int16_t &keyCode, int16_t &) {
                if (notice::sbCheckCmdKey(keyCode) == -1
                    && !(field == Lookup::Thick ? fnCheckYarnGroup() : fnCheckCustForStyle()))
                    keyCode = 0;
            });
        } else if (field == Lookup::ChargeMan) {
            // A charge-man lookup needs a customer code. The one exception is a direct use on an
            // empty name, which lets the field be cleared without one.
            precondition = [this](LookupUse use) {
                if (!Trim(custCode()).isEmpty() || (use == LookupUse::Direct && Trim(txtDIV_NAME->Text()).isEmpty()))
                    return true;
                ui::services().messageBox(QStringLiteral("담당자 조회시 거래처를 입력해야 합니다"), frame::gMsgTitle);
                return false;
            };
        }
        m_lookups.push_back(new services::CodeLookup(*visible, *hidden, lookupRules(field), setup, precondition));
        // A 번수 is matched on leaving only beside a chosen 사종, and silently not otherwise.
        if (field == Lookup::Thick)
            m_lookups.back()->setLeavingReady(
                [this] { return !Trim(txtTHICK_NAME->Text()).isEmpty() && !Trim(txtYARN_GROUP1->Text()).isEmpty(); });
    }

    // Each of the three boxes opens the attribute list from its button, or on Enter or F9; other
    // keys are left alone.
    for (QMOcx::cText *box : {TXTCOLOR, TXTMI, TXTETC}) {
        connect(box, &QMOcx::cText::BtnClick, this, [this, box] { yarnAttributeLookup(box); });
        connect(box, &QMOcx::cText::KeyDown, this, [this, box](int16_t &keyCode, int16_t &) {
            if (keyCode == kEnter || keyCode == kF9)
                yarnAttributeLookup(box);
        });
    }
}

// n is set back to 0 before each list, so each list's columns are counted from zero rather than
// from where the previous list stopped.
void FKVQ0107_1::sbForm_DicInit()
{
    int16_t n = 0;
    step([&] { services::sbDicColAdd(m_colourItems, QStringLiteral("COLOR"), QStringLiteral("C"), QStringLiteral("칼라"), 30, 0, n, TXTCOLOR, 1, {}, true); });
    n = 0;
    step([&] { services::sbDicColAdd(m_otherItems, QStringLiteral("ETC"), QStringLiteral("C"), QStringLiteral("기타명칭"), 30, 0, n, TXTETC, 1, {}, true); });
    n = 0;
    step([&] { services::sbDicColAdd(m_melangeItems, QStringLiteral("MILANGE"), QStringLiteral("C"), QStringLiteral("MILANGE"), 30, 0, n, TXTMI, 1, {}, true); });
}

void FKVQ0107_1::yarnAttributeLookup(QMOcx::cText *box)
{
    // Any box other than COLOR and MELANGE is taken as 기타명칭.
    const Lookup asking = box == TXTCOLOR ? Lookup::Colour : box == TXTMI ? Lookup::Melange : Lookup::OtherName;
    const std::vector<services::DIC_ITEM> &items =
        asking == Lookup::Colour ? m_colourItems : asking == Lookup::Melange ? m_melangeItems : m_otherItems;
    // The list's WHERE part comes from the current context and the field asked for, so the list
    // shows only yarns that fit the other yarn conditions.
    services::fnCodeDic1(items, frame::gDicCaption, QStringLiteral("A"), yarnAttributeFromWhere(asking, lookupContext()),
                         QStringLiteral("A"), 0, true, QStringLiteral("H"), 0);
}

// Both the typed 사종 and its confirmed code must be present. Otherwise the 번수 code and name are
// cleared, so no 번수 stays without its 사종, and focus returns to 사종.
bool FKVQ0107_1::fnCheckYarnGroup()
{
    if (!Trim(txtYARN_GROUP->Text()).isEmpty() && !Trim(txtYARN_GROUP1->Text()).isEmpty())
        return true;
    ui::services().messageBox(QStringLiteral("사종을 선택하여주십시오.     "), QStringLiteral("사종 누락"),
                              ui::Icon::Information);
    txtTHICK_CODE->putText(QString());
    txtTHICK_NAME->putText(QString());
    txtYARN_GROUP->setFocus();
    return false;
}

} // namespace fkvq0107_1
