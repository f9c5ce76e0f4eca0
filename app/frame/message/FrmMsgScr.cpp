/*
 * A frameless message and progress dialog whose layout is worked out in twips. The labels and the
 * four buttons are made once. resetToInitial returns the dialog to its waiting state with a single
 * placeholder line, and setKind, setTitle, setLines, setInfo and setPercent fill it in.
 * sbForm_InitPosition measures the labels, passes the sizes to layoutMsgScr, places every child
 * from the stored layout and centres the window on its owner or the screen. paintEvent and
 * setPercent read that stored layout. The answer leaves through gMsgResult: a button's result, or
 * 0 on a close without one.
 */
#include "app/frame/message/FrmMsgScr.h"

#include "app/frame/Globals.h"
#include "app/frame/message/MsgScrArt.h"
#include "app/frame/message/MsgScrRules.h"
#include "app/frame/uitools/MouseGlide.h"
#include "platform/ui/Services.h"
#include "platform/win/OleColor.h"
#include "platform/win/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace frame {

namespace {

// The first line's text until setLines replaces it; sbForm_InitPosition measures whatever text the
// lines hold.
const QString kPlaceholder = QStringLiteral("123456789012345678901234567890123456789012345");
const QString kInitialTitle = QStringLiteral("조회중입니다.");
constexpr uint32_t kInitialTitleColor = 0x00C00000u;
// The percentage label's width in twips; it is passed to layoutMsgScr as a measure and also used
// to place the label.
constexpr double kProgressLabelWidth = 900;

QFont msgFont(double points, bool bold)
{
    QFont f(QStringLiteral("굴림체"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void setTextColor(QLabel *label, uint32_t ole)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, win::fromOleColor(ole));
    label->setPalette(p);
}

// A twips rectangle in pixels; the overload below converts each of the nine skin pieces the same
// way.
QRect pixels(const QRectF &twips)
{
    return win::twipsToPixelsRect(twips.left(), twips.top(), twips.width(), twips.height());
}

SkinRects pixels(const SkinPieces &pieces)
{
    SkinRects out;
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 3; ++c)
            out[r][c] = pixels(pieces[r][c]);
    return out;
}

} // namespace

MsgScrButton::MsgScrButton(int index, QWidget *parent)
    : QPushButton(parent)
    , m_index(index)
{
    // The index picks both the caption and the object name cmdCLOSE_<index>; index 3 is the button
    // Form_Activate treats as "no".
    static const char *const names[] = {"확인", "닫기", "예", "아니오"};
    setText(QString::fromUtf8(names[index]));
    setObjectName(QStringLiteral("cmdCLOSE_%1").arg(index));
    // Auto-default, so the focused button answers Return.
    setAutoDefault(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    resize(sizeHint());
}

QSize MsgScrButton::sizeHint() const
{
    return win::twipsToPixelsSize(msgscr::kButtonWidth, msgscr::kButtonHeight);
}

void MsgScrButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The whole face comes from msgButtonFace for the current size and pressed or hover state;
    // WA_Hover makes the widget repaint as the mouse enters and leaves.
    p.drawPixmap(0, 0, msgButtonFace(m_index, size(), isDown(), underMouse()));
    if (hasFocus()) {
        p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

MsgScrProgressBox::MsgScrProgressBox(QWidget *parent)
    : QWidget(parent)
{
}

// The cover's left edge in twips: everything right of it is painted grey over the bar.
void MsgScrProgressBox::setCoverLeft(double twips)
{
    m_coverLeft = twips;
    update();
}

void MsgScrProgressBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor grey = win::fromOleColor(0x00C0C0C0);
    // The grey ground goes on, then the three bar parts, then grey again from the cover to the
    // right end, so the bar shows only left of the cover and moving the cover right shows more
    // progress.
    p.fillRect(rect(), grey);
    paintProgressBar(p, {pixels(m_parts[0]), pixels(m_parts[1]), pixels(m_parts[2])});
    const int cover = win::twipsToPixels(m_coverLeft);
    p.fillRect(QRect(cover, 0, width() - cover, height()), grey);
}

// No button at all on a title bar, and a close there would answer as no button
// does: window managers (openbox among them) put a close button on every title
// bar they draw, whatever the hints say, so the window asks for no frame and its
// skin is its frame.
FrmMsgScr::FrmMsgScr(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , m_title(new QLabel(this))
    , m_info(new QLabel(this))
    , m_progressText(new QLabel(this))
    , m_progress(new MsgScrProgressBox(this))
    , m_icon(new QLabel(this))
    , m_word(new QLabel(this))
    , m_logo(new QLabel(this))
{
    setObjectName(QStringLiteral("FrmMsgScr"));
    setWindowTitle(QStringLiteral(" MessageBox..."));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, win::fromOleColor(0x00E0E0E0));
    setPalette(pal);

    m_title->setFont(msgFont(9.75, true));
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_info->setFont(msgFont(9, true));
    m_info->setObjectName(QStringLiteral("lblInfor"));
    m_info->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_progressText->setFont(msgFont(9, false));
    m_progressText->setObjectName(QStringLiteral("lblProgr"));
    m_progressText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_progress->setObjectName(QStringLiteral("picProgr"));
    m_icon->setObjectName(QStringLiteral("imgIcon"));
    m_word->setObjectName(QStringLiteral("imgText"));
    m_logo->setObjectName(QStringLiteral("imgBottom"));
    m_logo->setPixmap(msgLogoPicture(win::twipsToPixelsSize(msgscr::kLogoSize.width(), msgscr::kLogoSize.height())));
    m_logo->resize(m_logo->pixmap().size());
    for (int i = 0; i < 4; ++i) {
        m_buttons[size_t(i)] = new MsgScrButton(i, this);
        // Each button passes its own index, which cmdCLOSE_Click turns into the result.
        connect(m_buttons[size_t(i)], &QAbstractButton::clicked, this, [this, i] { cmdCLOSE_Click(i); });
    }
    // At least one line label always exists: resetToInitial keeps the first, and setLines adds
    // more.
    m_lines.push_back(newLineLabel());
    resetToInitial();
}

FrmMsgScr::~FrmMsgScr() = default;

QLabel *FrmMsgScr::newLineLabel()
{
    auto *label = new QLabel(this);
    label->setFont(msgFont(9, false));
    label->setObjectName(QStringLiteral("lblText_%1").arg(m_lines.size()));
    return label;
}

void FrmMsgScr::resetToInitial()
{
    // Extra line labels are deleted, not hidden, so the next layout measures and places only the
    // first.
    while (m_lines.size() > 1) {
        delete m_lines.back();
        m_lines.pop_back();
    }
    m_lines[0]->setText(kPlaceholder);
    m_kind = 0;
    m_icon->clear();
    m_word->clear();
    m_title->setText(kInitialTitle);
    setTextColor(m_title, kInitialTitleColor);
    m_info->setText(QStringLiteral("잠시만 기다려 주십시오."));
    m_progressText->setText(QStringLiteral("0.0%"));
    // A cover at the bar's cap shows none of the bar, which matches the "0.0%" text.
    m_progress->setCoverLeft(msgscr::kBarCap);
    for (auto *b : m_buttons)
        b->hide();
}

void FrmMsgScr::setKind(int icon)
{
    m_kind = icon;
    // Kind 0 leaves the icon and word pictures as they were, but the title colour is set for every
    // kind, 0 included.
    if (icon != 0) {
        m_icon->setPixmap(msgIconPicture(icon, win::twipsToPixelsSize(msgscr::kIconSize, msgscr::kIconSize)));
        m_word->setPixmap(msgWordPicture(icon, win::twipsToPixelsSize(msgscr::kWordSize.width(),
                                                                      msgscr::kWordSize.height())));
    }
    setTextColor(m_title, msgKind(icon).titleColor);
}

void FrmMsgScr::setTitle(const QString &title)
{
    m_title->setText(title);
}

void FrmMsgScr::setLines(const QStringList &lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Labels are added up to the list's length but never removed here: with three labels and
        // two strings, the third keeps its old text.
        if (size_t(i) == m_lines.size())
            m_lines.push_back(newLineLabel());
        m_lines[size_t(i)]->setText(lines[i]);
    }
}

void FrmMsgScr::replaceLines(const QStringList &lines)
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        // Unlike setLines, labels beyond the list are blanked and none are added; each is resized
        // to its text without a new layout.
        m_lines[i]->setText(qsizetype(i) < lines.size() ? lines[qsizetype(i)] : QString());
        m_lines[i]->adjustSize();
    }
}

void FrmMsgScr::showButtons(int style)
{
    for (int i = 0; i < 4; ++i)
        m_buttons[size_t(i)]->setVisible(styleShowsButton(style, i));
}

void FrmMsgScr::setInfo(const QString &text)
{
    m_info->setText(text);
    m_info->adjustSize();
}

void FrmMsgScr::setPercent(float percent)
{
    // Uses the progress box width from the last layout, so it follows sbForm_InitPosition.
    m_progress->setCoverLeft(progressCoverLeft(m_layout.progressBox.width(), percent));
    m_progressText->setText(progressText(percent));
}

void FrmMsgScr::place(QWidget *w, const QRectF &twips)
{
    w->setGeometry(pixels(twips));
}

void FrmMsgScr::place(QWidget *w, const QPointF &twips)
{
    w->move(win::twipsToPixels(twips.x(), twips.y()));
}

void FrmMsgScr::sbForm_InitPosition(int style)
{
    MsgScrMeasures m;
    // Each line is sized to its text and measured in twips, the unit layoutMsgScr works in.
    for (QLabel *line : m_lines) {
        line->adjustSize();
        m.lineWidths.push_back(win::pixelsToTwips(line->width()));
    }
    m_info->adjustSize();
    m.infoWidth = win::pixelsToTwips(m_info->width());
    m.progressLabelWidth = kProgressLabelWidth;
    // The "no" button's current position, in twips, goes in as one of the measures.
    m.noButtonAt = QPointF(win::pixelsToTwips(m_buttons[3]->x()), win::pixelsToTwips(m_buttons[3]->y()));
    m_layout = layoutMsgScr(style, m);
    const MsgScrLayout &l = m_layout;

    for (size_t i = 0; i < m_lines.size(); ++i) {
        place(m_lines[i], l.lines[i]);
        m_lines[i]->raise();
        m_lines[i]->show();
    }
    m_progress->setVisible(l.progressVisible);
    m_progressText->setVisible(l.progressVisible);
    place(m_progress, l.progressBox);
    m_progress->setParts(l.progressParts);
    place(m_progressText, QRectF(l.progressLabel, QSizeF(kProgressLabelWidth, msgscr::kTitleHeight)));
    place(m_icon, l.icon);
    place(m_word, l.word);
    place(m_title, l.title);
    place(m_info, l.info);
    place(m_logo, l.logo);
    for (size_t i = 0; i < 4; ++i)
        place(m_buttons[i], l.buttons[i]);
    setFixedSize(win::twipsToPixelsSize(l.client.width(), l.client.height()));

    // Without an owner the window centres on the whole screen; with one, on the owner's outer
    // frame, both taken in twips.
    QRectF main(QPointF(0, 0), QSizeF(ui::services().screenSize()) * win::twipsPerPixel);
    if (QWidget *owner = parentWidget()) {
        const QRect outer = owner->frameGeometry();
        main = QRectF(win::pixelsToTwips(outer.x()), win::pixelsToTwips(outer.y()),
                      win::pixelsToTwips(outer.width()), win::pixelsToTwips(outer.height()));
    }
    // Framed by its skin alone, the window is the skin.
    const QPointF at = centreOn(main, l.client);
    move(win::twipsToPixels(at.x(), at.y()));
    update();
}

void FrmMsgScr::Form_Activate()
{
    // 0 leaves focus and pointer alone; 2 focuses "no" and glides the pointer to it unless it is
    // hidden; any other value glides to the first button without moving focus.
    if (gMsgDefault == 0)
        return;
    if (gMsgDefault == 2) {
        MsgScrButton *no = m_buttons[3];
        if (no->isHidden())
            return;
        no->setFocus();
        sbMouseMoveTo(*this, *no);
        return;
    }
    sbMouseMoveTo(*this, *m_buttons[0]);
}

void FrmMsgScr::cmdCLOSE_Click(int index)
{
    // The result is set before close, so Form_Unload finds it set and leaves it.
    gMsgResult = resultOfButton(index);
    close();
}

void FrmMsgScr::Form_Unload()
{
    // Still -1 when no button has answered; a close of that kind then answers 0.
    if (gMsgResult == -1)
        gMsgResult = 0;
}

void FrmMsgScr::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintFrameSkin(p, pixels(m_layout.frame));
    paintTextBoxSkin(p, pixels(m_layout.textBox));
}

void FrmMsgScr::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A repeated show before the queued call has run queues no second one, so Form_Activate runs
    // once for the burst.
    if (m_activationPending)
        return;
    // After the show, so that the glide aims at where the window really is.
    m_activationPending = true;
    // The zero-delay timer runs only after the show event has finished processing.
    QTimer::singleShot(0, this, [this] {
        m_activationPending = false;
        Form_Activate();
    });
}

void FrmMsgScr::closeEvent(QCloseEvent *event)
{
    // The default answer is settled before the base class handles the close.
    Form_Unload();
    QDialog::closeEvent(event);
}

void FrmMsgScr::keyPressEvent(QKeyEvent *event)
{
    // No cancel button: Escape must not close the window and answer 0, which
    // most callers take as "go on".
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace frame
