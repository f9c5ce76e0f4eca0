#pragma once
// The Automation value: what passes between hosts, controls and components
// wherever the system binds late or stores a value of no fixed type.
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>

namespace com {

class Dispatch;
using ObjectRef = std::shared_ptr<Dispatch>;

enum class VarType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,  // 16-bit
    Long = 3,     // 32-bit
    Single = 4,
    Double = 5,
    Currency = 6, // 64-bit scaled by 10 000
    Date = 7,     // days since 1899-12-30, time as the fraction
    String = 8,
    Object = 9,
    Error = 10,   // the "missing" optional argument among others
    Boolean = 11,
};

class Variant {
public:
    Variant() = default;
    Variant(bool v) : m_type(VarType::Boolean), m_value(v) {}
    Variant(int16_t v) : m_type(VarType::Integer), m_value(int32_t(v)) {}
    Variant(int32_t v) : m_type(VarType::Long), m_value(v) {}
    Variant(float v) : m_type(VarType::Single), m_value(double(v)) {}
    Variant(double v) : m_type(VarType::Double), m_value(v) {}
    Variant(const QString &v) : m_type(VarType::String), m_value(v) {}
    Variant(const char *utf8) : m_type(VarType::String), m_value(QString::fromUtf8(utf8)) {}
    Variant(ObjectRef v) : m_type(v ? VarType::Object : VarType::Empty), m_value(std::move(v)) {}

    static Variant null();
    static Variant missing();
    static Variant fromCurrency(int64_t scaledBy10000);
    static Variant fromDate(double oaDate);
    static Variant fromError(int32_t scode);

    VarType type() const noexcept { return m_type; }
    bool isEmpty() const noexcept { return m_type == VarType::Empty; }
    bool isNull() const noexcept { return m_type == VarType::Null; }
    bool isMissing() const noexcept;
    bool isObject() const noexcept { return m_type == VarType::Object; }
    bool isString() const noexcept { return m_type == VarType::String; }
    bool isNumber() const noexcept; // Integer, Long, Single, Double, Currency, Boolean

    // Automation conversions. Null raises 94 (Invalid use of Null) where the
    // runtime does, a text that is no number 13, a value out of range 6.
    bool toBool() const;
    int16_t toInteger() const;
    int32_t toLong() const;
    double toDouble() const;
    int64_t toCurrency() const;
    double toDate() const;
    QString toString() const;  // Empty gives "", Boolean "True"/"False"
    ObjectRef toObject() const; // anything else raises 424 (Object required)

    // Text the way a cell or a message shows it: Null and Empty as "".
    QString displayText() const;

    friend bool operator==(const Variant &a, const Variant &b);

private:
    VarType m_type = VarType::Empty;
    std::variant<std::monostate, bool, int32_t, int64_t, double, QString, ObjectRef> m_value;
};

} // namespace com
