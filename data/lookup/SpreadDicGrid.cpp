// The lookup grid on the outside grid.
#include "DicGrid.h"

#include "platform/spread/Spread.h"
#include "platform/spread/SpreadDispatch.h"

#include <cmath>

namespace data::lookup {

namespace {

class SpreadDicGrid final : public DicGrid {
public:
    // The grid allows single-row selection and does not keep edit mode between cells. m_object
    // wraps the same grid, so late-bound callers and this class see one state.
    explicit SpreadDicGrid(QWidget *parent) : m_grid(new spread::Spread(parent))
    {
        m_grid->setOperationMode(spread::OperationSingle);
        m_grid->setSelBackColor(12648447);
        m_grid->setEditModePermanent(false);
        m_object = std::make_shared<spread::SpreadDispatch>(*m_grid);
        // Double clicks and Enter are passed on only when the dialog has set onDblClick or
        // onEnter; otherwise nothing is called.
        QObject::connect(m_grid, &spread::Spread::DblClick, m_grid, [this](int col, int row) {
            if (onDblClick)
                onDblClick(col, row);
        });
        QObject::connect(m_grid, &spread::Spread::KeyDown, m_grid, [this](int16_t &keyCode, int16_t &) {
            if (keyCode == 13 && onEnter)
                onEnter();
        });
    }

    QWidget *widget() override { return m_grid; }
    com::ObjectRef object() override { return m_object; }

    int maxCols() const override { return m_grid->maxCols(); }
    void setMaxCols(int cols) override { m_grid->setMaxCols(cols); }
    void setMaxRows(int rows) override { m_grid->setMaxRows(rows); }
    int maxRows() const override { return m_grid->maxRows(); }
    void setColsFrozen(int cols) override { m_grid->setColsFrozen(cols); }
    void setHeader(int col, const QString &title) override { m_grid->setText(col, 0, title); }
    QString header(int col) const override { return m_grid->cellText(col, 0); }
    void showColumn(int col, int width) override
    {
        // ColHidden acts on the current column, so Col is set first.
        m_grid->setCol(col);
        m_grid->setColHidden(false);
        m_grid->setColWidth(col, width);
    }
    // colWidth is fractional and is rounded to the nearest whole number, so 12.5 becomes 13.
    int columnWidth(int col) const override { return int(std::lround(m_grid->colWidth(col))); }

    void floatColumn(int col, int digits, int decimals) override
    {
        // The limit is the widest whole number with that many digits: 5 digits give a range of
        // -99999 to 99999, and 0 digits give a range of just 0.
        const double limit = std::pow(10.0, digits) - 1;
        inColumn(col, [&] {
            m_grid->setCellType(spread::CellFloat);
            m_grid->setTypeFloatDecimalPlaces(decimals);
            m_grid->setTypeFloatMin(-limit);
            m_grid->setTypeFloatMax(limit);
            m_grid->setTypeFloatSeparator(true);
            m_grid->setTypeHAlign(spread::HAlignRight);
        });
    }
    void lengthColumn(int col, int length) override
    {
        inColumn(col, [&] {
            m_grid->setCellType(spread::CellEdit);
            m_grid->setTypeHAlign(spread::HAlignLeft);
            // A length of zero or less falls back to 100.
            m_grid->setTypeEditLen(length > 0 ? length : 100);
        });
    }
    void clearFirstRow() override
    {
        // The first row is created if it is missing so the clear has a row to act on; only columns
        // 1 onward are cleared, and column 0 is left as it is.
        if (m_grid->maxRows() < 1)
            m_grid->setMaxRows(1);
        m_grid->clearRange(1, 1, m_grid->maxCols(), 1, true);
    }
    void clearData() override
    {
        // Clears from column 0 through every data row; when there is no data, nothing is touched.
        const int rows = m_grid->dataRowCnt();
        if (rows > 0)
            m_grid->clearRange(0, 1, m_grid->maxCols(), rows, true);
    }

    int activeRow() const override { return m_grid->activeRow(); }
    void activateCell(int col, int row) override { m_grid->setActiveCell(col, row); }
    int cellType(int col, int row) const override
    {
        // Moves the grid's current cell, and the cell stays there afterwards.
        m_grid->setCol(col);
        m_grid->setRow(row);
        return m_grid->cellType();
    }
    QString cellText(int col, int row) const override { return m_grid->cellText(col, row); }
    com::Variant cellValue(int col, int row) const override
    {
        if (cellType(col, row) != spread::CellFloat)
            return com::Variant(cellText(col, row));
        // value reads the current cell that cellType has just set, so the type check must come
        // first.
        return com::Variant(m_grid->value());
    }

private:
    // The column's own setting, so that rows added by the next fill have it too.
    template <class Fn> void inColumn(int col, Fn &&settings)
    {
        // Row -1 across Col to Col2 addresses the whole column. Block mode is switched off
        // afterwards so that later setters act on a single cell again.
        m_grid->setCol(col);
        m_grid->setCol2(col);
        m_grid->setRow(-1);
        m_grid->setRow2(-1);
        m_grid->setBlockMode(true);
        settings();
        m_grid->setBlockMode(false);
    }

    spread::Spread *m_grid;
    std::shared_ptr<spread::SpreadDispatch> m_object;
};

} // namespace

std::unique_ptr<DicGrid> makeDicGrid(QWidget *parent) { return std::make_unique<SpreadDicGrid>(parent); }

} // namespace data::lookup
