/*
 * Helpers the two lookup classes use for late binding. Members hands out consecutive dispatch ids
 * as it registers, the argument helpers raise the usual errors for absent arguments, and
 * writeGridCell drives a caller's grid purely by member names.
 */
#include "data/lookup/LateBound.h"

#include "controls/entry/Control.h"
#include "platform/vb/Error.h"

namespace data::lookup {

// Dispatch's registration is for the class itself; this opens it to the table helper.
class Members::Access : public com::Dispatch {
public:
    // Naming addMethod through the derived class makes the protected member pointer reachable;
    // applying it to any Dispatch then runs the base registration.
    static void method(com::Dispatch &d, const QString &name, int id, Getter fn)
    {
        (d.*&Access::addMethod)(name, id, std::move(fn));
    }
    static void property(com::Dispatch &d, const QString &name, int id, Getter get, Setter put)
    {
        (d.*&Access::addProperty)(name, id, std::move(get), std::move(put));
    }
};

Members::Members(com::Dispatch &owner, int firstId) : m_owner(owner), m_id(firstId) {}

// The id is taken and then advanced, so registration order fixes each member's id.
void Members::method(const char *name, Getter fn) { Access::method(m_owner, QString::fromLatin1(name), m_id++, std::move(fn)); }

void Members::property(const char *name, Getter get, Setter put)
{
    // A write-only property still gets a getter, one that raises errNoSuchMember when read.
    if (!get)
        get = [](com::Args &) -> com::Variant {
            vb::raise(vb::errNoSuchMember, vb::standardDescription(vb::errNoSuchMember));
        };
    Access::property(m_owner, QString::fromLatin1(name), m_id++, std::move(get), std::move(put));
}

const com::Variant &arg(const com::Args &args, size_t i)
{
    // An argument passed as Missing counts as absent, the same as an index past the end.
    if (!given(args, i))
        vb::raise(449);
    return args[i];
}

bool given(const com::Args &args, size_t i) { return i < args.size() && !args[i].isMissing(); }

QObject *controlOf(const com::Variant &reference)
{
    if (reference.isEmpty())
        return nullptr;
    QObject *control = QMOcx::Control::fromObject(reference.toObject());
    // An object that is not a control raises a type mismatch instead of giving nullptr.
    if (!control)
        vb::raise(vb::errTypeMismatch, vb::standardDescription(vb::errTypeMismatch));
    return control;
}

void writeGridCell(com::Dispatch &grid, int32_t col, int32_t row, const QString &text)
{
    grid.put(QStringLiteral("Col"), com::Variant(col));
    grid.put(QStringLiteral("Row"), com::Variant(row));
    // Col and Row must be set first, because CellType and Text act on that current cell; the
    // cell's type is put back after the write.
    if (grid.get(QStringLiteral("CellType")).toLong() == 4) {
        grid.put(QStringLiteral("CellType"), com::Variant(int32_t(1)));
        grid.put(QStringLiteral("Text"), com::Variant(text));
        grid.put(QStringLiteral("CellType"), com::Variant(int32_t(4)));
        return;
    }
    grid.put(QStringLiteral("Text"), com::Variant(text));
}

} // namespace data::lookup
