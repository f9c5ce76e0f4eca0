/*
 * Builds the code-and-name lookup: a code box and a name box, a pair of options choosing which one
 * is searched, and the shared grid. Enter in either box, a sort option or a letter button builds a
 * statement from lookupState and the window's choices and fills the grid. The statements use
 * DicColKey and DicColName as the column names, and a pick then overwrites those same fields with
 * the picked row's values.
 */
#include "data/lookup/FrmDatadic.h"

#include "controls/entry/cText.h"
#include "data/ClassBas.h"
#include "data/lookup/DicLayout.h"

#include <QGroupBox>
#include <QRadioButton>

namespace data::lookup {

namespace {

DicForm::Design design()
{
    DicForm::Design d;
    // Design values in twips, converted by the DicForm constructor and place.
    d.client = QSize(6300, 6780);
    d.gridFrame = QRect(120, 900, 5415, 5835);
    d.grid = QRect(210, 990, 5235, 5670);
    d.letters = QPoint(5625, 900);
    d.panel = QRect(300, 2775, 5040, 1605);
    d.sortFrame = QRect(4890, 0, 1305, 840);
    d.ascending = QPoint(150, 240);
    d.descending = QPoint(150, 510);
    return d;
}

} // namespace

FrmDatadic::FrmDatadic(QWidget *parent) : DicForm(parent, design())
{
    titleLabel(QStringLiteral("코     드"), QRect(120, 90, 1305, 360));
    m_codeBox = new QMOcx::cText(this);
    place(m_codeBox, 1440, 90, 2355, 360);
    titleLabel(QStringLiteral("이     름"), QRect(120, 465, 1305, 360));
    m_nameBox = new QMOcx::cText(this);
    place(m_nameBox, 1440, 480, 2355, 360);

    auto *findFrame = new QGroupBox(QStringLiteral("검색항목"), this);
    findFrame->setFont(frameFont());
    place(findFrame, 3870, 0, 975, 840);
    const QString captions[] = {QStringLiteral("코드"), QStringLiteral("이름")};
    for (int i = 0; i < 2; ++i) {
        auto *option = new QRadioButton(captions[i], findFrame);
        option->setFont(frameFont());
        place(option, 150, 240 + 270 * i, 780, 240);
        // Choosing an option enables only the box it searches.
        connect(option, &QRadioButton::clicked, this, [this, i] { selectFind(i); });
        m_find[size_t(i)] = option;
    }
    m_find[0]->setChecked(true);

    for (QMOcx::cText *box : {m_codeBox, m_nameBox})
        connect(box, &QMOcx::cText::KeyDown, this, [this](int16_t &keyCode, int16_t &) {
            // Key code 13 is Enter.
            if (keyCode == 13)
                searchTyped();
        });
}

void FrmDatadic::selectFind(int index)
{
    m_find[size_t(index)]->setChecked(true);
    m_codeBox->setEnabled(index == 0);
    m_nameBox->setEnabled(index == 1);
}

// Name search holds whenever the code option is not checked.
bool FrmDatadic::searchByName() const { return !m_find[0]->isChecked(); }

dic::CodeNameQuery FrmDatadic::query() const
{
    const LookupState &s = lookupState();
    return {s.DicColKey, s.DicColName, s.Dictable, s.DicWhere, searchByName(), descending()};
}

void FrmDatadic::activated()
{
    sbDicCaption();
    BoundText statement;
    // If building the statement fails, the failure is shown and the default statement goes on to
    // sbDicQuery.
    step([&] { statement = codeNameSearchFromBoxes(); });
    sbDicQuery(statement);
    sbDicFill(false);
}

BoundText FrmDatadic::codeNameSearchFromBoxes() const
{
    // The text comes from the box that belongs to the checked option.
    return dic::codeNameSearch(query(), (searchByName() ? m_nameBox : m_codeBox)->Text());
}

void FrmDatadic::searchTyped()
{
    sbDicQuery(codeNameSearchFromBoxes());
    sbDicFill(false);
    // Activating cell (1, 1) lets Enter in the grid pick the first row.
    SS().activateCell(1, 1);
}

void FrmDatadic::letterClicked(int index)
{
    const LookupState &s = lookupState();
    const QString condition =
        dic::letterCondition(dic::letterMode(modeTag()), index, searchByName() ? s.DicColName : s.DicColKey);
    // An empty condition runs no search and leaves the grid as it is.
    if (condition.isEmpty())
        return;
    sbDicQuery(dic::codeNameLetters(query(), condition));
    sbDicFill(false);
}

void FrmDatadic::sbDicSelect()
{
    LookupState &s = lookupState();
    const int row = SS().activeRow();
    // With no active row both fields are cleared, so a cancel leaves no stale column names behind.
    if (row == 0) {
        s.DicColKey.clear();
        s.DicColName.clear();
        closeCancelled();
        return;
    }
    // Columns 1 and 2 hold the key and the name.
    s.DicColKey = SS().cellText(1, row);
    s.DicColName = SS().cellText(2, row);
    // The empty row of a search without results is no pick either.
    if (showingNoRows() || (s.DicColKey.trimmed().isEmpty() && s.DicColName.trimmed().isEmpty())) {
        closeCancelled();
        return;
    }
    closePicked();
}

} // namespace data::lookup
