#include "platform/com/Dispatch.h"

#include "platform/vb/Error.h"

#include <stdexcept>

namespace com {

void Dispatch::add(Member member)
{
    // A second entry under a name or id already taken could never be reached:
    // a slip in the class's member table, caught the first time it is built.
    if (m_byName.contains(member.name.toCaseFolded()) || m_byDispId.contains(member.dispId))
        throw std::logic_error("member " + member.name.toStdString() + " declared twice in "
                               + typeName().toStdString());
    const int index = int(m_members.size());
    m_byName.insert(member.name.toCaseFolded(), index);
    m_byDispId.insert(member.dispId, index);
    m_members.push_back(std::move(member));
}

void Dispatch::addMethod(const QString &name, int dispId, std::function<Variant(Args &)> fn)
{
    add({name, dispId, std::move(fn), {}});
}

void Dispatch::addProperty(const QString &name, int dispId, std::function<Variant(Args &)> getter,
                           std::function<void(Args &, const Variant &)> setter)
{
    add({name, dispId, std::move(getter), std::move(setter)});
}

const Member *Dispatch::find(const QString &name) const
{
    const auto it = m_byName.constFind(name.toCaseFolded());
    return it == m_byName.constEnd() ? nullptr : &m_members[*it];
}

const Member *Dispatch::find(int dispId) const
{
    const auto it = m_byDispId.constFind(dispId);
    return it == m_byDispId.constEnd() ? nullptr : &m_members[*it];
}

int Dispatch::dispIdOf(const QString &name) const
{
    if (const Member *m = find(name))
        return m->dispId;
    vb::raise(vb::errNoSuchMember, {}, typeName());
}

Variant Dispatch::run(const Member &m, InvokeKind kind, Args &args, const Variant &value)
{
    // A read-only property put, or a read of a write-only one, is a missing
    // member to a late-bound caller, as the classic runtime reports it.
    if (kind == InvokeKind::PropertyPut) {
        if (!m.put)
            vb::raise(vb::errNoSuchMember, {}, typeName());
        m.put(args, value);
        return {};
    }
    if (!m.get)
        vb::raise(vb::errNoSuchMember, {}, typeName());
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
