// The lookup grid on the library's grid control, set as the lookup windows
// store it: single-row selection in light yellow, no tool strip, no row
// adding or deleting.
#include "DicGrid.h"

#include "controls/grid/sSpread.h"

#include <map>

namespace data::lookup {

namespace {

class SSpreadDicGrid final : public DicGrid {
public:
    explicit SSpreadDicGrid(QWidget *parent) : m_control(new QMOcx::sSpread(parent)), m_grid(m_control->grid())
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
    com::ObjectRef object() override { return m_control->object(); }

    int maxCols() const override { return m_grid.maxCols(); }
    void setMaxCols(int cols) override { m_grid.setMaxCols(cols); }
    int maxRows() const override { return m_grid.maxRows(); }
    void setMaxRows(int rows) override
    {
        m_grid.setMaxRows(rows);
        // A column kind covers the rows there are when it is set; the rows of
        // the next fill take it again.
        for (const auto &[col, kind] : m_kinds)
            applyKind(col, kind);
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
    void floatColumn(int col, int digits, int decimals) override { setKind(col, {true, digits, decimals}); }
    void lengthColumn(int col, int length) override { setKind(col, {false, length, 0}); }
    void clearFirstRow() override { m_control->core().sbScreenClear(1); }
    void clearData() override
    {
        const int rows = m_grid.dataRowCnt();
        if (rows > 0)
            m_grid.clearRange(0, 1, m_grid.maxCols(), rows, true);
    }

    int activeRow() const override { return m_grid.activeRow(); }
    void activateCell(int col, int row) override { m_control->core().sbSSRowActive(row, col); }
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
    struct Kind {
        bool number;
        int size;
        int decimals;
    };
    void setKind(int col, Kind kind)
    {
        m_kinds[col] = kind;
        applyKind(col, kind);
    }
    void applyKind(int col, const Kind &kind)
    {
        if (col > m_grid.maxCols())
            return;
        if (kind.number)
            m_control->core().sbSSCellFloat(col, kind.size, kind.decimals, QString());
        else
            m_control->core().sbSSCellLength(col, kind.size);
    }

    QMOcx::sSpread *m_control;
    spread::Spread &m_grid;
    std::map<int, Kind> m_kinds;
};

} // namespace

std::unique_ptr<DicGrid> makeDicGrid(QWidget *parent) { return std::make_unique<SSpreadDicGrid>(parent); }

} // namespace data::lookup
