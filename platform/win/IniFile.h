#pragma once
// The configuration files' format: "[section]" lines, "key=value" lines, and
// comment lines starting with "#" or ";". Section and key names match in any
// case; a value is taken verbatim after the first "=", only the blanks around
// it dropped, so that a password may hold any character. A later key wins.
#include <QHash>
#include <QString>

namespace win {

class IniFile {
public:
    // A missing or unreadable file reads as empty, and so does anything that is
    // not a regular file of a sane size (a named pipe, a device, a huge file).
    static IniFile read(const QString &path);
    static IniFile parse(const QString &text);

    // A section counts once it holds a key.
    bool hasSection(const QString &section) const;
    // "" when the section or key is missing. Keys above the first section
    // belong to the section "".
    QString value(const QString &section, const QString &key) const;

private:
    QHash<QString, QHash<QString, QString>> m_sections; // lower-case names
};

} // namespace win
