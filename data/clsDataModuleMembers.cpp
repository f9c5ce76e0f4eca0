// The query object's member table for callers that bind by name.
#include "data/clsDataModule.h"

#include "platform/vb/Error.h"

namespace data {

namespace {

// A missing position raises the invalid-call error instead of returning an empty value.
const com::Variant &arg(const com::Args &a, size_t i)
{
    if (i >= a.size())
        vb::raise(vb::errInvalidCall, vb::standardDescription(vb::errInvalidCall));
    return a[i];
}

// True only when the argument is present and not marked missing.
bool given(const com::Args &a, size_t i) { return i < a.size() && !a[i].isMissing(); }

// Empty gives a null pointer, so a caller can unbind. An object of another type raises a type
// mismatch.
template <class T> std::shared_ptr<T> objectAs(const com::Variant &v)
{
    if (v.isEmpty())
        return nullptr;
    auto object = std::dynamic_pointer_cast<T>(v.toObject());
    if (!object)
        vb::raise(vb::errTypeMismatch, vb::standardDescription(vb::errTypeMismatch));
    return object;
}

} // namespace

void clsDataModule::registerMembers()
{
    // Ids start at this base and follow the order of the calls below, so reordering them renumbers
    // the members.
    int id = 0x60030000;
    using V = com::Variant;
    auto method = [&](const char *name, std::function<V(com::Args &)> fn) {
        addMethod(QString::fromLatin1(name), id++, std::move(fn));
    };
    auto property = [&](const char *name, std::function<V(com::Args &)> get,
                        std::function<void(com::Args &, const V &)> put = {}) {
        addProperty(QString::fromLatin1(name), id++, std::move(get), std::move(put));
    };
    // The getter for write-only properties raises the no-such-member error.
    auto none = [](com::Args &) -> V { vb::raise(vb::errNoSuchMember, vb::standardDescription(vb::errNoSuchMember)); };

    method("AddNew", [this](com::Args &) { AddNew(); return V(); });
    method("UpDate", [this](com::Args &) { UpDate(); return V(); });
    property("GetRs", [this](com::Args &) { return V(com::ObjectRef(GetRs())); });
    property("SetRs", none, [this](com::Args &, const V &v) { SetRs(objectAs<ado::Recordset>(v)); });
    method("Cancel", [this](com::Args &) { Cancel(); return V(); });
    method("CreatePs", [this](com::Args &a) {
        return V(CreatePs(arg(a, 0).toString(), arg(a, 1).toInteger(), arg(a, 2).toInteger()));
    });
    method("SetDirection", [this](com::Args &a) { return V(SetDirection(arg(a, 0).toInteger(), arg(a, 1).toInteger())); });
    method("SetParam", [this](com::Args &a) { return V(SetParam(arg(a, 0).toInteger(), arg(a, 1))); });
    method("SetCommantText", [this](com::Args &a) { return V(SetCommantText(arg(a, 0).toString())); });
    method("SetCommantType", [this](com::Args &a) { return V(SetCommantType(arg(a, 0).toInteger())); });
    property("Eof", [this](com::Args &) { return V(Eof()); });
    property("Bof", [this](com::Args &) { return V(Bof()); });
    property("AbsolutePosition", [this](com::Args &) { return V(AbsolutePosition()); },
             [this](com::Args &, const V &v) { setAbsolutePosition(v.toInteger()); });
    property("MaxCols", [this](com::Args &) { return MaxCols(); });
    method("NextRecorset", [this](com::Args &) { return NextRecorset(); });
    property("Resultset", [this](com::Args &) { return V(com::ObjectRef(Resultset())); });
    method("ReQuery", [this](com::Args &) { ReQuery(); return V(); });
    method("Move", [this](com::Args &a) { return V(Move(arg(a, 0).toLong())); });
    method("BeginTrans", [this](com::Args &) { BeginTrans(); return V(); });
    method("CommitTrans", [this](com::Args &) { CommitTrans(); return V(); });
    method("RollbackTrans", [this](com::Args &) { RollbackTrans(); return V(); });
    method("MoveFirst", [this](com::Args &) { return V(MoveFirst()); });
    method("MoveNext", [this](com::Args &) { return V(MoveNext()); });
    method("MovePrevious", [this](com::Args &) { return V(MovePrevious()); });
    method("MClose", [this](com::Args &) { return V(MClose()); });
    method("MoveLast", [this](com::Args &) { return V(MoveLast()); });
    property("setConnect", none, [this](com::Args &, const V &v) { setConnect(objectAs<ado::Connection>(v)); });
    // Qry is written back; values after LockType are the statement's parameters.
    method("OpenResult", [this](com::Args &a) {
        QString qry = arg(a, 0).toString();
        // Parameters start at the fourth argument: [sql, 1, 3, "x", 5] binds "x" and 5. The three
        // leading arguments are still required, because arg raises for a missing one.
        const com::Args params(a.begin() + std::min<size_t>(a.size(), 3), a.end());
        const bool ok = OpenResult(qry, arg(a, 1).toInteger(), arg(a, 2).toInteger(), params);
        // Returns the rewritten text through the caller's first argument.
        a[0] = V(qry);
        return V(ok);
    });
    method("Execute", [this](com::Args &a) { return V(Execute(arg(a, 0).toString())); });
    method("SpExecute", [this](com::Args &a) {
        V affected;
        com::Args values;
        // At most one value, the second argument, becomes the replacement parameter list.
        if (given(a, 1))
            values.push_back(a[1]);
        const int16_t result = SpExecute(given(a, 0) ? &affected : nullptr, given(a, 1) ? &values : nullptr);
        // The affected count is written back only when the caller passed that argument.
        if (given(a, 0))
            a[0] = affected;
        return V(result);
    });
    property("GData", [this](com::Args &a) { return V(GData(arg(a, 0).toInteger())); });
    property("SData", none, [this](com::Args &a, const V &v) { SData(arg(a, 0).toInteger(), v.toString()); });
    // With an index, the value of that field of the current row.
    property("Fields", [this](com::Args &a) {
        // With no index, the fields collection itself is returned.
        return a.empty() ? V(com::ObjectRef(Fields())) : Fields(arg(a, 0).toInteger());
    });
    property("RowCount", [this](com::Args &) { return V(RowCount()); });
    // Empty unbinds the grid, after which SSDataDic raises 91.
    property("DataSS", none, [this](com::Args &, const V &v) { DataSS(v.isEmpty() ? nullptr : v.toObject()); });
    method("Delete", [this](com::Args &) { Delete(); return V(); });
    property("SSRowCnt", none, [this](com::Args &, const V &v) { SSRowCnt(v.toLong()); });
    property("DicBufsize", none, [this](com::Args &, const V &v) { DicBufsize(v.toInteger()); });
    property("ActiveConnection", none,
             [this](com::Args &, const V &v) { ActiveConnection(objectAs<ado::Connection>(v)); });
    method("SSDataDic", [this](com::Args &a) {
        // An empty or missing form fills without progress; a missing MaxCol keeps the two-column
        // text fill.
        SSDataDic(given(a, 0) && !a[0].isEmpty() ? a[0].toObject() : nullptr,
                  given(a, 1) ? a[1] : V::missing());
        return V();
    });
    method("hlen", [this](com::Args &a) { return V(hlen(arg(a, 0).toString())); });
}

} // namespace data
