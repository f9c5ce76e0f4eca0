#include "download/ReleaseBook.h"

#include "platform/ui/Services.h"
#include "platform/win/Registry.h"

#include <QDir>

namespace download {

namespace {

const QString kInstalledKey = QStringLiteral("SOFTWARE\\QMdown\\Installed");
const QString kRefusedKey = QStringLiteral("SOFTWARE\\QMdown\\Refused");

QString stamp(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

// Lost without a word, an installed release would let an older signed one in
// over it, and a refused copy would be fetched and reported again at every start.
void tellUnrecorded(const QString &what, long result)
{
    if (result == win::ERROR_SUCCESS)
        return;
    // A holder of the lock is ended before the lock is taken away: a lock
    // made anew under a running holder would let both write the hive.
    ui::msgBox(
        QStringLiteral("업데이트 기록을 저장하지 못했습니다.\r\n%1\r\n(%2)\r\n기록할 항목: %3\r\n"
                       "이 파일을 쓰는 다른 프로그램(설치, 업데이트)을 모두 끝내고, 이 파일과 그 잠금 "
                       "파일(.lock)이 본인 소유이며 다른 사용자가 쓸 수 없게 권한을 고치거나 잠금 파일을 "
                       "지운 뒤 다시 실행해 주십시오.")
            .arg(QDir::toNativeSeparators(win::hiveFile(win::HKEY_CURRENT_USER)), win::regErrorText(result), what),
        QStringLiteral("에러"), ui::Icon::Exclamation);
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
    tellUnrecorded(localPath, win::regWriteString(win::HKEY_CURRENT_USER, kInstalledKey, localPath, stamp(released)));
}

bool refusedBefore(const QString &address, const QDateTime &serverTime)
{
    return win::regReadString(win::HKEY_CURRENT_USER, kRefusedKey, address) == stamp(serverTime);
}

void rememberRefused(const QString &address, const QDateTime &serverTime)
{
    tellUnrecorded(address, win::regWriteString(win::HKEY_CURRENT_USER, kRefusedKey, address, stamp(serverTime)));
}

void forgetRefused(const QString &address)
{
    if (!win::regReadString(win::HKEY_CURRENT_USER, kRefusedKey, address))
        return;
    win::HKEY key = 0;
    if (win::RegOpenKeyEx(win::HKEY_CURRENT_USER, kRefusedKey, win::KEY_ALL_ACCESS, &key) == win::ERROR_SUCCESS) {
        const long result = win::RegDeleteValue(key, address);
        win::RegCloseKey(key);
        // Gone already is forgotten all the same.
        if (result != win::ERROR_FILE_NOT_FOUND)
            tellUnrecorded(address, result);
    }
}

} // namespace download
