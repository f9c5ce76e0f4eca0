/*
 * Keeps a list of code/name box pairs and wires each visible box's button, key, focus-loss and
 * change events to handlers by index. Enter and leaving resolve the typed text by an exact lookup
 * (resolveDirect) and fall back to the code/name dialog (openDialog). Each resolution records in
 * resolvedFor the text it was found for, and changed clears the hidden code once the visible text
 * differs from it. m_writing is raised around every programmatic write and lookup, so the Change
 * and LostFocus events these cause are ignored. applied is the check a screen runs before its
 * query.
 */
#include "app/screens/notice/LookupFields.h"

#include "app/frame/Globals.h"
#include "app/screens/notice/NoticeScreen.h"
#include "app/services/CodeDic.h"
#include "app/services/ComboFill.h"
#include "controls/entry/cText.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

namespace notice {

using vb::Trim;

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kF9 = 120;

} // namespace

// Handlers capture the index, not the entry, because a later push_back may move the vector's
// entries; the index stays valid since fields are only ever appended.
int LookupFields::add(LookupField field)
{
    const int index = int(m_fields.size());
    m_fields.push_back({std::move(field), {}});
    QMOcx::cText *box = visible(index);
    connect(box, &QMOcx::cText::BtnClick, this, [this, index] { button(index); });
    connect(box, &QMOcx::cText::KeyDown, this, [this, index](int16_t &keyCode, int16_t &) { keyDown(index, keyCode); });
    connect(box, &QMOcx::cText::LostFocus, this, [this, index] { leave(index); });
    connect(box, &QMOcx::cText::Change, this, [this, index] { changed(m_fields[size_t(index)]); });
    return index;
}

QMOcx::cText *LookupFields::visible(int index) const
{
    const LookupField &f = m_fields[size_t(index)].field;
    return f.visibleIsKey ? f.keyBox : f.nameBox;
}

QMOcx::cText *LookupFields::hidden(int index) const
{
    const LookupField &f = m_fields[size_t(index)].field;
    return f.visibleIsKey ? f.nameBox : f.keyBox;
}

// The button and F9 path: a failed precondition ends it, otherwise the dialog opens with the
// button's captions and LookupUse::Button.
void LookupFields::button(int index)
{
    Entry &e = m_fields[size_t(index)];
    if (e.field.precondition && !e.field.precondition())
        return;
    openDialog(e, false);
}

void LookupFields::keyDown(int index, int16_t &keyCode)
{
    Entry &e = m_fields[size_t(index)];
    // An ordinary key that fails the precondition is swallowed by zeroing keyCode, so it never
    // reaches the box.
    if (e.field.keyChecksPrecondition && sbCheckCmdKey(keyCode) == -1 && e.field.precondition
        && !e.field.precondition()) {
        keyCode = 0;
        return;
    }
    if (keyCode == kF9)
        button(index);
    else if (keyCode == kEnter)
        enter(index);
}

// An emptied box clears the code; otherwise an exact match is tried and the dialog opens only when
// needed. With singleMatchOnly, two matches count as unresolved: the code is cleared and the
// dialog opens. Otherwise a dialog that leaves no code empties the visible box and puts the focus
// back.
void LookupFields::enter(int index)
{
    Entry &e = m_fields[size_t(index)];
    QMOcx::cText *shown = visible(index);
    QMOcx::cText *code = hidden(index);
    if (Trim(shown->Text()).isEmpty()) {
        m_writing = true;
        code->putText(QString());
        m_writing = false;
        e.resolvedFor.clear();
        return;
    }
    if (e.field.singleMatchOnly && e.field.precondition && !e.field.precondition())
        return;
    const int found = resolveDirect(e);
    const bool needDialog = e.field.singleMatchOnly ? found != 1 : Trim(code->Text()).isEmpty();
    if (!needDialog)
        return;
    if (e.field.singleMatchOnly) {
        // Only an exact single match stands; the dialog decides otherwise.
        m_writing = true;
        code->putText(QString());
        m_writing = false;
        e.resolvedFor.clear();
    } else if (e.field.precondition && !e.field.precondition()) {
        return;
    }
    openDialog(e, true);
    if (!e.field.singleMatchOnly && Trim(code->Text()).isEmpty()) {
        // Not under m_writing, so changed also runs and forgets resolvedFor along with the hidden
        // code.
        shown->putText(QString());
        shown->setFocus();
    }
}

void LookupFields::leave(int index)
{
    // A resolution or a dialog moves the focus itself; that leaving is not the user's.
    if (m_writing)
        return;
    const Entry &e = m_fields[size_t(index)];
    if (e.field.leaveGuard && !e.field.leaveGuard())
        return;
    enter(index);
}

int LookupFields::resolveDirect(Entry &e)
{
    const LookupField &f = e.field;
    // The index comes from the entry's address, so e must be an element of m_fields.
    const int index = int(&e - m_fields.data());
    const QString typed = Trim(visible(index)->Text());
    // Stays -1 when the lookup step fails; only a positive count records the text it was found
    // for.
    int found = -1;
    m_writing = true;
    ui::tryStep(
        [&] {
            found = services::fnCodeName(*f.keyBox, *f.nameBox, f.table, f.keyColumn, f.nameColumn,
                                         f.visibleIsKey ? services::byCode : services::byName,
                                         f.condition ? f.condition(LookupUse::Direct, typed) : data::BoundText());
        },
        frame::gMsgTitle);
    m_writing = false;
    if (found > 0)
        e.resolvedFor = Trim(visible(index)->Text());
    return found;
}

void LookupFields::openDialog(Entry &e, bool fromEnter)
{
    const LookupField &f = e.field;
    const int index = int(&e - m_fields.data());
    const QString typed = Trim(visible(index)->Text());
    m_writing = true;
    // Captions, column titles and the condition's LookupUse follow fromEnter. Only a picked row
    // records the resolved text, so a cancel leaves resolvedFor as it was.
    const services::DicResult result = services::fnCodeDic(
        fromEnter ? f.enterCaption : f.buttonCaption, f.table, f.keyColumn, f.nameColumn,
        f.condition ? f.condition(fromEnter ? LookupUse::Enter : LookupUse::Button, typed) : data::BoundText(),
        QStringLiteral("A"), f.keyBox, fromEnter ? f.title1Enter : f.title1Button, f.width1,
        fromEnter ? f.title2Enter : f.title2Button, f.width2, f.nameBox, f.noTab, f.hanType, f.keyType, 0);
    m_writing = false;
    if (result == services::DicResult::Picked)
        e.resolvedFor = Trim(visible(index)->Text());
}

// Example: with "AB" resolved, typing "ABC" clears the code and resolvedFor. Typing back "AB" then
// clears again, because nothing is recorded until it is resolved anew.
void LookupFields::changed(Entry &e)
{
    const int index = int(&e - m_fields.data());
    // A code stands only for the text it was found for, and an emptied box for none.
    const QString text = Trim(visible(index)->Text());
    if (m_writing || (!text.isEmpty() && text == e.resolvedFor))
        return;
    e.resolvedFor.clear();
    m_writing = true;
    hidden(index)->putText(QString());
    m_writing = false;
}

// Stops at the first field that cannot be resolved. Fields with textIsCondition are skipped, empty
// ones get an empty code, and a code already present stands.
bool LookupFields::applied()
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        Entry &e = m_fields[i];
        if (e.field.textIsCondition)
            continue;
        QMOcx::cText *shown = visible(int(i));
        QMOcx::cText *code = hidden(int(i));
        const QString typed = Trim(shown->Text());
        if (typed.isEmpty()) {
            m_writing = true;
            code->putText(QString());
            m_writing = false;
            continue;
        }
        if (!Trim(code->Text()).isEmpty())
            continue;
        // Fewer than one covers both no match and a failed lookup; a count that wrote no code
        // fails too.
        if (resolveDirect(e) < 1 || Trim(code->Text()).isEmpty()) {
            ui::services().messageBox(QStringLiteral("%1 '%2'을(를) 찾을 수 없습니다.").arg(e.field.label, typed),
                                      frame::gMsgTitle, ui::Icon::Exclamation);
            shown->setFocus();
            return false;
        }
    }
    return true;
}

} // namespace notice
