/*
 * Reads the installer's registry switch. fnRegName maps an index to a value name from a fixed
 * table of twelve. fnGetReg opens the configuration key under the local machine for reading, reads
 * that named value and returns its text.
 */
#include "launcher/InstallerRegistry.h"

#include "platform/vb/Strings.h"
#include "platform/win/Registry.h"

#include <QByteArray>
#include <array>

namespace launcher {

QString fnRegName(int index)
{
    static constexpr std::array<const char *, 12> names = {
        "REG_USERID",        "REG_USERNAME",      "REG_USERSET",       "REG_APPLOC",
        "REG_HTTPLOC",       "REG_HOMEPAGE",      "REG_PRTSETDEVICEA", "REG_PRTSETDEVICEB",
        "REG_PRTSETDRIVERA", "REG_PRTSETDRIVERB", "REG_PRTSETPORTA",   "REG_PRTSETPORTB",
    };
    // An index outside 0..11, for example 12, gets an empty name.
    if (index < 0 || index >= int(names.size()))
        return {};
    return QString::fromLatin1(names[size_t(index)]);
}

QString fnGetReg(int index)
{
    win::HKEY key = 0;
    if (win::RegOpenKeyEx(win::HKEY_LOCAL_MACHINE, QString::fromLatin1(kConfKey), win::KEY_READ, &key)
        != win::ERROR_SUCCESS)
        return {};

    QString result;
    const QString name = fnRegName(index);
    uint32_t type = 0;
    uint32_t size = 0;
    // The first query passes no buffer and only learns the size. A failed query or a zero size
    // leaves the result empty.
    if (win::RegQueryValueEx(key, name, &type, nullptr, &size) == win::ERROR_SUCCESS && size > 0) {
        QByteArray buffer(qsizetype(size), '\0');
        if (win::RegQueryValueEx(key, name, &type, buffer.data(), &size) == win::ERROR_SUCCESS) {
            buffer.truncate(qsizetype(size));
            // The text stops at the first NUL, so a terminated string loses its terminator and is
            // not trimmed. A value without any NUL is trimmed whole instead.
            const qsizetype nul = buffer.indexOf('\0');
            result = nul >= 0 ? QString::fromUtf8(buffer.left(nul)) : vb::Trim(QString::fromUtf8(buffer));
        }
    }
    win::RegCloseKey(key);
    return result;
}

} // namespace launcher
