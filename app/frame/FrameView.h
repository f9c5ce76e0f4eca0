#pragma once
// What the frame's routines (titles, rights, screen count, command dispatch)
// need of the main window. The main window installs itself; tests install a
// small fake, so these routines run without any window.
#include <QString>

class QObject;

namespace frame {

class FrameView {
public:
    virtual ~FrameView() = default;

    // The toolbar's BtnEnabled for indexes 0 to 10.
    virtual void setButtonEnabled(int index, bool enabled) = 0;
    // The title box SpnTitle.
    virtual void setTitle(const QString &caption) = 0;
    virtual void setTitleFontSize(int points) = 0;
    // Status bar panels 1 to 5.
    virtual void setPanelText(int panel, const QString &text) = 0;
    virtual QString panelText(int panel) const = 0;
    // The active inquiry screen (ActiveForm), nullptr when none.
    virtual QObject *activeScreen() const = 0;
    // The window name of the active screen, empty when none.
    virtual QString activeScreenName() const = 0;
};

// The installed view; raises vb::Error 91 when there is none.
FrameView &frameView();
FrameView *installedFrameView();
// Installs a view (not owned); nullptr removes it.
void setFrameView(FrameView *view);

} // namespace frame
