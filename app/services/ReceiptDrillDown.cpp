/*
 * Opens the receipt list screen by its code through the main window and hands it the opener's
 * conditions, when that screen can take them.
 */
#include "app/services/ReceiptDrillDown.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/InquiryScreen.h"

namespace services {

frame::InquiryScreen *openReceiptList(frame::FCFMAIN &main, const ReceiptDrillDown &conditions, const QString &opener)
{
    frame::InquiryScreen *screen = main.openScreen(kReceiptListCode);
    // The cast also yields null when openScreen returned none; a screen that opened but cannot
    // take a drill-down still gives nullptr.
    auto *target = dynamic_cast<ReceiptDrillDownTarget *>(screen);
    if (!target)
        return nullptr;
    target->takeDrillDown(main, conditions, opener);
    return screen;
}

} // namespace services
