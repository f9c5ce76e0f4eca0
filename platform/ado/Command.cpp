/*
 * Turns a Command's text, type, time-out and ordered parameters into the Request the connection
 * runs, and opens the result as a read-only Recordset. Parameters come from createParameter plus
 * appendParameter, or from appendValues, before execute. request() builds the value list from
 * them, and execute() first stores any given values back into the parameters.
 */
#include "platform/ado/Command.h"

#include "platform/ado/AdoError.h"
#include "platform/ado/Backend.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

namespace ado {

Parameter::Parameter(QString name, DataType type, ParameterDirection direction, long size, com::Variant value)
    : m_name(std::move(name)), m_type(type), m_direction(direction), m_size(size), m_value(std::move(value))
{
}

// Only numeric, date and boolean variants get their own type; every other kind, including Empty
// and Null, is sent as adVarWChar. For example, a Long maps to adInteger and an Integer to
// adSmallInt.
DataType Parameter::typeFor(const com::Variant &value)
{
    switch (value.type()) {
    case com::VarType::Integer: return adSmallInt;
    case com::VarType::Long: return adInteger;
    case com::VarType::Single: return adSingle;
    case com::VarType::Double: return adDouble;
    case com::VarType::Currency: return adCurrency;
    case com::VarType::Date: return adDBTimeStamp;
    case com::VarType::Boolean: return adBoolean;
    case com::VarType::Empty:
    case com::VarType::Null:
    case com::VarType::String:
    case com::VarType::Object:
    case com::VarType::Error: break;
    }
    return adVarWChar;
}

void Command::setCommandType(CommandType type)
{
    // Any value outside the five listed enumerators falls out of the switch and raises 3001
    // instead of being stored.
    switch (type) {
    case adCmdUnspecified:
    case adCmdText:
    case adCmdTable:
    case adCmdStoredProc:
    case adCmdUnknown: m_type = type; return;
    }
    raise(adErrInvalidArgument);
}

std::shared_ptr<Parameter> Command::createParameter(const QString &name, DataType type,
                                                    ParameterDirection direction, long size,
                                                    const com::Variant &value) const
{
    // The direction must lie within the enum's range from adParamUnknown to adParamReturnValue,
    // and size must not be negative; the type is not checked.
    if (direction < adParamUnknown || direction > adParamReturnValue || size < 0)
        raise(adErrInvalidArgument);
    return std::make_shared<Parameter>(name, type, direction, size, value);
}

void Command::appendParameter(std::shared_ptr<Parameter> p)
{
    if (!p)
        raise(adErrInvalidArgument);
    m_parameters.push_back(std::move(p));
}

Parameter &Command::parameter(int index) const
{
    if (index < 0 || index >= parameterCount())
        raise(adErrItemNotFound);
    return *m_parameters[size_t(index)];
}

void Command::appendValues(const std::vector<com::Variant> &values)
{
    for (const com::Variant &v : values)
        m_parameters.push_back(std::make_shared<Parameter>(QString(), Parameter::typeFor(v), adParamInput, 0, v));
}

Request Command::request(const std::vector<com::Variant> *values) const
{
    Request r;
    r.text = m_text;
    r.type = m_type;
    r.timeoutSeconds = m_timeout;
    // With no parameters, the given values are sent as they are; this is the path used when only
    // values are supplied.
    if (values && m_parameters.empty()) {
        r.values = *values;
        return r;
    }
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        const Parameter &p = *m_parameters[i];
        // Values are matched to parameters by position, skipped ones included: with parameters
        // [in, out, in] and values [a, b, c], the request carries a and c.
        if (p.direction() == adParamOutput || p.direction() == adParamReturnValue)
            continue;
        // A parameter with no matching given value sends its own stored value.
        r.values.push_back(values && i < values->size() ? (*values)[i] : p.value());
    }
    return r;
}

std::shared_ptr<Recordset> Command::execute(int64_t *recordsAffected, const std::vector<com::Variant> *values)
{
    // Checked before anything is written, so a closed or missing connection leaves the parameters
    // untouched.
    if (!m_connection || m_connection->state() != adStateOpen)
        raise(adErrInvalidConnection);
    // Given values stay with the parameters, as the classic layer keeps them.
    if (values)
        for (size_t i = 0; i < m_parameters.size() && i < values->size(); ++i)
            m_parameters[i]->setValue((*values)[i]);
    auto rs = std::make_shared<Recordset>();
    rs->openRequest(m_connection, request(values), adLockReadOnly, recordsAffected);
    return rs;
}

} // namespace ado
