/*
 * A single-line text box drawn with its own rounded frame, an optional lookup button on its right
 * and a limit on the text's length. TextInput, the inner line, first hands each key to the owner's
 * KeyDown or KeyUp and each typed or committed character to filterTyped. filterTyped applies the
 * digit filter when m_isNum is set and raises KeyPress; what comes back decides whether a key is
 * dropped, replaced or passed to QLineEdit. Every text change reaches onTextChanged, which cuts
 * the text back to MaxLength by the byte check and then raises Change. layoutBox places the line
 * and the button in twips, and paintEvent draws the frame around them.
 */
#include "controls/entry/cText.h"

#include "controls/entry/FontObject.h"
#include "controls/entry/Glyphs.h"
#include "controls/entry/TextLayout.h"
#include "controls/entry/TextRules.h"

#include "platform/controls3d/LineRelay.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/win/KeyCodes.h"
#include "platform/win/MousePointer.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

namespace QMOcx {

namespace {

// The surface's own font: it only measures the line height, whatever font the line shows.
QFont surfaceFont() { return gulimChe(9.75); }

// A count of 40000 raises the overflow error; 32767 or less passes through unchanged.
int16_t checked16(int value)
{
    if (value > 32767)
        vb::raise(vb::errOverflow);
    return int16_t(value);
}

QIcon lookupIcon()
{
    QPixmap pm(30, 30); // drawn at twice the 15-pixel size for sharp high-density screens
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // The magnifier fills 13 of the icon's 15 logical pixels, with a one-pixel margin.
    drawMagnifier(p, QRectF(1, 1, 13, 13), QColor(0x3b, 0x5b, 0x7d), QColor(0xdf, 0xee, 0xfb));
    return QIcon(pm);
}

} // namespace

// The input line: every key, mouse and change goes through the owner first.
class TextInput : public controls3d::RelayLine<cText> {
public:
    // Keeps the owner as m_owner, which every handler below raises its events on.
    explicit TextInput(cText *owner) : RelayLine(owner) {}

protected:
    // KeyDown gets the key code and shift state by reference; a handler that sets a nonzero code
    // to 0 cancels the key, and the line never sees it.
    void keyPressEvent(QKeyEvent *e) override
    {
        int16_t code = win::keyCodeOf(*e);
        int16_t shift = win::shiftOf(e->modifiers());
        const int16_t originalCode = code;
        emit m_owner->KeyDown(code, shift);
        if (originalCode != 0 && code == 0) {
            e->accept();
            return;
        }
        const int16_t ascii = win::keyAsciiOf(*e);
        if (ascii != 0) {
            // k is the character after the digit filter and any KeyPress handler, either of which
            // may zero or change it.
            const int16_t k = m_owner->filterTyped(ascii);
            // Enter, Esc and the other control characters insert nothing; let them
            // go on so they still reach the window. Paste, cut, undo and redo do
            // edit, so dropping them drops the edit, as in the classic box.
            const bool edits = ascii >= 32 || ascii == 8 || isEditingControl(ascii);
            if (k == 0 && edits) {
                e->accept();
                return;
            }
            // A handler that turns a character into another printable one gets that one inserted
            // instead: 'a' (97) changed to 'A' (65) inserts 'A', subject to the length limit.
            if (k != 0 && k != ascii && k >= 32) {
                insertTyped(QChar(char16_t(uint16_t(k))));
                return;
            }
            // A printable key with no room left is dropped, so the line never holds more than
            // MaxLength characters.
            if (ascii >= 32 && !roomForOneMore()) {
                e->accept();
                return;
            }
        }
        QLineEdit::keyPressEvent(e);
    }

    // Same cancel rule as KeyDown: a KeyUp handler that zeroes a nonzero code stops the release
    // here.
    void keyReleaseEvent(QKeyEvent *e) override
    {
        int16_t code = win::keyCodeOf(*e);
        int16_t shift = win::shiftOf(e->modifiers());
        const int16_t originalCode = code;
        emit m_owner->KeyUp(code, shift);
        if (originalCode != 0 && code == 0) {
            e->accept();
            return;
        }
        QLineEdit::keyReleaseEvent(e);
    }

    // Only committed text is filtered; preedit text and its attributes pass as they are. Each
    // committed character goes through filterTyped on its own and one that comes back 0 is left
    // out, so a three-character commit with one zeroed inserts two.
    void inputMethodEvent(QInputMethodEvent *e) override
    {
        if (e->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(e);
            return;
        }
        QString accepted;
        for (QChar c : e->commitString()) {
            const int16_t k = m_owner->filterTyped(int16_t(c.unicode()));
            if (k != 0)
                accepted += QChar(char16_t(uint16_t(k)));
        }
        QInputMethodEvent filtered(e->preeditString(), e->attributes());
        filtered.setCommitString(accepted, e->replacementStart(), e->replacementLength());
        QLineEdit::inputMethodEvent(&filtered);
    }

    // Focus that returns because the window was switched raises no GotFocus.
    void focusInEvent(QFocusEvent *e) override
    {
        QLineEdit::focusInEvent(e);
        if (!controls3d::isWindowSwitch(*e))
            emit m_owner->GotFocus();
    }
    // LostFocus is raised only when the focus leaves the whole control, not on a window switch or
    // a move to one of its own children. The repaint redraws the frame, whose edge colour depends
    // on the line's focus.
    void focusOutEvent(QFocusEvent *e) override
    {
        QLineEdit::focusOutEvent(e);
        QWidget *next = QApplication::focusWidget();
        if (!controls3d::isWindowSwitch(*e) && !(next && m_owner->isAncestorOf(next)))
            emit m_owner->LostFocus();
        m_owner->update();
    }

private:
    // Ctrl+V, Ctrl+X, Ctrl+Y and Ctrl+Z as typed characters.
    static bool isEditingControl(int16_t ascii) { return ascii == 22 || ascii == 24 || ascii == 25 || ascii == 26; }

    // The line's own input limit counts characters; the byte check does the rest.
    bool roomForOneMore() const
    {
        // A limit of 0 or less means no limit; selected text will be replaced, so it is not
        // counted. With a limit of 5, "abcde" and two characters selected, 3 < 5 leaves room.
        const int limit = m_owner->MaxLength();
        return limit <= 0 || text().size() - selectedText().size() < limit;
    }

    void insertTyped(QChar c)
    {
        if (roomForOneMore())
            insert(QString(c));
    }

};

// The line is the focus proxy, so focus given to the control goes to the line. The button starts
// hidden until isDicBtn is set and takes no focus, so a click on it leaves the focus in the line.
cText::cText(QWidget *parent)
    : Control(QStringLiteral("cText"), parent), m_input(new TextInput(this)), m_button(new QToolButton(this))
{
    m_input->setFont(gulimChe(9));
    m_input->setAttribute(Qt::WA_MacShowFocusRect, false);
    setFocusProxy(m_input);
    setFocusPolicy(Qt::StrongFocus);

    m_button->setIcon(lookupIcon());
    m_button->setIconSize(QSize(15, 15));
    m_button->setAutoRaise(true);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->hide();
    connect(m_button, &QToolButton::clicked, this, [this] { emit BtnClick(); });
    connect(m_input, &QLineEdit::textChanged, this, [this] { onTextChanged(); });

    applyColors();
    resizeTwips(1995, 330);
    registerMembers();
}

cText::~cText() = default;

QSize cText::sizeHint() const { return win::twipsToPixelsSize(1995, 330); }

QLineEdit *cText::inputBox() const { return m_input; }

// KeyPress gets the filtered character by reference, so a handler may change it or set it to 0 to
// drop it; the value left is returned to the line.
int16_t cText::filterTyped(int16_t keyAscii)
{
    int16_t k = m_isNum ? filterDigitKey(keyAscii) : keyAscii;
    emit KeyPress(k);
    return k;
}

// m_cutting stops the re-entry the cut's own setText causes, so Change is raised once, for the cut
// text. The message box comes before the cut, and the cursor goes to the end of what remains.
void cText::onTextChanged()
{
    if (m_cutting)
        return;
    const ByteLimitResult r = checkByteLimit(m_input->text(), m_maxLength);
    if (r.tooLong) {
        ui::msgBox(tooManyCharactersMessage(), QApplication::applicationName(), ui::Icon::None, ui::Buttons::OK);
        m_cutting = true;
        m_input->setText(r.text);
        m_cutting = false;
        // A hidden code field cannot take the focus; the cut stands all the same.
        if (m_input->isVisible() && m_input->isEnabled())
            m_input->setFocus();
        m_input->setCursorPosition(int(r.text.size()));
    }
    emit Change();
}

void cText::layoutBox()
{
    // The line height is measured with the surface font, converted to twips for the layout helper.
    const double textHeight = win::pixelsToTwips(QFontMetricsF(surfaceFont()).height());
    const TextBoxLayout l = layoutTextBox(twipsWidth(), twipsHeight(), textHeight, m_isDicBtn);
    auto px = [](const QRectF &r) { return win::twipsToPixelsRect(r.left(), r.top(), r.width(), r.height()); };
    m_input->setGeometry(px(l.input));
    // The button's geometry is only set while it is shown.
    if (m_isDicBtn)
        m_button->setGeometry(px(l.button));
    update();
}

void cText::resizeEvent(QResizeEvent *) { layoutBox(); }

// The frame stops short of the lookup button when it is shown. The 0.5 offset centres the 1-pixel
// pen on the pixel grid, and the edge colour depends on whether the line has the focus.
void cText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const double frameWidth = m_isDicBtn ? twipsWidth() - lookupButtonWidth : twipsWidth();
    QRectF frame(0.5, 0.5, win::twipsToPixels(frameWidth) - 1.0, height() - 1.0);
    const bool focused = m_input->hasFocus();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(win::fromOleColor(m_backColor));
    p.setPen(QPen(controls3d::frameEdgeColor(isEnabled(), focused), 1));
    p.drawRoundedRect(frame, 2, 2);
}

void cText::applyColors()
{
    controls3d::setLineColors(*m_input, m_backColor, m_foreColor);
    update();
}

void cText::applyIme()
{
    // IME settings from imeSettings decide whether the line takes input-method input and which
    // hints it gives.
    const ImeSettings s = imeSettings(m_ime);
    m_input->setAttribute(Qt::WA_InputMethodEnabled, s.enabled);
    m_input->setInputMethodHints(s.hints);
}

int16_t cText::Alignment() const { return int16_t(controls3d::lineAlignment(*m_input)); }

// Only 0, 1 and 2 are accepted; any other value raises before the line changes.
void cText::putAlignment(int16_t v)
{
    if (v < 0 || v > 2)
        vb::raise(vb::errInvalidPropertyValue);
    controls3d::setLineAlignment(*m_input, v);
    markChanged(QStringLiteral("Alignment"));
}

// Shows or hides the button, then lays out again so the line gives or takes its room.
void cText::putisDicBtn(bool v)
{
    m_isDicBtn = v;
    m_button->setVisible(v);
    layoutBox();
    markChanged(QStringLiteral("isDicBtn"));
}

void cText::putBackColor(uint32_t ole)
{
    keep(m_backColor, ole, "BackColor");
    applyColors();
}

// Modes outside imeKeep to imeHangul raise before the stored mode changes.
void cText::putIME(int16_t mode)
{
    if (mode < imeKeep || mode > imeHangul)
        vb::raise(vb::errInvalidPropertyValue);
    m_ime = IME_MOde(mode);
    applyIme();
    markChanged(QStringLiteral("IME"));
}

QFont cText::Font() const { return m_input->font(); }

// The font goes to the line only; the layout is redone and the control repainted.
void cText::putFont(const QFont &font)
{
    m_input->setFont(font);
    layoutBox();
    markChanged(QStringLiteral("Font"));
}

void cText::putForeColor(uint32_t ole)
{
    keep(m_foreColor, ole, "ForeColor");
    applyColors();
}

// Negative lengths raise; the new limit takes effect on the next key or text change, not on the
// current text.
void cText::putMaxLength(int32_t v)
{
    if (v < 0)
        vb::raise(vb::errInvalidPropertyValue);
    m_maxLength = v;
    markChanged(QStringLiteral("MaxLength"));
}

// A pointer value with no shape falls back to the text I-beam.
void cText::putMousePointer(int16_t v)
{
    m_mousePointer = v;
    m_input->setCursor(win::mousePointerShape(v).value_or(Qt::IBeamCursor));
    markChanged(QStringLiteral("MousePointer"));
}

// Only the first character is kept; an empty one switches the line back to normal echo.
void cText::putPasswordChar(const QString &c)
{
    m_passwordChar = c.left(1);
    m_input->setEchoMode(m_passwordChar.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    markChanged(QStringLiteral("PasswordChar"));
}

void cText::Refresh() { update(); }

QString cText::Text() const { return m_input->text(); }

void cText::putText(const QString &text)
{
    m_input->setText(text);
    markChanged(QStringLiteral("Text"));
}

QString cText::SelText() const { return m_input->selectedText(); }

// The line's insert replaces the selection with the text; this put raises no notification.
void cText::putSelText(const QString &text) { m_input->insert(text); }

// With a selection it gives where that selection starts, otherwise the cursor position.
int16_t cText::SelStart() const
{
    return checked16(m_input->hasSelectedText() ? m_input->selectionStart() : m_input->cursorPosition());
}

void cText::putSelStart(int16_t v)
{
    if (v < 0)
        vb::raise(vb::errInvalidPropertyValue);
    // The line ignores a position past its end; the classic box takes the end instead.
    m_input->setCursorPosition(std::min(int(v), int(m_input->text().size())));
}

int16_t cText::SelLength() const { return checked16(int(m_input->selectedText().size())); }

// The length runs from SelStart and is clipped at the end: text "hello" with the cursor at 3 and a
// length of 10 selects 2 characters.
void cText::putSelLength(int16_t v)
{
    if (v < 0)
        vb::raise(vb::errInvalidPropertyValue);
    const int start = SelStart();
    m_input->setSelection(start, std::min<int>(v, int(m_input->text().size()) - start));
}

QString cText::ToolTipText() const { return m_input->toolTip(); }

void cText::putToolTipText(const QString &text)
{
    m_input->setToolTip(text);
    markChanged(QStringLiteral("ToolTipText"));
}

// WA_ForceDisabled is set only by disabling this widget itself, so a disabled parent does not make
// this read false.
bool cText::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

// The line is disabled along with the control, and the frame is repainted for the new edge colour.
void cText::putEnabled(bool v)
{
    setEnabled(v);
    m_input->setEnabled(v);
    update();
    markChanged(QStringLiteral("Enabled"));
}

} // namespace QMOcx
