// The lookup fields: the style dialog (Data_Find), the five yarn attribute
// dialogs, and the buyer and person in charge with their hidden codes, each
// code kept true to the text its box shows.
#include "app/screens/fkvq0203/FKVQ0203.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/screens/fkvq0203/Texts.h"
#include "app/services/ComboFill.h"
#include "app/services/CodeLookup.h"
#include "app/services/EnterTab.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QComboBox>

namespace fkvq0203 {

using frame::step;
using services::DicResult;

namespace {

// Key codes as the boxes' KeyDown signal hands them over: Enter and F9.
constexpr int16_t kEnter = 13;
constexpr int16_t kF9 = 120;

// Marks a lookup under way for as long as it runs.
struct LookupUnderWay {
    // Only the instance that found the flag false clears it again, so nested lookups keep it set
    // until the outermost one ends. For example, the button handler sets it, then findStyle's and
    // writeStyle's instances find it already true and leave it alone when they end.
    explicit LookupUnderWay(bool &flag) : m_flag(flag), m_outer(!flag) { m_flag = true; }
    ~LookupUnderWay()
    {
        if (m_outer)
            m_flag = false;
    }
    bool &m_flag;
    bool m_outer;
};

} // namespace

// Each row adds one column to a dictionary set and names the box the picked value goes to. PO_NO
// has size 0 and writes to the hidden TXTPO_NO, beside the STYLE_NO column of the same set.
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
    // The counter goes back to zero whenever the set changes, which works because rows of one set
    // stand next to each other. A set listed again further down would start over at zero.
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

// The full list is used unless this is the fallback use. The fallback narrows the condition by the
// typed text and switches the caption, the name header and the Hangul and key types.
services::LookupRun FKVQ0203::buyerRun(services::LookupUse use, const QString &typed) const
{
    const bool narrowed = use == services::LookupUse::Fallback;
    services::LookupRun run{QStringLiteral("MK_BUYER"), QStringLiteral("BUY_CODE"), QStringLiteral("BUY_NAME"),
                            narrowed ? buyerCondition(lookupContext(), typed) : buyerCondition(lookupContext()), {}};
    run.look.caption = narrowed ? texts::buyerDialogNarrowed : texts::buyerDialog;
    run.look.title1 = texts::buyerCodeHeader;
    run.look.width1 = 10;
    run.look.title2 = narrowed ? texts::buyerNameHeaderNarrowed : texts::buyerNameHeader;
    run.look.width2 = 27;
    run.look.hanType = narrowed ? QStringLiteral("H") : QStringLiteral("N");
    run.look.keyType = narrowed ? QStringLiteral("N") : QStringLiteral("C");
    run.look.tabs = 1;
    return run;
}

// Code and name are both CHARGE_MAN, with the code column's width 0. Only the condition changes
// with the use; the caption and headers stay the same.
services::LookupRun FKVQ0203::chargeManRun(services::LookupUse use, const QString &typed) const
{
    const bool narrowed = use == services::LookupUse::Fallback;
    services::LookupRun run{QStringLiteral("MK_CHARGE_MAN_VIEW"), QStringLiteral("CHARGE_MAN"), QStringLiteral("CHARGE_MAN"),
                            narrowed ? chargeManCondition(lookupContext(), typed) : chargeManCondition(lookupContext()),
                            {}};
    run.look.caption = texts::chargeManDialog;
    run.look.title1 = texts::chargeManHeader;
    run.look.width1 = 0;
    run.look.title2 = texts::chargeManHeader;
    run.look.width2 = 30;
    run.look.hanType = QStringLiteral("H");
    run.look.keyType = QStringLiteral("N");
    run.look.tabs = 2;
    return run;
}

// Builds the two code lookups and ties each box's button, F9 and Enter to its dialog. The lookups
// themselves run later, from these handlers.
void FKVQ0203::wireLookups()
{
    using services::LookupRules;
    LookupRules buyer;
    buyer.caption = texts::buyer;
    buyer.leaving = LookupRules::Leaving::AsEnter;
    m_buyerLookup = new services::CodeLookup(
        *TXTBUY_NAME, *TXTBUY_CODE, buyer,
        [this](services::LookupUse use, const QString &typed) { return buyerRun(use, typed); });
    // Copies the buyer's rules so that leaving the box also acts as Enter. It then takes a result
    // only when exactly one row matches, and keeps unresolved text after the fallback.
    LookupRules chargeMan = buyer;
    chargeMan.caption = texts::chargeMan;
    chargeMan.resolvedOnlyByOne = true;
    chargeMan.afterFallback = LookupRules::Unresolved::Kept;
    m_chargeManLookup = new services::CodeLookup(
        *txtDIV_NAME, *txtDIV_CODE, chargeMan,
        [this](services::LookupUse use, const QString &typed) { return chargeManRun(use, typed); },
        [this](services::LookupUse use) {
            // The list needs a customer; Enter on an empty box needs none.
            const bool needsCustomer = use != services::LookupUse::Direct || !txtDIV_NAME->Text().isEmpty();
            // Returns true when the lookup may go on. For example, Enter on an empty box with no
            // customer returns true without a message. A typed name with no customer shows the
            // message and returns false.
            return !needsCustomer || !customerMissingForChargeMan();
        });

    // The style's order stands only for the style it was found for.
    connect(TXTSTYLE_NO, &QMOcx::cText::Change, this, [this] {
        // Writes made by a lookup run with m_inLookup set and are skipped here, since writeStyle
        // records the resolved style itself. Only a user edit that moves away from the resolved
        // style empties the order.
        if (!m_inLookup && vb::Trim(TXTSTYLE_NO->Text()) != m_styleResolvedFor) {
            m_styleResolvedFor.clear();
            TXTPO_NO->putText(QString());
        }
    });

    // Enter runs the box's lookup before it can turn into a Tab. A pick
    // leaves the focus where the lookup puts it; after a cancel Enter moves
    // on as anywhere else.
    const auto runLookup = [this](const std::function<DicResult()> &lookup) {
        // Refuses while another lookup is under way; the false return lets Enter move on like a
        // Tab.
        if (m_inLookup)
            return false;
        LookupUnderWay run(m_inLookup);
        bool picked = false;
        // A failure inside step leaves picked false, so it counts as a cancel.
        step([&] { picked = lookup() == DicResult::Picked; });
        return picked;
    };
    // The button, F9 and Enter of the multi-column lookups, whatever the
    // modifiers. Enter with Ctrl types no Enter and so never turns into a
    // Tab: it reaches the box's own keys and looks up from there.
    const auto onKeys = [this, runLookup](QMOcx::cText *box, std::function<DicResult()> lookup) {
        // Unlike Enter, the button and F9 do not check m_inLookup, and they ignore the result.
        connect(box, &QMOcx::cText::BtnClick, this, [this, lookup] {
            LookupUnderWay run(m_inLookup);
            step(lookup);
        });
        connect(box, &QMOcx::cText::KeyDown, this, [this, lookup, runLookup](int16_t &keyCode, int16_t &) {
            if (keyCode == kEnter) {
                runLookup(lookup);
                // The Enter key is swallowed whether or not a row was picked.
                keyCode = 0;
            } else if (keyCode == kF9) {
                LookupUnderWay run(m_inLookup);
                step(lookup);
            }
        });
        services::handleEnterIn(*box, [lookup, runLookup] { return runLookup(lookup); });
    };
    onKeys(TXTSTYLE_NO, [this] { return findStyle(); });
    const std::pair<QMOcx::cText *, YarnLookup> yarns[] = {
        {TXTCM, YarnLookup::Kind},      {TXTNUM, YarnLookup::Count}, {TXTMI, YarnLookup::Melange},
        {TXTCOLOR, YarnLookup::Colour}, {TXTETC, YarnLookup::OtherName},
    };
    // The order of these pairs needs no care: yarnLookup finds the set from the enum value, not
    // from this array.
    for (const auto &[box, lookup] : yarns)
        onKeys(box, [this, l = lookup] { return yarnLookup(l); });
}

// A snapshot of the conditions for building lookup conditions. The textile group is the code from
// the hidden combo, not the shown name.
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

// The flag covers only the write; the resolved style is recorded after it. For example, style "A1"
// with order "P1" records "A1". A blank style or a blank order records nothing, so the next check
// resolves again.
void FKVQ0203::writeStyle(const std::function<void()> &write)
{
    {
        LookupUnderWay run(m_inLookup);
        step(write);
    }
    const QString shown = vb::Trim(TXTSTYLE_NO->Text());
    m_styleResolvedFor = !shown.isEmpty() && !vb::Trim(TXTPO_NO->Text()).isEmpty() ? shown : QString();
}

// Returns true when the style box is empty (the order is then emptied), when the order already
// stands for this style, or when resolving leaves an order. Otherwise it reports the style, puts
// the focus back on the box and returns false.
bool FKVQ0203::styleApplied()
{
    const QString typed = vb::Trim(TXTSTYLE_NO->Text());
    if (typed.isEmpty()) {
        writeStyle([&] { TXTPO_NO->putText(QString()); });
        return true;
    }
    if (typed == m_styleResolvedFor && !vb::Trim(TXTPO_NO->Text()).isEmpty())
        return true;
    bool found = false;
    writeStyle([&] { found = resolveStyle(); });
    if (found && !vb::Trim(TXTPO_NO->Text()).isEmpty())
        return true;
    // If resolving emptied the style box, there is nothing to name, so no message is shown.
    if (!vb::Trim(TXTSTYLE_NO->Text()).isEmpty())
        ui::services().messageBox(QStringLiteral("%1 '%2'을(를) 찾을 수 없습니다.").arg(texts::styleNo, typed),
                                  frame::gMsgTitle, ui::Icon::Exclamation);
    TXTSTYLE_NO->setFocus();
    return false;
}

bool FKVQ0203::lookupsApplied()
{
    // The && short-circuits: when the style fails, the buyer and person in charge are not checked.
    return styleApplied() && services::lookupsApplied({m_buyerLookup, m_chargeManLookup});
}

// ---- style ---------------------------------------------------------------------

void FKVQ0203::Data_Find()
{
    findStyle();
}

// The dialog's condition is built before fnCodeName writes the boxes, so it reflects the
// conditions as they were before the resolve.
DicResult FKVQ0203::findStyle()
{
    LookupUnderWay run(m_inLookup);
    const data::BoundText fromWhere = styleDicFromWhere(lookupContext());
    writeStyle([&] {
        services::fnCodeName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
                             QStringLiteral("STYLE_NO"), services::byName, styleResolveCondition(lookupContext()));
    });
    return styleDialog(fromWhere);
}

DicResult FKVQ0203::styleDialog(const data::BoundText &fromWhere)
{
    DicResult result = DicResult::Failed;
    writeStyle([&] {
        result = services::fnCodeDic1(DIC_STYLE, frame::gDicCaption, QStringLiteral("MK_JSTYLE"), fromWhere,
                                      QStringLiteral("A"), 0, true, QStringLiteral("H"), 0);
    });
    return result;
}

// Returns true only when exactly one order matches. Several matches open the dialog, and zero or
// any other count gives false.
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
    // Indexed by the enum's integer value, so YarnLookup must run Kind, Count, Melange, Colour,
    // OtherName as 0 to 4 in this set order.
    const std::vector<services::DIC_ITEM> *sets[] = {&DIC_CM, &DIC_NUM, &DIC_MI, &DIC_COLOR, &DIC_ETC};
    const YarnDic dic = yarnDic(lookup);
    // The flag passed is the inverse of tabAfterPick.
    return services::fnCodeDic1(*sets[int(lookup)], frame::gDicCaption, dic.qualifier, yarnDicFromWhere(lookup, lookupContext()),
                                QStringLiteral("A"), 0, !dic.tabAfterPick, QStringLiteral("H"), 0);
}

// ---- person in charge ----------------------------------------------------------

bool FKVQ0203::customerMissingForChargeMan()
{
    // Returns true, after showing the message, only when no customer code is set.
    if (!custCode().isEmpty())
        return false;
    ui::msgBox(texts::chargeManNeedsCustomer, frame::gMsgTitle);
    return true;
}

} // namespace fkvq0203
