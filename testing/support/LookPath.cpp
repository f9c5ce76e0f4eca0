/*
 * Saves images or widget grabs into a look folder under the build directory, but only when
 * QM_LOOKS is set and not empty.
 */
#include "testing/support/LookPath.h"

#include <QDir>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace qmtest {

QString lookPath(const QString &fileName)
{
    // Falls back to the current directory when QM_BUILD_DIR is unset, and the folder is created on
    // every call.
    const QDir folder(qEnvironmentVariable("QM_BUILD_DIR", QDir::currentPath()) + QStringLiteral("/look"));
    folder.mkpath(QStringLiteral("."));
    return folder.filePath(fileName);
}

bool looksWanted()
{
    return !qEnvironmentVariableIsEmpty("QM_LOOKS");
}

void keepLook(const QImage &picture, const QString &fileName)
{
    if (looksWanted()) {
        EXPECT_TRUE(picture.save(lookPath(fileName))) << fileName.toStdString();
    }
}

void keepLook(QWidget &widget, const QString &fileName)
{
    if (looksWanted())
        keepLook(widget.grab().toImage(), fileName);
}

} // namespace qmtest
