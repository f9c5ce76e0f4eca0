#pragma once
// What every program of the system does at start-up to speak Korean.

namespace ui {

// Qt's own texts (standard buttons, file and print dialogs) in Korean, from the
// translations installed with Qt; false when they are not there. Needs the application.
bool installQtKoreanTranslation();
// The start-up the programs share, once their application exists: the Korean
// faces mapped and Qt's own texts in Korean.
void prepareKoreanApplication();

} // namespace ui
