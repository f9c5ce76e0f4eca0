#pragma once
// A prepared statement: text, type, time-out and ordered parameters. Values
// are always bound, never written into the text.
#include "platform/ado/Types.h"
#include "platform/com/Dispatch.h"

#include <memory>
#include <vector>

namespace ado {

class Connection;
class Recordset;
struct Request;

class Parameter : public com::Dispatch {
public:
    Parameter(QString name, DataType type, ParameterDirection direction, long size, com::Variant value);
    QString typeName() const override { return QStringLiteral("Parameter"); }

    const QString &name() const noexcept { return m_name; }
    DataType type() const noexcept { return m_type; }
    ParameterDirection direction() const noexcept { return m_direction; }
    void setDirection(ParameterDirection d) { m_direction = d; }
    long size() const noexcept { return m_size; }
    const com::Variant &value() const noexcept { return m_value; }
    void setValue(const com::Variant &v) { m_value = v; }

    // The parameter type that fits a value: text, whole or decimal number, date, …
    static DataType typeFor(const com::Variant &value);

private:
    QString m_name;
    DataType m_type;
    ParameterDirection m_direction;
    long m_size;
    com::Variant m_value;
};

class Command : public com::Dispatch {
public:
    QString typeName() const override { return QStringLiteral("Command"); }

    std::shared_ptr<Connection> activeConnection() const { return m_connection; }
    void setActiveConnection(std::shared_ptr<Connection> c) { m_connection = std::move(c); }
    const QString &commandText() const noexcept { return m_text; }
    void setCommandText(const QString &text) { m_text = text; }
    CommandType commandType() const noexcept { return m_type; }
    void setCommandType(CommandType type);
    int commandTimeout() const noexcept { return m_timeout; }
    void setCommandTimeout(int seconds) { m_timeout = seconds; }

    std::shared_ptr<Parameter> createParameter(const QString &name, DataType type, ParameterDirection direction,
                                               long size, const com::Variant &value = {}) const;
    void appendParameter(std::shared_ptr<Parameter> p);
    int parameterCount() const noexcept { return int(m_parameters.size()); }
    Parameter &parameter(int index) const; // 3265 when out of range
    // One input parameter per value, typed from the value.
    void appendValues(const std::vector<com::Variant> &values);

    // values, when given, replace the parameters' values in order.
    std::shared_ptr<Recordset> execute(int64_t *recordsAffected = nullptr,
                                       const std::vector<com::Variant> *values = nullptr);

    // What the connection is asked to run (input values only: output and
    // return-value parameters are not sent).
    Request request(const std::vector<com::Variant> *values = nullptr) const;

private:
    std::shared_ptr<Connection> m_connection;
    QString m_text;
    CommandType m_type = adCmdUnknown;
    int m_timeout = 30;
    std::vector<std::shared_ptr<Parameter>> m_parameters;
};

} // namespace ado
