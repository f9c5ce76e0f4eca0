/*
 * Joins the name onto the look folder, making it first; without QM_BUILD_DIR the folder sits under
 * the current directory.
 */
#include "platform/ui/testing/LookPath.h"

#include <QDir>

namespace qmtest {

QString lookPath(const QString &fileName)
{
    const QDir folder(qEnvironmentVariable("QM_BUILD_DIR", QDir::currentPath()) + QStringLiteral("/look"));
    folder.mkpath(QStringLiteral("."));
    return folder.filePath(fileName);
}

} // namespace qmtest
