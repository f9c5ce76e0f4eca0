// The lookup fields: a typed name resolved to its code by an exact match on
// Enter (바이어 and 거래처담당자 also on leaving), the dialog where nothing
// matches, the code dropped as soon as the text it was found for changes, and
// no query run while a visible condition has no code behind it.
#include "app/screens/fkvq0118/FKVQ0118.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/screens/fkvq0118/Texts.h"
#include "app/services/CodeDic.h"
#include "app/services/ComboFill.h"
#include "controls/entry/cText.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QCheckBox>

namespace fkvq0118 {

using frame::step;

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kF9 = 120;

// After a failed match: the list of near names opens when no code came back
// (바이어: exactly no code; 거래처담당자: not exactly one row).
bool fallbackOpens(LookupField field, int found, const QString &code)
{
    switch (field) {
    case LookupField::Buyer: return code.isEmpty();
    case LookupField::ChargeMan: return found != 1;
    case LookupField::Representative: return found < 1;
    }
    return false;
}

} // namespace

void FKVQ0118::wireLookups()
{
    m_lookups = {
        {LookupField::Buyer, TXTBUY_NAME, TXTBUY_CODE, {}},
        {LookupField::ChargeMan, txtDIV_NAME, txtDIV_CODE, {}},
        {LookupField::Representative, TXTMSTYLE_NO90, TXTSTYLE_NO901, {}},
    };
    for (LookupPair &p : m_lookups) {
        const LookupField field = p.field;
        connect(p.visible, &QMOcx::cText::BtnClick, this, [this, field] { step([&] { lookupButton(lookupPair(field)); }); });
        connect(p.visible, &QMOcx::cText::KeyDown, this, [this, field](int16_t &keyCode, int16_t &) {
            const int16_t key = keyCode;
            step([&] {
                if (key == kF9)
                    lookupButton(lookupPair(field));
                else if (key == kEnter)
                    lookupEnter(lookupPair(field));
            });
        });
        connect(p.visible, &QMOcx::cText::Change, this, [this, field] { lookupChanged(lookupPair(field)); });
        if (field == LookupField::Representative)
            continue; // the representative style is resolved on Enter and before a query
        connect(p.visible, &QMOcx::cText::LostFocus, this, [this, field] {
            // A lookup's own focus moves are not the user's leaving.
            if (!m_writingLookup)
                step([&] { lookupEnter(lookupPair(field)); });
        });
    }
}

FKVQ0118::LookupPair &FKVQ0118::lookupPair(LookupField field)
{
    for (LookupPair &p : m_lookups)
        if (p.field == field)
            return p;
    return m_lookups.front();
}

bool FKVQ0118::lookupShown(const LookupPair &p) const
{
    return p.field != LookupField::Representative || CHK_UNION->isChecked();
}

int FKVQ0118::resolveDirect(LookupPair &p)
{
    const LookupSource source = lookupSource(p.field);
    m_writingLookup = true;
    int found = -1;
    step([&] {
        found = services::fnCodeName(*p.hidden, *p.visible, source.table, source.keyColumn, source.nameColumn,
                                     services::byName, lookupCondition(p.field, LookupUse::Direct, custCode()));
    });
    m_writingLookup = false;
    if (found > 0)
        p.resolvedFor = vb::Trim(p.visible->Text());
    return found;
}

bool FKVQ0118::openDialog(LookupPair &p, LookupUse use)
{
    const LookupSource source = lookupSource(p.field);
    const DialogLook look = dialogLook(p.field, use);
    m_writingLookup = true;
    services::DicResult result = services::DicResult::Failed;
    step([&] {
        result = services::fnCodeDic(look.caption, source.table, source.keyColumn, source.nameColumn,
                                     lookupCondition(p.field, use, custCode(), p.visible->Text()), QStringLiteral("A"),
                                     p.hidden, look.title1, look.width1, look.title2, look.width2, p.visible,
                                     look.noTab, look.hanType, look.keyType, 1);
    });
    m_writingLookup = false;
    if (result != services::DicResult::Picked)
        return false;
    p.resolvedFor = vb::Trim(p.visible->Text());
    return true;
}

void FKVQ0118::lookupButton(LookupPair &p)
{
    if (p.field == LookupField::ChargeMan && custCode().isEmpty()) {
        ui::services().messageBox(texts::noCustomerForChargeMan, frame::gMsgTitle);
        return;
    }
    openDialog(p, LookupUse::Dialog);
}

void FKVQ0118::lookupEnter(LookupPair &p)
{
    if (p.field == LookupField::ChargeMan && custCode().isEmpty() && !p.visible->Text().isEmpty()) {
        ui::services().messageBox(texts::noCustomerForChargeMan, frame::gMsgTitle);
        return;
    }
    const QString typed = vb::Trim(p.visible->Text());
    if (typed.isEmpty()) {
        p.hidden->putText(QString());
        return;
    }
    // Leaving a field whose code was found for this very text changes nothing.
    if (typed == p.resolvedFor && !vb::Trim(p.hidden->Text()).isEmpty())
        return;
    const int found = resolveDirect(p);
    if (fallbackOpens(p.field, found, vb::Trim(p.hidden->Text())))
        openDialog(p, LookupUse::Fallback);
    if (!vb::Trim(p.hidden->Text()).isEmpty())
        return;
    // Nothing picked: the text no code stands for goes.
    m_writingLookup = true;
    step([&] { p.visible->putText(QString()); });
    if (p.field != LookupField::ChargeMan)
        step([&] { p.visible->setFocus(); });
    m_writingLookup = false;
    p.resolvedFor.clear();
}

void FKVQ0118::lookupChanged(LookupPair &p)
{
    // A code stands only for the text it was found for.
    if (m_writingLookup || vb::Trim(p.visible->Text()) == p.resolvedFor)
        return;
    p.resolvedFor.clear();
    p.hidden->putText(QString());
}

bool FKVQ0118::lookupsApplied()
{
    for (LookupPair &p : m_lookups) {
        if (!lookupShown(p))
            continue;
        const QString typed = vb::Trim(p.visible->Text());
        if (typed.isEmpty()) {
            p.hidden->putText(QString());
            continue;
        }
        if (!vb::Trim(p.hidden->Text()).isEmpty())
            continue;
        if (resolveDirect(p) < 1 || vb::Trim(p.hidden->Text()).isEmpty()) {
            ui::services().messageBox(QStringLiteral("%1 '%2'을(를) 찾을 수 없습니다.").arg(lookupSource(p.field).title, typed),
                                      frame::gMsgTitle, ui::Icon::Exclamation);
            p.visible->setFocus();
            return false;
        }
    }
    return true;
}

} // namespace fkvq0118
