#include "app/frame/uitools/FileNameClean.h"

namespace frame {

QString fnFileNameClean(const QString &text, const QString &replacement)
{
    QString out = text;
    // One character after the other, so a replacement that is itself one of
    // them is replaced again by the later ones, as callers have always seen.
    for (QChar c : {u'\\', u'/', u':', u'<', u'>', u'|'})
        out.replace(c, replacement);
    return out;
}

} // namespace frame
