#pragma once
// The title tile in front of a search field: a framed tile with a soft
// vertical gradient and a centred caption, optionally with a shadow caption
// one pixel right and down.
#include "controls/entry/Control.h"

#include <QFont>
#include <cstdint>

namespace com {
class PropertyBag;
}

namespace QMOcx {

class lTitle : public Control {
    Q_OBJECT
public:
    explicit lTitle(QWidget *parent = nullptr);
    ~lTitle() override;

    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void putEnabled(bool v);
    QFont Font() const { return m_captionFont; }
    void putFont(const QFont &font);
    void Refresh();
    // The get shows the stored gradient (out of 1..3 it becomes 1) and
    // returns the number held before; the put only stores.
    int16_t ColorType();
    void putColorType(int16_t v) { keep(m_colorType, v, "ColorType"); }
    QString Caption() const { return m_caption; }
    void putCaption(const QString &text);
    uint32_t ForeColor() const { return m_foreColor; }
    void putForeColor(uint32_t ole);
    uint32_t ShadowColor() const { return m_shadowColor; }
    void putShadowColor(uint32_t ole);
    bool Is3D() const { return m_is3D; }
    void putIs3D(bool v);
    float FontSize() const { return float(m_captionFont.pointSizeF()); }
    void putFontSize(float size);

    void ReadProperties(const com::PropertyBag &bag);
    void WriteProperties(com::PropertyBag &bag) const;

    int shownGradient() const { return m_shownGradient; }
    QPointF captionPos() const { return m_captionPos; } // twips
    QSizeF captionSize() const;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void registerMembers();
    void sbTitleCenter();
    void sbTitleColor();

    int16_t m_colorType = 1;
    int m_shownGradient = 1;
    bool m_is3D = true;
    float m_fontSizeField = 0;
    QString m_caption = QStringLiteral("Caption");
    QFont m_captionFont;
    uint32_t m_foreColor = 0x80000012;
    uint32_t m_shadowColor = 0x00FFFFFF;
    QPointF m_captionPos;
};

} // namespace QMOcx
