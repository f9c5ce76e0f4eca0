#pragma once
// The code/name lookup fields of the notice screens: a visible box with a
// hidden partner that holds the code the query uses. The lookup button or F9
// opens the code/name dialog; Enter, and leaving the box, resolve the typed
// text by an exact match and, when that finds nothing, open the dialog
// limited by the typed text. Changing or emptying the visible text drops the
// code found for the old text, and before a query every visible text must
// have its code (or the query stops with the field's message).
#include "app/screens/notice/LookupUse.h"
#include "data/BoundText.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace QMOcx {
class cText;
}

namespace notice {

struct LookupField {
    QMOcx::cText *keyBox = nullptr;  // receives the dialog's key column
    QMOcx::cText *nameBox = nullptr; // receives the dialog's name column
    bool visibleIsKey = false;       // the user types into keyBox (else into nameBox)
    QString table, keyColumn, nameColumn;
    // Dialog texts for the button (and F9) and for Enter.
    QString buttonCaption, enterCaption;
    QString title1Button, title1Enter;
    int16_t width1 = 0;
    QString title2Button, title2Enter;
    int16_t width2 = 0;
    QString hanType, keyType;
    bool noTab = true;
    // The field's condition (without WHERE); Enter's also limits by the typed text.
    std::function<data::BoundText(LookupUse use, const QString &typed)> condition;
    // Tested before the dialog; false ends the lookup (the check told the user).
    std::function<bool()> precondition;
    // Tested by an ordinary key (not F1 to F12, Enter, Esc) before it is typed.
    bool keyChecksPrecondition = false;
    // Leaving resolves only when this holds (empty: always).
    std::function<bool()> leaveGuard;
    // Resolved only by exactly one match, else the dialog opens; a cancel
    // keeps the typed text (which is the query's condition itself).
    bool singleMatchOnly = false;
    // The query reads the visible text itself: nothing to resolve before it.
    bool textIsCondition = false;
    // The caption of the before-query message.
    QString label;
};

class LookupFields : public QObject {
public:
    explicit LookupFields(QObject *parent) : QObject(parent) {}

    // Wires the field's box events; returns its index.
    int add(LookupField field);

    // The handlers as the box events run them.
    void button(int index);
    void keyDown(int index, int16_t &keyCode);
    void enter(int index);
    void leave(int index);

    // Every visible text has its code, resolving the unresolved ones by exact
    // match; false (after telling the user) when one cannot be resolved.
    bool applied();

    QMOcx::cText *visible(int index) const;
    QMOcx::cText *hidden(int index) const;

private:
    struct Entry {
        LookupField field;
        QString resolvedFor;
    };
    int resolveDirect(Entry &e);
    void openDialog(Entry &e, bool fromEnter);
    void changed(Entry &e);

    std::vector<Entry> m_fields;
    bool m_writing = false;
};

} // namespace notice
