/*
 * Wraps a QFont as a late-bound font object: each property put edits the held copy and then hands
 * the whole font to the owning control's Apply callback. Static helpers turn a Variant into a font
 * and back. They also save and load a font as a nested property bag, which is left out when it
 * matches the host's ambient font, so a missing bag reads back as the ambient font.
 */
#include "controls/entry/FontObject.h"

#include "platform/vb/Error.h"

namespace QMOcx {

FontObject::FontObject(const QFont &font, Apply apply) : m_font(font), m_apply(std::move(apply))
{
    using com::Args;
    using com::Variant;
    // Every setter goes through change, so Apply runs after each single put.
    addProperty(QStringLiteral("Name"), 0, [this](Args &) { return Variant(m_font.family()); },
                [this](Args &, const Variant &v) { change([&](QFont &f) { f.setFamily(v.toString()); }); });
    addProperty(QStringLiteral("Size"), 2, [this](Args &) { return Variant(m_font.pointSizeF()); },
                [this](Args &, const Variant &v) {
                    const double size = v.toDouble();
                    // A size of zero or less raises before the font is touched.
                    if (size <= 0)
                        vb::raise(vb::errInvalidPropertyValue);
                    change([&](QFont &f) { f.setPointSizeF(size); });
                });
    addProperty(QStringLiteral("Bold"), 3, [this](Args &) { return Variant(m_font.bold()); },
                [this](Args &, const Variant &v) { change([&](QFont &f) { f.setBold(v.toBool()); }); });
    addProperty(QStringLiteral("Italic"), 4, [this](Args &) { return Variant(m_font.italic()); },
                [this](Args &, const Variant &v) { change([&](QFont &f) { f.setItalic(v.toBool()); }); });
    addProperty(QStringLiteral("Underline"), 5, [this](Args &) { return Variant(m_font.underline()); },
                [this](Args &, const Variant &v) { change([&](QFont &f) { f.setUnderline(v.toBool()); }); });
    addProperty(QStringLiteral("Strikethrough"), 6, [this](Args &) { return Variant(m_font.strikeOut()); },
                [this](Args &, const Variant &v) { change([&](QFont &f) { f.setStrikeOut(v.toBool()); }); });
    // Weight only maps onto bold: it reads 700 or 400, and a put of 600 sets bold while 500 clears
    // it, the threshold being 550.
    addProperty(QStringLiteral("Weight"), 7, [this](Args &) { return Variant(int16_t(m_font.bold() ? 700 : 400)); },
                [this](Args &, const Variant &v) { change([&](QFont &f) { f.setBold(v.toInteger() >= 550); }); });
    // Korean (129) is the only character set the system's fonts use.
    addProperty(QStringLiteral("Charset"), 8, [](Args &) { return Variant(int16_t(129)); },
                [](Args &, const Variant &) {});
}

void FontObject::change(const std::function<void(QFont &)> &edit)
{
    edit(m_font);
    // An empty Apply leaves the change on this object only.
    if (m_apply)
        m_apply(m_font);
}

QFont FontObject::fromVariant(const com::Variant &value, const QFont &current)
{
    // A bare string replaces only the face of the current font.
    if (value.isString()) {
        QFont f = current;
        f.setFamily(value.toString());
        return f;
    }
    const com::ObjectRef object = value.toObject();
    // A font object of this library is copied whole; any other object is read through late-bound
    // gets, without its underline and strikethrough, which stay as in current.
    if (auto *font = dynamic_cast<FontObject *>(object.get()))
        return font->font();
    QFont f = current;
    f.setFamily(object->get(QStringLiteral("Name")).toString());
    f.setPointSizeF(object->get(QStringLiteral("Size")).toDouble());
    f.setBold(object->get(QStringLiteral("Bold")).toBool());
    f.setItalic(object->get(QStringLiteral("Italic")).toBool());
    return f;
}

namespace {

bool sameFont(const QFont &a, const QFont &b)
{
    // Weight beyond bold is not compared, and sizes compare fuzzily.
    return a.family() == b.family() && qFuzzyCompare(a.pointSizeF(), b.pointSizeF()) && a.bold() == b.bold() &&
           a.italic() == b.italic() && a.underline() == b.underline() && a.strikeOut() == b.strikeOut();
}

} // namespace

void FontObject::write(com::PropertyBag &bag, const QString &key, const QFont &font, const QFont &ambient)
{
    if (sameFont(font, ambient))
        return;
    com::PropertyBag f;
    f.write(QStringLiteral("Name"), font.family());
    f.write(QStringLiteral("Size"), font.pointSizeF());
    f.write(QStringLiteral("Charset"), int16_t(129));
    // The flags carry false as their default, the same default read passes.
    f.write(QStringLiteral("Bold"), font.bold(), false);
    f.write(QStringLiteral("Italic"), font.italic(), false);
    f.write(QStringLiteral("Underline"), font.underline(), false);
    f.write(QStringLiteral("Strikethrough"), font.strikeOut(), false);
    bag.writeBag(key, f);
}

QFont FontObject::read(const com::PropertyBag &bag, const QString &key, const QFont &ambient)
{
    const std::optional<com::PropertyBag> f = bag.readBag(key);
    if (!f)
        return ambient;
    QFont font = ambient;
    font.setFamily(f->read(QStringLiteral("Name"), ambient.family()).toString());
    const double size = f->read(QStringLiteral("Size"), ambient.pointSizeF()).toDouble();
    // A stored size of zero or less keeps the ambient size.
    if (size > 0)
        font.setPointSizeF(size);
    // Flags missing from the bag read as false, not as the ambient font's flags.
    font.setBold(f->read(QStringLiteral("Bold"), false).toBool());
    font.setItalic(f->read(QStringLiteral("Italic"), false).toBool());
    font.setUnderline(f->read(QStringLiteral("Underline"), false).toBool());
    font.setStrikeOut(f->read(QStringLiteral("Strikethrough"), false).toBool());
    return font;
}

com::Variant FontObject::toVariant(const QFont &font, Apply apply)
{
    return com::Variant(com::ObjectRef(std::make_shared<FontObject>(font, std::move(apply))));
}

} // namespace QMOcx
