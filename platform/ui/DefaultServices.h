#pragma once
// The service a program has when none is installed. The Qt implementation
// defines it; the declaration is weak so that the interface links without
// widgets, and a program that links no Qt implementation simply has none.
namespace ui {

class Services;

[[gnu::weak]] Services *defaultServices();

} // namespace ui
