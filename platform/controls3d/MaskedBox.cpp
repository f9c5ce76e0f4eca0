/*
 * Implements the shared masked box: a frameless line edit placed inside a widget that paints its
 * background and frame. MaskedLine sends each key to the host's KeyDown and KeyPress handlers
 * first, then to the subclass hooks handleKey and handleTyped, and only then to QLineEdit. User
 * edits reach the virtual edited(), and a real focus loss reaches focusLeft(). Geometry comes from
 * the virtual lineRect(), which layoutLine applies on every resize and border change, so a
 * subclass can reserve part of the frame.
 */
#include "platform/controls3d/MaskedBox.h"

#include "platform/controls3d/LineRelay.h"
#include "platform/win/KeyCodes.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace controls3d {

// The edit inside the frame: every key, mouse and focus move goes through the box first.
class MaskedLine : public RelayLine<MaskedBox> {
public:
    explicit MaskedLine(MaskedBox *owner) : RelayLine(owner)
    {
        // textEdited is raised for user edits and not for setText, so edited() runs for typing
        // while a subclass can reset the text without re-entering it.
        connect(this, &QLineEdit::textEdited, owner, [owner] { owner->edited(); });
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        int16_t code = win::keyCodeOf(*e);
        int16_t shift = win::shiftOf(e->modifiers());
        // The code is kept from before KeyDown so a handler that sets it to 0 drops the key, while
        // a key whose code was 0 to begin with still goes on.
        const int16_t original = code;
        emit m_owner->KeyDown(code, shift);
        if ((original != 0 && code == 0) || m_owner->handleKey(code)) {
            e->accept();
            return;
        }
        // Only printable characters (32 and up) reach handleTyped. Control characters such as
        // Backspace still raise KeyPress and can be dropped by it, but the line handles them
        // itself.
        const int16_t ascii = win::keyAsciiOf(*e);
        if (ascii >= 32) {
            int16_t k = ascii;
            emit m_owner->KeyPress(k);
            if (k == 0 || m_owner->handleTyped(QChar(char16_t(uint16_t(k))))) {
                e->accept();
                return;
            }
            // The handler replaced the character, so the new one is inserted in place of the
            // original. textEdited is raised by hand so the box's edited() checks it like a typed
            // one.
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

    void focusInEvent(QFocusEvent *e) override
    {
        QLineEdit::focusInEvent(e);
        // The box is repainted on both focus moves because its frame edge colour depends on
        // whether the line has the focus.
        if (!isWindowSwitch(*e))
            emit m_owner->GotFocus();
        m_owner->update();
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        QLineEdit::focusOutEvent(e);
        if (!isWindowSwitch(*e)) {
            // focusLeft runs before LostFocus, so the handler already sees the text the subclass
            // settled on.
            m_owner->focusLeft();
            emit m_owner->LostFocus();
        }
        m_owner->update();
    }

};

MaskedBox::MaskedBox(QWidget *parent) : QWidget(parent), m_line(new MaskedLine(this))
{
    m_line->setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(m_line, &QLineEdit::textChanged, this, [this] { emit Change(); });
    // With the line as focus proxy, giving the box the focus puts the caret in the line.
    setFocusProxy(m_line);
    setFocusPolicy(Qt::StrongFocus);
    applyColors();
    resize(sizeHint());
}

MaskedBox::~MaskedBox() = default;

// 1440 by 315 twips converted to pixels for the default size.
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

int MaskedBox::alignment() const { return lineAlignment(*m_line); }
void MaskedBox::setAlignment(int alignment) { setLineAlignment(*m_line, alignment); }

int MaskedBox::selStart() const
{
    // With a selection this is its start; otherwise it is the caret position.
    return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
}

void MaskedBox::setSelStart(int start)
{
    // Out-of-range starts are clamped: with text "abc", a start of 10 puts the caret at 3 and -1
    // puts it at 0.
    m_line->setCursorPosition(std::clamp(start, 0, int(m_line->text().size())));
}

int MaskedBox::selLength() const { return int(m_line->selectedText().size()); }

// The new length is counted from the current start, which may be the caret.
void MaskedBox::setSelLength(int length) { selectRange(selStart(), length); }

QString MaskedBox::selText() const { return m_line->selectedText(); }

void MaskedBox::setSelText(const QString &text)
{
    m_line->insert(text);
    // edited() is called directly so the subclass checks the inserted text as it would typed text.
    edited();
}

void MaskedBox::selectRange(int start, int length)
{
    const int size = int(m_line->text().size());
    const int from = std::clamp(start, 0, size);
    // The length is cut to what remains after the start: size 5, start 3, length 10 selects 2
    // characters.
    m_line->setSelection(from, std::clamp(length, 0, size - from));
}

QRect MaskedBox::lineRect() const
{
    // The line sits 1 pixel in without a frame and 2 with one, plus one more pixel on the left and
    // right.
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
    // The background is filled even without a frame, so the strip around the line has the box's
    // back colour.
    if (m_borderStyle == 0)
        return;
    p.setPen(frameEdgeColor(isEnabled(), m_line->hasFocus()));
    // The rectangle is shrunk by one because a one-pixel pen draws one pixel beyond the right and
    // bottom edges.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MaskedBox::applyColors()
{
    setLineColors(*m_line, m_backColor, m_foreColor);
    update();
}

} // namespace controls3d
