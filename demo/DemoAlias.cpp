/*
 * Rewrites the data-source file at the default path so the alias has exactly one section, for
 * sqlite. Sections whose bracketed name matches the alias without regard to case are dropped,
 * other lines keep their order, and the new section is appended last.
 */
#include "demo/DemoAlias.h"

#include "platform/ado/DataSources.h"
#include "platform/win/Files.h"

#include <QFile>
#include <QStringList>
#include <stdexcept>

namespace demo {

void recordSqliteAlias(const QString &alias, const QString &folder, const QString &database)
{
    const QString path = ado::DataSources::defaultPath();
    QStringList kept;
    QFile in(path);
    if (in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        bool skipping = false;
        for (const QString &line : QString::fromUtf8(in.readAll()).split(u'\n')) {
            const QString t = line.trimmed();
            // Every header switches skipping on or off, and lines before the first header are
            // always kept.
            if (t.startsWith(u'[') && t.endsWith(u']'))
                skipping = t.mid(1, t.size() - 2).trimmed().compare(alias, Qt::CaseInsensitive) == 0;
            if (!skipping)
                kept << line;
        }
        in.close();
    }
    // Trailing blank lines are trimmed and one blank separator added, so rewrites don't pile up
    // blank lines.
    while (!kept.isEmpty() && kept.back().trimmed().isEmpty())
        kept.removeLast();
    if (!kept.isEmpty())
        kept << QString();
    kept << u'[' + alias + u']' << QStringLiteral("driver=sqlite") << QStringLiteral("folder=") + folder;
    if (!database.isEmpty())
        kept << QStringLiteral("database=") + database;
    kept << QString();
    // Aliases may carry a server's login, so the file is its owner's alone.
    if (!win::writeOwnerOnlyFile(path, kept.join(u'\n').toUtf8()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace demo
