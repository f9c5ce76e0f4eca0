// The notice's lookup fields: five code/name fields on the notice frame's
// lookup machinery, each condition bound and limited to the customer's
// orders; the three yarn-attribute boxes open the multi-column list of the
// customer's yarns that fit the other yarn conditions.
#include "app/screens/fkvq0107_1/FKVQ0107_1.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/services/Statement.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "data/clsDataModule.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QComboBox>

namespace fkvq0107_1 {

using frame::step;
using vb::Trim;

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kF9 = 120;

} // namespace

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

void FKVQ0107_1::wireLookups()
{
    m_lookups = new notice::LookupFields(this);
    auto add = [this](Lookup which, QMOcx::cText *keyBox, QMOcx::cText *nameBox) {
        notice::LookupField f = lookupSource(which);
        f.keyBox = keyBox;
        f.nameBox = nameBox;
        f.condition = [this, which](notice::LookupUse use, const QString &typed) {
            return lookupCondition(which, use, lookupContext(), typed);
        };
        return f;
    };
    m_lookups->add(add(Lookup::Buyer, TXTBUY_CODE, TXTBUY_NAME));
    m_lookups->add(add(Lookup::YarnGroup, txtYARN_GROUP, txtYARN_GROUP1));

    notice::LookupField thick = add(Lookup::Thick, txtTHICK_NAME, txtTHICK_CODE);
    thick.precondition = [this] { return fnCheckYarnGroup(); };
    thick.keyChecksPrecondition = true;
    thick.leaveGuard = [this] { return !Trim(txtTHICK_NAME->Text()).isEmpty() && !Trim(txtYARN_GROUP1->Text()).isEmpty(); };
    m_lookups->add(std::move(thick));

    notice::LookupField style = add(Lookup::Style, TXTPO_NO, TXTSTYLE_NO);
    style.precondition = [this] { return fnCheckCustForStyle(); };
    style.keyChecksPrecondition = true;
    m_lookups->add(std::move(style));

    notice::LookupField chargeMan = add(Lookup::ChargeMan, txtDIV_CODE, txtDIV_NAME);
    chargeMan.precondition = [this] {
        if (!Trim(custCode()).isEmpty())
            return true;
        ui::services().messageBox(QStringLiteral("담당자 조회시 거래처를 입력해야 합니다"), frame::gMsgTitle);
        return false;
    };
    chargeMan.singleMatchOnly = true;
    chargeMan.textIsCondition = true; // the notice reads the name as shown
    m_lookups->add(std::move(chargeMan));

    for (QMOcx::cText *box : {TXTCOLOR, TXTMI, TXTETC}) {
        connect(box, &QMOcx::cText::BtnClick, this, [this, box] { yarnAttributeLookup(box); });
        connect(box, &QMOcx::cText::KeyDown, this, [this, box](int16_t &keyCode, int16_t &) {
            if (keyCode == kEnter || keyCode == kF9)
                yarnAttributeLookup(box);
        });
    }
}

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
    const Lookup asking = box == TXTCOLOR ? Lookup::Colour : box == TXTMI ? Lookup::Melange : Lookup::OtherName;
    const std::vector<services::DIC_ITEM> &items =
        asking == Lookup::Colour ? m_colourItems : asking == Lookup::Melange ? m_melangeItems : m_otherItems;
    services::fnCodeDic1(items, frame::gDicCaption, QStringLiteral("A"), yarnAttributeFromWhere(asking, lookupContext()),
                         QStringLiteral("A"), 0, true, QStringLiteral("H"), 0);
}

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

bool FKVQ0107_1::fnCheckCustForStyle()
{
    if (!Trim(custCode()).isEmpty() && !Trim(txtCust_NAME->Text()).isEmpty())
        return true;
    ui::services().messageBox(QStringLiteral("STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "),
                              QStringLiteral("입력 확인"), ui::Icon::Information);
    TXTSTYLE_NO->putText(QString());
    TXTPO_NO->putText(QString());
    // The customer box is hidden here; the style box keeps the focus.
    TXTSTYLE_NO->setFocus();
    return false;
}

void FKVQ0107_1::TxtCust_CODE_Change()
{
    for (QMOcx::cText *box : {TXTSTYLE_NO, TXTPO_NO, txtDIV_CODE, txtDIV_NAME})
        step([&] { box->putText(QString()); });
    QString name;
    step([&] {
        data::clsDataModule &q = *query();
        if (!services::open(q, services::Statement(QStringLiteral("SELECT sname FROM TSL15 WHERE code = ?"),
                                                   QStringList{Trim(custCode())})))
            return;
        if (!q.Eof())
            name = q.GData(0);
        q.MClose();
    });
    step([&] { txtCust_NAME->putText(name); });
}

} // namespace fkvq0107_1
