/*
 * Holds the process-wide service pointer and the helpers around it. services() prefers the
 * installed one, then defaultServices, and throws when there is neither. answersOf and
 * defaultAnswer turn a button set into its answers; tryStep turns a thrown std::exception into a
 * warning box.
 */
#include "platform/ui/Services.h"

#include "platform/ui/DefaultServices.h"
#include "platform/vb/Error.h"

#include <QGuiApplication>

#include <stdexcept>
#include <utility>

namespace ui {

namespace {
Services *g_installed = nullptr;
}

std::vector<int> answersOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK: return {vbOK};
    case Buttons::OKCancel: return {vbOK, vbCancel};
    case Buttons::AbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case Buttons::YesNoCancel: return {vbYes, vbNo, vbCancel};
    case Buttons::YesNo: return {vbYes, vbNo};
    case Buttons::RetryCancel: return {vbRetry, vbCancel};
    }
    // Reached only for a value outside the enumerators; it is treated as OK.
    return {vbOK};
}

int defaultAnswer(Buttons buttons, int defaultButton)
{
    const auto answers = answersOf(buttons);
    // For YesNoCancel with defaultButton 3 this gives vbCancel; with 0 or 4 it gives the first
    // answer, vbYes.
    if (defaultButton >= 1 && defaultButton <= int(answers.size()))
        return answers[defaultButton - 1];
    return answers.front();
}

Qt::MouseButtons Services::mouseButtons()
{
    return QGuiApplication::mouseButtons();
}

Services &services()
{
    if (g_installed)
        return *g_installed;
    // This tests the function's own address, which is null when no implementation of
    // defaultServices is linked.
    if (defaultServices)
        return *defaultServices();
    throw std::logic_error("no ui service: this program links no Qt implementation and installed none");
}

Services *setServices(Services *s)
{
    return std::exchange(g_installed, s);
}

void showError(const std::exception &e, const QString &title)
{
    msgBox(vb::describe(e), title, Icon::Exclamation, Buttons::OK);
}

bool tryStep(const std::function<void()> &step, const QString &title)
{
    // Only std::exception is caught; anything else passes on to the caller.
    try {
        step();
        return true;
    } catch (const std::exception &e) {
        showError(e, title);
        return false;
    }
}

} // namespace ui
