/*
 * A masked text box with a caption label to its left. Each put forwards to the inner box, or to
 * the label, and then notifies by its member name. layoutCaption places box and label in twips
 * from the control's size and the caption width, and runs on each resize and each Caption_Width
 * put. The caption's colour follows IsKey and IsQuery through setCaptionColor, and whichever of
 * those puts ran last decides it.
 */
#include "controls/entry/cMask.h"

#include "controls/entry/CaptionRules.h"
#include "controls/entry/FontObject.h"

#include "platform/controls3d/MaskedTextBox.h"
#include "platform/vb/Convert.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace QMOcx {

// Creates the inner box and hands it to the private constructor, which passes it to MaskedControl
// and keeps it as m_box.
cMask::cMask(QWidget *parent) : cMask(new controls3d::MaskedTextBox, parent) {}

cMask::cMask(controls3d::MaskedTextBox *box, QWidget *parent)
    : MaskedControl(QStringLiteral("cMask"), box, parent), m_box(box), m_label(new QLabel(this))
{
    // The caption's font is set once here; nothing in this file changes it afterwards.
    QFont captionFont(QStringLiteral("돋움체"));
    captionFont.setPointSizeF(9);
    m_label->setFont(captionFont);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    // Applies the field's starting colour to the label's palette, which nothing has set before.
    setCaptionColor(m_captionColor);
    m_box->setBoxFont(gulimChe(9));
    // Each time the inner box gains the focus its whole text is selected, so typing replaces it.
    connect(m_box, &controls3d::MaskedBox::GotFocus, this,
            [this] { m_box->selectRange(0, int(m_box->line()->text().size())); });
    // The starting size matches sizeHint; registerMembers runs last, once m_box and m_label exist
    // for the table's getters.
    resizeTwips(1995, 330);
    registerMembers();
}

cMask::~cMask() = default;

QSize cMask::sizeHint() const { return win::twipsToPixelsSize(1995, 330); }

void cMask::layoutCaption()
{
    const double h = twipsHeight();
    const CaptionLayout l = sbCaptionLayout(int(twipsWidth()), int(m_captionWidth));
    m_box->setGeometry(win::twipsToPixelsRect(l.boxLeft, 0, l.boxWidth, h));
    m_label->setGeometry(win::twipsToPixelsRect(0, l.labelTop, m_captionWidth, 300));
}

void cMask::resizeEvent(QResizeEvent *) { layoutCaption(); }

// The colour is kept as an OLE value and shown as the label's WindowText, the role the label's
// text is drawn with.
void cMask::setCaptionColor(uint32_t ole)
{
    m_captionColor = ole;
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, win::fromOleColor(ole));
    m_label->setPalette(pal);
}

bool cMask::Enabled() const { return m_box->isEnabled(); }

// The box, the label and the control itself are set together, so the caption greys out with the
// box.
void cMask::putEnabled(bool v)
{
    m_box->setEnabled(v);
    m_label->setEnabled(v);
    setEnabled(v);
    markChanged(QStringLiteral("Enabled"));
}

// The colour comes from sbKeyColor for either value, so clearing IsKey also sets a colour.
void cMask::putIsKey(bool v)
{
    m_isKey = v;
    markChanged(QStringLiteral("IsKey"));
    setCaptionColor(sbKeyColor(v));
}

// sbQueryColor gets the flag as a Variant.
void cMask::putIsQuery(bool v)
{
    m_isQuery = v;
    markChanged(QStringLiteral("IsQuery"));
    setCaptionColor(sbQueryColor(com::Variant(m_isQuery)));
}

QString cMask::Caption() const { return m_label->text(); }

void cMask::putCaption(const QString &v)
{
    m_label->setText(v);
    markChanged(QStringLiteral("Caption"));
}

// Gives the width through CStr, so 1500 reads as "1500".
QString cMask::Caption_Width() const { return vb::CStr(m_captionWidth); }

// The width is converted by CDbl, then the caption is laid out again at once.
void cMask::putCaption_Width(const QString &v)
{
    m_captionWidth = vb::CDbl(v);
    markChanged(QStringLiteral("Caption_Width"));
    layoutCaption();
}

int16_t cMask::Alignment() const { return int16_t(m_box->alignment()); }

void cMask::putAlignment(int16_t v)
{
    m_box->setAlignment(v);
    markChanged(QStringLiteral("Alignment"));
}

QString cMask::InputText() const { return m_box->inputText(); }

void cMask::putInputText(const QString &v)
{
    m_box->setInputText(v);
    markChanged(QStringLiteral("InputText"));
}

QString cMask::InputMask() const { return m_box->inputMask(); }

void cMask::putInputMask(const QString &v)
{
    m_box->setInputMask(v);
    markChanged(QStringLiteral("InputMask"));
}

int16_t cMask::MaxLength() const { return int16_t(m_box->maxLength()); }

void cMask::putMaxLength(int16_t v)
{
    m_box->setMaxLength(v);
    markChanged(QStringLiteral("MaxLength"));
}

QString cMask::SelText() const { return m_box->selText(); }

void cMask::putSelText(const QString &v)
{
    m_box->setSelText(v);
    markChanged(QStringLiteral("SelText"));
}

int16_t cMask::SelStart() const { return int16_t(m_box->selStart()); }

void cMask::putSelStart(int16_t v)
{
    m_box->setSelStart(v);
    markChanged(QStringLiteral("SelStart"));
}

int16_t cMask::SelLength() const { return int16_t(m_box->selLength()); }

void cMask::putSelLength(int16_t v)
{
    m_box->setSelLength(v);
    markChanged(QStringLiteral("SelLength"));
}

QString cMask::Text() const { return m_box->text(); }

void cMask::putText(const QString &v)
{
    m_box->setText(v);
    markChanged(QStringLiteral("Text"));
}

bool cMask::InsertMode() const { return m_box->insertMode(); }

void cMask::putInsertMode(bool v)
{
    m_box->setInsertMode(v);
    markChanged(QStringLiteral("InsertMode"));
}

QString cMask::Format() const { return m_box->format(); }

void cMask::putFormat(const QString &v)
{
    m_box->setFormat(v);
    markChanged(QStringLiteral("Format"));
}

QString cMask::FormatText() const { return m_box->formatText(); }

// The formatted text follows from the text and the format; a put only notifies.
void cMask::putFormatText(const QString &) { markChanged(QStringLiteral("FormatText")); }

} // namespace QMOcx
