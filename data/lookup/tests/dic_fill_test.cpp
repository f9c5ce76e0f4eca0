// The query object's fill into the windows' own grid and progress panel,
// which it writes directly, against the same grid and window reached by
// member name as any other caller's are.
#include "data/ComponentState.h"
#include "data/lookup/FrmDatadic1.h"
#include "data/lookup/tests/LookupFixture.h"

#include <QProgressBar>

using namespace data;
using namespace data::lookup;
using lookuptest::LookupFixture;

namespace {

using V = com::Variant;

// Offers the named members of another object and nothing else, so the fill
// can reach that object only by name.
class ByName final : public com::Dispatch {
public:
    ByName(com::ObjectRef inner, std::initializer_list<const char *> names) : m_inner(std::move(inner))
    {
        int id = 1;
        for (const char *name : names) {
            const QString member = QString::fromLatin1(name);
            addProperty(member, id++,
                        [this, member](com::Args &index) { return m_inner->invoke(member, com::InvokeKind::PropertyGet, index); },
                        [this, member](com::Args &index, const V &v) {
                            m_inner->invoke(member, com::InvokeKind::PropertyPut, index, v);
                        });
        }
    }
    QString typeName() const override { return m_inner->typeName(); }

private:
    com::ObjectRef m_inner;
};

struct Filled {
    QStringList cells; // row by row, text and value of each cell
    V col, row;        // where the grid's current cell stands after the fill
    int barMaximum = 0;
    bool panelShown = true;
    friend bool operator==(const Filled &, const Filled &) = default;
};

} // namespace

using DicFill = LookupFixture;

TEST_F(DicFill, TheWindowsGridAndPanelHoldWhatTheirMembersWouldHaveWritten)
{
    // A number column and two text columns, with Hangul and nothing among them.
    const QString sql = QStringLiteral("SELECT '1234.5', 'Y0001', '면' UNION ALL SELECT '', 'Y0002', NULL "
                                       "UNION ALL SELECT '-7', 'Y0003', 'RAW' ORDER BY 2");
    struct Case {
        bool byName;
        bool blockLeftOn; // a caller's block still on: every write reaches the cells back to column 2
    };
    auto fill = [&](const Case &c) {
        FrmDatadic1 form(m_host.get());
        DicGrid &grid = form.SS();
        grid.setMaxCols(3);
        grid.floatColumn(1, 6, 1);
        grid.lengthColumn(2, 100);
        grid.lengthColumn(3, 100);
        grid.setMaxRows(3);
        com::ObjectRef cells = grid.object();
        if (c.blockLeftOn) {
            cells->put("Col2", V(int32_t(2)));
            cells->put("Row2", V(int32_t(1)));
            cells->put("BlockMode", V(true));
        }
        com::ObjectRef window = form.formObject();
        if (c.byName) {
            cells = std::make_shared<ByName>(cells, std::initializer_list<const char *>{"Col", "Row", "Text", "Value", "CellType"});
            window = std::make_shared<ByName>(window, std::initializer_list<const char *>{"PanQry", "ProgressBar1", "FltRate"});
        }
        clsDataModule q;
        q.setConnect(componentState().gDbConnection);
        q.DataSS(cells);
        QString statement = sql;
        EXPECT_TRUE(q.OpenResult(statement, 1, 3));
        grid.setReDraw(false);
        q.SSDataDic(window, V(int32_t(3)));
        grid.setReDraw(true);
        Filled out;
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 3; ++col)
                out.cells << grid.cellText(col, row) << grid.cellValue(col, row).displayText();
        out.col = grid.object()->get("Col");
        out.row = grid.object()->get("Row");
        out.barMaximum = form.progress().bar()->maximum();
        out.panelShown = form.progress().panel()->isVisible();
        return out;
    };
    for (const bool block : {false, true}) {
        SCOPED_TRACE(block ? "block left on" : "no block");
        const Filled direct = fill({false, block});
        EXPECT_EQ(direct, fill({true, block}));
        EXPECT_EQ(direct.barMaximum, 3);
        EXPECT_FALSE(direct.panelShown);
        if (!block) {
            EXPECT_EQ(direct.cells.mid(0, 6), (QStringList{"1,234.5", "1234.5", "Y0001", "Y0001", "면", "면"}));
        }
    }
    EXPECT_TRUE(messages().empty());
}
