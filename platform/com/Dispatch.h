#pragma once
// Late binding: an object that publishes a member table and is called by
// member name (any letter case) or dispatch id, arguments passed by reference.
//
// Events are Qt signals of the class itself, declared in the order of the
// class's event interface; key and mouse arguments are reference parameters
// (int &keyCode), so a host's handler that writes into them changes what the
// control goes on with. Connect them with Qt::DirectConnection semantics (the
// default within one thread).
#include "platform/com/Variant.h"

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace com {

// Arguments in call order; a callee may write into them (by-reference arguments).
using Args = std::vector<Variant>;

enum class InvokeKind { Method, PropertyGet, PropertyPut };

// Standard dispatch ids the system's members use.
enum StandardDispId : int {
    DISPID_VALUE = 0,
    DISPID_BACKCOLOR = -501,
    DISPID_FONT = -512,
    DISPID_FORECOLOR = -513,
    DISPID_ENABLED = -514,
    DISPID_HWND = -515,
};

struct Member {
    QString name;
    int dispId = 0;
    std::function<Variant(Args &)> get;                       // method call or property get
    std::function<void(Args &, const Variant &value)> put;    // property put (indexed: args are the index)
};

class Dispatch : public std::enable_shared_from_this<Dispatch> {
public:
    virtual ~Dispatch() = default;

    // The class's own name as late-bound callers see it (TypeName), e.g. "cText".
    virtual QString typeName() const = 0;

    const std::vector<Member> &members() const { return m_members; }
    bool hasMember(const QString &name) const { return find(name) != nullptr; }
    // Dispatch id of a member; error 438 when there is none.
    int dispIdOf(const QString &name) const;

    Variant invoke(const QString &name, InvokeKind kind, Args &args, const Variant &value = {});
    Variant invoke(int dispId, InvokeKind kind, Args &args, const Variant &value = {});

    // Conveniences for the common shapes.
    Variant call(const QString &name, Args &args) { return invoke(name, InvokeKind::Method, args); }
    Variant call(const QString &name, Args &&args = {}) { return invoke(name, InvokeKind::Method, args); }
    Variant get(const QString &name, Args &&index = {}) { return invoke(name, InvokeKind::PropertyGet, index); }
    void put(const QString &name, const Variant &value, Args &&index = {})
    {
        invoke(name, InvokeKind::PropertyPut, index, value);
    }

protected:
    // Registered by the class's constructor, in member-table order.
    void addMethod(const QString &name, int dispId, std::function<Variant(Args &)> fn);
    void addProperty(const QString &name, int dispId, std::function<Variant(Args &)> getter,
                     std::function<void(Args &, const Variant &)> setter = {});

private:
    void add(Member member);
    const Member *find(const QString &name) const;
    const Member *find(int dispId) const;
    Variant run(const Member &m, InvokeKind kind, Args &args, const Variant &value);

    std::vector<Member> m_members;
    // Fills call Text and Col by name for every cell, so lookups must not scan.
    QHash<QString, int> m_byName; // case-folded name -> index
    QHash<int, int> m_byDispId;
};

} // namespace com
