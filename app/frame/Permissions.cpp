/*
 * Screen rights checks. The look-up is a function held in a local static and installed from
 * outside. fnAuthCheck lets the privileged login through untouched. For anyone else it asks for
 * that user's row for the screen code and refuses the screen when there is no row or all four
 * rights are "0"; otherwise it switches off the command ranges whose right is not granted.
 * fnFormAuth first turns every command on, so the switches start from a full set.
 */
#include "app/frame/Permissions.h"

#include "app/frame/FrameStatus.h"
#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "platform/vb/Error.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"
#include "platform/win/Paths.h"

#include <QSettings>

namespace frame {

namespace {

RightsLookup &installedLookup()
{
    static RightsLookup lookup;
    return lookup;
}

bool grants(const QString &right)
{
    return right == QLatin1String("1");
}

} // namespace

void setRightsLookup(RightsLookup lookup)
{
    installedLookup() = std::move(lookup);
}

std::optional<ScreenRights> lookUpRights(const QString &empCode, const QString &prgCode)
{
    // Installed by the start-up together with the shared connection.
    if (!installedLookup())
        vb::raise(vb::errObjectNotSet);
    return installedLookup()(empCode, prgCode);
}

QString privilegedLoginId()
{
    const QString fallback = QStringLiteral("CHIEF");
    const QString path = win::settingsFilePath(win::SettingsFile::Rights);
    if (path.isEmpty())
        return fallback;
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(QStringLiteral("rights/privileged_login"), fallback).toString();
}

bool fnAuthCheck(const QString &formName)
{
    const QString privileged = privilegedLoginId();
    if (!privileged.isEmpty() && vb::UCase(gLoginId) == privileged)
        return true;

    std::optional<ScreenRights> rights;
    // The screen code is trimmed and upper-cased before the look-up. rights stays empty unless the
    // look-up returns a row.
    step([&] { rights = lookUpRights(gLoginId, vb::UCase(vb::Trim(formName))); });
    // A column refuses the screen only as the exact text "0", but it grants only as "1". For
    // example, {"0","0","1","0"} passes, turns off save (6 to 7), delete (8) and print (9), and
    // leaves query (0 to 5) on.
    if (!rights
        || (rights->pmsSave == QLatin1String("0") && rights->pmsDel == QLatin1String("0")
            && rights->pmsQry == QLatin1String("0") && rights->pmsPrint == QLatin1String("0"))) {
        ui::msgBox(kNoRightsMessage, kNoRightsTitle, ui::Icon::None, ui::Buttons::OK);
        return false;
    }
    step([&] {
        if (!grants(rights->pmsSave))
            sbButtonEnable(6, 7, false);
        if (!grants(rights->pmsDel))
            sbButtonEnable(8, 8, false);
        if (!grants(rights->pmsQry))
            sbButtonEnable(0, 5, false);
        if (!grants(rights->pmsPrint))
            sbButtonEnable(9, 9, false);
    });
    return true;
}

bool fnFormAuth(const QString &formName, int)
{
    step([] { sbButtonAllOn(); });
    bool allowed = false;
    // A failed step counts as a refusal, whatever allowed holds.
    if (!step([&] { allowed = fnAuthCheck(formName); }))
        return false;
    return allowed;
}

} // namespace frame
