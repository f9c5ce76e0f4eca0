#pragma once
// The masked box: a masked text box with a caption to its left, coloured blue
// for a key field and green for a query field.
#include "controls/entry/MaskedControl.h"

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

class cMask : public MaskedControl {
    Q_OBJECT
public:
    explicit cMask(QWidget *parent = nullptr);
    ~cMask() override;

    // Members as typed hosts call them; every put but ShowBtn's notifies.
    bool Enabled() const;
    void putEnabled(bool v);
    bool IsKey() const { return m_isKey; }
    void putIsKey(bool v);
    bool IsQuery() const { return m_isQuery; }
    void putIsQuery(bool v);
    QString Caption() const;
    void putCaption(const QString &v);
    // The caption's width in twips as decimal text; a put that is no number raises 13.
    QString Caption_Width() const;
    void putCaption_Width(const QString &v);
    int16_t Alignment() const;
    void putAlignment(int16_t v);
    QString InputText() const;
    void putInputText(const QString &v);
    QString InputMask() const;
    void putInputMask(const QString &v);
    int16_t MaxLength() const;
    void putMaxLength(int16_t v);
    QString SelText() const;
    void putSelText(const QString &v);
    int16_t SelStart() const;
    void putSelStart(int16_t v);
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

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    cMask(controls3d::MaskedTextBox *box, QWidget *parent);
    void registerMembers();
    void layoutCaption();
    void setCaptionColor(uint32_t ole);

    controls3d::MaskedTextBox *m_box;
    QLabel *m_label;
    double m_captionWidth = 15;
    uint32_t m_captionColor = 0x00008000;
    bool m_isKey = false;
    bool m_isQuery = false;
};

} // namespace QMOcx
