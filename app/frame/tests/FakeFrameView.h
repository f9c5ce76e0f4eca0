#pragma once
// A main window stand-in for the frame routines, and a screen that records the
// methods called on it by name.
#include "app/frame/FrameView.h"
#include "app/frame/Globals.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <stdexcept>

namespace frame::testing {

class FakeFrameView : public FrameView {
public:
    FakeFrameView() { buttons.fill(true); setFrameView(this); }
    ~FakeFrameView() override { setFrameView(nullptr); }

    void setButtonEnabled(int index, bool enabled) override
    {
        if (index >= 0 && index < int(buttons.size()))
            buttons[index] = enabled;
    }
    void setTitle(const QString &caption) override { title = caption; }
    void setTitleFontSize(int points) override { titleSize = points; }
    void setPanelText(int panel, const QString &text) override { panels.at(panel) = text; }
    QString panelText(int panel) const override { return panels.at(panel); }
    QObject *activeScreen() const override { return screen; }
    QString activeScreenName() const override { return screen ? screen->objectName() : QString(); }

    // "1111111111" style picture of buttons 0 to 9 (exit is never switched).
    QString buttonPicture() const
    {
        QString picture;
        for (int i = 0; i <= 9; ++i)
            picture += buttons[i] ? QLatin1Char('1') : QLatin1Char('0');
        return picture;
    }
    QString keyPicture() const
    {
        QString picture;
        for (int i = 0; i <= 9; ++i)
            picture += gBtnOn[i] ? QLatin1Char('1') : QLatin1Char('0');
        return picture;
    }

    std::array<bool, 11> buttons{};
    QString title;
    int titleSize = 0;
    std::array<QString, 6> panels; // 1 to 5 used
    QObject *screen = nullptr;
};

// Records the protocol methods called on it; Data_Save raises an error.
class RecordingScreen : public QObject {
    Q_OBJECT
public:
    explicit RecordingScreen(const QString &name) { setObjectName(name); }
    QStringList calls;

    Q_INVOKABLE void Data_Query() { calls << QStringLiteral("Data_Query"); }
    Q_INVOKABLE void Data_Find() { calls << QStringLiteral("Data_Find"); }
    Q_INVOKABLE void Data_Top() { calls << QStringLiteral("Data_Top"); }
    Q_INVOKABLE void Data_Previous() { calls << QStringLiteral("Data_Previous"); }
    Q_INVOKABLE void Data_Next() { calls << QStringLiteral("Data_Next"); }
    Q_INVOKABLE void Data_Bottom() { calls << QStringLiteral("Data_Bottom"); }
    Q_INVOKABLE void Data_Insert() { calls << QStringLiteral("Data_Insert"); }
    Q_INVOKABLE void Data_Save() { throw std::runtime_error("save failed"); }
    Q_INVOKABLE void Data_del() { calls << QStringLiteral("Data_del"); }
    Q_INVOKABLE void Data_Print() { calls << QStringLiteral("Data_Print"); }
    Q_INVOKABLE void Data_Exit() { calls << QStringLiteral("Data_Exit"); }
    // No Data_Find_SMP and nothing else: other names are missing members.
};

} // namespace frame::testing
