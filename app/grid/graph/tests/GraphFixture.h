#pragma once
// The graph window on the demo sheet: the scripted ui (fixed clock, so the
// point colours repeat), the window in its starting options, and small grids
// of made-up rows.
#include "app/grid/graph/FrmSSGraph.h"
#include "app/grid/tests/DemoSheet.h"
#include "app/grid/tests/MessageAnswers.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/win/OleColor.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace graphtest {

// Sheet columns the tests chart.
inline constexpr int kBuyerCol = 3, kStyleCol = 4, kQtyCol = 6, kYarnCol = 9, kTodayCol = 14;

class GraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qmtest::app();
        services.setNow(QDateTime(QDate(2014, 3, 1), QTime(9, 30)));
        services.setScreenSize(QSize(1280, 1024));
        sheet = std::make_unique<sheettest::DemoSheet>();
        sheet->fill(40);
        window = &gridkit::FrmSSGraph::instance();
        // The window keeps its options between shows; every case starts from the first show's.
        window->chkViewAuto->setChecked(false);
        window->optType[1]->setChecked(true);
        window->cboValueRatio->setCurrentIndex(2);
        window->chkViewAuto->setChecked(true);
    }
    void TearDown() override
    {
        window->sbSet_SSGraph_Close();
        qmtest::settle();
    }

    void open(int xCol, int yCol, const QString &title = QStringLiteral("데모"))
    {
        window->sbDisp_SS_Graph_Init(*sheet->sheet.grid, xCol, yCol, title, {}, {}, true);
        settle();
    }
    void choose(int type)
    {
        window->optType[type]->setChecked(true);
        settle();
    }
    void settle()
    {
        qmtest::settle();
        window->chtGraph->refresh();
    }
    // A grid of X texts and Y texts in columns 1 and 2 under one header row.
    std::unique_ptr<spread::Spread> smallGrid(const QStringList &xs, const QStringList &ys)
    {
        auto grid = std::make_unique<spread::Spread>();
        grid->setMaxCols(2);
        grid->setMaxRows(int(xs.size()));
        grid->setText(1, spread::kHeader, QStringLiteral("원사명"));
        grid->setText(2, spread::kHeader, QStringLiteral("입고량"));
        for (int r = 1; r <= xs.size(); ++r) {
            grid->setText(1, r, xs[r - 1]);
            grid->setText(2, r, ys[r - 1]);
        }
        return grid;
    }
    // Each kind of chart with its marks on, in each mark text: check is told where.
    void everyKindAndMark(const std::function<void(const QString &)> &check)
    {
        for (int type : {1, 0, 2}) {
            choose(type);
            window->chkViewValue->setChecked(true);
            for (int style = 0; style < window->cboValueType->count(); ++style) {
                window->cboValueType->setCurrentIndex(style);
                settle();
                check(QStringLiteral("chart %1, marks %2").arg(type).arg(window->cboValueType->currentText()));
            }
        }
    }
    QString cell(int col, int row) const { return window->SS_TXT->cellText(col, row); }
    QColor cellBack(int col, int row) const
    {
        window->SS_TXT->setCol(col);
        window->SS_TXT->setRow(row);
        return win::fromOleColor(window->SS_TXT->backColor());
    }

    ui::ScriptedServices services;
    ui::ScopedServices scoped{services};
    sheettest::MessageAnswers answers{services};
    std::unique_ptr<sheettest::DemoSheet> sheet;
    gridkit::FrmSSGraph *window = nullptr;
};

} // namespace graphtest
