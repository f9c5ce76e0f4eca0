/*
 * Builds the modal search and replace window over one grid and turns its buttons into calls on a
 * RowSearch the window owns, so the find and replace rows carried between clicks last only as long
 * as the window. Each command first checks the search box through haveText, which shows a message
 * and stops when it is empty. The check box switches between searching and replacing, and that
 * choice decides what the OK command does. With FindMode "A" the OK command runs once, on the
 * first show.
 */
#include "controls/grid/RowFind.h"

#include "platform/ui/Services.h"
#include "platform/win/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace QMOcx {

using win::twipsToPixelsRect;

namespace {

// A raised, centred caption panel at a pixel rectangle; the dialog parent owns it, so the caller
// need not keep the returned pointer.
QLabel *labelPanel(QWidget *parent, const QString &caption, QRect place)
{
    auto *panel = new QLabel(caption, parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    panel->setGeometry(place);
    return panel;
}

} // namespace

RowFind::RowFind(spread::SpreadModel &SS, QWidget *parent)
    : QDialog(parent), m_search(SS), m_find(new QLineEdit(this)), m_replacement(new QLineEdit(this)),
      m_chkFind(new QCheckBox(QStringLiteral("쉬트검색"), this)), m_ok(new QPushButton(QStringLiteral("확   인"), this))
{
    setObjectName(QStringLiteral("RowFind"));
    setWindowTitle(QStringLiteral("쉬트 검색"));
    QFont face(QStringLiteral("돋움체"));
    face.setPointSize(9);
    setFont(face);
    // Every size and position below is given in twips and converted to pixels, so the layout
    // follows the screen's resolution.
    setFixedSize(win::twipsToPixelsSize(4125, 1410));

    labelPanel(this, QStringLiteral("찾을 문자"), twipsToPixelsRect(30, 210, 825, 330));
    m_find->setObjectName(QStringLiteral("txtfind_data"));
    m_find->setGeometry(twipsToPixelsRect(870, 210, 2355, 330));
    labelPanel(this, QStringLiteral("바꿀 문자"), twipsToPixelsRect(30, 570, 825, 330));
    m_replacement->setObjectName(QStringLiteral("Text1"));
    m_replacement->setGeometry(twipsToPixelsRect(870, 570, 2355, 330));

    auto *up = new QToolButton(this);
    up->setObjectName(QStringLiteral("cmdFind(0)"));
    up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    up->setGeometry(twipsToPixelsRect(3270, 210, 405, 375));
    connect(up, &QToolButton::clicked, this, &RowFind::findUp);
    auto *down = new QToolButton(this);
    down->setObjectName(QStringLiteral("cmdFind(1)"));
    down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    down->setGeometry(twipsToPixelsRect(3690, 210, 405, 375));
    connect(down, &QToolButton::clicked, this, &RowFind::findDown);

    auto *replace = new QPushButton(QStringLiteral("변  경"), this);
    replace->setObjectName(QStringLiteral("cmdToolBar(2)"));
    replace->setGeometry(twipsToPixelsRect(3270, 600, 825, 345));
    connect(replace, &QPushButton::clicked, this, &RowFind::replaceNext);

    m_chkFind->setObjectName(QStringLiteral("chkFind"));
    m_chkFind->setChecked(true);
    m_chkFind->setGeometry(twipsToPixelsRect(150, 1050, 1035, 255));
    // Ticked means searching, so the box's new state goes in inverted; setReplaceMode then
    // rewrites the box caption and the OK caption to match.
    connect(m_chkFind, &QCheckBox::clicked, this, [this](bool ticked) { setReplaceMode(!ticked); });

    m_ok->setObjectName(QStringLiteral("cmdToolBar(0)"));
    m_ok->setGeometry(twipsToPixelsRect(1650, 990, 1215, 405));
    connect(m_ok, &QPushButton::clicked, this, &RowFind::ok);
    auto *cancel = new QPushButton(QStringLiteral("취  소"), this);
    cancel->setObjectName(QStringLiteral("cmdToolBar(1)"));
    cancel->setGeometry(twipsToPixelsRect(2910, 990, 1185, 405));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void RowFind::find_data(const QString &text) { m_find->setText(text); }

void RowFind::setReplaceMode(bool replace)
{
    // The box is set here too, so a call from code keeps the box and the OK command in step, since
    // ok reads the box to choose between finding and replacing.
    m_chkFind->setChecked(!replace);
    m_chkFind->setText(replace ? QStringLiteral("문자변경") : QStringLiteral("문자검색"));
    m_ok->setText(replace ? QStringLiteral("모두 변경") : QStringLiteral("확   인"));
}

bool RowFind::haveText()
{
    if (!m_find->text().isEmpty())
        return true;
    ui::msgBox(QStringLiteral("검색할 문자열을 입력하십시오."), windowTitle(), ui::Icon::Exclamation);
    return false;
}

void RowFind::findUp()
{
    // RowSearch searches the grid's current column here, and the find row it keeps decides where
    // the next click starts.
    if (haveText())
        m_search.findUp(m_find->text());
}

void RowFind::findDown()
{
    if (haveText())
        m_search.findDown(m_find->text());
}

void RowFind::replaceNext()
{
    if (haveText())
        m_search.replaceNext(m_find->text(), m_replacement->text());
}

void RowFind::ok()
{
    if (!haveText())
        return;
    // An unticked box makes OK replace every occurrence in the active column, report the count and
    // close with accept.
    if (!m_chkFind->isChecked()) {
        const int count = m_search.replaceAll(m_find->text(), m_replacement->text());
        ui::msgBox(QString::number(count) + QStringLiteral("개의 문자열이 변경되 되었습니다."), QString());
        accept();
        return;
    }
    // findFirst gives the row found or 0; a find closes the window with accept and leaves that row
    // active.
    if (m_search.findFirst(m_find->text()) > 0) {
        accept();
        return;
    }
    // In mode "A" an empty search result closes at once with reject, without asking.
    if (FindMode == u"A") {
        reject();
        return;
    }
    // Yes ends with reject; No leaves the window open for another try.
    const int answer = ui::msgBox(QStringLiteral("검색하는 문자열이 없습니다.\n작업을 중단 하겠습니까?"), QString(),
                                  ui::Icon::None, ui::Buttons::YesNo);
    if (answer == ui::vbYes)
        reject();
}

void RowFind::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_activated lets the automatic OK run on the first show only, so a window hidden and shown
    // again does not search anew.
    if (!m_activated && FindMode == u"A") {
        m_activated = true;
        ok();
    }
}

} // namespace QMOcx
