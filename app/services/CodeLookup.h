#pragma once
// A lookup field at work: a visible box and its hidden partner, the lookup
// button and F9 opening the code dialog, Enter resolving the typed text by
// an exact match first and opening the narrowed list only when that fails,
// and the partner dropped as soon as the text it was found for changes.
// Before a query, applied() makes sure no visible text stands without its
// code: it resolves the text by exact match or stops the query with the
// lookup's message.
#include "app/services/CodeDic.h"
#include "app/services/LookupSetup.h"

#include <QObject>
#include <functional>

namespace QMOcx {
class cText;
}

namespace services {

class CodeLookup : public QObject {
    Q_OBJECT

public:
    // The run of one use, typed being the visible text trimmed.
    using Setup = std::function<LookupRun(LookupUse use, const QString &typed)>;
    // False stops the use; the screen has then said why.
    using Precondition = std::function<bool(LookupUse use)>;

    CodeLookup(QMOcx::cText &visible, QMOcx::cText &hidden, LookupRules rules, Setup setup,
               Precondition precondition = {});

    QMOcx::cText &visible() const { return m_visible; }
    QMOcx::cText &hidden() const { return m_hidden; }
    const LookupRules &rules() const { return m_rules; }

    // The lookup button (Button) or F9 (Key).
    void openList(LookupUse use);
    // Leaving the field acts by its rule only while ready() holds: a field
    // whose match needs another field filled first.
    void setLeavingReady(std::function<bool()> ready);
    // Enter, as the field's key handler runs it. True when the lookup moved
    // or kept the focus itself: its list opened (a pick's Tabs follow, an
    // unresolved text stays for another try) or its precondition stopped it;
    // false when Enter is to move on (resolved, or an empty box).
    bool enter();
    // The exact match of the typed text: -1 when the statement failed, 0
    // when the text was empty or nothing matched, else the rows found.
    int resolve();
    // Before a query: true when the visible text is applied (empty, resolved
    // or resolved now); otherwise the lookup's message, the focus on the
    // field, and false.
    bool applied();

private:
    bool keyDown(int16_t keyCode);
    void leaving();
    void changed();
    DicResult openDialog(LookupUse use, const QString &typed);
    void forget();

    QMOcx::cText &m_visible;
    QMOcx::cText &m_hidden;
    LookupRules m_rules;
    Setup m_setup;
    Precondition m_precondition;
    std::function<bool()> m_leavingReady;
    QString m_resolvedFor; // the trimmed visible text the partner was found for
};

// Every field applied, in order; stops at the first that is not.
bool lookupsApplied(const std::vector<CodeLookup *> &lookups);

} // namespace services
