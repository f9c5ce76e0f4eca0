#pragma once
// The registry, kept as one text file per root key under registryDirectory().
// The calls mirror the Windows ones closely enough that the system's routines
// read the same way, results included; every call reads or writes the file
// anew, so several processes (installer, regsvr32, launcher) share one hive.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace win {

using HKEY = std::uintptr_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

inline constexpr long ERROR_SUCCESS = 0;
inline constexpr long ERROR_FILE_NOT_FOUND = 2;
inline constexpr long ERROR_ACCESS_DENIED = 5;
inline constexpr long ERROR_INVALID_HANDLE = 6;
// Another process held the hive's lock for far longer than a change takes; nothing is written.
inline constexpr long ERROR_LOCK_VIOLATION = 33;
inline constexpr long ERROR_INVALID_PARAMETER = 87;
inline constexpr long ERROR_MORE_DATA = 234;
// A change whose hive would grow past what the reader takes; nothing is written.
inline constexpr long ERROR_NOT_ENOUGH_QUOTA = 1816;

inline constexpr uint32_t REG_NONE = 0;
inline constexpr uint32_t REG_SZ = 1;
inline constexpr uint32_t REG_BINARY = 3;
inline constexpr uint32_t REG_DWORD = 4;

inline constexpr uint32_t KEY_QUERY_VALUE = 0x0001;
inline constexpr uint32_t KEY_SET_VALUE = 0x0002;
inline constexpr uint32_t KEY_READ = 0x20019;
inline constexpr uint32_t KEY_WRITE = 0x20006;
inline constexpr uint32_t KEY_ALL_ACCESS = 0xF003F;

// Opens an existing key (sub key paths use "\", any case). ERROR_FILE_NOT_FOUND
// when it does not exist.
long RegOpenKeyEx(HKEY root, const QString &subKey, uint32_t access, HKEY *result);
// Opens a key, creating it and its parents when missing.
long RegCreateKeyEx(HKEY root, const QString &subKey, HKEY *result);
long RegCloseKey(HKEY key);

// Windows rules: data null → *size gets the size the value needs; *size too
// small → ERROR_MORE_DATA with *size set to the size needed. A REG_SZ value is
// returned as UTF-8 with its terminating NUL, which the size counts.
long RegQueryValueEx(HKEY key, const QString &valueName, uint32_t *type, char *data, uint32_t *size);
long RegSetValueEx(HKEY key, const QString &valueName, uint32_t type, const char *data, uint32_t size);
long RegDeleteValue(HKEY key, const QString &valueName);
// Deletes a key with everything below it.
long RegDeleteKey(HKEY root, const QString &subKey);

// Why a change failed, in the customer's words.
QString regErrorText(long result);
// The file root's hive is kept in, named even when it cannot be used: the
// file a customer told of a failed change has to look at.
QString hiveFile(HKEY root);

// Typed shorthands for our own callers. An empty valueName is the key's default value.
std::optional<QString> regReadString(HKEY root, const QString &subKey, const QString &valueName);
long regWriteString(HKEY root, const QString &subKey, const QString &valueName, const QString &value);
QStringList regSubKeys(HKEY root, const QString &subKey);

} // namespace win
