#include "platform/controls3d/MaskedBox.h"

#include "platform/win/KeyCodes.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace controls3d {

// The edit inside the frame: every key, mouse and focus move goes through the box first.
class MaskedLine : public QLineEdit {
public:
    explicit MaskedLine(MaskedBox *owner) : QLineEdit(owner), m_owner(owner)
    {
        setFrame(false);
        connect(this, &QLineEdit::textEdited, owner, [owner] { owner->edited(); });
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        int16_t code = win::keyCodeOf(*e);
        int16_t shift = win::shiftOf(e->modifiers());
        const int16_t original = code;
        emit m_owner->KeyDown(code, shift);
        if ((original != 0 && code == 0) || m_owner->handleKey(code)) {
            e->accept();
            return;
        }
        const int16_t ascii = win::keyAsciiOf(*e);
        if (ascii >= 32) {
            int16_t k = ascii;
            emit m_owner->KeyPress(k);
            if (k == 0 || m_owner->handleTyped(QChar(char16_t(uint16_t(k))))) {
                e->accept();
                return;
            }
            if (k != ascii) {
                insert(QString(QChar(char16_t(uint16_t(k)))));
                emit textEdited(text());
                return;
            }
        } else if (ascii != 0) {
            int16_t k = ascii;
            emit m_owner->KeyPress(k);
            if (k == 0) {
                e->accept();
                return;
            }
        }
        QLineEdit::keyPressEvent(e);
    }

    void keyReleaseEvent(QKeyEvent *e) override
    {
        int16_t code = win::keyCodeOf(*e);
        int16_t shift = win::shiftOf(e->modifiers());
        emit m_owner->KeyUp(code, shift);
        QLineEdit::keyReleaseEvent(e);
    }

    void mousePressEvent(QMouseEvent *e) override
    {
        QLineEdit::mousePressEvent(e);
        relayMouse(e, &MaskedBox::MouseDown, e->buttons() | e->button());
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        QLineEdit::mouseMoveEvent(e);
        relayMouse(e, &MaskedBox::MouseMove, e->buttons());
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QLineEdit::mouseReleaseEvent(e);
        relayMouse(e, &MaskedBox::MouseUp, e->button());
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit m_owner->Click();
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        QLineEdit::mouseDoubleClickEvent(e);
        emit m_owner->DblClick();
    }

    void focusInEvent(QFocusEvent *e) override
    {
        QLineEdit::focusInEvent(e);
        if (!isWindowSwitch(e))
            emit m_owner->GotFocus();
        m_owner->update();
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        QLineEdit::focusOutEvent(e);
        if (!isWindowSwitch(e)) {
            m_owner->focusLeft();
            emit m_owner->LostFocus();
        }
        m_owner->update();
    }

private:
    // A message box or a pop-up taking the focus is no leaving of the box.
    static bool isWindowSwitch(const QFocusEvent *e)
    {
        return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
    }

    using MouseSignal = void (MaskedBox::*)(int16_t &, int16_t &, float &, float &);
    void relayMouse(QMouseEvent *e, MouseSignal signal, Qt::MouseButtons buttons)
    {
        int16_t button = win::buttonOf(buttons);
        int16_t shift = win::shiftOf(e->modifiers());
        float x = float(win::pixelsToTwips(e->position().x()));
        float y = float(win::pixelsToTwips(e->position().y()));
        emit(m_owner->*signal)(button, shift, x, y);
    }

    MaskedBox *m_owner;
};

MaskedBox::MaskedBox(QWidget *parent) : QWidget(parent), m_line(new MaskedLine(this))
{
    m_line->setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(m_line, &QLineEdit::textChanged, this, [this] { emit Change(); });
    setFocusProxy(m_line);
    setFocusPolicy(Qt::StrongFocus);
    applyColors();
    resize(sizeHint());
}

MaskedBox::~MaskedBox() = default;

QSize MaskedBox::sizeHint() const { return win::twipsToPixelsSize(1440, 315); }
QLineEdit *MaskedBox::line() const { return m_line; }

void MaskedBox::setBackColor(uint32_t ole)
{
    m_backColor = ole;
    applyColors();
}

void MaskedBox::setForeColor(uint32_t ole)
{
    m_foreColor = ole;
    applyColors();
}

void MaskedBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    layoutLine();
}

bool MaskedBox::locked() const { return m_line->isReadOnly(); }
void MaskedBox::setLocked(bool locked) { m_line->setReadOnly(locked); }
QFont MaskedBox::boxFont() const { return m_line->font(); }
void MaskedBox::setBoxFont(const QFont &font) { m_line->setFont(font); }

int MaskedBox::alignment() const
{
    const Qt::Alignment a = m_line->alignment() & Qt::AlignHorizontal_Mask;
    return a & Qt::AlignRight ? 1 : a & Qt::AlignHCenter ? 2 : 0;
}

void MaskedBox::setAlignment(int alignment)
{
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    m_line->setAlignment(h | Qt::AlignVCenter);
}

int MaskedBox::selStart() const
{
    return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
}

void MaskedBox::setSelStart(int start)
{
    m_line->setCursorPosition(std::clamp(start, 0, int(m_line->text().size())));
}

int MaskedBox::selLength() const { return int(m_line->selectedText().size()); }

void MaskedBox::setSelLength(int length) { selectRange(selStart(), length); }

QString MaskedBox::selText() const { return m_line->selectedText(); }

void MaskedBox::setSelText(const QString &text)
{
    m_line->insert(text);
    edited();
}

void MaskedBox::selectRange(int start, int length)
{
    const int size = int(m_line->text().size());
    const int from = std::clamp(start, 0, size);
    m_line->setSelection(from, std::clamp(length, 0, size - from));
}

QRect MaskedBox::lineRect() const
{
    const int inset = m_borderStyle == 0 ? 1 : 2;
    return rect().adjusted(inset + 1, inset, -inset - 1, -inset);
}

void MaskedBox::layoutLine()
{
    m_line->setGeometry(lineRect());
    update();
}

void MaskedBox::resizeEvent(QResizeEvent *) { layoutLine(); }

void MaskedBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), win::fromOleColor(m_backColor));
    if (m_borderStyle == 0)
        return;
    const QColor edge = !isEnabled() ? QColor(0xc8, 0xcc, 0xd0)
                        : m_line->hasFocus() ? QColor(0x3d, 0x7e, 0xc6)
                                             : QColor(0x9a, 0xa4, 0xae);
    p.setPen(edge);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MaskedBox::applyColors()
{
    QPalette pal = m_line->palette();
    pal.setColor(QPalette::Base, win::fromOleColor(m_backColor));
    pal.setColor(QPalette::Text, win::fromOleColor(m_foreColor));
    m_line->setPalette(pal);
    update();
}

} // namespace controls3d
