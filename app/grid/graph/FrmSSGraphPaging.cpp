// The graph window's paging bar: pages of points, the pie's turn, the held
// buttons' repeat, printing and the JPEG picture.
#include "app/grid/graph/FrmSSGraph.h"

#include "app/frame/uitools/FileNameClean.h"
#include "app/grid/SheetExport.h"
#include "app/grid/SheetServices.h"
#include "app/grid/graph/GraphPaging.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/win/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace gridkit {

namespace {

constexpr int kFirstRepeatMs = 450;
constexpr int kRepeatMs = 60;
constexpr int kPrintMarginPercent = 15;

} // namespace

// The size is clamped by pageSizeFor first, so a request above the points or above 1,000 settles
// at the cap: 40 points and n = 50 give 40. An unchanged size returns before the scroll bar or
// labels are touched, and the callers that need fresh labels set them themselves.
void FrmSSGraph::sbGraphPageSize(int n)
{
    n = pageSizeFor(n, m_figures.count);
    if (chtGraph->maxPointsPerPage() == n)
        return;
    chtGraph->setMaxPointsPerPage(n);
    sbGraphScrollSet(fnGraphKind(), n);
    sbGraphPageInfo();
}

// Each property is written only when it differs from the one the bar already has. A bar chart of
// 40 points at 15 a page gets maximum 25 and page step 15. A pie gets 0 to 359 with step 45, its
// size buttons disabled and its value put back to 0.
void FrmSSGraph::sbGraphScrollSet(int kind, int n)
{
    if (sclScroll->minimum() != 0)
        sclScroll->setMinimum(0);
    const ScrollRange range = scrollRangeFor(kind, m_figures.count, n);
    for (int i : {6, 7, 8})
        cmdScroll[i]->setEnabled(range.sizeButtons);
    if (sclScroll->maximum() != range.maximum)
        sclScroll->setMaximum(range.maximum);
    if (range.largeChange && sclScroll->pageStep() != *range.largeChange)
        sclScroll->setPageStep(*range.largeChange);
    if (kind == kKindPie && sclScroll->value() != 0)
        sclScroll->setValue(0);
}

// Indexes above 7 are refused because show all (8) goes through showAllOrRedraw. pagingMove
// decides the new value or page size from the bar's state, and a size change rebuilds the whole
// chart before the new size is applied.
void FrmSSGraph::sbGraphMove(int index)
{
    if (index > 7)
        return;
    const bool pie = fnGraphKind() == kKindPie;
    const PagingMove move = pagingMove(index, {sclScroll->value(), sclScroll->minimum(), sclScroll->maximum(),
                                               chtGraph->maxPointsPerPage(), m_figures.count, pie});
    if (!move.acted)
        return;
    if (move.rebuild) {
        sbGraphClear();
        sbGraphBuild(fnGraphKind());
        sbGraphPageSize(move.perPage);
    } else if (sclScroll->value() != move.value) {
        sclScroll->setValue(move.value);
    }
    // The timer starts only when it is idle, so a move made while it already runs keeps its
    // interval and tag.
    if (move.repeats && !tmeScroll.isActive()) {
        tmeScroll.setInterval(kFirstRepeatMs);
        m_scrollTag = QString::number(index);
        tmeScroll.start();
    }
    sbGraphPageInfo();
}

// On a pie the bar's value is the rotation in degrees. Otherwise the axis is shifted by the
// difference from the last value: from 10 to 25 shifts it by 15, so m_lastScroll must follow every
// change of the bar.
void FrmSSGraph::sbGraphScrollTo(int value)
{
    if (fnGraphKind() == kKindPie) {
        chart::SeriesLook look = chtGraph->seriesLook();
        look.pieRotation = value;
        chtGraph->setSeriesLook(look);
    } else {
        chtGraph->shiftBottomAxis(value - m_lastScroll);
        m_lastScroll = value;
    }
    sbGraphPageInfo();
}

void FrmSSGraph::sbGraphPageInfo()
{
    const QStringList texts = pageLabels(sclScroll->value(), sclScroll->maximum(), chtGraph->maxPointsPerPage(),
                                         fnGraphKind() == kKindPie);
    for (int i = 0; i < 3; ++i)
        lblScroll[i]->setText(texts[i]);
}

void FrmSSGraph::pagingButtonPressed(int index)
{
    sbGraphMove(index);
}

// Putting back the first, longer interval makes the next press wait before it repeats, whichever
// interval the timer had reached.
void FrmSSGraph::pagingButtonReleased()
{
    tmeScroll.stop();
    tmeScroll.setInterval(kFirstRepeatMs);
    m_scrollTag.clear();
    focusChart();
}

// After a rebuild a pie only needs its turn range reset. Other kinds go to all points for index 8
// (still at most 1,000) or to the default 15.
void FrmSSGraph::showAllOrRedraw(int index)
{
    sbGraphClear();
    sbGraphBuild(fnGraphKind());
    if (fnGraphKind() == kKindPie) {
        sbGraphScrollSet(kKindPie, 0);
        sbGraphPageInfo();
        return;
    }
    sbGraphPageSize(index == 8 ? m_figures.count : kDefaultPerPage);
    // The labels are set again because sbGraphPageSize returns without them when the size did not
    // change.
    sbGraphPageInfo();
}

void FrmSSGraph::printChart()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(chtGraph->titleText());
    QPrintDialog dialog(&printer, this);
    if (ui::services().execDialog(dialog) == QDialog::Accepted)
        chtGraph->printLandscape(printer, kPrintMarginPercent);
    // Focus returns to the chart whether the dialog was accepted or cancelled.
    focusChart();
}

void FrmSSGraph::saveJpg()
{
    // The first save opens in the program's directory; later saves reopen the last folder used.
    if (m_lastFolder.isEmpty())
        m_lastFolder = QDir(win::programDirectory()).absolutePath() + u'/';
    ui::SaveFileRequest request;
    request.title = QStringLiteral("파일로 저장하기");
    request.initialDir = m_lastFolder;
    request.defaultExt = QStringLiteral("jpg");
    request.filter = QStringLiteral("JPEG 그림 파일 (*.jpg)");
    // The title comes from the grid's headers: no folder may hide in it.
    request.fileName = vb::Format(ui::services().now(), QStringLiteral("YYYYMMDD")) + u' ' +
                       frame::fnFileNameClean(chtGraph->titleText(), QStringLiteral("_"));
    const std::optional<QString> chosen = ui::services().saveFileName(request);
    if (!chosen) {
        focusChart();
        return;
    }
    const QString path = *chosen;
    // A chosen path with no file-name part is answered as a cancelled save.
    if (QFileInfo(path).fileName().isEmpty()) {
        sheetMessage(1, 3, QStringLiteral("작업을 취소하셨습니다."),
                     QStringLiteral("작업이 취소되거나 파일명이 정상적으로 입력되지 않았습니다."));
        focusChart();
        return;
    }
    // The folder is remembered before the overwrite question, so a declined or failed save still
    // reopens there.
    m_lastFolder = QFileInfo(path).absolutePath() + u'/';
    try {
        if (QFileInfo::exists(path)) {
            if (!sheetMessage(3, 2, QStringLiteral("파일이 이미 존재합니다."), QStringLiteral("파일을 덮어쓰시겠습니까?"), 2))
                return;
            // The old picture stays until the new one replaces it whole (the
            // chart writes through a temporary file): a failed save loses nothing.
        }
        chtGraph->saveJpeg(path, chtGraph->width(), chtGraph->height());
        sheetMessage(1, 1, QStringLiteral("저장하였습니다."),
                     QStringLiteral("아래 경로로 저장하였습니다.\r\n\r\n경로 : ") + QDir::toNativeSeparators(path));
    } catch (const vb::Error &e) {
        // A vb::Error from the save is reported here, and focus still returns to the chart
        // afterwards.
        sheetSaveFailed(e);
    }
    focusChart();
}

} // namespace gridkit
