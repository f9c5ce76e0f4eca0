#include "app/services/CodeLookup.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/services/ComboFill.h"
#include "app/services/EnterTab.h"
#include "controls/entry/cText.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

namespace services {

using frame::step;

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kF9 = 120;

// One lookup runs at a time. While it writes boxes, moves the focus or has
// its dialog open, the edits, keys and leavings that causes are its own and
// not the user's: no field answers them. This is no guard of the user's
// input (the application decides that): the guard never sees these.
int g_running = 0;

struct Running {
    Running() { ++g_running; }
    ~Running() { --g_running; }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;
};

} // namespace

CodeLookup::CodeLookup(QMOcx::cText &visible, QMOcx::cText &hidden, LookupRules rules, Setup setup,
                       Precondition precondition)
    : QObject(&visible), m_visible(visible), m_hidden(hidden), m_rules(std::move(rules)),
      m_setup(std::move(setup)), m_precondition(std::move(precondition))
{
    connect(&m_visible, &QMOcx::cText::BtnClick, this, [this] {
        if (!g_running)
            step([this] { openList(LookupUse::Button); });
    });
    connect(&m_visible, &QMOcx::cText::KeyDown, this, [this](int16_t &keyCode, int16_t &) {
        const int16_t key = keyCode;
        if (!g_running)
            step([this, key] { keyDown(key); });
    });
    // On a screen where Enter acts as Tab the box answers Enter before it
    // can turn into a Tab, and decides whether the focus moves on.
    handleEnterIn(m_visible, [this] {
        bool tookMove = false;
        if (!g_running)
            step([this, &tookMove] { tookMove = keyDown(kEnter); });
        return tookMove;
    });
    connect(&m_visible, &QMOcx::cText::LostFocus, this, [this] {
        if (!g_running)
            step([this] { leaving(); });
    });
    connect(&m_visible, &QMOcx::cText::Change, this, [this] {
        if (!g_running)
            changed();
    });
}

bool CodeLookup::keyDown(int16_t keyCode)
{
    if (m_rules.keyInvalidates)
        forget();
    if (keyCode == kF9)
        openList(LookupUse::Key);
    else if (keyCode == kEnter)
        return enter();
    return false;
}

void CodeLookup::leaving()
{
    if (m_leavingReady && !m_leavingReady())
        return;
    const bool unresolved = !vb::Trim(m_visible.Text()).isEmpty() && vb::Trim(m_hidden.Text()).isEmpty();
    switch (m_rules.leaving) {
    case LookupRules::Leaving::Nothing:
        break;
    case LookupRules::Leaving::AsEnter:
        enter();
        break;
    case LookupRules::Leaving::WhenUnresolved:
        if (unresolved)
            resolve();
        break;
    case LookupRules::Leaving::AsEnterWhenUnresolved:
        if (unresolved)
            enter();
        break;
    }
}

void CodeLookup::setLeavingReady(std::function<bool()> ready)
{
    m_leavingReady = std::move(ready);
}

void CodeLookup::changed()
{
    // A code stands only for the text it was found for, and an emptied box
    // for none, wherever the code came from.
    const QString text = vb::Trim(m_visible.Text());
    if (text.isEmpty() || text != m_resolvedFor)
        forget();
}

void CodeLookup::forget()
{
    m_resolvedFor.clear();
    Running running;
    m_hidden.putText(QString());
}

void CodeLookup::openList(LookupUse use)
{
    Running running;
    if (m_precondition && !m_precondition(use))
        return;
    openDialog(use, vb::Trim(m_visible.Text()));
}

DicResult CodeLookup::openDialog(LookupUse use, const QString &typed)
{
    Running running;
    const LookupRun run = m_setup(use, typed);
    QMOcx::cText &keyBox = m_rules.visibleIsKey ? m_visible : m_hidden;
    QMOcx::cText &nameBox = m_rules.visibleIsKey ? m_hidden : m_visible;
    const DicLook &look = run.look;
    const DicResult result =
        fnCodeDic(look.caption, run.table, run.keyColumn, run.nameColumn, run.condition, QStringLiteral("A"), &keyBox,
                  look.title1, look.width1, look.title2, look.width2, &nameBox, look.tabs < 2, look.hanType,
                  look.keyType, 0);
    if (result == DicResult::Picked)
        m_resolvedFor = vb::Trim(m_visible.Text());
    return result;
}

int CodeLookup::resolve()
{
    Running running;
    const QString typed = vb::Trim(m_visible.Text());
    const LookupRun run = m_setup(LookupUse::Direct, typed);
    QMOcx::cText &codeBox = m_rules.visibleIsKey ? m_visible : m_hidden;
    QMOcx::cText &nameBox = m_rules.visibleIsKey ? m_hidden : m_visible;
    const int found = fnCodeName(codeBox, nameBox, run.table, run.keyColumn, run.nameColumn,
                                 m_rules.visibleIsKey ? byCode : byName, run.condition);
    if (found > 0)
        m_resolvedFor = vb::Trim(m_visible.Text());
    return found;
}

bool CodeLookup::enter()
{
    Running running;
    if (m_precondition && !m_precondition(LookupUse::Direct))
        return true;
    const QString typed = vb::Trim(m_visible.Text());
    if (typed.isEmpty()) {
        switch (m_rules.emptyEnter) {
        case LookupRules::EmptyEnter::EmptiesPartner:
            forget();
            return false;
        case LookupRules::EmptyEnter::Stops:
            return false;
        case LookupRules::EmptyEnter::GoesOn:
            break;
        }
    }
    const int found = resolve();
    const bool resolved = m_rules.resolvedOnlyByOne ? found == 1 : !vb::Trim(m_hidden.Text()).isEmpty();
    if (resolved)
        return false;
    // From here the list had its say: a pick moved on by its own Tabs, and a
    // text it did not resolve stays in hand for another try.
    openDialog(LookupUse::Fallback, typed);
    if (!vb::Trim(m_hidden.Text()).isEmpty())
        return true;
    switch (m_rules.afterFallback) {
    case LookupRules::Unresolved::Kept:
        break;
    case LookupRules::Unresolved::EmptiedAndFocused:
        m_visible.putText(QString());
        if (!frame::gNoFocus)
            m_visible.setFocus();
        break;
    case LookupRules::Unresolved::Emptied:
        m_visible.putText(QString());
        break;
    }
    return true;
}

bool CodeLookup::applied()
{
    if (m_rules.queryUsesText)
        return true;
    Running running;
    const QString typed = vb::Trim(m_visible.Text());
    if (typed.isEmpty()) {
        forget();
        return true;
    }
    if (!vb::Trim(m_hidden.Text()).isEmpty())
        return true;
    if (resolve() > 0 && !vb::Trim(m_hidden.Text()).isEmpty())
        return true;
    ui::services().messageBox(
        QStringLiteral("%1 '%2'을(를) 찾을 수 없습니다.").arg(vb::Trim(m_rules.caption).simplified(), typed),
        frame::gMsgTitle, ui::Icon::Exclamation);
    m_visible.setFocus();
    return false;
}

bool lookupsApplied(const std::vector<CodeLookup *> &lookups)
{
    for (CodeLookup *lookup : lookups)
        if (!lookup->applied())
            return false;
    return true;
}

} // namespace services
