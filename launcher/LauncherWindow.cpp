/*
 * Helpers the launcher's windows build themselves with. setUpLauncherWindow makes a frameless tool
 * window of a fixed size given in twips and centres it on the screen. The add functions create
 * controls parented to the window and placed by twips rectangles. sbFormShape clips the window to
 * formOutline.
 */
#include "launcher/LauncherWindow.h"

#include "controls/layout/btnButton.h"
#include "controls/layout/lTitle.h"
#include "launcher/FormShape.h"
#include "platform/ui/Services.h"
#include "platform/win/Region.h"
#include "platform/win/Twips.h"

#include <QLineEdit>

namespace launcher {

void setUpLauncherWindow(QWidget &window, int clientWidthTwips, int clientHeightTwips, const QString &caption)
{
    // A tool window keeps out of the task bar; the frameless hint drops border and title.
    window.setWindowFlags(window.windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    window.setWindowTitle(caption);
    window.setFont(QFont(QStringLiteral("굴림"), 9));
    const QSize size = win::twipsToPixelsSize(clientWidthTwips, clientHeightTwips);
    window.setFixedSize(size);
    const QSize screen = ui::services().screenSize();
    // Centred on the screen size: a 1920×1080 screen and a 254×228 window give a position of (833,
    // 426).
    window.move((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
}

void placeTwips(QWidget &control, const QRect &twips)
{
    control.setGeometry(win::twipsToPixelsRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

QMOcx::lTitle *addTitle(QWidget &parent, const QString &caption, const QRect &twips)
{
    // Each control is parented to the given widget, which owns it through Qt; the returned pointer
    // is only for configuring it.
    auto *title = new QMOcx::lTitle(&parent);
    title->putCaption(caption);
    title->putFont(parent.font());
    placeTwips(*title, twips);
    return title;
}

QMOcx::btnButton *addButton(QWidget &parent, const QString &caption, int16_t imageType, const QRect &twips)
{
    auto *button = new QMOcx::btnButton(&parent);
    button->putCaption(caption);
    button->putImageType(imageType);
    button->ImageType(); // the get is what shows the stored icon
    button->putFont(parent.font());
    placeTwips(*button, twips);
    return button;
}

QLineEdit *addTextBox(QWidget &parent, const QRect &twips, bool password)
{
    auto *box = new QLineEdit(&parent);
    placeTwips(*box, twips);
    if (password) {
        box->setEchoMode(QLineEdit::Password);
        box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }")); // "*"
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    return box;
}

void sbFormShape(QWidget &window)
{
    // The outline is taken from the frame geometry at call time, so sbFormShape belongs after the
    // window's size is fixed. A later resize would leave the old outline.
    const QRect outer = window.frameGeometry();
    win::setWindowRegion(window, formOutline(outer.width(), outer.height()));
}

} // namespace launcher
