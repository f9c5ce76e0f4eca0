#include "platform/com/Library.h"

#include "platform/win/Files.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <dlfcn.h>

namespace com {

void *loadLibrary(const QString &path, QString *error)
{
    static QMutex mutex;
    static QHash<QString, void *> loaded;
    QMutexLocker lock(&mutex);
    // Loading runs the library's code as the user: one another user could
    // have put in place or changed is not loaded, whoever named it, nor used
    // again once it became so.
    if (const QString refusal = win::ownFileRefusal(path); !refusal.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, refusal);
        return nullptr;
    }
    // One handle per file, however the path was spelled.
    const QFileInfo info(path);
    const QString key = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    if (void *handle = loaded.value(key))
        return handle;
    void *handle = dlopen(QFile::encodeName(key).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (error)
            *error = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    loaded.insert(key, handle);
    return handle;
}

void *entryPoint(void *library, const char *name)
{
    return library ? dlsym(library, name) : nullptr;
}

} // namespace com
