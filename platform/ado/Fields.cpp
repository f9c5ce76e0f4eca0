/*
 * Gives late-bound access to the columns of a recordset's current row. A Field holds only the
 * recordset and a column index, so each getter asks the recordset afresh and sees whichever row is
 * current when it is called. Fields registers Count and Item for dispatch.
 */
#include "platform/ado/Fields.h"

#include "platform/ado/AdoError.h"
#include "platform/ado/Recordset.h"

namespace ado {

QString Field::name() const { return m_rs->fieldInfo(m_index).name; }
DataType Field::type() const { return m_rs->fieldInfo(m_index).type; }
long Field::definedSize() const { return m_rs->fieldInfo(m_index).definedSize; }
int Field::precision() const { return m_rs->fieldInfo(m_index).precision; }
int Field::numericScale() const { return m_rs->fieldInfo(m_index).numericScale; }
com::Variant Field::value() const { return m_rs->fieldValue(m_index); }

Fields::Fields(std::shared_ptr<Recordset> rs) : m_rs(std::move(rs))
{
    addProperty(QStringLiteral("Count"), 1, [this](com::Args &) { return com::Variant(int32_t(count())); });
    addProperty(QStringLiteral("Item"), com::DISPID_VALUE, [this](com::Args &args) {
        if (args.empty())
            vb::raise(vb::errInvalidCall);
        const com::Variant &key = args[0];
        // A string key looks a column up by name, ignoring case; any other key is converted to a
        // number and used as a zero-based index.
        return key.isString() ? item(key.toString()).value() : item(key.toLong()).value();
    });
}

int Fields::count() const { return m_rs->fieldCount(); }

Field Fields::item(int index) const
{
    m_rs->fieldInfo(index); // range check
    return Field(*m_rs, index);
}

Field Fields::item(const QString &name) const
{
    // The scan returns the first match, so of two columns with the same name the lower index wins.
    for (int i = 0; i < count(); ++i)
        if (m_rs->fieldInfo(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return Field(*m_rs, i);
    raise(adErrItemNotFound);
}

} // namespace ado
