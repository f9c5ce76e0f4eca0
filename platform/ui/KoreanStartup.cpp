#include "platform/ui/KoreanStartup.h"

#include "platform/ui/Services.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace ui {

bool installQtKoreanTranslation()
{
    // Installed once: a second translator of the same texts would only be searched in vain.
    static QTranslator *installed = nullptr;
    if (installed)
        return true;
    auto *app = QCoreApplication::instance();
    if (!app)
        return false;
    auto translator = std::make_unique<QTranslator>(app);
    if (!translator->load(QLocale(QLocale::Korean, QLocale::SouthKorea), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    installed = translator.release();
    return true;
}

void prepareKoreanApplication()
{
    installKoreanFontSubstitutes();
    // Without the translations Qt's own texts stay English; the program still works.
    installQtKoreanTranslation();
}

} // namespace ui
