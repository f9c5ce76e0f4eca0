#pragma once
// A control's design-time settings as its host stores them: one value per key
// (the property's name). A value equal to its default is not written, so the
// host's form data holds only what differs; a missing key reads back as the
// default the reader gives, which may differ from the one used when saving.
#include "platform/com/Variant.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace com {

class PropertyBag {
public:
    // Without a default the value is always written. Keys match in any case;
    // writing a key again replaces its value where it stands. Numbers compare
    // by value, so a 32-bit value equal to a 16-bit default is not written.
    // An object or error value raises 13: an object persists its own state as
    // a nested bag (writeBag).
    void write(const QString &key, const Variant &value, const std::optional<Variant> &defaultValue = std::nullopt);
    Variant read(const QString &key, const Variant &defaultValue) const;

    // A font or another object that keeps its own settings.
    void writeBag(const QString &key, const PropertyBag &bag);
    std::optional<PropertyBag> readBag(const QString &key) const;

    bool contains(const QString &key) const;
    // Keys in the order they were first written.
    QStringList keys() const;
    bool isEmpty() const { return m_entries.empty(); }

    // The host's form data: UTF-8 text that keeps keys, their order and each
    // value's type. fromText gives nothing for text that is not a bag.
    QByteArray toText() const;
    static std::optional<PropertyBag> fromText(const QByteArray &text);

    friend bool operator==(const PropertyBag &a, const PropertyBag &b);

private:
    struct Entry {
        QString key;
        Variant value;
        std::shared_ptr<const PropertyBag> bag; // set for a nested bag
    };
    Entry *find(const QString &key);
    const Entry *find(const QString &key) const;
    void put(Entry entry);
    void remove(const QString &key);

    std::vector<Entry> m_entries;
};

} // namespace com
