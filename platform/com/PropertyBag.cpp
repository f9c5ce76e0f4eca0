/*
 * Keeps named settings as an ordered list of entries, each holding either a value or a nested bag,
 * searched by key in any letter case. write drops an entry whose value equals the given default,
 * and put replaces a matching key in place. toText turns the bag into a JSON array of [key, type
 * name, text] triples, with a nested bag written as [key, "Bag", array]. fromText parses that form
 * back and rejects the whole text if any entry, at any depth, is malformed.
 */
#include "platform/com/PropertyBag.h"

#include "platform/vb/Error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <algorithm>

namespace com {

namespace {

bool isNumeric(const Variant &v)
{
    return v.isNumber() || v.type() == VarType::Date;
}

// The comparison the save uses: numbers by value whatever their width, the
// rest by type and value (texts with their letter case).
bool sameValue(const Variant &a, const Variant &b)
{
    // Integer 5 and Long 5 both become 5.0 and match. Date counts as numeric, so a Date and a
    // Double with the same serial value also match.
    if (isNumeric(a) && isNumeric(b))
        return a.toDouble() == b.toDouble();
    return a == b;
}

// typeOf matches these names exactly, so a type written as "long" fails the whole load.
const struct { VarType type; const char *name; } kTypeNames[] = {
    {VarType::Empty, "Empty"},   {VarType::Null, "Null"},       {VarType::Boolean, "Boolean"},
    {VarType::Integer, "Integer"}, {VarType::Long, "Long"},     {VarType::Single, "Single"},
    {VarType::Double, "Double"}, {VarType::Currency, "Currency"}, {VarType::Date, "Date"},
    {VarType::String, "String"},
};
// "Bag" is not in kTypeNames, so typeOf never returns a type for it and fromJson handles it before
// the lookup.
constexpr const char *kBagTypeName = "Bag";

QString typeName(VarType type)
{
    for (const auto &row : kTypeNames)
        if (row.type == type)
            return QString::fromLatin1(row.name);
    return {};
}

std::optional<VarType> typeOf(const QString &name)
{
    for (const auto &row : kTypeNames)
        if (name == QLatin1String(row.name))
            return row.type;
    return std::nullopt;
}

QString exactNumber(double value, int digits)
{
    // With 'g', 9 significant digits are enough for a float to read back exactly, and 17 for a
    // double.
    return QString::number(value, 'g', digits);
}

// Values are kept as exact texts: JSON numbers lose 64-bit currency and
// cannot carry an infinite double.
QString encode(const Variant &v)
{
    // Empty and Null both encode as empty text; the type name written beside the text tells them
    // apart when decoding.
    switch (v.type()) {
    case VarType::Empty:
    case VarType::Null: return {};
    case VarType::Boolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Integer:
    case VarType::Long: return QString::number(v.toLong());
    case VarType::Single: return exactNumber(v.toDouble(), 9);
    case VarType::Double:
    case VarType::Date: return exactNumber(v.type() == VarType::Date ? v.toDate() : v.toDouble(), 17);
    // Currency is written as the 64-bit integer toCurrency gives, and decode hands the same
    // integer to fromCurrency, so no digits pass through a double.
    case VarType::Currency: return QString::number(v.toCurrency());
    case VarType::String: return v.toString();
    case VarType::Error: // a missing argument or an error code is no setting
    case VarType::Object: break;
    }
    vb::raise(vb::errTypeMismatch);
}

std::optional<Variant> decode(VarType type, const QString &text)
{
    bool ok = true;
    Variant v;
    switch (type) {
    case VarType::Empty: break;
    case VarType::Null: v = Variant::null(); break;
    case VarType::Boolean:
        // Only exact "True" or "False" is accepted; "true" makes the entry, and with it the whole
        // load, fail.
        ok = text == QLatin1String("True") || text == QLatin1String("False");
        v = Variant(text == QLatin1String("True"));
        break;
    case VarType::Integer: {
        const int n = text.toInt(&ok);
        // toInt accepts 40000, but the range check rejects it before it could wrap into int16_t.
        ok = ok && n >= -32768 && n <= 32767;
        v = Variant(int16_t(n));
        break;
    }
    case VarType::Long: v = Variant(int32_t(text.toInt(&ok))); break;
    case VarType::Single: v = Variant(text.toFloat(&ok)); break;
    case VarType::Double: v = Variant(text.toDouble(&ok)); break;
    case VarType::Date: v = Variant::fromDate(text.toDouble(&ok)); break;
    case VarType::Currency: v = Variant::fromCurrency(text.toLongLong(&ok)); break;
    case VarType::String: v = Variant(text); break;
    case VarType::Error:
    case VarType::Object: ok = false; break;
    }
    if (!ok)
        return std::nullopt;
    return v;
}

// Decoded values go through write without a default, so every value is kept. Two keys differing
// only in case leave one entry, at the first one's place, holding the later value.
std::optional<PropertyBag> fromJson(const QJsonArray &array)
{
    PropertyBag bag;
    for (const QJsonValue &item : array) {
        const QJsonArray entry = item.toArray();
        if (entry.size() != 3 || !entry[0].isString() || !entry[1].isString())
            return std::nullopt;
        const QString key = entry[0].toString();
        const QString type = entry[1].toString();
        if (type == QLatin1String(kBagTypeName)) {
            if (!entry[2].isArray())
                return std::nullopt;
            auto nested = fromJson(entry[2].toArray());
            if (!nested)
                return std::nullopt;
            bag.writeBag(key, *nested);
            continue;
        }
        const auto varType = typeOf(type);
        if (!varType || !entry[2].isString())
            return std::nullopt;
        const auto value = decode(*varType, entry[2].toString());
        if (!value)
            return std::nullopt;
        bag.write(key, *value);
    }
    return bag;
}

} // namespace

PropertyBag::Entry *PropertyBag::find(const QString &key)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &e) {
        return e.key.compare(key, Qt::CaseInsensitive) == 0;
    });
    return it == m_entries.end() ? nullptr : &*it;
}

const PropertyBag::Entry *PropertyBag::find(const QString &key) const
{
    // The cast only reuses the non-const search; nothing is modified.
    return const_cast<PropertyBag *>(this)->find(key);
}

void PropertyBag::put(Entry entry)
{
    // The whole entry is replaced: the key takes the new spelling, and a nested bag can become a
    // plain value or the reverse, while the position stays the same.
    if (Entry *existing = find(entry.key))
        *existing = std::move(entry);
    else
        m_entries.push_back(std::move(entry));
}

void PropertyBag::remove(const QString &key)
{
    // put keeps at most one entry per key in any case, so this removes at most one.
    std::erase_if(m_entries, [&](const Entry &e) { return e.key.compare(key, Qt::CaseInsensitive) == 0; });
}

void PropertyBag::write(const QString &key, const Variant &value, const std::optional<Variant> &defaultValue)
{
    // Object and Error values are refused before the default check, so even a default equal to
    // them cannot let them through.
    if (value.isObject() || value.type() == VarType::Error)
        vb::raise(vb::errTypeMismatch, {}, QStringLiteral("PropertyBag"));
    // A save that writes the default again leaves no stale value behind.
    if (defaultValue && sameValue(value, *defaultValue))
        remove(key);
    else
        put({key, value, nullptr});
}

Variant PropertyBag::read(const QString &key, const Variant &defaultValue) const
{
    const Entry *e = find(key);
    // A key that holds a nested bag reads as the default, just like a missing key; readBag does
    // the reverse.
    if (!e || e->bag)
        return defaultValue;
    return e->value;
}

void PropertyBag::writeBag(const QString &key, const PropertyBag &bag)
{
    // The bag is copied into a shared const object, so later changes to the caller's bag do not
    // reach it, and copies of this bag share the nested one.
    put({key, {}, std::make_shared<const PropertyBag>(bag)});
}

std::optional<PropertyBag> PropertyBag::readBag(const QString &key) const
{
    const Entry *e = find(key);
    if (!e || !e->bag)
        return std::nullopt;
    return *e->bag;
}

bool PropertyBag::contains(const QString &key) const
{
    return find(key) != nullptr;
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const Entry &e : m_entries)
        result << e.key;
    return result;
}

namespace {
QJsonArray toJson(const PropertyBag &bag)
{
    QJsonArray array;
    for (const QString &key : bag.keys()) {
        if (auto nested = bag.readBag(key)) {
            array.append(QJsonArray{key, QLatin1String(kBagTypeName), toJson(*nested)});
            continue;
        }
        const Variant v = bag.read(key, {});
        // The key exists and is not a bag, so the empty default is never what read returns here.
        array.append(QJsonArray{key, typeName(v.type()), encode(v)});
    }
    return array;
}
} // namespace

QByteArray PropertyBag::toText() const
{
    return QJsonDocument(toJson(*this)).toJson(QJsonDocument::Indented);
}

std::optional<PropertyBag> PropertyBag::fromText(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // Well-formed JSON whose top level is an object, not an array, is rejected too.
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    return fromJson(doc.array());
}

bool operator==(const PropertyBag &a, const PropertyBag &b)
{
    // Keys compare by exact case and in order, and values use Variant's own ==, not sameValue's
    // numeric rule.
    if (a.m_entries.size() != b.m_entries.size())
        return false;
    for (size_t i = 0; i < a.m_entries.size(); ++i) {
        const auto &x = a.m_entries[i];
        const auto &y = b.m_entries[i];
        if (x.key != y.key || !(x.value == y.value) || bool(x.bag) != bool(y.bag) || (x.bag && !(*x.bag == *y.bag)))
            return false;
    }
    return true;
}

} // namespace com
