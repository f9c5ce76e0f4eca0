#pragma once
// The classes of the QMdown component. A program that links qm_download hands
// them to com::registerInProcess, so that creating "QMdown.VelDownload" uses
// the linked code and its one state instead of loading the library a second time.
#include "platform/com/Component.h"

namespace download {

com::ComponentTable componentClasses();

} // namespace download
