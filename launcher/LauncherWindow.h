#pragma once
// What the launcher's windows share: no border or title bar, no task bar
// entry, centred, 굴림 9 pt, controls placed in twips, and the cut outline.
#include <QRect>
#include <QString>
#include <cstdint>

class QLineEdit;
class QWidget;

namespace QMOcx {
class btnButton;
class lTitle;
} // namespace QMOcx

namespace launcher {

void setUpLauncherWindow(QWidget &window, int clientWidthTwips, int clientHeightTwips, const QString &caption);
void placeTwips(QWidget &control, const QRect &twips);

QMOcx::lTitle *addTitle(QWidget &parent, const QString &caption, const QRect &twips);
QMOcx::btnButton *addButton(QWidget &parent, const QString &caption, int16_t imageType, const QRect &twips);
// A password box shows "*" for each character and keeps the input method off.
QLineEdit *addTextBox(QWidget &parent, const QRect &twips, bool password);

// Gives the window the launcher's outline as its region.
void sbFormShape(QWidget &window);

} // namespace launcher
