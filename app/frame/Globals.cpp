/*
 * Defines the frame's globals. gBtnKey stays empty and gBtnOn all false until sbButtonInit fills
 * them, and gMainForm stays null until the main window's constructor sets it.
 */
#include "app/frame/Globals.h"

namespace frame {

DatRecordValues gSettings;
QString gLoginId;
QString gLoginName;
QString gComCode;

FCFMAIN *gMainForm = nullptr;
QString gMsgTitle;
int16_t gFormCount = 0;

std::array<QString, kCommandCount> gBtnKey;
std::array<bool, kCommandCount> gBtnOn{};

bool gNoFocus = false;
QString gDicCaption;

QString gSaupNo, gSaupName, gSName, gSEName, gTelNo, gFaxNo, gMail;

int16_t gRptZoom = 0;
int32_t gMsgResult = 0;
int32_t gMsgDefault = 0;

} // namespace frame
