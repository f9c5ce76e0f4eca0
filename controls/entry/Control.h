#pragma once
// What every control of the library shares: its late-bound member table, the
// notice to the host that a saved property changed, and twips.
#include "platform/com/Dispatch.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace QMOcx {

class Control;

// A control's members as late-bound hosts call them, by name or dispatch id.
// A reference may outlive the widget; calls then raise error 91.
class ControlObject final : public com::Dispatch {
public:
    ControlObject(QString typeName, Control *control);

    QString typeName() const override { return m_typeName; }
    Control *control() const { return m_control.data(); }

    void property(const QString &name, int dispId, std::function<com::Variant(com::Args &)> getter,
                  std::function<void(com::Args &, const com::Variant &)> setter = {});
    void method(const QString &name, int dispId, std::function<com::Variant(com::Args &)> fn);

private:
    void requireControl() const;

    QString m_typeName;
    QPointer<Control> m_control;
};

class Control : public QWidget {
    Q_OBJECT
public:
    Control(const QString &typeName, QWidget *parent);
    ~Control() override;

    QString typeName() const { return m_object->typeName(); }
    // The member table; the frame's form-wide routines read Text and Value by name through it.
    std::shared_ptr<com::Dispatch> object() const { return m_object; }
    // A reference that owns its control, for controls created by ProgID
    // without a host window; a host that later deletes the widget is fine.
    static com::ObjectRef owningReference(Control *control);
    // The control of a reference that object() or owningReference() gave.
    static Control *fromObject(const com::ObjectRef &object);

    // Size in twips, and resizing by twips (rounded up to whole pixels so a
    // minimum in twips is never undercut).
    double twipsWidth() const;
    double twipsHeight() const;
    void resizeTwips(double width, double height);
    // The smallest size (in twips) a resize may leave; smaller ones are raised to it.
    void setMinimumTwips(QSizeF minimum);

    // The host's ambient font: what a control without a stored font shows.
    QFont ambientFont() const;

signals:
    // The host's cue to save the control's properties again.
    void PropertyChanged(const QString &name);

protected:
    ControlObject &members() { return *m_object; }
    void markChanged(const QString &name)
    {
        if (m_loading == 0)
            emit PropertyChanged(name);
    }

    // A put of a value the control only keeps: store it and tell the host.
    template <class T>
    void keep(T &field, const T &value, const char *name)
    {
        field = value;
        markChanged(QString::fromLatin1(name));
    }

    // Loading stored properties makes nothing to save again.
    class LoadScope {
    public:
        explicit LoadScope(Control &c) : m_c(c) { ++m_c.m_loading; }
        ~LoadScope() { --m_c.m_loading; }
        LoadScope(const LoadScope &) = delete;
        LoadScope &operator=(const LoadScope &) = delete;

    private:
        Control &m_c;
    };

private:
    std::shared_ptr<ControlObject> m_object;
    int m_loading = 0;
};

} // namespace QMOcx

namespace QMOcx {

// OLE colours travel as 32-bit integers (system colours are negative).
inline com::Variant oleVariant(uint32_t ole) { return com::Variant(int32_t(ole)); }
inline uint32_t oleFrom(const com::Variant &v) { return uint32_t(v.toLong()); }

} // namespace QMOcx
