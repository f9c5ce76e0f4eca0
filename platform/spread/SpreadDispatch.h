#pragma once
// The grid's members for late-bound callers: by the names the system spells
// (any letter case) and by dispatch id, including the members the toolkit sets
// by id alone (number cells 361 to 367, static word wrap 185, text-tip look 302,
// DestCol 41, and 194 and 390, which are kept and returned). Typed callers use
// Spread directly; this serves hosts that forward members by name.
#include "platform/com/Dispatch.h"
#include "platform/spread/Spread.h"

namespace spread {

class SpreadDispatch : public com::Dispatch {
public:
    explicit SpreadDispatch(Spread &grid);
    QString typeName() const override { return QStringLiteral("Spread"); }
    Spread &grid() const { return m_grid; }

private:
    Spread &m_grid;
};

} // namespace spread
