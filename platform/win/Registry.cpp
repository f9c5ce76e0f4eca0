#include "platform/win/Registry.h"
#include "platform/win/FileLock.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/RegistryHive.h"

#include <QFile>

#include <chrono>
#include <cstring>
#include <map>
#include <mutex>

namespace win {

namespace {

struct OpenKey {
    HKEY root;
    QString path;
    uint32_t access;
};

struct HandleTable {
    std::mutex mutex;
    std::map<HKEY, OpenKey> keys;
    HKEY next = 1;
};

HandleTable &handles()
{
    static HandleTable table;
    return table;
}

bool isRoot(HKEY key)
{
    return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE;
}

QString rootName(HKEY root)
{
    switch (root) {
    case HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    default: return QStringLiteral("HKEY_LOCAL_MACHINE");
    }
}

QString hiveName(HKEY root)
{
    return rootName(root) + QStringLiteral(".reg");
}

// Empty when the hive cannot be trusted: it is then neither read nor written.
QString hivePath(HKEY root)
{
    return registryFilePath(hiveName(root));
}

// A key handle or a root resolved to its root and path.
std::optional<OpenKey> resolve(HKEY key)
{
    if (isRoot(key))
        return OpenKey{key, QString(), KEY_ALL_ACCESS};
    HandleTable &t = handles();
    std::lock_guard lock(t.mutex);
    const auto it = t.keys.find(key);
    if (it == t.keys.end())
        return std::nullopt;
    return it->second;
}

QString join(const QString &base, const QString &sub)
{
    return RegistryHive::normalize(base + u'\\' + sub);
}

bool validPath(const QString &path)
{
    return !path.contains(u'\n') && !path.contains(u'\r');
}

HKEY newHandle(const OpenKey &key)
{
    HandleTable &t = handles();
    std::lock_guard lock(t.mutex);
    const HKEY h = t.next++;
    t.keys[h] = key;
    return h;
}

// Far beyond what the system's keys take; a larger file is not a hive of ours.
constexpr qint64 kMaxHiveBytes = 16 << 20;

struct HiveFile {
    RegistryHive hive;
    bool readable = true; // false: there, but not a hive that can be read (a pipe, a device, huge, untrusted)
    QByteArray text;      // as it was on disk
};

HiveFile loadHive(const QString &path)
{
    if (path.isEmpty())
        return {RegistryHive{}, false, {}};
    const SmallFile file = readSmallFile(path, kMaxHiveBytes);
    if (file.status == ReadStatus::Missing)
        return {};
    if (file.status != ReadStatus::Ok)
        return {RegistryHive{}, false, {}};
    return {RegistryHive::parse(file.bytes), true, file.bytes};
}

// Damaged lines are skipped; a file that cannot be read at all reads as empty.
RegistryHive readHive(HKEY root)
{
    return loadHive(hivePath(root)).hive;
}

// Far beyond what one change of a hive takes, even on a busy machine; a
// holder that keeps the lock longer has hung, and waiting on would hang the
// caller with it. Others taking their turns meanwhile are waited out, however many.
constexpr std::chrono::seconds kHiveLockWait(5);

// Read-modify-write under an exclusive lock, so that two processes changing
// one hive (the installer and regsvr32, say) never lose each other's change.
template <typename Change>
long updateHive(HKEY root, Change change)
{
    const QString path = hivePath(root);
    if (path.isEmpty())
        return ERROR_ACCESS_DENIED;
    const FileLock lock(path + QStringLiteral(".lock"), kHiveLockWait);
    if (!lock.held())
        return lock.busy() ? ERROR_LOCK_VIOLATION : ERROR_ACCESS_DENIED;
    HiveFile file = loadHive(path);
    RegistryHive &hive = file.hive;
    const QByteArray before = hive.serialize();
    // A hive that could not be read is never written over: that would lose it.
    long result = file.readable ? change(hive) : ERROR_ACCESS_DENIED;
    const QByteArray after = result == ERROR_SUCCESS ? hive.serialize() : before;
    if (after != before) {
        // A hive the reader would refuse reads as empty, losing every value in
        // it, so such a change is refused and the file stays as it was. (Every
        // parent of a key is written with its whole path, so a deep key grows
        // the file far more than the change itself.)
        if (after.size() > kMaxHiveBytes)
            result = ERROR_NOT_ENOUGH_QUOTA;
        // The previous hive stays beside it, so a bad write can be undone by hand.
        else if ((!file.text.isEmpty() && !writeOwnerOnlyFile(path + QStringLiteral(".bak"), file.text)) ||
                 !writeOwnerOnlyFile(path, after))
            result = ERROR_ACCESS_DENIED;
    }
    return result;
}

// Changes the values of an open key that was opened with the right to set them.
template <typename Change>
long changeValues(HKEY key, Change change)
{
    const auto open = resolve(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    return updateHive(open->root, [&](RegistryHive &hive) {
        RegistryKey *node = hive.key(open->path);
        return node ? change(node->values) : ERROR_FILE_NOT_FOUND; // deleted since it was opened
    });
}

} // namespace

long RegOpenKeyEx(HKEY root, const QString &subKey, uint32_t access, HKEY *result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = 0;
    const auto base = resolve(root);
    if (!base)
        return ERROR_INVALID_HANDLE;
    const QString path = join(base->path, subKey);
    if (!readHive(base->root).hasKey(path))
        return ERROR_FILE_NOT_FOUND;
    *result = newHandle({base->root, path, access});
    return ERROR_SUCCESS;
}

long RegCreateKeyEx(HKEY root, const QString &subKey, HKEY *result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = 0;
    const auto base = resolve(root);
    if (!base)
        return ERROR_INVALID_HANDLE;
    if (!validPath(subKey))
        return ERROR_INVALID_PARAMETER;
    const QString path = join(base->path, subKey);
    const long r = updateHive(base->root, [&](RegistryHive &hive) {
        hive.createKey(path);
        return ERROR_SUCCESS;
    });
    if (r == ERROR_SUCCESS)
        *result = newHandle({base->root, path, KEY_ALL_ACCESS});
    return r;
}

long RegCloseKey(HKEY key)
{
    if (isRoot(key))
        return ERROR_SUCCESS;
    HandleTable &t = handles();
    std::lock_guard lock(t.mutex);
    return t.keys.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

long RegQueryValueEx(HKEY key, const QString &valueName, uint32_t *type, char *data, uint32_t *size)
{
    const auto open = resolve(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    const RegistryHive hive = readHive(open->root);
    const RegistryKey *node = hive.key(open->path);
    if (!node)
        return ERROR_FILE_NOT_FOUND; // deleted since it was opened
    const auto it = node->values.find(valueName.toLower());
    if (it == node->values.end())
        return ERROR_FILE_NOT_FOUND;
    const RegistryValue &v = it->second;
    if (type)
        *type = v.type;
    const auto needed = uint32_t(v.data.size());
    if (!data) {
        if (size)
            *size = needed;
        return ERROR_SUCCESS;
    }
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, v.data.constData(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

long RegSetValueEx(HKEY key, const QString &valueName, uint32_t type, const char *data, uint32_t size)
{
    if (!data && size)
        return ERROR_INVALID_PARAMETER;
    const QByteArray bytes(data, qsizetype(size));
    return changeValues(key, [&](std::map<QString, RegistryValue> &values) {
        values[valueName.toLower()] = RegistryValue{valueName, type, bytes};
        return ERROR_SUCCESS;
    });
}

long RegDeleteValue(HKEY key, const QString &valueName)
{
    return changeValues(key, [&](std::map<QString, RegistryValue> &values) {
        return values.erase(valueName.toLower()) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

long RegDeleteKey(HKEY root, const QString &subKey)
{
    const auto base = resolve(root);
    if (!base)
        return ERROR_INVALID_HANDLE;
    const QString path = join(base->path, subKey);
    if (path.isEmpty())
        return ERROR_ACCESS_DENIED; // a root cannot be deleted
    return updateHive(base->root, [&](RegistryHive &hive) {
        if (!hive.hasKey(path))
            return ERROR_FILE_NOT_FOUND;
        hive.deleteKey(path);
        return ERROR_SUCCESS;
    });
}

QString hiveFile(HKEY root)
{
    return registryFileLocation(hiveName(root));
}

QString regErrorText(long result)
{
    switch (result) {
    case ERROR_ACCESS_DENIED:
        return QStringLiteral("액세스가 거부되었습니다.");
    case ERROR_LOCK_VIOLATION:
        return QStringLiteral("다른 프로그램이 레지스트리를 잠근 채 응답하지 않습니다.");
    case ERROR_NOT_ENOUGH_QUOTA:
        return QStringLiteral("레지스트리 파일이 허용된 크기를 넘게 됩니다.");
    default:
        return QStringLiteral("레지스트리 오류 %1").arg(result);
    }
}

std::optional<QString> regReadString(HKEY root, const QString &subKey, const QString &valueName)
{
    HKEY key = 0;
    if (RegOpenKeyEx(root, subKey, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<QString> result;
    uint32_t type = 0;
    uint32_t size = 0;
    if (RegQueryValueEx(key, valueName, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        QByteArray buffer(qsizetype(size), '\0');
        if (RegQueryValueEx(key, valueName, &type, buffer.data(), &size) == ERROR_SUCCESS) {
            buffer.truncate(qsizetype(size));
            const qsizetype nul = buffer.indexOf('\0');
            result = QString::fromUtf8(nul < 0 ? buffer : buffer.left(nul));
        }
    }
    RegCloseKey(key);
    return result;
}

long regWriteString(HKEY root, const QString &subKey, const QString &valueName, const QString &value)
{
    HKEY key = 0;
    long r = RegCreateKeyEx(root, subKey, &key);
    if (r != ERROR_SUCCESS)
        return r;
    const QByteArray bytes = value.toUtf8() + QByteArray(1, '\0');
    r = RegSetValueEx(key, valueName, REG_SZ, bytes.constData(), uint32_t(bytes.size()));
    RegCloseKey(key);
    return r;
}

QStringList regSubKeys(HKEY root, const QString &subKey)
{
    const auto base = resolve(root);
    if (!base)
        return {};
    return readHive(base->root).subKeys(join(base->path, subKey));
}

} // namespace win
