#include "Dispatch.h"

#include "platform/vb/Error.h"

namespace com {

void Dispatch::addMethod(const QString &name, int dispId, std::function<Variant(Args &)> fn)
{
    m_members.push_back({name, dispId, std::move(fn), {}});
}

void Dispatch::addProperty(const QString &name, int dispId, std::function<Variant(Args &)> getter,
                           std::function<void(Args &, const Variant &)> setter)
{
    m_members.push_back({name, dispId, std::move(getter), std::move(setter)});
}

const Member *Dispatch::find(const QString &name) const
{
    for (const Member &m : m_members)
        if (m.name.compare(name, Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

const Member *Dispatch::find(int dispId) const
{
    for (const Member &m : m_members)
        if (m.dispId == dispId)
            return &m;
    return nullptr;
}

int Dispatch::dispIdOf(const QString &name) const
{
    if (const Member *m = find(name))
        return m->dispId;
    vb::raise(vb::errNoSuchMember);
}

Variant Dispatch::run(const Member &m, InvokeKind kind, Args &args, const Variant &value)
{
    if (kind == InvokeKind::PropertyPut) {
        if (!m.put)
            vb::raise(vb::errNoSuchMember);
        m.put(args, value);
        return {};
    }
    if (!m.get)
        vb::raise(vb::errNoSuchMember);
    return m.get(args);
}

Variant Dispatch::invoke(const QString &name, InvokeKind kind, Args &args, const Variant &value)
{
    const Member *m = find(name);
    if (!m)
        vb::raise(vb::errNoSuchMember, {}, typeName());
    return run(*m, kind, args, value);
}

Variant Dispatch::invoke(int dispId, InvokeKind kind, Args &args, const Variant &value)
{
    const Member *m = find(dispId);
    if (!m)
        vb::raise(vb::errNoSuchMember, {}, typeName());
    return run(*m, kind, args, value);
}

} // namespace com
