#pragma once
// The Tag every control carries: a free text the toolkit keeps its state in
// (move tags, the arrangement mode, the graph pair, the running repeat).
#include <QObject>
#include <QString>
#include <QVariant>

namespace gridkit {

inline QString tagOf(const QObject *control)
{
    return control ? control->property("Tag").toString() : QString();
}

inline void setTag(QObject *control, const QString &tag)
{
    if (control)
        control->setProperty("Tag", tag);
}

} // namespace gridkit
