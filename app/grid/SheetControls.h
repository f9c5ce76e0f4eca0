#pragma once
// The controls of one sheet as the sheet screens place them in their result
// panel: data grid, total grid, and the move bar with its buttons, line boxes
// and go-to panel, each named as its control-array element so that
// sbSS_MOVE_BIND finds it.
#include <QLabel>
#include <QWidget>

namespace gridkit {

// Builds the controls of element index inside panel, at their design places.
void buildSheetControls(QWidget &panel, int index, bool withTotal);

// Gives the go-to panel's caption and box the width the caption needs to show
// whole, never less than designed; the width in twips the panel then takes.
int fitGoPanel(QLabel &caption, QWidget &box);

} // namespace gridkit
