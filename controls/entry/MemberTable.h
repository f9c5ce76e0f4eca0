#pragma once
// A control's member table declared from its typed getters and setters: the
// C++ type of each member picks how it travels as a late-bound value, so a
// control lists only its names, dispatch ids and members.
//
//     MemberTable t(this, members());
//     t.property(QStringLiteral("IsNum"), 0x68030015, &cText::IsNum, &cText::putIsNum);
//     t.readOnly(QStringLiteral("MultiLine"), 0x68030006, &cText::MultiLine);
//     t.action(QStringLiteral("Refresh"), 0x60030021, &cText::Refresh);
//
// Members of another shape (indexed, with arguments, kept as a raw value) go
// through object() with hand-written calls.
#include "controls/entry/Control.h"
#include "controls/entry/FontObject.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace QMOcx {

// How a member's C++ type travels. Unsigned 32-bit members are always OLE
// colours in this library; enumerations travel as 16-bit integers.
template <class T, class = void>
struct MemberValue;

template <>
struct MemberValue<bool> {
    static com::Variant to(bool v) { return com::Variant(v); }
    static bool from(const com::Variant &v) { return v.toBool(); }
};
template <>
struct MemberValue<int16_t> {
    static com::Variant to(int16_t v) { return com::Variant(v); }
    static int16_t from(const com::Variant &v) { return v.toInteger(); }
};
template <>
struct MemberValue<int32_t> {
    static com::Variant to(int32_t v) { return com::Variant(v); }
    static int32_t from(const com::Variant &v) { return v.toLong(); }
};
template <>
struct MemberValue<float> {
    static com::Variant to(float v) { return com::Variant(v); }
    static float from(const com::Variant &v) { return float(v.toDouble()); }
};
template <>
struct MemberValue<double> {
    static com::Variant to(double v) { return com::Variant(v); }
    static double from(const com::Variant &v) { return v.toDouble(); }
};
template <>
struct MemberValue<QString> {
    static com::Variant to(const QString &v) { return com::Variant(v); }
    static QString from(const com::Variant &v) { return v.toString(); }
};
template <>
struct MemberValue<uint32_t> {
    static com::Variant to(uint32_t ole) { return oleVariant(ole); }
    static uint32_t from(const com::Variant &v) { return oleFrom(v); }
};
template <class E>
struct MemberValue<E, std::enable_if_t<std::is_enum_v<E>>> {
    static com::Variant to(E v) { return com::Variant(int16_t(v)); }
    static E from(const com::Variant &v) { return E(v.toInteger()); }
};

namespace detail {
template <class>
struct SetterArgument;
template <class C, class A>
struct SetterArgument<void (C::*)(A)> {
    using type = std::remove_cvref_t<A>;
};
} // namespace detail

template <class C>
class MemberTable {
public:
    MemberTable(C *control, ControlObject &object) : m_control(control), m_object(object) {}

    ControlObject &object() { return m_object; }

    template <class Get, class Put>
    MemberTable &property(const QString &name, int dispId, Get get, Put put)
    {
        using Out = std::remove_cvref_t<std::invoke_result_t<Get, C *>>;
        using In = typename detail::SetterArgument<Put>::type;
        C *c = m_control;
        if constexpr (std::is_same_v<Out, QFont>) {
            // The font object stays live: changing its Size or Bold puts the whole font again.
            m_object.property(
                name, dispId,
                [c, get, put](com::Args &) {
                    return FontObject::toVariant(std::invoke(get, c),
                                                 [c, put](const QFont &f) { std::invoke(put, c, f); });
                },
                [c, get, put](com::Args &, const com::Variant &v) {
                    std::invoke(put, c, FontObject::fromVariant(v, std::invoke(get, c)));
                });
        } else {
            m_object.property(
                name, dispId, [c, get](com::Args &) { return MemberValue<Out>::to(std::invoke(get, c)); },
                [c, put](com::Args &, const com::Variant &v) { std::invoke(put, c, MemberValue<In>::from(v)); });
        }
        return *this;
    }

    template <class Get>
    MemberTable &readOnly(const QString &name, int dispId, Get get)
    {
        using Out = std::remove_cvref_t<std::invoke_result_t<Get, C *>>;
        C *c = m_control;
        m_object.property(name, dispId, [c, get](com::Args &) { return MemberValue<Out>::to(std::invoke(get, c)); });
        return *this;
    }

    // A method without arguments or result, such as Refresh.
    template <class Fn>
    MemberTable &action(const QString &name, int dispId, Fn fn)
    {
        C *c = m_control;
        m_object.method(name, dispId, [c, fn](com::Args &) {
            std::invoke(fn, c);
            return com::Variant();
        });
        return *this;
    }

private:
    C *m_control;
    ControlObject &m_object;
};

} // namespace QMOcx
