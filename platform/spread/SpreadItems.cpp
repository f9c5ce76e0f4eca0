/*
 * Exposes the grid's data cells to a Qt table view and draws and edits them. SpreadItemModel
 * shifts every view index by one, so view cell (0,0) is grid cell (1,1); it reads text through
 * cellText and passes edits to commitUserEdit. It caches the row and column counts, and resync
 * must be called to bring them up to date. SpreadDelegate paints each cell through SpreadPainter
 * and builds a combo box or line edit from the cell's style. While the user types, it keeps the
 * text in the grid's m_editing and emits EditChange. It emits EditMode 1 when an editor opens and
 * EditMode 0 when it closes, with whether the cell's text changed.
 */
#include "platform/spread/SpreadItems.h"

#include "platform/spread/Spread.h"
#include "platform/spread/SpreadPainter.h"
#include "platform/spread/SpreadView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

namespace spread {

namespace {
// Dynamic property name. setEditorData stores the editor's starting text under it, and
// destroyEditor reads it back to decide whether the edit changed the cell.
const char *const kOriginalText = "spreadOriginalText";

// Only these cell types can get Qt::ItemIsEditable; every other type is read-only in the view.
bool editableType(int type)
{
    switch (type) {
    case CellDate:
    case CellEdit:
    case CellFloat:
    case CellInteger:
    case CellPic:
    case CellTime:
    case CellCombo:
    case CellPercent:
    case CellNumber: return true;
    default: return false;
    }
}
} // namespace

// ---- item model ----------------------------------------------------------------

SpreadItemModel::SpreadItemModel(Spread &grid, QObject *parent) : QAbstractTableModel(parent), m_grid(grid)
{
    // The counts are cached so rowCount and columnCount stay fixed between resets. The view must
    // never be told one size while the grid has another, so only resync changes them.
    m_rows = grid.maxRows();
    m_cols = grid.maxCols();
}

QVariant SpreadItemModel::data(const QModelIndex &index, int role) const
{
    // Both roles give the same text, so an editor opens with exactly what the cell shows.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_grid.cellText(gridCol(index), gridRow(index));
    return {};
}

Qt::ItemFlags SpreadItemModel::flags(const QModelIndex &index) const
{
    // Every index is at least enabled and selectable, even when it cannot be edited.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = gridCol(index), row = gridRow(index);
    // Indexes that fall outside the store's columns or data rows stay read-only.
    if (!m_grid.store().isCol(col) || !m_grid.store().isDataRow(row))
        return f;
    const int mode = m_grid.operationMode();
    const CellStyle &style = m_grid.cellStyle(col, row);
    // A locked style only blocks editing while protection is on.
    const bool locked = m_grid.protect() && style.lock;
    // All three must hold: normal or row operation mode, not locked, and an editable type.
    if ((mode == OperationNormal || mode == OperationRow) && !locked && editableType(style.cellType))
        f |= Qt::ItemIsEditable;
    return f;
}

bool SpreadItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only edit-role writes reach the grid; every other role is refused.
    if (role != Qt::EditRole)
        return false;
    // The grid decides whether the text is taken, and its answer goes back to the view.
    return m_grid.commitUserEdit(gridCol(index), gridRow(index), value.toString());
}

bool SpreadItemModel::resync()
{
    // When the size is unchanged there is no reset, and the caller learns this from the false
    // return.
    if (m_rows == m_grid.maxRows() && m_cols == m_grid.maxCols())
        return false;
    // The counts change only between beginResetModel and endResetModel, so the view never reads
    // counts it was not told about.
    beginResetModel();
    m_rows = m_grid.maxRows();
    m_cols = m_grid.maxCols();
    endResetModel();
    return true;
}

void SpreadItemModel::allCellsChanged()
{
    // An empty model has no valid index, so this guard keeps index(-1, -1) from being used as the
    // range's end.
    if (m_rows > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1));
}

// ---- delegate ------------------------------------------------------------------

SpreadDelegate::SpreadDelegate(Spread &grid, SpreadPainter &painter, QObject *parent)
    : QStyledItemDelegate(parent), m_grid(grid), m_painter(painter)
{
}

void SpreadDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Selection and current-cell state are worked out here, so SpreadPainter draws from the grid's
    // rules rather than the view's.
    SpreadPainter::State state;
    // In the normal mode only a block shows selected; the active cell has its frame.
    state.selected = (option.state & QStyle::State_Selected)
                     && (m_grid.operationMode() != OperationNormal || m_grid.isBlockSelected());
    const int col = SpreadItemModel::gridCol(index), row = SpreadItemModel::gridRow(index);
    // The current-cell flag compares with the grid's active cell, not the view's current index.
    state.current = m_grid.activeCol() == col && m_grid.activeRow() == row;
    // The painter is saved and restored, so whatever SpreadPainter changes does not carry over
    // into the next cell.
    painter->save();
    m_painter.paint(*painter, option.rect, col, row, state);
    painter->restore();
}

QWidget *SpreadDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int col = SpreadItemModel::gridCol(index), row = SpreadItemModel::gridRow(index);
    const CellStyle &style = m_grid.cellStyle(col, row);
    const TypeSettings &types = m_grid.store().typesAt(style.types);
    QWidget *editor;
    // Combo items come from comboList split on tabs, with empty parts dropped; for example
    // "A\t\tB" gives two items, A and B.
    if (style.cellType == CellCombo) {
        auto *combo = new QComboBox(parent);
        combo->addItems(types.comboList.split(u'\t', Qt::SkipEmptyParts));
        combo->setEditable(types.comboEditable);
        editor = combo;
        // Every user change stores the combo's shown text as the edit in progress, then tells the
        // grid's listeners.
        auto edited = [this, combo, col, row] {
            m_grid.m_editing = {true, col, row, combo->currentText()};
            emit m_grid.EditChange(col, row);
        };
        // QComboBox has a line edit only when it is editable, so typing is tracked only for
        // editable combos.
        if (combo->lineEdit())
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, edited);
        // activated fires when an item is picked from the list, which covers non-editable combos.
        connect(combo, &QComboBox::activated, this, edited);
    } else {
        auto *line = new QLineEdit(parent);
        line->setFrame(false);
        // Length and password settings apply only to plain edit cells.
        if (style.cellType == CellEdit) {
            // A length of 0 or less leaves QLineEdit's own limit in place.
            if (types.editLen > 0)
                line->setMaxLength(types.editLen);
            if (types.editPassword)
                line->setEchoMode(QLineEdit::Password);
        }
        // Any alignment other than right or center is shown left-aligned.
        line->setAlignment(style.hAlign == HAlignRight    ? Qt::AlignRight
                           : style.hAlign == HAlignCenter ? Qt::AlignHCenter
                                                          : Qt::AlignLeft);
        // 1 means no case change, 0 means lower case, and any other value means upper case. Only
        // edit cells use their setting; all other types get 1.
        const int charCase = style.cellType == CellEdit ? types.editCharCase : 1;
        connect(line, &QLineEdit::textEdited, this, [this, line, col, row, charCase](const QString &text) {
            // Letters change case as they are typed, keeping the caret where it is.
            if (charCase != 1) {
                const QString cased = charCase == 0 ? text.toLower() : text.toUpper();
                // The text is rewritten only when casing changed it; for example, typing "aB" in
                // an upper-case cell becomes "AB". setText moves the caret to the end, so the
                // caret position is put back afterwards.
                if (cased != text) {
                    const int caret = line->cursorPosition();
                    line->setText(cased);
                    line->setCursorPosition(caret);
                }
            }
            // The edit is recorded after casing, so m_editing holds the text as it now shows.
            m_grid.m_editing = {true, col, row, line->text()};
            emit m_grid.EditChange(col, row);
        });
        editor = line;
    }
    // The editor uses the cell's own font, so the text does not change size when editing starts.
    editor->setFont(m_painter.font(style.font));
    // The grid's view sees the editor's events before the editor handles them.
    editor->installEventFilter(m_grid.view());
    // Opening an editor always reports mode 1 with no change; destroyEditor sends the closing mode
    // 0.
    emit m_grid.EditMode(col, row, 1, false);
    return editor;
}

void SpreadDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    // The starting text is kept on the editor itself, so destroyEditor needs no other state to
    // compare against.
    editor->setProperty(kOriginalText, text);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // An exact match selects that item. Otherwise an editable combo shows the text as typed,
        // and a non-editable one keeps the item it has.
        const int at = combo->findText(text);
        if (at >= 0)
            combo->setCurrentIndex(at);
        else if (combo->isEditable())
            combo->setEditText(text);
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(text);
        // In replace mode the whole text is selected, so the first key typed replaces it.
        if (m_grid.settings().editModeReplace)
            line->selectAll();
    }
}

void SpreadDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // An editor of any other kind commits an empty text.
    QString text;
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        text = combo->currentText();
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        text = line->text();
    // The commit goes through the model, and so through commitUserEdit.
    model->setData(index, text, Qt::EditRole);
}

void SpreadDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    const int col = SpreadItemModel::gridCol(index), row = SpreadItemModel::gridRow(index);
    // The starting text is compared with the grid's text as it is now. An edit the grid refused,
    // or one that kept the same text, reports no change.
    const bool changed = editor->property(kOriginalText).toString() != m_grid.cellText(col, row);
    // The edit in progress is cleared before EditMode 0 is sent, so its handlers see no edit under
    // way.
    m_grid.m_editing = {};
    QStyledItemDelegate::destroyEditor(editor, index);
    emit m_grid.EditMode(col, row, 0, changed);
}

} // namespace spread
