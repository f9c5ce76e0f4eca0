#include "download/ReleaseBook.h"

#include "platform/win/Registry.h"

namespace download {

namespace {

const QString kInstalledKey = QStringLiteral("SOFTWARE\\QMdown\\Installed");
const QString kRefusedKey = QStringLiteral("SOFTWARE\\QMdown\\Refused");

QString stamp(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

} // namespace

std::optional<QDateTime> installedRelease(const QString &localPath)
{
    const auto text = win::regReadString(win::HKEY_CURRENT_USER, kInstalledKey, localPath);
    if (!text)
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(*text, Qt::ISODate);
    return time.isValid() ? std::optional(time.toUTC()) : std::nullopt;
}

void rememberInstalled(const QString &localPath, const QDateTime &released)
{
    win::regWriteString(win::HKEY_CURRENT_USER, kInstalledKey, localPath, stamp(released));
}

bool refusedBefore(const QString &address, const QDateTime &serverTime)
{
    return win::regReadString(win::HKEY_CURRENT_USER, kRefusedKey, address) == stamp(serverTime);
}

void rememberRefused(const QString &address, const QDateTime &serverTime)
{
    win::regWriteString(win::HKEY_CURRENT_USER, kRefusedKey, address, stamp(serverTime));
}

void forgetRefused(const QString &address)
{
    if (!win::regReadString(win::HKEY_CURRENT_USER, kRefusedKey, address))
        return;
    win::HKEY key = 0;
    if (win::RegOpenKeyEx(win::HKEY_CURRENT_USER, kRefusedKey, win::KEY_ALL_ACCESS, &key) == win::ERROR_SUCCESS) {
        win::RegDeleteValue(key, address);
        win::RegCloseKey(key);
    }
}

} // namespace download
