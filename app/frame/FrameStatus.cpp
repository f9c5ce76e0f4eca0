/*
 * Keeps the main window's title, status panels and toolbar switches in step with the inquiry
 * screens through frameView(). Each switch is mirrored into gBtnOn, which fnKeyButton consults.
 * gFormCount counts loaded screens, and when it drops to zero the window returns to its main-form
 * state.
 */
#include "app/frame/FrameStatus.h"

#include "app/frame/FrameView.h"
#include "app/frame/Globals.h"
#include "platform/vb/Strings.h"

namespace frame {

namespace {

constexpr int kLastSwitchable = 9; // exit (10) is never switched

void switchOffCommands(FrameView &view)
{
    // Indexes 0 to 9 are switched off in both the toolbar and gBtnOn.
    for (int i = 0; i <= kLastSwitchable; ++i) {
        view.setButtonEnabled(i, false);
        gBtnOn[i] = false;
    }
}

} // namespace

void sbButtonAllOn()
{
    sbButtonEnable(0, kLastSwitchable, true);
}

void sbButtonEnable(int from, int to, bool enabled)
{
    FrameView &view = frameView();
    // Every index in the range reaches the view, but gBtnOn is written only for 0 to 10.
    for (int i = from; i <= to; ++i) {
        view.setButtonEnabled(i, enabled);
        if (i >= 0 && i < kCommandCount)
            gBtnOn[i] = enabled;
    }
}

void sbFormTitle(const QString &caption, const QString &name, std::optional<int> fontSize, bool noTitle)
{
    FrameView &view = frameView();
    // A report screen (fourth character "R") keeps the title it has.
    if (!noTitle && vb::Mid(name, 4, 1) != QLatin1String("R"))
        view.setTitle(caption);
    view.setTitleFontSize(fontSize.value_or(kDefaultTitleSize));
    view.setPanelText(1, caption + QStringLiteral(" 화면 입니다!"));
    view.setPanelText(2, kCompanyTitle);
    view.setPanelText(3, gLoginName);
    view.setPanelText(4, name);
    // For example, "FCFMAIN" has "MAIN" as its last four characters, so commands 0 to 9 go off.
    if (vb::UCase(vb::Right(name, 4)) == QLatin1String("MAIN"))
        switchOffCommands(view);
}

void sbFormOpen()
{
    ++gFormCount;
}

void sbFormClose(const QString &)
{
    --gFormCount;
    FrameView &view = frameView();
    // Uses <= 0, so a count that went below zero also resets to the main state.
    if (gFormCount <= 0) {
        view.setPanelText(4, kMainFormName);
        view.setTitleFontSize(kDefaultTitleSize);
        view.setTitle(kMainTitle);
        switchOffCommands(view);
    } else {
        view.setPanelText(4, view.activeScreenName());
    }
}

} // namespace frame
