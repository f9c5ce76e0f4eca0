/*
 * Builds the multi-column lookup window and runs its searches. activated and searchTyped go
 * through sbDicColumns, which rebuilds the grid columns and m_columns from the lookup state. They
 * then go through query and fnDicQuery, which turn the typed text, the chosen search column and
 * the sort into a statement and open it, and sbDicFill then loads the grid. m_columns must match
 * the grid, one entry per grid column in the same order, because query hands it to the statement
 * builders. A pick copies every cell of the active row into the state's picked values.
 */
#include "data/lookup/FrmDatadic1.h"

#include "controls/entry/cText.h"
#include "data/ClassBas.h"
#include "data/lookup/DicLayout.h"

#include <QComboBox>

namespace data::lookup {

namespace {

// The layout is fixed and handed to DicForm; the panel height of 1605 is the same height
// ProgressPanel always gives its own panel.
DicForm::Design design()
{
    DicForm::Design d;
    d.client = QSize(11730, 6450);
    d.gridFrame = QRect(120, 570, 10785, 5835);
    d.grid = QRect(210, 660, 10605, 5640);
    d.letters = QPoint(10965, 570);
    d.panel = QRect(3060, 2520, 5175, 1605);
    d.panelCaption = QStringLiteral("자료검색");
    d.sortFrame = QRect(9180, 0, 2415, 480);
    d.ascending = QPoint(150, 180);
    d.descending = QPoint(1290, 180);
    return d;
}

} // namespace

FrmDatadic1::FrmDatadic1(QWidget *parent) : DicForm(parent, design())
{
    titleLabel(QStringLiteral("찾      기"), QRect(120, 120, 1305, 360));
    m_search = new QMOcx::cText(this);
    place(m_search, 1440, 120, 2925, 345);
    titleLabel(QStringLiteral("찾기종류"), QRect(4440, 120, 1305, 360));
    m_searchColumn = new QComboBox(this);
    m_searchColumn->setEditable(false);
    m_searchColumn->setToolTip(QStringLiteral("자료검색항목선택"));
    m_searchColumn->setFont(QFont(QStringLiteral("굴림체"), 11));
    place(m_searchColumn, 5760, 120, 3345, 345);

    // The search takes Enter whole: it must not go on to the grid the
    // focus has moved to, nor to the window.
    connect(m_search, &QMOcx::cText::KeyDown, this, [this](int16_t &keyCode, int16_t &) {
        if (keyCode != 13)
            return;
        keyCode = 0;
        searchTyped();
    });
}

// Columns are numbered from 1 as the grid counts them, and counter is advanced here so the
// caller's next column lands after this one. MaxCols only grows here, so a wider grid left by an
// earlier lookup keeps its extra columns until sbDicColumns trims them. Only a float column with a
// positive size gets the float kind.
void FrmDatadic1::sbSSAddColumn(const QString &title, const QString &fieldType, int16_t titleSize, int16_t decSize,
                                int &counter)
{
    step([&] {
        ++counter;
        if (SS().maxCols() < counter)
            SS().setMaxCols(counter);
        SS().setHeader(counter, title);
        SS().showColumn(counter, titleSize);
        if (fieldType == QLatin1String("F") && titleSize > 0)
            SS().floatColumn(counter, titleSize, decSize);
    });
}

// Runs on each activation, so m_columns is cleared first and refilled with one entry per grid
// column: m_columns[i] describes grid column i + 1. Example: three items, the second of type F,
// give counter 3, a float column 2 and edit columns 1 and 3 of length 100.
void FrmDatadic1::sbDicColumns()
{
    const LookupState &s = lookupState();
    m_columns.clear();
    int counter = 0;
    auto add = [&](const auto &item) {
        m_columns.push_back({item.ColName, item.CaseName});
        sbSSAddColumn(item.TitleName, item.FieldType, item.TitleSize, item.DecSize, counter);
        if (item.FieldType != QLatin1String("F"))
            SS().lengthColumn(counter, 100);
    };
    // gridMode picks which item list defines the columns; the other list is ignored.
    if (s.gridMode)
        for (const DicSSItem &item : s.ssItems)
            add(item);
    else
        for (const DicItem &item : s.items)
            add(item);
    // The final MaxCols(counter) drops columns left over from a previous, wider lookup, and the
    // rows are cut back to one.
    SS().setColsFrozen(1);
    SS().setMaxCols(counter);
    SS().setMaxRows(1);
}

dic::MultiQuery FrmDatadic1::query() const
{
    const LookupState &s = lookupState();
    // When the current entry carries no data, the search column is -1.
    const QVariant item = m_searchColumn->currentData();
    return {m_columns, item.isValid() ? item.toInt() : -1, s.Dictable, s.DicWhere, descending()};
}

// Returns false without opening anything when building the statement fails inside step. ShowSql is
// stored before open, so it holds the statement even when the open fails.
bool FrmDatadic1::fnDicQuery(const std::function<BoundText(const dic::MultiQuery &)> &build)
{
    BoundText statement;
    if (!step([&] { statement = build(query()); }))
        return false;
    lookupState().ShowSql = statement.text;
    return open(statement);
}

bool FrmDatadic1::searchAsTyped()
{
    const QString typed = m_search->Text();
    // A non-empty All suffix switches typed searches to the combined statement; an empty one uses
    // the plain search.
    if (!m_all.isEmpty())
        return fnDicQuery([&](const dic::MultiQuery &q) { return dic::multiAll(q, m_all, typed); });
    return fnDicQuery([&](const dic::MultiQuery &q) { return dic::multiSearch(q, typed); });
}

void FrmDatadic1::activated()
{
    sbDicCaption();
    sbDicColumns();
    // With nothing typed, no query runs: the grid keeps its freshly built columns and the focus
    // waits in the search box.
    if (m_search->Text().isEmpty()) {
        m_search->setFocus();
        return;
    }
    if (searchAsTyped())
        sbDicFill(true);
}

void FrmDatadic1::searchTyped()
{
    // Unlike activated, this fills the grid whatever the search returned, then makes row 1, column
    // 1 active and gives the cells the focus.
    searchAsTyped();
    sbDicFill(true);
    SS().activateCell(1, 1);
    SS().focusCells();
}

void FrmDatadic1::letterClicked(int index)
{
    // When step fails or the condition comes back empty, the grid is left as it is.
    const dic::LetterMode mode = dic::letterMode(modeTag());
    QString condition;
    if (!step([&] {
            const dic::MultiQuery q = query();
            condition = dic::letterCondition(mode, index, dic::searchedAs(q.columns.at(size_t(q.searchColumn)), q.table));
        }))
        return;
    if (condition.isEmpty())
        return;
    // The letters always run the ordinary statement, also in "All" mode.
    if (fnDicQuery([&](const dic::MultiQuery &q) { return dic::multiLetters(q, condition); }))
        sbDicFill(true);
}

void FrmDatadic1::sbDicSelect()
{
    // The empty row of a search without results would blank the caller's boxes.
    if (showingNoRows()) {
        closeCancelled();
        return;
    }
    LookupState &s = lookupState();
    // picked gets one value per grid column, at index col - 1; cellValue gives float cells as
    // numbers and other cells as text.
    const int row = SS().activeRow();
    const int columns = SS().maxCols();
    s.picked.assign(size_t(columns), com::Variant());
    for (int col = 1; col <= columns; ++col)
        s.picked[size_t(col - 1)] = SS().cellValue(col, row);
    closePicked();
}

} // namespace data::lookup
