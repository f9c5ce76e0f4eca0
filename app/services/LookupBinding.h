#pragma once
// A lookup box and the hidden box that holds the code its text was found
// for. The code stands only for that text: any other text in the box (typed,
// emptied, written) empties it. Before a query the box's text must stand for
// a code, so a text without one is resolved first, or the query stops, and
// never runs with a condition the box shows but the query does not apply.
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <span>

namespace QMOcx {
class cText;
}

namespace services {

class LookupBinding : public QObject {
    Q_OBJECT

public:
    // resolve finds the code for the box's text (an exact match, or whatever
    // the field does beyond it) and says whether it did; it runs as a lookup
    // write. title names the field in the message of a text that resolves
    // to nothing.
    LookupBinding(QMOcx::cText &visible, QMOcx::cText &hidden, QString title, std::function<bool()> resolve,
                  QObject *parent = nullptr);

    QMOcx::cText &visible() const;
    QMOcx::cText &hidden() const;

    // Runs write, which fills either box or both (a pick, a resolution, a
    // drill-down), without its writes counting as an edit; afterwards a code
    // in the hidden box stands for the box's text.
    void writeBoth(const std::function<void()> &write);
    // Whether the code in the hidden box was found for the text shown.
    bool resolved() const;

    // Before a query: true when the box is blank (its code emptied) or its
    // code stands for its text; otherwise the text is resolved, and when
    // that fails the message is shown, the box takes the focus, and false.
    bool applied();

private:
    void visibleChanged();

    QPointer<QMOcx::cText> m_visible, m_hidden;
    QString m_title;
    std::function<bool()> m_resolve;
    QString m_resolvedFor;
    bool m_writing = false;
};

// Every binding applied, in order; false at the first that is not.
bool lookupsApplied(std::span<LookupBinding *const> bindings);

// "<title> '<text>'을(를) 찾을 수 없습니다.": a lookup text that finds nothing.
QString lookupNotFoundMessage(const QString &title, const QString &text);

} // namespace services
