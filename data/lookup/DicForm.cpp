/*
 * Builds the part both lookup dialogs share from twip design places: the grid, the letter and mode
 * buttons, the sort options and the progress panel. The query object fills the grid through the
 * grid's late-bound object and reports progress through FormObject. On the first show every child
 * gets a key filter for Esc, and then the subclass's activated runs the first search. Searches go
 * open, then sbDicFill, and the result is closed again each time. The outcome goes into
 * lookupState: DicCancel is set true on load and is made false only by closePicked.
 */
#include "data/lookup/DicForm.h"

#include "controls/layout/btnButton.h"
#include "controls/layout/lTitle.h"
#include "data/ClassBas.h"
#include "data/ComponentState.h"
#include "data/lookup/DicLayout.h"
#include "platform/ui/Services.h"
#include "platform/ui/WaitPointer.h"
#include "platform/vb/Error.h"
#include "platform/win/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace data::lookup {

namespace {

// The title of the message box in which step shows a failure.
const QString kDataTitle = QStringLiteral("자료 관리");
// The component's own title, which its plain message boxes carry.
const QString kComponentTitle = QStringLiteral("QMDll_osta");

// The window as the query object's fill reaches it: its progress controls by
// name, and the panel itself for the fill that knows it.
class FormObject final : public com::Dispatch, public DicFillProgress {
public:
    // Gives the properties PanQry, ProgressBar1 and FltRate the dispatch ids 1 to 3; each getter
    // hands back the panel's control of that name.
    explicit FormObject(ProgressPanel &progress) : m_progress(progress)
    {
        int id = 1;
        for (const char *name : {"PanQry", "ProgressBar1", "FltRate"}) {
            const QString member = QString::fromLatin1(name);
            // member is captured by value because the loop's string ends with each pass; progress
            // is held by reference and must outlive this object.
            addProperty(member, id++, [&progress, member](com::Args &) { return com::Variant(progress.control(member)); });
        }
    }
    QString typeName() const override { return QStringLiteral("Form"); }
    void fillStarted(int32_t maximum) override { m_progress.fillStarted(maximum); }
    void rowStarted(int32_t row, double percent) override { m_progress.rowStarted(row, percent); }
    void fillEnded() override { m_progress.fillEnded(); }

private:
    ProgressPanel &m_progress;
};

// Turns redraw off for a scope and back on when the scope ends, also when the fill throws.
class RedrawOff {
public:
    explicit RedrawOff(DicGrid &grid) : m_grid(grid) { m_grid.setReDraw(false); }
    ~RedrawOff() { m_grid.setReDraw(true); }

private:
    DicGrid &m_grid;
};

} // namespace

QMOcx::lTitle *DicForm::titleLabel(const QString &caption, const QRect &at)
{
    auto *label = new QMOcx::lTitle(this);
    label->putCaption(caption);
    place(label, at.x(), at.y(), at.width(), at.height());
    return label;
}

DicForm::DicForm(QWidget *parent, const Design &design) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("굴림"), 9));
    // The client size is given in twips and converted, so the dialog's pixel size follows the
    // screen's twip scale.
    setFixedSize(win::twipsToPixels(design.client.width()), win::twipsToPixels(design.client.height()));

    // The caption-less title label is placed before the grid, at the frame rectangle around it.
    titleLabel(QString(), design.gridFrame);
    m_grid = makeDicGrid(this);
    place(m_grid->widget(), design.grid.x(), design.grid.y(), design.grid.width(), design.grid.height());
    // A double-click on the header row only shows the message; only a click on data leads to a
    // selection.
    m_grid->onDblClick = [this](int col, int row) {
        if (dataRowClicked(col, row))
            sbDicSelect();
    };
    m_grid->onEnter = [this] { sbDicSelect(); };

    // Letter buttons stack downwards 390 twips apart: with letters at (5625, 900), button 2 sits
    // at top 1680.
    for (int i = 0; i < dic::kLetterButtons; ++i) {
        auto *button = new QMOcx::btnButton(this);
        place(button, design.letters.x(), design.letters.y() + 390 * i, 645, 390);
        button->putCaption(dic::letterCaptions(dic::LetterMode::Hangul)[i]);
        connect(button, &QMOcx::btnButton::Click, this, [this, i] { letterClicked(i); });
        m_letters[size_t(i)] = button;
    }
    m_modeButton = new QMOcx::btnButton(this);
    // The mode button takes the slot below the last letter button.
    place(m_modeButton, design.letters.x(), design.letters.y() + 390 * dic::kLetterButtons, 645, 390);
    m_modeButton->putCaption(QStringLiteral("영문"));
    connect(m_modeButton, &QMOcx::btnButton::Click, this, [this] { modeClicked(); });

    m_sortFrame = new QGroupBox(QStringLiteral("정렬방식"), this);
    m_sortFrame->setFont(frameFont());
    place(m_sortFrame, design.sortFrame.x(), design.sortFrame.y(), design.sortFrame.width(), design.sortFrame.height());
    const QString sortCaptions[] = {QStringLiteral("오름차순"), QStringLiteral("내림차순")};
    const QPoint sortPlaces[] = {design.ascending, design.descending};
    for (int i = 0; i < 2; ++i) {
        auto *option = new QRadioButton(sortCaptions[i], m_sortFrame);
        option->setFont(frameFont());
        place(option, sortPlaces[i].x(), sortPlaces[i].y(), 1100, 240);
        // Clicking either sort option runs the search again, so the new order shows at once.
        connect(option, &QRadioButton::clicked, this, [this] { searchTyped(); });
        m_sort[size_t(i)] = option;
    }
    m_sort[0]->setChecked(true);

    // The panel is made before FormObject, which keeps a reference to it.
    m_progress = std::make_unique<ProgressPanel>(this, design.panel.x(), design.panel.y(), design.panel.width(),
                                                 design.panelCaption);
    m_formObject = std::make_shared<FormObject>(*m_progress);

    // Loading the window: its own query object on the shared connection,
    // nothing taken yet, a grid of two columns and one row.
    m_query.setConnect(componentState().gDbConnection);
    m_query.DataSS(m_grid->object());
    // Any way out but closePicked leaves the load-time cancel standing.
    lookupState().DicCancel = true;
    m_grid->setMaxCols(2);
    m_grid->setMaxRows(1);
}

DicForm::~DicForm() = default;

QFont DicForm::frameFont() { return QFont(QStringLiteral("굴림체"), 9); }

bool DicForm::descending() const { return m_sort[1]->isChecked(); }

void DicForm::setSortOption(const QString &sort)
{
    // Only "A" gives ascending; any other text, including "a" or an empty one, gives descending.
    m_sort[sort == QLatin1String("A") ? 0 : 1]->setChecked(true);
}

bool DicForm::step(const std::function<void()> &body) { return ui::tryStep(body, kDataTitle); }

QWidget *DicForm::showOverCaller()
{
    QWidget *caller = QApplication::activeWindow();
    // Reparenting only a parentless dialog lets it stand over the caller; passing windowFlags
    // keeps the dialog flags, which setParent would otherwise reset.
    if (caller && caller != this && !parentWidget())
        setParent(caller, windowFlags());
    ui::services().execDialog(*this);
    return caller;
}

void DicForm::sbDicCaption()
{
    // The mode comes from the tag, and each letter button gets that mode's caption and visibility.
    const dic::LetterMode mode = dic::letterMode(m_modeTag);
    m_modeButton->putCaption(dic::modeCaption(mode));
    const QStringList &captions = dic::letterCaptions(mode);
    for (int i = 0; i < dic::kLetterButtons; ++i) {
        m_letters[size_t(i)]->putCaption(captions[i]);
        m_letters[size_t(i)]->setVisible(dic::letterButtonVisible(mode, i));
    }
}

void DicForm::modeClicked()
{
    m_modeTag = dic::nextLetterTag(m_modeTag);
    sbDicCaption();
}

bool DicForm::open(const BoundText &statement)
{
    QString text = statement.text;
    bool opened = false;
    step([&] {
        // A result left open by a failed fill would refuse the next statement.
        if (m_query.GetRs() && m_query.GetRs()->state() == ado::adStateOpen)
            m_query.MClose();
        // opened stays false when OpenResult throws, since step catches the failure.
        opened = m_query.OpenResult(text, 1, 3, statement.values);
    });
    return opened;
}

void DicForm::sbDicFill(bool allColumns)
{
    ui::WaitPointer wait;
    bool noRows = true;
    // A statement that did not open has no end to read: that failure is shown
    // too, and the window then shows no rows.
    step([&] { noRows = m_query.Eof(); });
    // Kept for showingNoRows, so sbDicSelect can tell the empty placeholder row from a real pick.
    m_noRows = noRows;
    if (noRows) {
        step([&] {
            // One empty row stays, which is the only row the grid shows after an empty search.
            m_grid->setMaxRows(1);
            m_grid->clearFirstRow();
        });
        ui::msgBox(QStringLiteral("조건에 해당하는 자료가 없습니다.!!"), kComponentTitle);
        step([&] { m_query.MClose(); });
        return;
    }
    step([&] {
        m_grid->clearData();
        const int32_t rows = m_query.RowCount();
        m_grid->setMaxRows(rows);
        if (rows != 0) {
            // The view follows once, after the last row, not once a cell.
            RedrawOff quiet(*m_grid);
            // With allColumns the grid's column count is passed; otherwise the argument is left
            // missing.
            m_query.SSDataDic(m_formObject, allColumns ? com::Variant(int32_t(m_grid->maxCols())) : com::Variant::missing());
        }
        // Closed inside the same step; a throw before this line leaves the result open for open to
        // close.
        m_query.MClose();
    });
}

bool DicForm::dataRowClicked(int col, int row)
{
    // Row 0 is the header.
    if (row == 0) {
        ui::msgBox(QStringLiteral("데이터가 있는곳을 더블클릭 하세요!"), kComponentTitle);
        return false;
    }
    // Makes the clicked cell active, so the select that follows reads that row.
    m_grid->activateCell(col, row);
    return true;
}

void DicForm::closePicked()
{
    lookupState().DicCancel = false;
    done(QDialog::Accepted);
}

void DicForm::closeCancelled() { done(QDialog::Rejected); }

void DicForm::previewKeys()
{
    // Only children that exist at the first show get the filter, so Esc is caught wherever the
    // focus sits among them.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void DicForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later shows skip this, so filters are not stacked and the first search runs once.
    if (m_activated)
        return;
    m_activated = true;
    previewKeys();
    activated();
}

bool DicForm::eventFilter(QObject *watched, QEvent *event)
{
    // Esc is consumed and cancels; every other event goes on to the dialog's normal handling.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        closeCancelled();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace data::lookup
