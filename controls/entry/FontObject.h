#pragma once
// The font object that a control's Font member hands to late-bound hosts:
// changing Name, Size, Bold … on it changes the control's font at once.
#include "platform/com/Dispatch.h"
#include "platform/com/PropertyBag.h"

#include <QFont>
#include <functional>

namespace QMOcx {

// The entry boxes' own face, "굴림체", at a size in points.
inline QFont gulimChe(qreal points)
{
    QFont f(QStringLiteral("굴림체"));
    f.setPointSizeF(points);
    return f;
}

class FontObject final : public com::Dispatch {
public:
    using Apply = std::function<void(const QFont &)>;
    FontObject(const QFont &font, Apply apply);

    QString typeName() const override { return QStringLiteral("StdFont"); }
    const QFont &font() const { return m_font; }

    // The font a put-by-reference of Font carries: a font object, or a face name.
    static QFont fromVariant(const com::Variant &value, const QFont &current);
    static com::Variant toVariant(const QFont &font, Apply apply);

    // Persisted as a nested bag under key; a font equal to the host's ambient
    // font is not written, and a missing key loads the ambient font.
    static void write(com::PropertyBag &bag, const QString &key, const QFont &font, const QFont &ambient);
    static QFont read(const com::PropertyBag &bag, const QString &key, const QFont &ambient);

private:
    void change(const std::function<void(QFont &)> &edit);

    QFont m_font;
    Apply m_apply;
};

} // namespace QMOcx
