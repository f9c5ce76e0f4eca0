/*
 * Registers, unregisters and looks up component classes in the system registry, and creates
 * objects by ProgID. registerServer writes three keys for each table row, naming the library found
 * from an address inside it. unregisterServer deletes each row's ProgID key and class key, and
 * getClassObject matches a class id in any letter case. createObject first tries the table that
 * registerInProcess fills. Otherwise it follows ProgID to class id to library path, loads the
 * library, asks its DllGetClassObject for the row and calls that row's factory, raising the
 * cannot-create error with a reason on each failure.
 */
#include "platform/com/Component.h"

#include "platform/com/Library.h"
#include "platform/vb/Error.h"
#include "platform/win/Registry.h"

#include <QFileInfo>
#include <QHash>
#include <dlfcn.h>

namespace com {

namespace {

QString classKey(const QString &classId)
{
    return QStringLiteral("CLSID\\") + classId;
}

QString progIdKey(const QString &progId)
{
    return progId + QStringLiteral("\\CLSID");
}

// dladdr maps the address to the loaded file that holds it. The result is empty when the address
// is null, lies in no loaded object, or its file no longer exists, and registerServer then fails
// with SELFREG_E_CLASS.
QString libraryPathOf(const void *self)
{
    Dl_info info{};
    if (!self || !dladdr(self, &info) || !info.dli_fname)
        return {};
    const QFileInfo file(QFile::decodeName(info.dli_fname));
    return file.exists() ? file.canonicalFilePath() : QString();
}

QHash<QString, const ComponentInfo *> &inProcessClasses()
{
    // Values point into the callers' tables, so each table must outlive every later createObject.
    // Registering the same ProgID again, in any case, replaces the earlier row.
    static QHash<QString, const ComponentInfo *> classes; // case-folded ProgID
    return classes;
}

// The runtime's own text for the user; the reason goes with the source for
// whoever looks closer.
[[noreturn]] void cannotCreate(const QString &progId, const QString &why)
{
    vb::raise(vb::errCannotCreateObject, {}, why.isEmpty() ? progId : progId + QStringLiteral(": ") + why);
}

} // namespace

HRESULT registerServer(ComponentTable classes, const void *self)
{
    const QString path = libraryPathOf(self);
    if (path.isEmpty())
        return SELFREG_E_CLASS;
    // The first failed write returns at once, and rows already written stay registered.
    for (const ComponentInfo &c : classes) {
        const QString progId = QString::fromUtf8(c.progId);
        const QString classId = QString::fromUtf8(c.classId);
        if (win::regWriteString(win::HKEY_CLASSES_ROOT, progIdKey(progId), {}, classId) != win::ERROR_SUCCESS
            || win::regWriteString(win::HKEY_CLASSES_ROOT, classKey(classId) + QStringLiteral("\\ProgID"), {}, progId)
                   != win::ERROR_SUCCESS
            || win::regWriteString(win::HKEY_CLASSES_ROOT, classKey(classId) + QStringLiteral("\\InprocServer32"), {},
                                   path)
                   != win::ERROR_SUCCESS)
            return SELFREG_E_CLASS;
    }
    return S_OK;
}

HRESULT unregisterServer(ComponentTable classes)
{
    HRESULT result = S_OK;
    for (const ComponentInfo &c : classes) {
        // A failure does not stop the loop: every row's two keys are still tried, and the result
        // only records that one failed.
        for (const QString &key : {QString::fromUtf8(c.progId), classKey(QString::fromUtf8(c.classId))}) {
            const long rc = win::RegDeleteKey(win::HKEY_CLASSES_ROOT, key);
            // Unregistering what is not registered leaves the wanted state.
            if (rc != win::ERROR_SUCCESS && rc != win::ERROR_FILE_NOT_FOUND)
                result = SELFREG_E_CLASS;
        }
    }
    return result;
}

HRESULT getClassObject(ComponentTable classes, const char *classId, const ComponentInfo **info)
{
    if (!info || !classId)
        return E_POINTER;
    *info = nullptr;
    const QString wanted = QString::fromUtf8(classId);
    for (const ComponentInfo &c : classes) {
        // The class id read back from the registry may differ in letter case from the table's
        // spelling and still match.
        if (wanted.compare(QString::fromUtf8(c.classId), Qt::CaseInsensitive) == 0) {
            *info = &c;
            return S_OK;
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

void registerInProcess(ComponentTable classes)
{
    for (const ComponentInfo &c : classes)
        inProcessClasses().insert(QString::fromUtf8(c.progId).toCaseFolded(), &c);
}

ObjectRef createObject(const QString &progId)
{
    // A miss here falls through to the registry road below.
    const ComponentInfo *info = inProcessClasses().value(progId.toCaseFolded());
    if (!info) {
        const auto classId = win::regReadString(win::HKEY_CLASSES_ROOT, progIdKey(progId), {});
        if (!classId || classId->isEmpty())
            cannotCreate(progId, QStringLiteral("not registered"));
        const auto path = win::regReadString(win::HKEY_CLASSES_ROOT, classKey(*classId) + QStringLiteral("\\InprocServer32"), {});
        if (!path || path->isEmpty())
            cannotCreate(progId, QStringLiteral("no library for %1").arg(*classId));
        QString error;
        void *library = loadLibrary(*path, &error);
        if (!library)
            cannotCreate(progId, error);
        auto getClass = reinterpret_cast<ClassObjectEntry>(entryPoint(library, "DllGetClassObject"));
        if (!getClass)
            cannotCreate(progId, QStringLiteral("%1 has no class objects").arg(*path));
        const QByteArray id = classId->toUtf8();
        // Both a result other than S_OK and a null row count as the library not making the class.
        // On success, info points into the loaded library's own table.
        if (getClass(id.constData(), &info) != S_OK || !info)
            cannotCreate(progId, QStringLiteral("%1 does not make %2").arg(*path, *classId));
    }
    // A row without a factory, or a factory that returns null, raises with the ProgID alone and no
    // reason.
    ObjectRef object = info->create ? info->create() : nullptr;
    if (!object)
        cannotCreate(progId, {});
    return object;
}

} // namespace com
