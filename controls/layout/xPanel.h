#pragma once
// A container panel with a thin frame, a shaded head band with rounded top
// corners and a head caption at the top left.
#include "controls/entry/Control.h"

#include <QFont>
#include <cstdint>

namespace com {
class PropertyBag;
}

namespace QMOcx {

class xPanel : public Control {
    Q_OBJECT
public:
    explicit xPanel(QWidget *parent = nullptr);
    ~xPanel() override;

    uint32_t BackColor() const { return m_backColor; }
    void putBackColor(uint32_t ole);
    uint32_t ForeColor() const { return m_foreColor; }
    void putForeColor(uint32_t ole);
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void putEnabled(bool v);
    QFont Font() const { return m_captionFont; }
    void putFont(const QFont &font);
    void Refresh();
    QString Caption() const { return m_caption; }
    void putCaption(const QString &text);

    void ReadProperties(const com::PropertyBag &bag);
    void WriteProperties(com::PropertyBag &bag) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void registerMembers();

    uint32_t m_backColor = 0x00E0E0E0;
    uint32_t m_foreColor = 0x00404040;
    QString m_caption;
    QFont m_captionFont;
};

} // namespace QMOcx
