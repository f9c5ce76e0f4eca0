/*
 * Ties a visible lookup box to a hidden box holding the code found for its text. The visible box's
 * Change signal empties the hidden code unless the change comes from writeBoth or the trimmed text
 * still equals m_resolvedFor. writeBoth is the only place m_resolvedFor is set. applied runs
 * before a query: it resolves through the resolve callback, or reports the failure and refocuses
 * the box.
 */
#include "app/services/LookupBinding.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "controls/entry/cText.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

namespace services {

LookupBinding::LookupBinding(QMOcx::cText &visible, QMOcx::cText &hidden, QString title,
                             std::function<bool()> resolve, QObject *parent)
    : QObject(parent)
    , m_visible(&visible)
    , m_hidden(&hidden)
    , m_title(std::move(title))
    , m_resolve(std::move(resolve))
{
    connect(&visible, &QMOcx::cText::Change, this, [this] { visibleChanged(); });
}

QMOcx::cText &LookupBinding::visible() const
{
    return *m_visible;
}

QMOcx::cText &LookupBinding::hidden() const
{
    return *m_hidden;
}

void LookupBinding::visibleChanged()
{
    // The comparison uses trimmed text, so adding only spaces keeps the code; writes made inside
    // writeBoth never clear it.
    if (m_writing || !m_hidden || (!m_resolvedFor.isEmpty() && vb::Trim(m_visible->Text()) == m_resolvedFor))
        return;
    // Once cleared, typing the resolved text back in does not restore the code; only a new
    // writeBoth records it again.
    m_resolvedFor.clear();
    if (!m_hidden->Text().isEmpty())
        m_hidden->putText(QString());
}

void LookupBinding::writeBoth(const std::function<void()> &write)
{
    // Nested calls leave the flag and m_resolvedFor to the outermost call, so the final state is
    // recorded once.
    const bool outer = !m_writing;
    m_writing = true;
    frame::step(write);
    if (!outer)
        return;
    m_writing = false;
    if (!m_visible || !m_hidden)
        return;
    const QString shown = vb::Trim(m_visible->Text());
    // The text counts as resolved only when both the shown text and the code are non-blank after
    // the write.
    m_resolvedFor = !shown.isEmpty() && !vb::Trim(m_hidden->Text()).isEmpty() ? shown : QString();
}

bool LookupBinding::resolved() const
{
    return m_visible && m_hidden && !m_resolvedFor.isEmpty() && vb::Trim(m_visible->Text()) == m_resolvedFor
           && !vb::Trim(m_hidden->Text()).isEmpty();
}

bool LookupBinding::applied()
{
    if (!m_visible || !m_hidden)
        return true;
    const QString typed = vb::Trim(m_visible->Text());
    if (typed.isEmpty()) {
        // A blank box is applied at once, with its code emptied inside writeBoth so that Change
        // does not react to it.
        writeBoth([&] { m_hidden->putText(QString()); });
        return true;
    }
    if (resolved())
        return true;
    bool found = false;
    writeBoth([&] {
        // The old code is emptied first, so a resolve that finds nothing cannot leave a stale code
        // behind.
        m_hidden->putText(QString());
        found = m_resolve && m_resolve();
    });
    // The callback's answer alone is not enough; the boxes must also agree afterwards.
    if (found && resolved())
        return true;
    // A lookup that emptied the box (a cancelled dialog) has said enough.
    if (!vb::Trim(m_visible->Text()).isEmpty())
        ui::services().messageBox(lookupNotFoundMessage(m_title, typed), frame::gMsgTitle, ui::Icon::Exclamation,
                                  ui::Buttons::OK, 1);
    if (m_visible->isVisible())
        m_visible->setFocus();
    return false;
}

bool lookupsApplied(std::span<LookupBinding *const> bindings)
{
    // Null entries are skipped; the first failure stops the loop, so only that box shows its
    // message and takes the focus.
    for (LookupBinding *b : bindings)
        if (b && !b->applied())
            return false;
    return true;
}

QString lookupNotFoundMessage(const QString &title, const QString &text)
{
    // Only the title is trimmed and its inner spaces collapsed, so "STYLE  NO " reads "STYLE NO";
    // applied passes the text already trimmed.
    return QStringLiteral("%1 '%2'을(를) 찾을 수 없습니다.").arg(vb::Trim(title).simplified(), text);
}

} // namespace services
