#include "platform/ui/QtServices.h"

#include "platform/ui/Activation.h"
#include "platform/ui/DefaultServices.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/WaitPointer.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#if defined(QM_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace ui {

namespace {

QMessageBox::Icon toQtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toQtButton(int answer)
{
    switch (answer) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// A window manager hands the activation of a modal window that closes to its
// owner (its transient parent), at once, before the program can ask for
// anything: owned by the window the customer typed in, it gives him his keys
// back there, with none of them lost to the window behind. A dialog built
// over another window (the program's message window belongs to the main
// window) belongs to that one only while this lives.
class OwnedBy {
public:
    OwnedBy(QWidget &modal, QWidget *owner)
    {
        if (!owner || owner == &modal || !owner->isVisible() || !owner->windowHandle())
            return;
        modal.createWinId();
        m_handle = modal.windowHandle();
        if (!m_handle)
            return;
        m_before = m_handle->transientParent();
        m_handle->setTransientParent(owner->windowHandle());
    }
    ~OwnedBy()
    {
        if (m_handle)
            m_handle->setTransientParent(m_before);
    }
    OwnedBy(const OwnedBy &) = delete;
    OwnedBy &operator=(const OwnedBy &) = delete;

private:
    QPointer<QWindow> m_handle;
    QPointer<QWindow> m_before;
};

} // namespace

QtServices::QtServices()
{
    m_sinceStart.start();
}

int QtServices::messageBox(const QString &text, const QString &title, Icon icon, Buttons buttons,
                           int defaultButton)
{
    const ActivationReturn handBack;
    const Asked asked;
    QMessageBox box(toQtIcon(icon), title, text, QMessageBox::NoButton, keysWindow());
    const auto answers = answersOf(buttons);
    for (int answer : answers)
        box.addButton(toQtButton(answer));
    box.setDefaultButton(toQtButton(defaultAnswer(buttons, defaultButton)));
    // Escape is left to Qt: Cancel where there is one, No on a Yes/No box.
    box.exec();
    auto *clicked = box.clickedButton();
    for (int answer : answers)
        if (clicked && box.standardButton(clicked) == toQtButton(answer))
            return answer;
    return defaultAnswer(buttons, defaultButton);
}

std::optional<QString> QtServices::saveFileName(const SaveFileRequest &request)
{
    const ActivationReturn handBack;
    const Asked asked;
    QFileDialog dialog(keysWindow(), request.title, request.initialDir, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program asks its own question before it overwrites a file; the
    // dialog asking too would make the user answer twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.defaultExt.isEmpty())
        dialog.setDefaultSuffix(request.defaultExt);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtServices::chooseColor(const QColor &initial, const QString &title)
{
    const ActivationReturn handBack;
    const Asked asked;
    const QColor chosen = QColorDialog::getColor(initial, keysWindow(), title);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

int QtServices::execDialog(QDialog &dialog)
{
    // Should a window manager hand the activation elsewhere all the same, the
    // program calls it back.
    const ActivationReturn handBack;
    const Asked asked;
    const OwnedBy owned(dialog, keysWindow());
    return dialog.exec();
}

QAction *QtServices::execMenu(QMenu &menu, const QPoint &pos)
{
    return menu.exec(pos);
}

QString QtServices::clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void QtServices::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtServices::clearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

bool QtServices::openDocument(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QDateTime QtServices::now()
{
    return QDateTime::currentDateTime();
}

quint32 QtServices::tickCount()
{
    // Wraps like the 32-bit tick counter the callers expect.
    return quint32(m_sinceStart.elapsed());
}

QSize QtServices::screenSize()
{
    if (auto *screen = QGuiApplication::primaryScreen())
        return screen->size();
    return QSize(1024, 768);
}

QPoint QtServices::cursorPos()
{
    return QCursor::pos();
}

void QtServices::setCursorPos(const QPoint &pos)
{
    QCursor::setPos(pos);
}

bool QtServices::cursorMovable()
{
    // These platforms accept QCursor::setPos and drop it.
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("wayland") && platform != QLatin1String("offscreen")
           && platform != QLatin1String("minimal");
}

Qt::MouseButtons QtServices::mouseButtons()
{
    Qt::MouseButtons held = QGuiApplication::mouseButtons();
#if defined(QM_HAVE_XCB) && QT_CONFIG(xcb)
    // The program learns of a press as it reads it; the X server knows of it
    // at once.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const xcb_screen_t *root = connection ? xcb_setup_roots_iterator(xcb_get_setup(connection)).data : nullptr;
    if (xcb_query_pointer_reply_t *pointer =
            root ? xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root->root), nullptr) : nullptr) {
        if (pointer->mask & XCB_KEY_BUT_MASK_BUTTON_1)
            held |= Qt::LeftButton;
        if (pointer->mask & XCB_KEY_BUT_MASK_BUTTON_2)
            held |= Qt::MiddleButton;
        if (pointer->mask & XCB_KEY_BUT_MASK_BUTTON_3)
            held |= Qt::RightButton;
        std::free(pointer);
    }
#endif
    return held;
}

void QtServices::beep()
{
    QApplication::beep();
}

void QtServices::processEvents()
{
    LongWork::turnWith([](QEventLoop::ProcessEventsFlags flags) { QCoreApplication::processEvents(flags); });
}

Services *defaultServices()
{
    static QtServices qtServices;
    return &qtServices;
}

} // namespace ui
