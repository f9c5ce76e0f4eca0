#pragma once
// Holds a sheet's painting for a scope: both grids stop drawing when the data
// grid was drawing, and start again at the end only then, so a caller that
// already held it keeps control of it.
#include "app/grid/SS_SHEET.h"

namespace gridkit {

class DrawingHeld {
public:
    explicit DrawingHeld(const SS_SHEET &sheet)
        : m_grid(sheet.grid)
        , m_total(sheet.hasTotal == -1 ? sheet.totalGrid.data() : nullptr)
        , m_wasOn(m_grid && m_grid->reDraw())
    {
        setAll(false);
    }
    ~DrawingHeld() { setAll(true); }
    DrawingHeld(const DrawingHeld &) = delete;
    DrawingHeld &operator=(const DrawingHeld &) = delete;

private:
    void setAll(bool on)
    {
        if (!m_wasOn)
            return;
        if (m_grid)
            m_grid->setReDraw(on);
        if (m_total)
            m_total->setReDraw(on);
    }
    QPointer<spread::Spread> m_grid;
    QPointer<spread::Spread> m_total;
    bool m_wasOn;
};

} // namespace gridkit
