#pragma once
// The inquiry program's global state: one of each for the whole run. The
// settings values are filled once at start-up from the settings record.
#include "app/record/DatRecord.h"

#include <QString>
#include <array>
#include <cstdint>

namespace frame {

class FCFMAIN;

inline constexpr int kCommandCount = 11; // toolbar indexes 0 to 10

// The settings record as the start-up read it, once: server and port, database
// login, password and name, the web base.
extern DatRecordValues gSettings;
extern QString gLoginId;   // signed-in user; the employee code of the rights table
extern QString gLoginName; // shown for the signed-in user
extern QString gComCode;   // the customer's company code every screen statement carries

extern FCFMAIN *gMainForm;
extern QString gMsgTitle;  // title of the general error boxes; never assigned, so empty
extern int16_t gFormCount; // open inquiry screens

// Keyboard command table: key code per toolbar index as decimal text, and
// whether the index may be reached from the keyboard.
extern std::array<QString, kCommandCount> gBtnKey;
extern std::array<bool, kCommandCount> gBtnOn;

extern bool gNoFocus;      // while set, a code/name fill leaves the focus alone
extern QString gDicCaption;

// Company header texts for printed reports.
extern QString gSaupNo, gSaupName, gSName, gSEName, gTelNo, gFaxNo, gMail;

extern int16_t gRptZoom;
extern int32_t gMsgResult;  // message window: 1 to 4 for the button pressed, 0 closed
extern int32_t gMsgDefault;

} // namespace frame
