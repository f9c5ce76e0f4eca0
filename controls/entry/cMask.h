#pragma once
// The masked box: a masked text box with a caption to its left, coloured blue
// for a key field and green for a query field.
#include "Control.h"

#include <QFont>
#include <cstdint>

class QLabel;

namespace com {
class PropertyBag;
}

namespace controls3d {
class MaskedTextBox;
}

namespace QMOcx {

class cMask : public Control {
    Q_OBJECT
public:
    explicit cMask(QWidget *parent = nullptr);
    ~cMask() override;

    // Members as typed hosts call them; every put but ShowBtn's notifies.
    uint32_t BackColor() const;
    void putBackColor(uint32_t ole);
    uint32_t ForeColor() const;
    void putForeColor(uint32_t ole);
    bool Enabled() const;
    void putEnabled(bool v);
    bool IsKey() const { return m_isKey; }
    void putIsKey(bool v);
    bool IsQuery() const { return m_isQuery; }
    void putIsQuery(bool v);
    QFont Font() const;
    void putFont(const QFont &font);
    int16_t BackStyle() const { return m_backStyle; }
    void putBackStyle(int16_t v);
    int16_t BorderStyle() const;
    void putBorderStyle(int16_t v);
    QString Caption() const;
    void putCaption(const QString &v);
    // The caption's width in twips as decimal text; a put that is no number raises 13.
    QString Caption_Width() const;
    void putCaption_Width(const QString &v);
    void Refresh();
    int16_t Alignment() const;
    void putAlignment(int16_t v);
    QString InputText() const;
    void putInputText(const QString &v);
    QString InputMask() const;
    void putInputMask(const QString &v);
    bool Locked() const;
    void putLocked(bool v);
    int16_t MaxLength() const;
    void putMaxLength(int16_t v);
    QString SelText() const;
    void putSelText(const QString &v);
    int16_t SelStart() const;
    void putSelStart(int16_t v);
    bool ShowBtn() const { return false; }
    int16_t SelLength() const;
    void putSelLength(int16_t v);
    QString Text() const;
    void putText(const QString &v);
    bool InsertMode() const;
    void putInsertMode(bool v);
    QString Format() const;
    void putFormat(const QString &v);
    QString FormatText() const;
    void putFormatText(const QString &v);

    void ReadProperties(const com::PropertyBag &bag);
    void WriteProperties(com::PropertyBag &bag) const;

    controls3d::MaskedTextBox *maskBox() const { return m_box; }
    QLabel *captionLabel() const { return m_label; }
    uint32_t captionColor() const { return m_captionColor; }
    QSize sizeHint() const override;

signals:
    void Click();
    void DblClick();
    void KeyDown(int16_t &KeyCode, int16_t &Shift);
    void KeyPress(int16_t &KeyAscii);
    void KeyUp(int16_t &KeyCode, int16_t &Shift);
    void MouseDown(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void MouseMove(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void MouseUp(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void Change();
    // Declared for hosts that bind every event; never raised.
    void BtnClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void registerMembers();
    void connectBox();
    void layoutCaption();
    void setCaptionColor(uint32_t ole);

    controls3d::MaskedTextBox *m_box;
    QLabel *m_label;
    double m_captionWidth = 15;
    uint32_t m_captionColor = 0x00008000;
    bool m_isKey = false;
    bool m_isQuery = false;
    int16_t m_backStyle = 1;
};

} // namespace QMOcx
