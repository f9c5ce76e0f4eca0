#pragma once
// The connection's error list: the entries the database reported for the
// latest operation, in the order reported.
#include "platform/ado/AdoError.h"

#include <vector>

namespace ado {

class Errors {
public:
    int count() const noexcept { return int(m_entries.size()); }
    const ErrorEntry &item(int index) const;
    const std::vector<ErrorEntry> &entries() const noexcept { return m_entries; }

    void clear() noexcept { m_entries.clear(); }
    void assign(std::vector<ErrorEntry> entries) { m_entries = std::move(entries); }

private:
    std::vector<ErrorEntry> m_entries;
};

} // namespace ado
