#pragma once
// A push button drawn as a rounded skin that stretches to any size, with a
// centred caption and an optional icon at its left; normal, pressed and
// disabled looks; Click on a mouse click or on Space released.
#include "controls/layout/SkinLayout.h"

#include "controls/entry/Control.h"

#include <cstdint>

namespace com {
class PropertyBag;
}

namespace QMOcx {

class btnButton : public Control {
    Q_OBJECT
public:
    explicit btnButton(QWidget *parent = nullptr);
    ~btnButton() override;

    uint32_t BackColor() const { return m_backColor; }
    void putBackColor(uint32_t ole);
    uint32_t ForeColor() const { return m_foreColor; }
    void putForeColor(uint32_t ole);
    // The get re-applies the enabled state and its look, as the classic one does.
    bool Enabled();
    void putEnabled(bool v);
    QFont Font() const { return m_captionFont; }
    void putFont(const QFont &font);
    // The get shows the stored icon (an unknown number becomes 0) and returns
    // the number held before; the put only stores.
    int16_t ImageType();
    void putImageType(int16_t v) { keep(m_imageType, v, "ImageType"); }
    QString Caption() const { return m_caption; }
    void putCaption(const QString &text);

    void ReadProperties(const com::PropertyBag &bag);
    void WriteProperties(com::PropertyBag &bag) const;

    ButtonLook look() const { return m_look; }
    int shownIcon() const { return m_shownIcon; }
    bool focusMarkShown() const { return m_focusShown; }
    // Icon, caption and focus mark as last placed, in twips.
    const ButtonFace &face() const { return m_face; }
    QSizeF captionSize() const;
    QSize sizeHint() const override;

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void registerMembers();
    void sbBtnState(ButtonLook look);
    void sbBtnImage();

    uint32_t m_backColor = 0x00E0E0E0;
    uint32_t m_foreColor = 0x80000012;
    bool m_enabled = true;
    int16_t m_imageType = 0;
    int m_shownIcon = 0;
    QString m_caption = QStringLiteral("Button");
    QFont m_captionFont;
    ButtonLook m_look = ButtonLook::Normal;
    ButtonFace m_face;
    bool m_focusShown = false;
    bool m_mouseDown = false;
};

} // namespace QMOcx
