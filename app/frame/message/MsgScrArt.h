#pragma once
// The message window's pictures, drawn in code: the four kind icons, their
// word pictures, the button faces, the logo, the two skins and the bar.
#include <QPixmap>
#include <QRect>
#include <array>

class QPainter;

namespace frame {

// Kind 1..4 (information, question, warning, error).
QPixmap msgIconPicture(int kind, QSize size);
QPixmap msgWordPicture(int kind, QSize size);
// Button 0..3: 확인, 닫기, 예, 아니오; a ring on the agreeing ones, a cross on the others.
QPixmap msgButtonFace(int button, QSize size, bool pressed, bool hot);
QPixmap msgLogoPicture(QSize size);

using SkinRects = std::array<std::array<QRect, 3>, 3>;
// The window frame: a title band, the body and the button band.
void paintFrameSkin(QPainter &p, const SkinRects &pieces);
// The sunken area that holds the text lines.
void paintTextBoxSkin(QPainter &p, const SkinRects &pieces);
// The filled bar: left cap, stretched middle, right cap.
void paintProgressBar(QPainter &p, const std::array<QRect, 3> &parts);

} // namespace frame
