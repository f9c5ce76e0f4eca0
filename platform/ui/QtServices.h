#pragma once
// The service as the user meets it: real modal windows, the system clipboard,
// the wall clock and the screen the program runs on.
#include "platform/ui/Services.h"

#include <QElapsedTimer>

namespace ui {

class QtServices : public Services {
public:
    QtServices();

    int messageBox(const QString &text, const QString &title, Icon icon, Buttons buttons,
                   int defaultButton) override;
    std::optional<QString> saveFileName(const SaveFileRequest &request) override;
    std::optional<QColor> chooseColor(const QColor &initial, const QString &title = {}) override;
    int execDialog(QDialog &dialog) override;
    QAction *execMenu(QMenu &menu, const QPoint &pos) override;

    QString clipboardText() override;
    void setClipboardText(const QString &text) override;
    void clearClipboard() override;
    bool openDocument(const QString &path) override;

    QDateTime now() override;
    quint32 tickCount() override;
    QSize screenSize() override;
    QPoint cursorPos() override;
    void setCursorPos(const QPoint &pos) override;
    bool cursorMovable() override;
    Qt::MouseButtons mouseButtons() override;
    void beep() override;
    void processEvents() override;

private:
    QElapsedTimer m_sinceStart;
};

} // namespace ui
