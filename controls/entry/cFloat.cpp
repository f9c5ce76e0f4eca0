/*
 * A number entry control built on a masked number box, with an optional calculator button at its
 * right. The mask, spin and value members edit the box directly and then mark the property
 * changed. The calculator opens next to the control from the button or from F4, and an accepted
 * result is written into the box. The box's focus events pass through with the number selected on
 * entry, and layoutBox keeps the box and the button side by side.
 */
#include "controls/entry/cFloat.h"

#include "controls/entry/Calculator.h"
#include "controls/entry/FontObject.h"
#include "controls/entry/Glyphs.h"
#include "controls/entry/PopupPlacement.h"

#include "platform/controls3d/MaskedNumberBox.h"
#include "platform/ui/Services.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Format.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QLineEdit>
#include <QToolButton>

namespace QMOcx {

namespace {
// The button's width in twips, taken out of the control's width while CalcDropDown is on.
constexpr int calcButtonWidth = 240;
}

cFloat::cFloat(QWidget *parent) : cFloat(new controls3d::MaskedNumberBox, parent) {}

cFloat::cFloat(controls3d::MaskedNumberBox *box, QWidget *parent)
    : MaskedControl(QStringLiteral("cFloat"), box, parent), m_box(box), m_calcButton(new QToolButton(this))
{
    m_box->setBoxFont(gulimChe(9.75));

    m_calcButton->setIcon(calculatorIcon());
    m_calcButton->setIconSize(QSize(14, 14));
    m_calcButton->setFont(QFont(QStringLiteral("돋움"), 9));
    m_calcButton->setFocusPolicy(Qt::NoFocus);
    m_calcButton->hide();
    // The button never takes focus, so once the calculator closes the focus is put back into the
    // box.
    connect(m_calcButton, &QToolButton::clicked, this, [this] {
        sbShowCalc();
        m_box->setFocus(Qt::OtherFocusReason);
    });
    connectBox();
    // The starting size in twips matches sizeHint; registerMembers runs last, after the box and
    // the button exist.
    resizeTwips(1995, 330);
    registerMembers();
}

cFloat::~cFloat() = default;

QSize cFloat::sizeHint() const { return win::twipsToPixelsSize(1995, 330); }

void cFloat::connectBox()
{
    using Box = controls3d::MaskedBox;
    connect(m_box, &Box::GotFocus, this, [this] {
        // The selection is made before GotFocus is emitted, so the host's handler already finds
        // the number selected.
        selectNumber();
        emit GotFocus();
    });
    connect(m_box, &Box::LostFocus, this, &cFloat::LostFocus);
}

// F4 opens the calculator first, whether or not its button is shown.
void cFloat::keyDown(int16_t &keyCode, int16_t &shift)
{
    if (keyCode == 115)
        sbShowCalc();
    emit KeyDown(keyCode, shift);
}

// Selects from the start as many characters as the number has in its usual
// display: grouped, with the fixed decimals.
void cFloat::selectNumber()
{
    const int places = MaskDecimalPlaces();
    // With 2 decimal places the mask is "#,##0.00", and a text of 1234.5 formats as "1,234.50", so
    // eight characters are selected.
    const QString mask = places <= 0 ? QStringLiteral("#,##0") : QStringLiteral("#,##0.") + QString(places, u'0');
    m_box->selectRange(0, int(vb::Format(m_box->text(), mask).size()));
}

void cFloat::layoutBox()
{
    const double w = twipsWidth();
    const double h = twipsHeight();
    const double boxWidth = m_calcDropDown ? w - calcButtonWidth : w;
    m_box->setGeometry(win::twipsToPixelsRect(0, 0, boxWidth, h));
    // The button sits 5 twips below the top and is 10 twips shorter than the control; while it is
    // hidden the box takes the full width.
    m_calcButton->setGeometry(win::twipsToPixelsRect(boxWidth, 5, calcButtonWidth, h - 10));
}

void cFloat::resizeEvent(QResizeEvent *) { layoutBox(); }

bool cFloat::Enabled() const { return m_box->isEnabled(); }

void cFloat::putEnabled(bool v)
{
    m_box->setEnabled(v);
    // Both the box and the control change, while Enabled reads only the box; readFace sets the box
    // alone.
    setEnabled(v);
    markChanged(QStringLiteral("Enabled"));
}

void cFloat::putCalcDropDown(bool v)
{
    // This is set before layoutBox, which reads it to size the box.
    m_calcDropDown = v;
    m_calcButton->setVisible(v);
    // The box keeps its width and the control grows or shrinks around it by the button: a box 1995
    // twips wide gives a control 2235 wide once the button is turned on.
    const double boxWidth = win::pixelsToTwips(m_box->width());
    resizeTwips(v ? boxWidth + calcButtonWidth : boxWidth, twipsHeight());
    layoutBox();
    markChanged(QStringLiteral("CalcDropDown"));
}

bool cFloat::AutoTab() const { return m_box->autoTab(); }

void cFloat::putAutoTab(bool v)
{
    m_box->setAutoTab(v);
    markChanged(QStringLiteral("AutoTab"));
}

void cFloat::changeMask(const char *name, const std::function<void(controls3d::NumberMask &)> &edit)
{
    // The whole mask is copied, changed in one field and set back, so each Mask member changes
    // only its own field.
    controls3d::NumberMask mask = m_box->mask();
    edit(mask);
    m_box->setMask(mask);
    markChanged(QString::fromLatin1(name));
}

int16_t cFloat::MaskDecimalPlaces() const { return int16_t(m_box->mask().decimalPlaces); }
void cFloat::putMaskDecimalPlaces(int16_t v)
{
    changeMask("MaskDecimalPlaces", [v](controls3d::NumberMask &m) { m.decimalPlaces = v; });
}
bool cFloat::MaskDecimalFixed() const { return m_box->mask().decimalFixed; }
void cFloat::putMaskDecimalFixed(bool v)
{
    changeMask("MaskDecimalFixed", [v](controls3d::NumberMask &m) { m.decimalFixed = v; });
}
bool cFloat::MaskShowCurrency() const { return m_box->mask().showCurrency; }
void cFloat::putMaskShowCurrency(bool v)
{
    changeMask("MaskShowCurrency", [v](controls3d::NumberMask &m) { m.showCurrency = v; });
}
bool cFloat::MaskShowThousandSep() const { return m_box->mask().showThousandSep; }
void cFloat::putMaskShowThousandSep(bool v)
{
    changeMask("MaskShowThousandSep", [v](controls3d::NumberMask &m) { m.showThousandSep = v; });
}
int16_t cFloat::MaskThousandDigits() const { return int16_t(m_box->mask().thousandDigits); }
void cFloat::putMaskThousandDigits(int16_t v)
{
    changeMask("MaskThousandDigits", [v](controls3d::NumberMask &m) { m.thousandDigits = v; });
}
QString cFloat::MaskThousandSep() const { return m_box->mask().thousandSep; }
void cFloat::putMaskThousandSep(const QString &v)
{
    changeMask("MaskThousandSep", [&v](controls3d::NumberMask &m) { m.thousandSep = v; });
}
int16_t cFloat::MaskWholePlaces() const { return int16_t(m_box->mask().wholePlaces); }
void cFloat::putMaskWholePlaces(int16_t v)
{
    changeMask("MaskWholePlaces", [v](controls3d::NumberMask &m) { m.wholePlaces = v; });
}
QString cFloat::MaskDecimalChar() const { return m_box->mask().decimalChar; }
void cFloat::putMaskDecimalChar(const QString &v)
{
    changeMask("MaskDecimalChar", [&v](controls3d::NumberMask &m) { m.decimalChar = v; });
}

bool cFloat::SpinButton() const { return m_box->spinButton(); }
void cFloat::putSpinButton(bool v)
{
    m_box->setSpinButton(v);
    markChanged(QStringLiteral("SpinButton"));
}
bool cFloat::SpinButtonEnabled() const { return m_box->spinButtonEnabled(); }
void cFloat::putSpinButtonEnabled(bool v)
{
    m_box->setSpinButtonEnabled(v);
    markChanged(QStringLiteral("SpinButtonEnabled"));
}
int16_t cFloat::SpinButtonWidth() const { return int16_t(m_box->spinButtonWidth()); }
void cFloat::putSpinButtonWidth(int16_t v)
{
    m_box->setSpinButtonWidth(v);
    markChanged(QStringLiteral("SpinButtonWidth"));
}
bool cFloat::SpinKeys() const { return m_box->spinKeys(); }
void cFloat::putSpinKeys(bool v)
{
    m_box->setSpinKeys(v);
    markChanged(QStringLiteral("SpinKeys"));
}
QString cFloat::SpinValue() const { return m_box->spinValue(); }
void cFloat::putSpinValue(const QString &v)
{
    m_box->setSpinValue(v);
    markChanged(QStringLiteral("SpinValue"));
}

QString cFloat::ToolTipText() const { return m_box->line()->toolTip(); }
void cFloat::putToolTipText(const QString &v)
{
    m_box->line()->setToolTip(v);
    markChanged(QStringLiteral("ToolTipText"));
}

double cFloat::Value() const { return m_box->value(); }

void cFloat::putValue(const com::Variant &v)
{
    // Any value goes through its string form and Val, so a text such as "12abc" gives 12; putText
    // takes the same path.
    m_box->setValue(vb::Val(v.toString()));
    markChanged(QStringLiteral("Value"));
}

QString cFloat::Text() const { return m_box->text(); }

void cFloat::putText(const QString &text)
{
    m_box->setValue(vb::Val(text));
    markChanged(QStringLiteral("Text"));
}

void cFloat::sbShowCalc()
{
    // The calculator lives on the stack only for this call, and its size in twips is read before
    // it is placed.
    Calculator calc(this);
    QWidget *form = window();
    PopupPlacement place;
    // The form's position and the control's offset inside it are turned into twips, the unit of
    // the calculator's size and of the screen size.
    place.containerOrigin = QPoint(int(win::pixelsToTwips(form->x())), int(win::pixelsToTwips(form->y())));
    const QPoint inForm = mapTo(form, QPoint(0, 0));
    place.controlPos = QPoint(int(win::pixelsToTwips(inForm.x())), int(win::pixelsToTwips(inForm.y())));
    place.controlHeight = int(twipsHeight());
    // The control's width makes the calculator's right edge line up with the control's.
    place.alignRightOfWidth = int(twipsWidth());
    place.popup = calc.twipsSize();
    const QSize screen = ui::services().screenSize();
    place.screen = QSize(int(win::pixelsToTwips(screen.width())), int(win::pixelsToTwips(screen.height())));
    const QPoint at = placePopup(place);
    calc.move(win::twipsToPixels(at.x()), win::twipsToPixels(at.y()));
    calc.DeciamlPos = MaskDecimalPlaces();

    // OK hands back what the user accepted, 0 included; only a cancel keeps the box.
    if (ui::services().execDialog(calc) != QDialog::Accepted)
        return;
    m_box->setValue(calc.ReturnValue);
    markChanged(QStringLiteral("Text"));
}

} // namespace QMOcx
