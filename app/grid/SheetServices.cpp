#include "app/grid/SheetServices.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/grid/SS_SHEET.h"
#include "platform/ui/Services.h"

namespace gridkit {

bool sheetMessage(int style, int icon, const QString &title, const QString &text, int defaultButton)
{
    const ui::Icon shown = icon == 1   ? ui::Icon::Information
                           : icon == 2 ? ui::Icon::Question
                           : icon == 3 ? ui::Icon::Exclamation
                                       : ui::Icon::None;
    const ui::Buttons buttons = style == 3 ? ui::Buttons::YesNo : ui::Buttons::OK;
    const int answer = ui::msgBox(text, title, shown, buttons, defaultButton);
    return answer == ui::vbYes || answer == ui::vbOK;
}

void applySheetTip(const SheetTip &tip)
{
    if (!tip.control)
        return;
    QString text = tip.text.toHtmlEscaped();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    tip.control->setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(tip.title.toHtmlEscaped(), text));
}

QTimer *sheetMoveTimer()
{
    return frame::gMainForm ? frame::gMainForm->timss_move() : nullptr;
}

QWidget *sheetOwnerWindow()
{
    return frame::gMainForm;
}

} // namespace gridkit
