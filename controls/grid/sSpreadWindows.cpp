// The windows the tool strip opens: the row search and the spreadsheet hand-off.
#include "sSpread.h"

namespace QMOcx {

void sSpread::openRowFind() {}

void sSpread::handOff() {}

} // namespace QMOcx
