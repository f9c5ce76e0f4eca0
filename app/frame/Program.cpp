/*
 * Program start-up in a fixed order: launcher argument present, settings file accepted, no other
 * running instance, shared connection, key table, then the main window with its optional
 * background picture, shown maximised. Any failed check returns false before the main window
 * exists. All but the connection step show their own message here. The destructor tears down the
 * main window before releasing the connection.
 */
#include "app/frame/Program.h"

#include "app/frame/Commands.h"
#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/frame/SharedConnection.h"
#include "app/frame/Step.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/win/Paths.h"
#include "platform/win/SingleInstance.h"

#include <QFileInfo>
#include <QPixmap>
#include <QScreen>

namespace frame {

namespace {

constexpr int kInvalidPicture = 481;

} // namespace

Program::Program() = default;

Program::~Program()
{
    // The main window goes first, so it and its screens are gone before the shared connection is
    // released.
    m_mainForm.reset();
    releaseConnection();
}

bool Program::Main(const QStringList &arguments)
{
    // The launcher passes its window handle; only its presence matters.
    if (vb::Trim(arguments.join(QLatin1Char(' '))).isEmpty()) {
        ui::msgBox(QStringLiteral("정상적으로 프로그램이 실행되지 않았습니다.\n다시 실행해 주십시요."),
                   QStringLiteral("에러"), ui::Icon::Critical);
        return false;
    }

    if (const QString refusal = win::settingsRefusal(); !refusal.isEmpty()) {
        ui::msgBox(refusal, QStringLiteral("경고"), ui::Icon::Critical);
        return false;
    }

    m_instance = std::make_unique<win::SingleInstance>(kProgramName);
    if (const QString refusal = m_instance->refusal(); !refusal.isEmpty()) {
        m_instance.reset();
        ui::msgBox(refusal, QStringLiteral("경고"), ui::Icon::Critical);
        return false;
    }
    if (m_instance->anotherIsRunning()) {
        m_instance.reset();
        ui::msgBox(QStringLiteral("프로그램이 이미 실행중입니다."), QStringLiteral("경고"), ui::Icon::Information);
        return false;
    }

    // No message here; a false result simply ends the start-up.
    if (!sbConnectInit())
        return false;

    step([] { sbButtonInit(); });

    // Built after the key table: its load switches the keyboard entries 0 to 9 off.
    m_mainForm = std::make_unique<FCFMAIN>();

    step([&] {
        const QString picturePath = win::programFilePath(QStringLiteral("MainBack.jpg"));
        // A missing picture is not an error; the workspace keeps its plain colour.
        if (picturePath.isEmpty() || !QFileInfo::exists(picturePath))
            return;
        QPixmap picture;
        // A file that exists but cannot be loaded raises kInvalidPicture inside the step, and no
        // picture is set.
        if (!picture.load(picturePath))
            vb::raise(kInvalidPicture);
        m_mainForm->setBackgroundPicture(picture);
    });

    // Without a window manager "maximised" means nothing: fill the screen ourselves.
    if (const QScreen *screen = m_mainForm->screen())
        m_mainForm->setGeometry(screen->availableGeometry());
    m_mainForm->showMaximized();
    return true;
}

} // namespace frame
