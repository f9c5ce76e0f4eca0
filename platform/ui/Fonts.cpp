#include "platform/ui/Services.h"

#include <QFont>

namespace ui {

void installKoreanFontSubstitutes()
{
    // The fixed-pitch faces go to the coding face so that columns of digits
    // and codes still line up.
    const QString gothic = QStringLiteral("NanumGothic");
    const QString coding = QStringLiteral("NanumGothicCoding");
    const QString myeongjo = QStringLiteral("NanumMyeongjo");
    const struct { const char *face; QString substitute; } table[] = {
        {"굴림체", coding},     {"굴림", gothic},        {"돋움체", coding},
        {"돋움", gothic},       {"바탕", myeongjo},      {"궁서", myeongjo},
        {"MS Sans Serif", gothic}, {"Arial", gothic},
    };
    for (const auto &row : table)
        QFont::insertSubstitution(QString::fromUtf8(row.face), row.substitute);
}

} // namespace ui
