// The lookup grid on the library's grid control, set as the lookup windows
// store it: single-row selection in light yellow, no tool strip, no row
// adding or deleting.
#include "data/lookup/DicGrid.h"

#include "controls/grid/sSpread.h"
#include "data/DicFill.h"
#include "platform/spread/SpreadDispatch.h"

#include <cmath>

namespace data::lookup {

namespace {

// The grid's members by name for the dialogs' callers, and the cells of the
// query object's fill straight into the grid.
class DicGridObject final : public spread::SpreadDispatch, public DicFillGrid {
public:
    using SpreadDispatch::SpreadDispatch;
    void putCell(int32_t col, int32_t row, const QString &text, bool byType) override
    {
        spread::Spread &g = grid();
        g.setRow(row);
        g.setCol(col);
        // A number cell reads its value with the plain decimal point, and a
        // block takes the text in every cell it spans: both go the members' way.
        if (byType && g.cellType() == spread::CellFloat)
            g.setValue(text);
        else if (g.blockMode())
            g.setText(text);
        else
            g.setText(col, row, text);
    }
};

class SSpreadDicGrid final : public DicGrid {
public:
    explicit SSpreadDicGrid(QWidget *parent)
        : m_control(new QMOcx::sSpread(parent)), m_grid(m_control->grid()),
          m_cells(std::make_shared<DicGridObject>(m_grid))
    {
        m_control->putShowToolBar(false);
        m_control->putEnterMaxRowsAdd(false);
        m_control->putEnableDelete(false);
        m_grid.setOperationMode(spread::OperationSingle);
        m_grid.setSelBackColor(12648447);
        QObject::connect(m_control, &QMOcx::sSpread::DblClick, m_control, [this](int col, int row) {
            if (onDblClick)
                onDblClick(col, row);
        });
        QObject::connect(m_control, &QMOcx::sSpread::KeyDown, m_control, [this](int16_t &keyCode, int16_t &) {
            if (keyCode == 13 && onEnter)
                onEnter();
        });
    }

    QWidget *widget() override { return m_control; }
    // The inner grid's members: the fill writes every cell through them, and
    // the control's own pass-through would only add a layer per cell.
    com::ObjectRef object() override { return m_cells; }

    int maxCols() const override { return m_grid.maxCols(); }
    void setMaxCols(int cols) override { m_grid.setMaxCols(cols); }
    int maxRows() const override { return m_grid.maxRows(); }
    void setMaxRows(int rows) override
    {
        m_grid.setMaxRows(rows);
    }
    void setColsFrozen(int cols) override { m_grid.setColsFrozen(cols); }
    void setHeader(int col, const QString &title) override { m_control->core().SetText(col, 0, title); }
    QString header(int col) const override { return m_grid.cellText(col, 0); }
    void showColumn(int col, int width) override
    {
        int16_t w = int16_t(width);
        m_control->core().sbSSCellHiddenWidthSave(col, 0, w);
    }
    int columnWidth(int col) const override { return int(m_grid.colWidth(col)); }
    // The kinds of the control's column helpers, given to the whole column so
    // that the rows of every later fill have them too.
    void floatColumn(int col, int digits, int decimals) override
    {
        const double widest = digits > 0 ? std::pow(10.0, digits) - 1 : 0;
        wholeColumn(col, [&] {
            m_grid.setCellType(spread::CellFloat);
            m_grid.setTypeFloatDecimalPlaces(decimals);
            m_grid.setTypeFloatMin(-widest);
            m_grid.setTypeFloatMax(widest);
            m_grid.setTypeFloatSeparator(true);
            m_grid.setTypeHAlign(spread::HAlignRight);
        });
    }
    void lengthColumn(int col, int length) override
    {
        wholeColumn(col, [&] {
            m_grid.setCellType(spread::CellEdit);
            m_grid.setTypeHAlign(spread::HAlignLeft);
            m_grid.setTypeEditLen(length > 0 ? length : 100);
        });
    }
    void clearFirstRow() override { m_control->core().sbScreenClear(1); }
    void clearData() override
    {
        const int rows = m_grid.dataRowCnt();
        if (rows > 0)
            m_grid.clearRange(0, 1, m_grid.maxCols(), rows, true);
    }

    void setReDraw(bool on) override { m_grid.setReDraw(on); }

    int activeRow() const override { return m_grid.activeRow(); }
    void activateCell(int col, int row) override { m_control->core().sbSSRowActive(row, col); }
    void focusCells() override { m_grid.setFocus(); }
    int cellType(int col, int row) const override
    {
        m_grid.setCol(col);
        m_grid.setRow(row);
        return m_grid.cellType();
    }
    QString cellText(int col, int row) const override { return m_grid.cellText(col, row); }
    com::Variant cellValue(int col, int row) const override
    {
        if (cellType(col, row) != spread::CellFloat)
            return com::Variant(cellText(col, row));
        return com::Variant(m_grid.value());
    }

private:
    template <class Fn> void wholeColumn(int col, Fn &&settings)
    {
        m_grid.setCol(col);
        m_grid.setCol2(col);
        m_grid.setRow(-1);
        m_grid.setRow2(-1);
        m_grid.setBlockMode(true);
        settings();
        m_grid.setBlockMode(false);
    }

    QMOcx::sSpread *m_control;
    spread::Spread &m_grid;
    std::shared_ptr<DicGridObject> m_cells;
};

} // namespace

std::unique_ptr<DicGrid> makeDicGrid(QWidget *parent) { return std::make_unique<SSpreadDicGrid>(parent); }

} // namespace data::lookup
