#pragma once
// One registry root as data, and its text file form:
//
//   [SOFTWARE\QMCONF_OSTA]
//   "REG_HTTPLOC"=sz:"http://host/"
//   "Count"=dword:7
//   "Blob"=hex(3):01,ff
//
// Key paths and value names match in any case and keep the case they were
// created with; "" is a key's default value. A line that cannot be read is
// skipped, not the hive: it is kept aside under its key and written back as it
// was, so a write never drops what it could not read.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace win {

struct RegistryValue {
    QString name;
    uint32_t type = 0;
    QByteArray data;
};

struct RegistryKey {
    QString path;                                 // as created, "A\B\C"
    std::map<QString, RegistryValue> values;      // by lower-case name
};

class RegistryHive {
public:
    RegistryHive() { m_keys[QString()]; } // the root always exists

    static QString normalize(const QString &path); // trims "\" runs, no case change
    static QString keyOf(const QString &path) { return normalize(path).toLower(); }

    bool hasKey(const QString &path) const;
    RegistryKey *key(const QString &path);
    const RegistryKey *key(const QString &path) const;
    RegistryKey &createKey(const QString &path); // with its parents
    void deleteKey(const QString &path);          // with everything below
    QStringList subKeys(const QString &path) const;

    QByteArray serialize() const;
    static RegistryHive parse(const QByteArray &text);

    // The lines parse could not read, each under the key it stood in.
    struct DamagedLine {
        QString key; // lower-case path
        QString line;
    };
    const std::vector<DamagedLine> &damagedLines() const { return m_damaged; }

private:
    std::map<QString, RegistryKey> m_keys; // by lower-case path; "" is the root
    std::vector<DamagedLine> m_damaged;
};

} // namespace win
