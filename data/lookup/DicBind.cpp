/*
 * Reads and writes the text of a caller's control, choosing the path by the kind of control:
 * library controls through their late-bound Text member, combo boxes through their entries, and
 * any other object through its "text" property. bindValue sorts a picked value into one of these
 * paths. focusWhenShown, windowOf and sendTab let a caller move the focus on once a lookup dialog
 * has closed. The three text functions raise the object-required error for a null control.
 */
#include "data/lookup/DicBind.h"

#include "controls/entry/Control.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

namespace data::lookup {

namespace {

// Null for any object that is not a library control, which sends the callers on to the Qt paths.
std::shared_ptr<com::Dispatch> membersOf(QObject *control)
{
    if (auto *libraryControl = qobject_cast<QMOcx::Control *>(control))
        return libraryControl->object();
    return nullptr;
}

[[noreturn]] void notAControl() { vb::raise(vb::errObjectRequired, vb::standardDescription(vb::errObjectRequired)); }

} // namespace

QString controlText(QObject *control)
{
    if (!control)
        notAControl();
    if (auto members = membersOf(control))
        return members->get(QStringLiteral("Text")).toString();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    const QVariant text = control->property("text");
    // An invalid variant means the object has no "text" property at all, so 438 is raised instead
    // of an empty text being returned.
    if (!text.isValid())
        vb::raise(vb::errNoSuchMember, vb::standardDescription(vb::errNoSuchMember));
    return text.toString();
}

void putControlText(QObject *control, const QString &text)
{
    if (!control)
        notAControl();
    if (auto members = membersOf(control)) {
        members->put(QStringLiteral("Text"), com::Variant(text));
        return;
    }
    // The raise needs both a refused write and no readable text afterwards.
    if (!control->setProperty("text", text) && !control->property("text").isValid())
        vb::raise(vb::errNoSuchMember, vb::standardDescription(vb::errNoSuchMember));
}

void bindValue(QObject *control, const com::Variant &value)
{
    if (!control)
        notAControl();
    auto members = membersOf(control);
    // Number boxes are picked by their type name, for example a value " 12.5 " goes in as 12.5 and
    // an empty value as 0.
    if (members && members->typeName() == QLatin1String("cFloat")) {
        const QString text = value.displayText().trimmed();
        // An empty value is 0; a text that is no number fails as the conversion does.
        members->put(QStringLiteral("Text"), com::Variant(text.isEmpty() ? 0.0 : com::Variant(text).toDouble()));
        return;
    }
    // A combo selects the entry with that text instead of being typed into.
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        sbComboFindText(*combo, value.displayText());
        return;
    }
    // The text goes in while the box has no mask, and the saved mask is put back afterwards.
    if (members && members->hasMember(QStringLiteral("Mask"))) {
        const com::Variant mask = members->get(QStringLiteral("Mask"));
        members->put(QStringLiteral("Mask"), com::Variant(QString()));
        members->put(QStringLiteral("Text"), com::Variant(value.displayText()));
        members->put(QStringLiteral("Mask"), mask);
        return;
    }
    putControlText(control, value.displayText());
}

void sbComboFindText(QComboBox &combo, const QString &text)
{
    ui::tryStep([&] {
        for (int i = 0; i < combo.count(); ++i) {
            // Each entry is made current before it is compared, so the first match is left
            // selected: for entries A, B, B and text B, index 1 stays current.
            combo.setCurrentIndex(i);
            if (combo.currentText() == text)
                return;
        }
        // No match, or an empty combo, ends with no entry selected.
        combo.setCurrentIndex(-1);
    });
}

void focusWhenShown(QObject *control)
{
    auto *widget = qobject_cast<QWidget *>(control);
    // Non-widgets and hidden or disabled widgets are left alone.
    if (widget && widget->isVisible() && widget->isEnabled())
        widget->setFocus();
}

QWidget *windowOf(QObject *control)
{
    auto *widget = qobject_cast<QWidget *>(control);
    return widget ? widget->window() : nullptr;
}

void sendTab(QWidget *window)
{
    QWidget *target = nullptr;
    if (window) {
        target = window->focusWidget();
        if (!target)
            target = window;
    } else {
        // Without a window the focused widget of the application is used, then its active window.
        target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
    }
    if (!target)
        return;
    // Both press and release are sent synchronously, as a typed Tab would arrive.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

} // namespace data::lookup
