#pragma once
// Small pieces the two lookup classes share for their member tables and for
// the caller's grid, which they reach by member name only.
#include "platform/com/Dispatch.h"

#include <QObject>

namespace data::lookup {

// Registers members in table order with consecutive dispatch ids; a member
// without a getter (or setter) raises 438 when read (or written).
class Members {
public:
    Members(com::Dispatch &owner, int firstId);
    using Getter = std::function<com::Variant(com::Args &)>;
    using Setter = std::function<void(com::Args &, const com::Variant &)>;
    void method(const char *name, Getter fn);
    void property(const char *name, Getter get, Setter put = {});

private:
    class Access;
    com::Dispatch &m_owner;
    int m_id;
};

// Argument i, or error 449 when the caller left it out.
const com::Variant &arg(const com::Args &args, size_t i);
bool given(const com::Args &args, size_t i);
// The control behind a late-bound reference; nothing for an empty one.
QObject *controlOf(const com::Variant &reference);

// Writes text into a cell of a caller's grid; a pattern cell is made an edit
// cell for the write, so the pattern does not refuse the text.
void writeGridCell(com::Dispatch &grid, int32_t col, int32_t row, const QString &text);

} // namespace data::lookup
