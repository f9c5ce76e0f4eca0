// The lookup fields: the style dialog (Data_Find), the five yarn attribute
// dialogs, and the buyer and person in charge with their hidden codes, each
// code kept true to the text its box shows.
#include "app/screens/fkvq0203/FKVQ0203.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/screens/fkvq0203/Texts.h"
#include "app/services/ComboFill.h"
#include "app/services/LookupBinding.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QApplication>
#include <QComboBox>

namespace fkvq0203 {

using frame::step;
using services::DicResult;

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kF9 = 120;

// Marks a lookup under way for as long as it runs.
struct LookupRun {
    explicit LookupRun(bool &flag) : m_flag(flag), m_outer(!flag) { m_flag = true; }
    ~LookupRun()
    {
        if (m_outer)
            m_flag = false;
    }
    bool &m_flag;
    bool m_outer;
};

} // namespace

void FKVQ0203::sbForm_DicInit()
{
    struct Column {
        std::vector<services::DIC_ITEM> *set;
        const char *name, *title;
        int16_t size;
        QMOcx::cText *target;
        int16_t listIndex;
    };
    const Column columns[] = {
        {&DIC_STYLE, "PO_NO", "PO_NO", 0, TXTPO_NO, 0},
        {&DIC_STYLE, "STYLE_NO", "STYLE_NO", 30, TXTSTYLE_NO, 1},
        {&DIC_CM, "YARN_GROUP_NAME", "사  종", 30, TXTCM, 1},
        {&DIC_NUM, "THICK", "번  수", 30, TXTNUM, 1},
        {&DIC_MI, "MILANGE", "MELANGE", 30, TXTMI, 1},
        {&DIC_COLOR, "COLOR", "칼라", 30, TXTCOLOR, 1},
        {&DIC_ETC, "ETC", "기타명칭", 30, TXTETC, 1},
    };
    std::vector<services::DIC_ITEM> *previous = nullptr;
    int16_t counter = 0;
    for (const Column &c : columns) {
        if (c.set != previous)
            counter = 0;
        previous = c.set;
        services::sbDicColAdd(*c.set, QString::fromLatin1(c.name), QStringLiteral("C"), QString::fromUtf8(c.title),
                              c.size, 0, counter, c.target, c.listIndex, QString(), true);
    }
}

void FKVQ0203::wireLookups()
{
    m_styleLookup = new services::LookupBinding(*TXTSTYLE_NO, *TXTPO_NO, texts::styleNo, [this] { return resolveStyle(); },
                                                this);
    m_buyerLookup = new services::LookupBinding(*TXTBUY_NAME, *TXTBUY_CODE, texts::buyer, [this] {
        return services::fnCodeName(*TXTBUY_CODE, *TXTBUY_NAME, QStringLiteral("MK_BUYER"), QStringLiteral("BUY_CODE"),
                                    QStringLiteral("BUY_NAME"), services::byName, buyerCondition(lookupContext()))
               > 0;
    }, this);
    m_chargeManLookup = new services::LookupBinding(*txtDIV_NAME, *txtDIV_CODE, texts::chargeMan, [this] {
        return services::fnCodeName(*txtDIV_CODE, *txtDIV_NAME, QStringLiteral("MK_CHARGE_MAN_VIEW"),
                                    QStringLiteral("CHARGE_MAN"), QStringLiteral("CHARGE_MAN"), services::byName,
                                    chargeManCondition(lookupContext()))
               > 0;
    }, this);

    // Button and F9, whatever the modifiers; Enter (Form_KeyDown); leaving
    // the box too for the two with a hidden code.
    const auto onKeys = [this](QMOcx::cText *box, std::function<void()> button, std::function<bool()> enter) {
        connect(box, &QMOcx::cText::BtnClick, this, [this, button] {
            LookupRun run(m_inLookup);
            step(button);
        });
        connect(box, &QMOcx::cText::KeyDown, this, [this, button](int16_t &keyCode, int16_t &) {
            if (keyCode != kF9)
                return;
            LookupRun run(m_inLookup);
            step(button);
        });
        m_enterLookups.emplace_back(box, std::move(enter));
    };
    // A pick leaves the focus where the lookup puts it; after a cancel Enter
    // moves on as anywhere else.
    const auto picked = [](std::function<DicResult()> lookup) {
        return [lookup] { return lookup() == DicResult::Picked; };
    };
    onKeys(TXTSTYLE_NO, [this] { Data_Find(); }, picked([this] { return findStyle(); }));
    const std::pair<QMOcx::cText *, YarnLookup> yarns[] = {
        {TXTCM, YarnLookup::Kind},      {TXTNUM, YarnLookup::Count}, {TXTMI, YarnLookup::Melange},
        {TXTCOLOR, YarnLookup::Colour}, {TXTETC, YarnLookup::OtherName},
    };
    for (const auto &[box, lookup] : yarns)
        onKeys(box, [this, l = lookup] { yarnLookup(l); }, picked([this, l = lookup] { return yarnLookup(l); }));
    onKeys(TXTBUY_NAME, [this] { buyerDialog(); }, [this] { return buyerResolve(); });
    onKeys(txtDIV_NAME, [this] { chargeManDialog(); }, [this] { return chargeManResolve(); });
    const std::pair<QMOcx::cText *, bool (FKVQ0203::*)()> leaving[] = {
        {TXTBUY_NAME, &FKVQ0203::buyerResolve},
        {txtDIV_NAME, &FKVQ0203::chargeManResolve},
    };
    for (const auto &[box, resolve] : leaving)
        connect(box, &QMOcx::cText::LostFocus, this, [this, r = resolve] {
            // A focus a lookup moves (its dialog, its box taking the focus
            // back) is no leaving of the user's.
            if (m_inLookup)
                return;
            LookupRun run(m_inLookup);
            step([&] { (this->*r)(); });
        });
}

void FKVQ0203::Form_KeyDown(int16_t &keyCode, int16_t shift)
{
    // Enter turns into a Tab before the box it was typed in sees it, so the
    // box's lookup runs here, first. A lookup that took the focus in hand
    // keeps the key from moving it on.
    if (keyCode == kEnter && !m_inLookup) {
        QWidget *focus = QApplication::focusWidget();
        for (const auto &[box, lookup] : m_enterLookups) {
            if (!focus || (focus != box && !box->isAncestorOf(focus)))
                continue;
            LookupRun run(m_inLookup);
            bool handled = false;
            step([&] { handled = lookup(); });
            if (handled)
                keyCode = 0;
            return;
        }
    }
    InquiryScreen::Form_KeyDown(keyCode, shift);
}

LookupContext FKVQ0203::lookupContext() const
{
    LookupContext c;
    c.customerCode = custCode();
    c.fromDate = cFromDate->Text();
    c.toDate = cToDate->Text();
    c.yarnKind = TXTCM->Text();
    c.yarnCount = TXTNUM->Text();
    c.colour = TXTCOLOR->Text();
    c.melange = TXTMI->Text();
    c.otherName = TXTETC->Text();
    c.poNo = TXTPO_NO->Text();
    c.textileGroupCode = cboTG_Gubun->currentText();
    c.styleNo = TXTSTYLE_NO->Text();
    return c;
}

void FKVQ0203::writeLookups(const std::function<void()> &write)
{
    m_styleLookup->writeBoth(
        [&] { m_buyerLookup->writeBoth([&] { m_chargeManLookup->writeBoth(write); }); });
}

bool FKVQ0203::lookupsApplied()
{
    LookupRun run(m_inLookup);
    services::LookupBinding *const bindings[] = {m_styleLookup, m_buyerLookup, m_chargeManLookup};
    return services::lookupsApplied(bindings);
}

// ---- style ---------------------------------------------------------------------

void FKVQ0203::Data_Find()
{
    findStyle();
}

DicResult FKVQ0203::findStyle()
{
    LookupRun run(m_inLookup);
    const data::BoundText fromWhere = styleDicFromWhere(lookupContext());
    m_styleLookup->writeBoth([&] {
        services::fnCodeName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
                             QStringLiteral("STYLE_NO"), services::byName, styleResolveCondition(lookupContext()));
    });
    return styleDialog(fromWhere);
}

DicResult FKVQ0203::styleDialog(const data::BoundText &fromWhere)
{
    DicResult result = DicResult::Failed;
    m_styleLookup->writeBoth([&] {
        result = services::fnCodeDic1(DIC_STYLE, frame::gDicCaption, QStringLiteral("MK_JSTYLE"), fromWhere,
                                      QStringLiteral("A"), 0, true, QStringLiteral("H"), 0);
    });
    return result;
}

bool FKVQ0203::resolveStyle()
{
    const LookupContext context = lookupContext();
    const int found = services::fnCodeName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
                                           QStringLiteral("STYLE_NO"), services::byName, styleResolveCondition(context));
    if (found == 1)
        return true;
    // A style number of several orders: the user says which one is meant.
    if (found > 1)
        return styleDialog(styleDicFromWhere(context)) == DicResult::Picked;
    return false;
}

// ---- yarn attributes -----------------------------------------------------------

DicResult FKVQ0203::yarnLookup(YarnLookup lookup)
{
    const std::vector<services::DIC_ITEM> *sets[] = {&DIC_CM, &DIC_NUM, &DIC_MI, &DIC_COLOR, &DIC_ETC};
    const YarnDic dic = yarnDic(lookup);
    return services::fnCodeDic1(*sets[int(lookup)], frame::gDicCaption, dic.qualifier, yarnDicFromWhere(lookup, lookupContext()),
                         QStringLiteral("A"), 0, !dic.tabAfterPick, QStringLiteral("H"), 0);
}

// ---- buyer ---------------------------------------------------------------------

void FKVQ0203::buyerDialog()
{
    m_buyerLookup->writeBoth([&] {
        services::fnCodeDic(texts::buyerDialog, QStringLiteral("MK_BUYER"), QStringLiteral("BUY_CODE"),
                            QStringLiteral("BUY_NAME"), buyerCondition(lookupContext()), QStringLiteral("A"), TXTBUY_CODE,
                            texts::buyerCodeHeader, 10, texts::buyerNameHeader, 27, TXTBUY_NAME, true,
                            QStringLiteral("N"), QStringLiteral("C"), 0);
    });
}

bool FKVQ0203::buyerResolve()
{
    const QString typed = vb::Trim(TXTBUY_NAME->Text());
    bool asked = false;
    m_buyerLookup->writeBoth([&] {
        if (typed.isEmpty()) {
            TXTBUY_CODE->putText(QString());
            return;
        }
        services::fnCodeName(*TXTBUY_CODE, *TXTBUY_NAME, QStringLiteral("MK_BUYER"), QStringLiteral("BUY_CODE"),
                             QStringLiteral("BUY_NAME"), services::byName, buyerCondition(lookupContext()));
        if (vb::Trim(TXTBUY_CODE->Text()).isEmpty()) {
            asked = true;
            services::fnCodeDic(texts::buyerDialogNarrowed, QStringLiteral("MK_BUYER"), QStringLiteral("BUY_CODE"),
                                QStringLiteral("BUY_NAME"), buyerCondition(lookupContext(), typed), QStringLiteral("A"),
                                TXTBUY_CODE, texts::buyerCodeHeader, 10, texts::buyerNameHeaderNarrowed, 27, TXTBUY_NAME,
                                true, QStringLiteral("H"), QStringLiteral("N"), 0);
        }
        if (vb::Trim(TXTBUY_CODE->Text()).isEmpty()) {
            TXTBUY_NAME->putText(QString());
            TXTBUY_NAME->setFocus();
        }
    });
    return asked;
}

// ---- person in charge ----------------------------------------------------------

bool FKVQ0203::customerMissingForChargeMan()
{
    if (!custCode().isEmpty())
        return false;
    ui::msgBox(texts::chargeManNeedsCustomer, frame::gMsgTitle);
    return true;
}

void FKVQ0203::chargeManDialog()
{
    if (customerMissingForChargeMan())
        return;
    m_chargeManLookup->writeBoth([&] {
        services::fnCodeDic(texts::chargeManDialog, QStringLiteral("MK_CHARGE_MAN_VIEW"), QStringLiteral("CHARGE_MAN"),
                            QStringLiteral("CHARGE_MAN"), chargeManCondition(lookupContext()), QStringLiteral("A"),
                            txtDIV_CODE, texts::chargeManHeader, 0, texts::chargeManHeader, 30, txtDIV_NAME, false,
                            QStringLiteral("H"), QStringLiteral("N"), 0);
    });
}

bool FKVQ0203::chargeManResolve()
{
    if (!txtDIV_NAME->Text().isEmpty() && customerMissingForChargeMan())
        return true;
    const QString typed = vb::Trim(txtDIV_NAME->Text());
    bool asked = false;
    m_chargeManLookup->writeBoth([&] {
        if (typed.isEmpty()) {
            txtDIV_CODE->putText(QString());
            return;
        }
        const int found = services::fnCodeName(*txtDIV_CODE, *txtDIV_NAME, QStringLiteral("MK_CHARGE_MAN_VIEW"),
                                               QStringLiteral("CHARGE_MAN"), QStringLiteral("CHARGE_MAN"),
                                               services::byName, chargeManCondition(lookupContext()));
        if (found == 1)
            return;
        asked = true;
        services::fnCodeDic(texts::chargeManDialog, QStringLiteral("MK_CHARGE_MAN_VIEW"), QStringLiteral("CHARGE_MAN"),
                            QStringLiteral("CHARGE_MAN"), chargeManCondition(lookupContext(), typed), QStringLiteral("A"),
                            txtDIV_CODE, texts::chargeManHeader, 0, texts::chargeManHeader, 30, txtDIV_NAME, false,
                            QStringLiteral("H"), QStringLiteral("N"), 0);
    });
    return asked;
}

} // namespace fkvq0203
