/*
 * Builds a date box from a cText input line and a SpinButton, relaying the line's events through
 * the box's own signals after the date rules have acted on them. Typed keys go through
 * applyTypedKey, which writes the text and caret itself. The spin button and the Up/Down keys step
 * the part under m_savedCaret through spinDateText. F4 and a double click open FrmDate at a
 * position worked out in twips. When the line loses focus, testDate may repair the text, recolour
 * it and show a message, with one file-wide flag stopping a second message from appearing.
 */
#include "controls/entry/dDate.h"

#include "controls/entry/DateRules.h"
#include "controls/entry/DateText.h"
#include "controls/entry/FontObject.h"
#include "controls/entry/FrmDate.h"
#include "controls/entry/SpinButton.h"
#include "controls/entry/cText.h"

#include "platform/ui/Services.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QLineEdit>
#include <QPainter>

namespace QMOcx {

namespace {

// One date test at a time in the whole library: while its message is open the
// focus moves, and a second invalid box must not answer with a message of its own.
bool g_checking = false;

// Foreground colours, as OLE colour values, that testDate writes into the line after each test it
// actually runs.
constexpr uint32_t validColor = 0x00000000;
constexpr uint32_t invalidColor = 0x000000C0;

} // namespace

// The font, the 11-character limit and the 1995×330 twips size match sizeHint and the saved
// defaults. The focus proxy sends focus given to the date box on to its line.
dDate::dDate(QWidget *parent)
    : Control(QStringLiteral("dDate"), parent), m_box(new cText(this)), m_spin(new SpinButton(this))
{
    setFont(gulimChe(9.75));
    m_box->putFont(gulimChe(9.75));
    m_box->putMaxLength(11);
    setFocusProxy(m_box);
    setFocusPolicy(Qt::StrongFocus);
    connectBox();
    connect(m_spin, &SpinButton::UpClick, this, [this] { spin(1); });
    connect(m_spin, &SpinButton::DownClick, this, [this] { spin(-1); });
    resizeTwips(1995, 330);
    registerMembers();
}

dDate::~dDate() = default;

QSize dDate::sizeHint() const { return win::twipsToPixelsSize(1995, 330); }
QWidget *dDate::spinButton() const { return m_spin; }

// Keeps the current width, sets the height to 300 twips and puts today's date in the line.
// putSpinBtnDropDown then shows the spin button and lays the box out again.
void dDate::InitProperties()
{
    LoadScope placing(*this);
    resizeTwips(twipsWidth(), 300);
    m_box->putText(fnToday());
    putSpinBtnDropDown(true);
}

void dDate::connectBox()
{
    connect(m_box, &cText::Change, this, [this] {
        // m_text is the value the Text getter returns, and it is kept equal to the line's text
        // here.
        m_text = m_box->Text();
        markChanged(QStringLiteral("Text"));
        emit Change();
    });
    connect(m_box, &cText::Click, this, [this] {
        // The caret is saved here because the spin button's clicks step the part at the last saved
        // caret, not at the live one.
        m_savedCaret = m_box->SelStart();
        emit Click();
    });
    connect(m_box, &cText::DblClick, this, [this] {
        openCalendar();
        emit DblClick();
    });
    connect(m_box, &cText::KeyDown, this, &dDate::onKeyDown);
    connect(m_box, &cText::KeyPress, this, &dDate::onKeyPress);
    connect(m_box, &cText::KeyUp, this, [this](int16_t &code, int16_t &shift) { emit KeyUp(code, shift); });
    connect(m_box, &cText::MouseDown, this,
            [this](int16_t &b, int16_t &s, float &x, float &y) { emit MouseDown(b, s, x, y); });
    connect(m_box, &cText::MouseMove, this,
            [this](int16_t &b, int16_t &s, float &x, float &y) { emit MouseMove(b, s, x, y); });
    connect(m_box, &cText::LostFocus, this, &dDate::checkOnLeave);
}

// Keys 38 and 40 are Up and Down, and 115 opens the calendar. KeyDown is relayed after the step,
// so handlers see the new text.
void dDate::onKeyDown(int16_t &keyCode, int16_t &shift)
{
    switch (keyCode) {
    case 38: { // Up: the caret ends where it was
        m_savedCaret = m_box->SelStart();
        spin(1);
        m_box->putSelStart(int16_t(m_savedCaret));
        break;
    }
    case 40: { // Down: as the classic box leaves it, one right of the start from position 0
        m_savedCaret = m_box->SelStart();
        spin(-1);
        const int len = int(m_box->Text().size());
        // Examples: caret 0 in a 10-character text ends at 1, caret 4 stays at 4, and caret 12 in
        // a 10-character text is clipped to 10.
        m_box->putSelStart(int16_t(std::min(m_savedCaret == 0 ? 1 : int(m_savedCaret), len)));
        break;
    }
    case 115: openCalendar(); break;
    default: break;
    }
    emit KeyDown(keyCode, shift);
}

void dDate::onKeyPress(int16_t &keyAscii)
{
    // Backspace returns before the typing rules and raises no KeyPress, and the key code is left
    // unchanged for the line to handle.
    if (keyAscii == 8)
        return;
    const TypedKey r = applyTypedKey(m_box->Text(), m_box->SelStart(), keyAscii, m_dateType, m_maskSeparator);
    setBoxText(r.text);
    m_box->putSelStart(int16_t(r.caret));
    // Handlers get a copy, so whatever they set k to, keyAscii is always cleared below.
    int16_t k = r.keyAscii;
    emit KeyPress(k);
    keyAscii = 0; // the typing rules wrote the text; the line inserts nothing itself
}

void dDate::setBoxText(const QString &text)
{
    // A text equal to the current one is not written again.
    if (m_box->Text() != text)
        m_box->putText(text);
}

void dDate::spin(int direction)
{
    // Uses the caret saved by a click or an arrow key, and puts the caret back at that position
    // after the new text is written.
    const int caret = m_savedCaret;
    const std::optional<QString> stepped =
        spinDateText(m_box->Text(), caret, direction, m_dateType, m_maskSeparator, fnToday());
    if (!stepped)
        return; // a text that cannot be stepped stays as typed
    setBoxText(*stepped);
    m_box->putSelStart(int16_t(caret));
}

// gPickDate is cleared first, so a calendar closed without a pick passes an empty value to
// textAfterCalendar. When the text gives no start date, FrmDate::lastNowDate is used. Every
// placement input is converted to twips for placePopup, and its result is converted back to
// pixels. The dialog runs through execDialog before the text is updated.
void dDate::openCalendar()
{
    gPickDate.clear();
    const QString start = calendarStartDate(m_box->Text(), m_dateType, fnToday()).value_or(FrmDate::lastNowDate());
    FrmDate calendar(start, m_maskSeparator, this);

    QWidget *container = window();
    PopupPlacement place;
    place.containerOrigin = QPoint(int(win::pixelsToTwips(container->x())), int(win::pixelsToTwips(container->y())));
    const QPoint inWindow = mapTo(container, QPoint(0, 0));
    place.controlPos = QPoint(int(win::pixelsToTwips(inWindow.x())), int(win::pixelsToTwips(inWindow.y())));
    place.controlHeight = int(twipsHeight());
    place.popup = calendar.twipsSize();
    const QSize screen = ui::services().screenSize();
    place.screen = QSize(int(win::pixelsToTwips(screen.width())), int(win::pixelsToTwips(screen.height())));
    const QPoint at = placePopup(place);
    calendar.move(win::twipsToPixels(at.x()), win::twipsToPixels(at.y()));

    ui::services().execDialog(calendar);
    setBoxText(textAfterCalendar(m_box->Text(), gPickDate, m_dateType, m_maskSeparator));
}

void dDate::checkOnLeave()
{
    // The check on leaving is for a user moving on. A box taken off the screen
    // with its window (a screen or the program closing) keeps the repair and
    // the colour but says nothing: a message then would hold up the closing.
    testDate(m_box->isVisible());
}

bool dDate::checkDate()
{
    return testDate(true);
}

// While another test is running, this returns false at once without repairing or recolouring.
// Untested text returns true and keeps its colour. g_checking is set only around the message and
// the focus move it causes. Focus comes back only to a line that is visible and enabled.
bool dDate::testDate(bool tell)
{
    if (g_checking)
        return false;
    const LeaveCheck check = QMOcx::checkOnLeave(m_box->Text(), m_dateType);
    if (check.repaired)
        setBoxText(*check.repaired);
    if (!check.tested)
        return true;
    if (check.valid) {
        m_box->putForeColor(validColor);
        return true;
    }
    if (!tell) {
        m_box->putForeColor(invalidColor);
        return false;
    }
    g_checking = true;
    ui::msgBox(invalidDateMessage(), QString(), ui::Icon::None, ui::Buttons::OK);
    m_box->putForeColor(invalidColor);
    if (m_box->isVisible() && m_box->isEnabled())
        m_box->setFocus(Qt::OtherFocusReason);
    g_checking = false;
    return false;
}

// layoutDateBox works in twips and takes the SpinBtnDropDown flag. Both rectangles are converted
// to pixels here.
void dDate::layoutBox()
{
    const DateBoxLayout l = layoutDateBox(twipsWidth(), twipsHeight(), m_spinBtnDropDown);
    m_box->setGeometry(win::twipsToPixelsRect(l.box.left(), l.box.top(), l.box.width(), l.box.height()));
    m_spin->setGeometry(win::twipsToPixelsRect(l.spin.left(), l.spin.top(), l.spin.width(), l.spin.height()));
}

void dDate::resizeEvent(QResizeEvent *) { layoutBox(); }

void dDate::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The area around the line and the spin button is painted in the line's background colour,
    // which is why putBackColor calls update.
    p.fillRect(rect(), win::fromOleColor(m_box->BackColor()));
}

// This and putShowSpinBtn both set the spin button's visibility, so the last call wins. Only this
// one lays the box out again.
void dDate::putSpinBtnDropDown(bool v)
{
    m_spinBtnDropDown = v;
    m_spin->setVisible(v);
    layoutBox();
    markChanged(QStringLiteral("SpinBtnDropDown"));
}

void dDate::putEnabled(bool v)
{
    m_enabled = v;
    setEnabled(v);
    m_box->putEnabled(v);
    markChanged(QStringLiteral("Enabled"));
}

// The name is lowercased first. A type with a known text length sets the limit one above it, so a
// length of 10 gives 11, and a length of 0 leaves the limit unchanged.
void dDate::putDateType(const QString &v)
{
    m_dateType = v.toLower();
    if (const int length = dateTextLength(m_dateType))
        m_box->putMaxLength(length + 1);
    markChanged(QStringLiteral("DateType"));
}

// The line's 32-bit limit is narrowed to int16_t.
int16_t dDate::MaxLength() const { return int16_t(m_box->MaxLength()); }

void dDate::putMaxLength(int16_t v)
{
    m_box->putMaxLength(v);
    markChanged(QStringLiteral("MaxLength"));
}

void dDate::putText(const QString &v)
{
    m_text = v;
    m_box->putText(v);
    markChanged(QStringLiteral("Text"));
}

void dDate::putShowSpinBtn(bool v)
{
    m_showSpinBtn = v;
    m_spin->setVisible(v);
    markChanged(QStringLiteral("ShowSpinBtn"));
}

// A static member that forwards to the free function of the same name, so it can also be called
// without a box.
QString dDate::fnCnvDate(const QString &sDate, const QString &sep) { return QMOcx::fnCnvDate(sDate, sep); }

uint32_t dDate::BackColor() const { return m_box->BackColor(); }

void dDate::putBackColor(uint32_t ole)
{
    m_box->putBackColor(ole);
    update();
    markChanged(QStringLiteral("BackColor"));
}

uint32_t dDate::ForeColor() const { return m_box->ForeColor(); }

// Stored on the line, where the next test overwrites it with validColor or invalidColor.
void dDate::putForeColor(uint32_t ole)
{
    m_box->putForeColor(ole);
    markChanged(QStringLiteral("ForeColor"));
}

QFont dDate::Font() const { return m_box->Font(); }

void dDate::putFont(const QFont &font)
{
    m_box->putFont(font);
    markChanged(QStringLiteral("Font"));
}





} // namespace QMOcx
