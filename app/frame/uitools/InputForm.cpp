/*
 * Finds a form's entry controls, namely custom controls by their type name, combo boxes and line
 * edits, and checks or clears them, skipping names given as exceptions. entryControls walks the
 * widget tree on each call; fnIsInputFilled and sbInputClear then read or write each value through
 * the control's dispatch members or its Qt widget, according to the class name found.
 */
#include "app/frame/uitools/InputForm.h"

#include "controls/entry/Control.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

namespace frame {

namespace {

const QString kDate = QStringLiteral("dDate");
const QString kText = QStringLiteral("cText");
const QString kNumber = QStringLiteral("cFloat");
const QString kTextBox = QStringLiteral("TextBox");
const QString kComboBox = QStringLiteral("ComboBox");

QString classOf(QWidget *w)
{
    // The custom control is tested first, so its type name is what counts.
    if (auto *c = qobject_cast<QMOcx::Control *>(w))
        return c->typeName();
    if (qobject_cast<QComboBox *>(w))
        return kComboBox;
    if (qobject_cast<QLineEdit *>(w))
        return kTextBox;
    return {};
}

// The parts a control is made of (a date box's text box, a list's line
// edit, a grid's editor) are not controls of the form.
bool ownsItsParts(QWidget *w)
{
    return qobject_cast<QMOcx::Control *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w)
           || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractItemView *>(w);
}

void collect(QWidget &parent, std::vector<EntryControl> &out)
{
    for (QObject *child : parent.children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // Top-level windows among the children are neither collected nor searched.
        if (!w || w->isWindow())
            continue;
        const QString cls = classOf(w);
        if (!cls.isEmpty())
            out.push_back({w, cls});
        // A control's inner widgets are left out, so a combo box's line edit is not counted as a
        // text box of its own.
        if (!ownsItsParts(w))
            collect(*w, out);
    }
}

bool excepted(const QWidget *w, const QStringList &exceptions)
{
    // Names compare without regard to case.
    const QString name = vb::UCase(w->objectName());
    for (const QString &e : exceptions)
        if (vb::UCase(e) == name)
            return true;
    return false;
}

com::Dispatch &membersOf(QWidget *w)
{
    // Reached only for the three custom class names, which come only from a QMOcx::Control.
    return *static_cast<QMOcx::Control *>(w)->object();
}

bool isFilled(const EntryControl &c)
{
    if (c.className == kDate || c.className == kText)
        return !vb::Trim(membersOf(c.widget).get(QStringLiteral("Text")).toString()).isEmpty();
    if (c.className == kNumber)
        return membersOf(c.widget).get(QStringLiteral("Value")).toDouble() != 0;
    if (c.className == kTextBox)
        return !vb::Trim(static_cast<QLineEdit *>(c.widget)->text()).isEmpty();
    if (c.className == kComboBox) {
        auto *list = static_cast<QComboBox *>(c.widget);
        // Index 0 with blank text counts as empty; any later item counts as filled even when its
        // text is blank.
        return !vb::Trim(list->currentText()).isEmpty() || list->currentIndex() > 0;
    }
    return false;
}

void clear(const EntryControl &c, const QString &today)
{
    // A date box is reset to today rather than emptied, and a number box to the text 0.
    if (c.className == kDate)
        membersOf(c.widget).put(QStringLiteral("Text"), com::Variant(today));
    else if (c.className == kText)
        membersOf(c.widget).put(QStringLiteral("Text"), com::Variant(QString()));
    else if (c.className == kNumber)
        membersOf(c.widget).put(QStringLiteral("Text"), com::Variant(QStringLiteral("0")));
    else if (c.className == kTextBox)
        static_cast<QLineEdit *>(c.widget)->clear();
    else if (c.className == kComboBox)
        static_cast<QComboBox *>(c.widget)->setCurrentIndex(-1);
}

} // namespace

std::vector<EntryControl> entryControls(QWidget &form)
{
    std::vector<EntryControl> out;
    collect(form, out);
    return out;
}

bool fnIsInputFilled(QWidget &form, const QStringList &exceptions)
{
    bool failed = false;
    for (const EntryControl &c : entryControls(form)) {
        if (excepted(c.widget, exceptions))
            continue;
        try {
            // The first filled control ends the search; a control whose reading threw before it
            // makes the answer false.
            if (isFilled(c))
                return !failed;
        } catch (const std::exception &) {
            failed = true;
        }
    }
    // No filled control, or an empty form, answers false.
    return false;
}

bool sbInputClear(QWidget &form, const QStringList &exceptions)
{
    // Today's date is formatted once, as yyyy/MM/dd, for every date box.
    const QString today = ui::services().now().date().toString(QStringLiteral("yyyy/MM/dd"));
    bool failed = false;
    for (const EntryControl &c : entryControls(form)) {
        if (excepted(c.widget, exceptions))
            continue;
        try {
            clear(c, today);
        } catch (const std::exception &) {
            // A failure does not stop the rest from being cleared; it only makes the result false.
            failed = true;
        }
    }
    return !failed;
}

} // namespace frame
