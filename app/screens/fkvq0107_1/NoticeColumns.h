#pragma once
// The notice grid's columns 0 to 18 as the sheet stores them; 19 and 20 keep
// the sheet's fresh definition.
namespace gridkit {
struct SS_SHEET;
}

namespace fkvq0107_1 {

void defineNoticeColumns(gridkit::SS_SHEET &sheet);

} // namespace fkvq0107_1
