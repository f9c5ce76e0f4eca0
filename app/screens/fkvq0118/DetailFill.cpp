#include "app/screens/fkvq0118/DetailFill.h"

#include "app/screens/fkvq0118/GridLayout.h"
#include "app/screens/fkvq0118/OrderFill.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "app/grid/ListFill.h"
#include "app/services/RecordWalk.h"
#include "app/services/Statement.h"
#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

namespace fkvq0118 {

using frame::step;

bool fillDetail(data::clsDataModule &query, spread::SpreadModel &grid, DetailGrid kind, const QString &procedure,
                const QStringList &arguments)
{
    if (!services::open(query, services::Statement(detailCall(procedure, int(arguments.size())), arguments)))
        return false;
    const int columns = detailColumnCount(kind);
    std::vector<std::vector<QString>> records;
    step([&] {
        services::forEachRecord(query, [&](data::clsDataModule &record) {
            records.push_back(services::fieldTexts(record, columns));
        });
    });
    step([&] { query.MClose(); });

    std::optional<gridkit::BadNumber> bad, unshowable;
    const std::vector<DetailRow> rows = buildDetailGrid(kind, records, &bad, &unshowable);
    const gridkit::RedrawOff quiet(grid);
    if (rows.empty()) {
        step([&] { gridkit::emptyGrid(grid, 1); });
        return true;
    }
    step([&] { gridkit::emptyGrid(grid, int(rows.size())); });
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = int(r) + 1;
        step([&] {
            for (int col = 1; col <= columns; ++col) {
                const QString &text = rows[r].cells[size_t(col - 1)];
                if (text.isEmpty())
                    continue;
                try {
                    grid.setText(col, row, text);
                } catch (const vb::Error &e) {
                    if (e.number() != vb::errTypeMismatch)
                        throw; // a number cell refusing a non-number has been reported once
                }
            }
            if (!rows[r].total) {
                if (kind == DetailGrid::Fabric)
                    fitFabricRowHeight(grid, row);
                return;
            }
            paintTotalRow(grid, row, 1, columns, QColor(240, 240, 240), QColor(0, 0, 150), detailLabelColumn(kind));
        });
    }
    gridkit::reportFigureFaults(grid, bad, unshowable);
    return true;
}

} // namespace fkvq0118
