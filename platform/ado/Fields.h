#pragma once
// The fields of a recordset's current row. Field i is a view onto the
// recordset, valid as long as the recordset is.
#include "platform/ado/RowStore.h"
#include "platform/com/Dispatch.h"

#include <memory>

namespace ado {

class Recordset;

class Field {
public:
    Field(const Recordset &rs, int index) : m_rs(&rs), m_index(index) {}
    QString name() const;
    DataType type() const;
    long definedSize() const;
    int precision() const;
    int numericScale() const;
    com::Variant value() const;

private:
    const Recordset *m_rs;
    int m_index;
};

// Late-bound: Count, and Item(i) giving field i's value.
class Fields : public com::Dispatch {
public:
    explicit Fields(std::shared_ptr<Recordset> rs);
    QString typeName() const override { return QStringLiteral("Fields"); }

    int count() const;
    Field item(int index) const; // 3265 when out of range
    Field item(const QString &name) const;

private:
    std::shared_ptr<Recordset> m_rs;
};

} // namespace ado
