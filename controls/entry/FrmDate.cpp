/*
 * A calendar dialog drawn over a month model, m_model, which holds the year text, the day cells
 * and whether the dialog is finished; FrmDate forwards each click, key and year edit to it. Month
 * arrows and year edits end in refresh, which copies the model's layout into the title strip, the
 * day grid and the year combo and sizes them by the model's twip frame. Day clicks, Enter and
 * Escape end in closeIfDone, which accepts the dialog only once the model reports it closed. The
 * NowDate of the last calendar lives in one static shared by every instance.
 */
#include "controls/entry/FrmDate.h"

#include "controls/entry/DateText.h"
#include "controls/entry/Glyphs.h"

#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

namespace QMOcx {

namespace {

// Every layout number in this file is in twips; px turns one rectangle into pixels.
QRect px(double left, double top, double width, double height)
{
    return win::twipsToPixelsRect(left, top, width, height);
}

QFont face(const char *family, double points)
{
    QFont f(QString::fromUtf8(family));
    f.setPointSizeF(points);
    return f;
}

// Frame around the window's contents: the caption and borders the window
// height counts beyond its client area.
constexpr int nonClientTwips = 375;
// Client width; twipsSize adds 90 for the window.
constexpr int clientWidthTwips = 2820;

const QColor accent(0x3d, 0x7e, 0xc6);

} // namespace

// Title strip: previous arrow, month title on a soft band, next arrow.
class MonthTitle : public QWidget {
public:
    MonthTitle(FrmDate *owner) : QWidget(owner), m_owner(owner)
    {
        setCursor(Qt::PointingHandCursor);
    }
    QString title;

protected:
    QRect arrow(int index) const
    {
        // Arrow 0 (previous) spans twips 0–555 and arrow 1 (next) 2205–2760, with the title band
        // between them.
        return index == 0 ? px(0, 0, 555, 360) : px(2205, 0, 555, 360);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF band = QRectF(px(555, 0, 1650, 360)).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient g(band.topLeft(), band.bottomLeft());
        g.setColorAt(0, QColor(0xf4, 0xf8, 0xfd));
        g.setColorAt(1, QColor(0xdc, 0xe8, 0xf6));
        p.setPen(QPen(QColor(0xb7, 0xc8, 0xdc), 1));
        p.setBrush(g);
        p.drawRoundedRect(band, 4, 4);
        p.setPen(QColor(0x23, 0x3a, 0x55));
        p.setFont(face("굴림", 9));
        p.drawText(band, Qt::AlignCenter, title);
        for (int i = 0; i < 2; ++i) {
            const QRectF r = QRectF(arrow(i)).adjusted(3.5, 2.5, -3.5, -2.5);
            p.setPen(QPen(QColor(0xb7, 0xc8, 0xdc), 1));
            p.setBrush(m_hot == i ? QColor(0xe3, 0xee, 0xfa) : QColor(Qt::white));
            p.drawRoundedRect(r, 4, 4);
            const QRectF a(r.center().x() - 3, r.center().y() - 5, 6, 10);
            drawArrow(p, a, i == 0 ? ArrowDirection::Left : ArrowDirection::Right, accent);
        }
    }
    // Hover without a held button arrives only because the dialog turns on mouse tracking for this
    // strip.
    void mouseMoveEvent(QMouseEvent *e) override { setHot(hitArrow(e->position().toPoint())); }
    void leaveEvent(QEvent *) override { setHot(-1); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // An arrow counts where the button is released, not where it was pressed.
        if (e->button() == Qt::LeftButton) {
            const int i = hitArrow(e->position().toPoint());
            if (i >= 0)
                m_owner->clickMonthArrow(i);
        }
    }

private:
    int hitArrow(const QPoint &pos) const
    {
        for (int i = 0; i < 2; ++i)
            if (arrow(i).contains(pos))
                return i;
        return -1;
    }
    void setHot(int i)
    {
        if (i != m_hot) {
            m_hot = i;
            update();
        }
    }
    FrmDate *m_owner;
    int m_hot = -1;
};

// The weekday header and the 42 day cells, in the panel's twip grid.
class MonthView : public QWidget {
public:
    MonthView(FrmDate *owner) : QWidget(owner), m_owner(owner) {}
    MonthLayout layout;
    bool sixRows = true;

    // Cells step 375 twips across and 300 down but measure 390 by 315, so neighbours overlap by
    // 15; cell 8 (row 1, column 1) starts at (435, 720).
    static QRect cellRect(int i) { return px(60 + 375 * (i % 7), 420 + 300 * (i / 7), 390, 315); }
    static QRect tileRect(int i) { return px(60 + 375 * i, 60, 390, 315); }

    int cellAt(const QPoint &pos) const
    {
        const int rows = sixRows ? 6 : 5;
        // In an overlap the lower index wins; a five-row month ignores the sixth row.
        for (int i = 0; i < rows * 7; ++i)
            if (cellRect(i).contains(pos))
                return i;
        return -1;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xd3, 0xd8, 0xde), 1));
        p.setBrush(QColor(0xfa, 0xfb, 0xfc));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

        static const char *const weekdays[] = {"일", "월", "화", "수", "목", "금", "토"};
        p.setFont(face("굴림체", 11.25));
        for (int i = 0; i < 7; ++i) {
            const QRectF r = QRectF(tileRect(i)).adjusted(1, 1, -1, -1);
            p.setPen(Qt::NoPen);
            p.setBrush(win::fromOleColor(0x00E4E4E4));
            p.drawRoundedRect(r, 3, 3);
            p.setPen(i == 0 ? win::fromOleColor(CalendarColors::sunday)
                            : i == 6 ? win::fromOleColor(CalendarColors::saturday) : QColor(Qt::black));
            p.drawText(r, Qt::AlignCenter, QString::fromUtf8(weekdays[i]));
        }

        p.setFont(face("굴림체", 12));
        const int cells = sixRows ? 42 : 35;
        for (int i = 0; i < cells; ++i) {
            const DayCell &c = layout.cells[size_t(i)];
            const bool pressed = i == m_owner->pressedDay();
            const QRectF r = QRectF(cellRect(i)).adjusted(1, 1, -1, -1);
            const QColor back = win::fromOleColor(pressed ? CalendarColors::pressedBack : c.backColor);
            p.setPen(Qt::NoPen);
            // Cells without a caption are drawn lighter and get no text.
            p.setBrush(c.caption.isEmpty() ? back.lighter(112) : back);
            p.drawRoundedRect(r, 3, 3);
            if (c.caption.isEmpty())
                continue;
            p.setPen(win::fromOleColor(pressed ? CalendarColors::pressedFore : c.foreColor));
            p.drawText(r, Qt::AlignCenter, c.caption);
        }
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            m_owner->pressDay(cellAt(e->position().toPoint()));
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        // Read before releaseDay clears it. A day counts when pressed and released on one cell; a
        // release on an empty cell clicks it whatever was pressed.
        const int pressed = m_owner->pressedDay();
        m_owner->releaseDay();
        const int cell = cellAt(e->position().toPoint());
        if (cell >= 0 && cell == pressed)
            m_owner->clickDay(cell);
        else if (cell >= 0 && layout.cells[size_t(cell)].caption.isEmpty())
            m_owner->clickDay(cell);
    }

private:
    FrmDate *m_owner;
};

QString &FrmDate::lastNowDate()
{
    // One value for every calendar: the NowDate of the last one that closed or was destroyed.
    static QString date;
    return date;
}

FrmDate::FrmDate(const QString &nowDate, const QString &maskSeparator, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_title(new MonthTitle(this)), m_days(new MonthView(this)), m_yearPanel(new QWidget(this)),
      m_years(new QComboBox(m_yearPanel))
{
    setWindowTitle(QStringLiteral("달력"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(face("MS Sans Serif", 12));

    m_title->setGeometry(px(30, 30, 2760, 360));
    m_title->setMouseTracking(true);
    auto *label = new QLabel(QStringLiteral("년도선택:"), m_yearPanel);
    label->setFont(face("굴림", 9));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(px(300, 30, 1650, 300));
    m_years->setEditable(true);
    m_years->setFont(face("굴림체", 9));
    m_years->setGeometry(px(1995, 30, 735, 300));
    // The line edit is filtered too, since it receives the keys while the year is edited.
    m_years->installEventFilter(this);
    m_years->lineEdit()->installEventFilter(this);
    connect(m_years, &QComboBox::editTextChanged, this, [this](const QString &text) {
        m_model.setYearText(text);
        refresh();
    });

    // The model gets NowDate and MaskSeparator before open() and before years() fills the list.
    m_model.NowDate = nowDate;
    m_model.MaskSeparator = maskSeparator;
    m_model.open();
    {
        // Without the blocker, filling and selecting the list would send editTextChanged into
        // setYearText and refresh before the constructor's own refresh.
        const QSignalBlocker block(m_years);
        m_years->addItems(m_model.years());
        m_years->setCurrentIndex(15);
    }
    refresh();
}

FrmDate::~FrmDate()
{
    // Records NowDate here too, so lastNowDate is set even when the dialog ends without
    // closeIfDone.
    lastNowDate() = m_model.NowDate;
}

void FrmDate::SetCaption(const QString &sCap)
{
    setWindowTitle(sCap);
}

void FrmDate::SetLeft(int16_t lLeft)
{
    // The left edge is converted from twips; the top is kept.
    move(int(win::twipsToPixels(lLeft)), y());
}

void FrmDate::SetTop(int16_t lTop)
{
    move(x(), int(win::twipsToPixels(lTop)));
}

int16_t FrmDate::fnLastDay(const QString &sDateYM) const
{
    return QMOcx::fnLastDay(sDateYM);
}

void FrmDate::sbHuDay(const QVariant &, const QVariant &) {}

void FrmDate::sbSetday(const QVariant &) {}

void FrmDate::sbClsBtn() {}

QSize FrmDate::twipsSize() const
{
    // 2820 + 90 = 2910 twips wide; the height is the model frame's full window height.
    return {clientWidthTwips + 90, m_model.layout().frame().windowHeight};
}

void FrmDate::refresh()
{
    const MonthLayout &l = m_model.layout();
    const MonthFrame f = l.frame();
    // The combo is rewritten only when it differs, under a blocker, so the model's text does not
    // come back through editTextChanged into another refresh.
    if (m_years->currentText() != m_model.yearText()) {
        const QSignalBlocker block(m_years);
        m_years->setEditText(m_model.yearText());
    }
    m_title->title = l.title;
    m_title->update();
    // The grid keeps its own copy of the layout and sees changes only at the next refresh.
    m_days->layout = l;
    m_days->sixRows = l.sixRows;
    m_days->setGeometry(px(30, 435, 2760, f.gridHeight));
    m_days->update();
    m_yearPanel->setGeometry(px(30, f.yearPanelTop, 2760, 360));
    // The model's window height includes caption and borders, so 375 twips come off for the client
    // size.
    setFixedSize(win::twipsToPixelsSize(clientWidthTwips, f.windowHeight - nonClientTwips));
}

void FrmDate::closeIfDone()
{
    // Once closed, the dialog ends as Accepted even after Escape.
    if (!m_model.isClosed())
        return;
    lastNowDate() = m_model.NowDate;
    done(QDialog::Accepted);
}

void FrmDate::clickMonthArrow(int index)
{
    m_model.monthArrow(index);
    refresh();
}

void FrmDate::clickDay(int cell)
{
    m_model.clickDay(cell);
    closeIfDone();
}

void FrmDate::pressDay(int cell)
{
    // Cells outside the grid (-1) and captionless cells cannot be pressed.
    if (cell < 0 || m_model.layout().cells[size_t(cell)].caption.isEmpty())
        return;
    m_pressedDay = cell;
    m_days->update();
}

void FrmDate::releaseDay()
{
    m_pressedDay = -1;
    m_days->update();
}

bool FrmDate::eventFilter(QObject *watched, QEvent *event)
{
    // The window sees Enter and Esc before the year list does.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) {
            keyPressEvent(key);
            // Returning true keeps the editable combo from handling Enter or Escape itself.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmDate::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: m_model.pressEnter(); break;
    case Qt::Key_Escape: m_model.pressEscape(); break;
    // Other keys keep QDialog's handling; Enter and Escape go to the model instead of QDialog's
    // default button or reject.
    default: QDialog::keyPressEvent(event); return;
    }
    closeIfDone();
}

} // namespace QMOcx
