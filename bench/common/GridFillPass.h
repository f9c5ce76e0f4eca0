#pragma once
// The screen side of the screen benches: a grid laid out as the screen lays
// it out, then the query object opened, the screen's query and fill run into
// the grid and the grid drawn again, timed together.
#include "data/clsDataInit.h"
#include "data/clsDataModule.h"
#include "platform/spread/Spread.h"

#include <QElapsedTimer>
#include <cstdint>
#include <functional>

namespace bench {

struct FillPass {
    double seconds = 0;
    int64_t records = 0; // −1 when the statement could not be opened
    int64_t gridRows = 0;
};

// fill answers the records it filled, or −1.
inline FillPass gridFillPass(data::clsDataInit &init, const std::function<void(spread::Spread &)> &layout,
                             const std::function<int64_t(data::clsDataModule &, spread::Spread &)> &fill)
{
    spread::Spread grid;
    layout(grid);
    QElapsedTimer t;
    t.start();
    data::clsDataModule query;
    query.setConnect(init.Connect());
    FillPass p;
    p.records = fill(query, grid);
    grid.syncView();
    p.seconds = double(t.nsecsElapsed()) / 1e9;
    p.gridRows = grid.maxRows();
    return p;
}

} // namespace bench
