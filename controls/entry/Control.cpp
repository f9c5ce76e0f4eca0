/*
 * Binds each control widget to a shared ControlObject that exposes its properties and methods to
 * late-bound callers. Every registered getter, setter and method is wrapped so that it first
 * checks the widget still exists, and raises error 91 otherwise. owningReference hands out a
 * reference whose shared holder keeps the member table alive. That holder deletes the widget when
 * the last reference goes, unless a host deleted the widget first. The file also converts the
 * widget's size between pixels and twips.
 */
#include "controls/entry/Control.h"

#include "platform/vb/Error.h"
#include "platform/win/Twips.h"

#include <QApplication>
#include <cmath>

namespace QMOcx {

namespace {
constexpr int errObjectNotSet = 91;
}

ControlObject::ControlObject(QString typeName, Control *control)
    : m_typeName(std::move(typeName)), m_control(control)
{
}

void ControlObject::requireControl() const
{
    // Raises error 91 for this type once the control is gone.
    if (!m_control)
        vb::raise(errObjectNotSet, {}, m_typeName);
}

void ControlObject::property(const QString &name, int dispId, std::function<com::Variant(com::Args &)> getter,
                             std::function<void(com::Args &, const com::Variant &)> setter)
{
    // A wrapper is made only for an accessor that exists, so a property with no setter stays
    // read-only.
    std::function<com::Variant(com::Args &)> guardedGet;
    if (getter)
        guardedGet = [this, getter = std::move(getter)](com::Args &args) {
            requireControl();
            return getter(args);
        };
    std::function<void(com::Args &, const com::Variant &)> guardedPut;
    if (setter)
        guardedPut = [this, setter = std::move(setter)](com::Args &args, const com::Variant &value) {
            requireControl();
            setter(args, value);
        };
    addProperty(name, dispId, std::move(guardedGet), std::move(guardedPut));
}

void ControlObject::method(const QString &name, int dispId, std::function<com::Variant(com::Args &)> fn)
{
    addMethod(name, dispId, [this, fn = std::move(fn)](com::Args &args) {
        requireControl();
        return fn(args);
    });
}

Control::Control(const QString &typeName, QWidget *parent)
    : QWidget(parent), m_object(std::make_shared<ControlObject>(typeName, this))
{
}

Control::~Control() = default;

com::ObjectRef Control::owningReference(Control *control)
{
    std::shared_ptr<ControlObject> object = control->m_object;
    // The widget may be deleted by a host first; the deleter then finds nothing.
    std::shared_ptr<QWidget> owner(control, [guard = QPointer<QWidget>(control)](QWidget *) { delete guard.data(); });
    // Keeps the member table alive as long as the reference, whatever became of the widget.
    auto holder = std::make_shared<std::pair<std::shared_ptr<QWidget>, std::shared_ptr<ControlObject>>>(
        std::move(owner), object);
    // The reference points at the member table but shares ownership of the holder. Releasing its
    // last copy therefore runs the widget deleter.
    return com::ObjectRef(holder, object.get());
}

Control *Control::fromObject(const com::ObjectRef &object)
{
    if (auto *o = dynamic_cast<ControlObject *>(object.get()))
        return o->control();
    return nullptr;
}

QFont Control::ambientFont() const
{
    // A control without a parent takes the application font.
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

double Control::twipsWidth() const { return win::pixelsToTwips(width()); }
double Control::twipsHeight() const { return win::pixelsToTwips(height()); }

void Control::resizeTwips(double width, double height)
{
    // The small epsilon stops a twips value that is an exact multiple from rounding up to an extra
    // pixel through float error. Any larger remainder rounds up, so the control is never smaller
    // than asked.
    resize(int(std::ceil(width / win::twipsPerPixel - 1e-9)), int(std::ceil(height / win::twipsPerPixel - 1e-9)));
}

void Control::setMinimumTwips(QSizeF minimum)
{
    setMinimumSize(int(std::ceil(minimum.width() / win::twipsPerPixel - 1e-9)),
                   int(std::ceil(minimum.height() / win::twipsPerPixel - 1e-9)));
}

} // namespace QMOcx
