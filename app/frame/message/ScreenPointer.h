#pragma once
// The application-wide mouse pointer by the classic pointer numbers: 0 the
// default (each window its own), 11 the hourglass, and so on.
namespace frame {

int screenMousePointer();
void setScreenMousePointer(int pointer);

} // namespace frame
