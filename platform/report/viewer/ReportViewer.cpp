/*
 * Builds the viewer's toolbar above a scroll area holding a PageView, and keeps the page buttons,
 * page label, print and PDF buttons in step with what is shown. Its state is m_report, m_shown
 * (set only by viewReport, and only when the report has run) and m_page, which is 0-based, or -1
 * with nothing shown; each method that changes the shown report or page ends with updateControls.
 * The print and save dialogs run through ui::services(), and failures are shown with ui::msgBox,
 * so scripted services can answer and record them. setReportSource must be followed by viewReport
 * before paging, printing or saving do anything.
 */
#include "platform/report/viewer/ReportViewer.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateReader.h"
#include "platform/report/viewer/PageView.h"
#include "platform/ui/Services.h"
#include "platform/win/Paths.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {
namespace {

QToolButton *toolButton(QWidget *parent, const QString &text, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

ReportViewer::ReportViewer(QWidget *parent) : QWidget(parent)
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    m_first = toolButton(bar, QStringLiteral("|◀"), QStringLiteral("첫 페이지"));
    m_previous = toolButton(bar, QStringLiteral("◀"), QStringLiteral("이전 페이지"));
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setMinimumWidth(80);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_next = toolButton(bar, QStringLiteral("▶"), QStringLiteral("다음 페이지"));
    m_last = toolButton(bar, QStringLiteral("▶|"), QStringLiteral("마지막 페이지"));
    m_zoom = new QComboBox(bar);
    m_zoom->setEditable(true);
    m_zoom->setToolTip(QStringLiteral("배율"));
    for (int percent : {50, 75, 100, 125, 150, 200, 300})
        m_zoom->addItem(QStringLiteral("%1%").arg(percent), percent);
    m_print = toolButton(bar, QStringLiteral("인쇄"), QStringLiteral("인쇄"));
    m_pdf = toolButton(bar, QStringLiteral("PDF 저장"), QStringLiteral("PDF 파일로 저장"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_first, m_previous, m_pageLabel, m_next, m_last, m_zoom})
        row->addWidget(w);
    row->addStretch();
    row->addWidget(m_print);
    row->addWidget(m_pdf);

    // setWidgetResizable(false) below keeps the view at the size PageView gives itself from its
    // sizeHint, so a zoomed-in page scrolls instead of being squeezed into the viewport.
    m_view = new PageView;
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_view);
    m_scroll->setWidgetResizable(false);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(m_scroll, 1);

    connect(m_first, &QToolButton::clicked, this, &ReportViewer::showFirstPage);
    connect(m_previous, &QToolButton::clicked, this, &ReportViewer::showPreviousPage);
    connect(m_next, &QToolButton::clicked, this, &ReportViewer::showNextPage);
    connect(m_last, &QToolButton::clicked, this, &ReportViewer::showLastPage);
    connect(m_print, &QToolButton::clicked, this, &ReportViewer::printReport);
    connect(m_pdf, &QToolButton::clicked, this, &ReportViewer::saveAsPdf);
    // activated passes the chosen item's index, and that item's data holds its percent as an int.
    connect(m_zoom, &QComboBox::activated, this, [this](int index) { zoom(m_zoom->itemData(index).toInt()); });
    // Typed text such as "125 %" or "125" gives 125. Text that is not a number re-applies the
    // current zoom, which writes its own text back into the box.
    connect(m_zoom->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        QString text = m_zoom->currentText();
        text.remove(u'%');
        bool ok = false;
        const int percent = text.trimmed().toInt(&ok);
        zoom(ok ? percent : zoomPercent());
    });
    // The viewer starts at 100% with every page, print and PDF button disabled, because nothing is
    // shown yet.
    zoom(100);
    updateControls();
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setReportSource(std::shared_ptr<Report> report)
{
    m_report = std::move(report);
    m_shown = false;
    m_page = -1;
    // A new source hides whatever was shown until viewReport is called again.
    m_view->setReport(nullptr);
    updateControls();
}

void ReportViewer::viewReport()
{
    // A report that has not run leaves nothing shown and m_page at -1, but the view is still
    // handed page 0.
    m_shown = m_report && m_report->hasRun();
    m_view->setReport(m_shown ? m_report : nullptr);
    m_page = m_shown ? 0 : -1;
    m_view->setPage(std::max(m_page, 0));
    updateControls();
}

void ReportViewer::zoom(int percent)
{
    // Out-of-range values are clamped, so 5 becomes 10 and 5000 becomes 400; the box then shows
    // the clamped value.
    percent = std::clamp(percent, 10, 400);
    m_view->setZoom(percent);
    m_zoom->setEditText(QStringLiteral("%1%").arg(percent));
}

int ReportViewer::zoomPercent() const
{
    return m_view->zoom();
}

int ReportViewer::pageCount() const
{
    return m_shown ? m_report->pageCount() : 0;
}

void ReportViewer::showPage(int number)
{
    if (!m_shown)
        return;
    // With 5 pages, showPage(0) gives index 0 and showPage(9) gives index 4, so the previous and
    // next buttons stop at the ends.
    m_page = std::clamp(number, 1, pageCount()) - 1;
    m_view->setPage(m_page);
    updateControls();
}

void ReportViewer::updateControls()
{
    const int count = pageCount();
    m_pageLabel->setText(m_shown ? QStringLiteral("%1 / %2").arg(currentPage()).arg(count) : QString());
    // First and previous are enabled only away from the first page; next and last only before the
    // last page.
    m_first->setEnabled(m_shown && m_page > 0);
    m_previous->setEnabled(m_shown && m_page > 0);
    m_next->setEnabled(m_shown && m_page + 1 < count);
    m_last->setEnabled(m_shown && m_page + 1 < count);
    m_print->setEnabled(m_shown);
    m_pdf->setEnabled(m_shown);
}

void ReportViewer::printReport()
{
    if (!m_shown)
        return;
    // setFullPage(true) puts the page origin at the paper's corner rather than at the printable
    // area. The preset range of 1 to pageCount is what the dialog offers first.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_report->name());
    printer.setFullPage(true);
    printer.setFromTo(1, pageCount());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("인쇄"));
    dialog.setMinMax(1, pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    if (ui::services().execDialog(dialog) != QDialog::Accepted)
        return;
    // The whole report is printed unless the dialog chose a page range or the current page; for
    // example, a range of 2 to 2 prints only the second page.
    int from = 1, to = pageCount();
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = currentPage();
    }
    if (!m_report->print(printer, from, to))
        ui::msgBox(QStringLiteral("보고서를 인쇄할 수 없습니다."), QString(), ui::Icon::Exclamation);
}

void ReportViewer::saveAsPdf()
{
    if (!m_shown)
        return;
    ui::SaveFileRequest request;
    request.title = QStringLiteral("PDF 저장");
    // Where the grids' export starts, not wherever the program was started from.
    request.initialDir = win::programDirectory() + u'/';
    request.fileName = m_report->name() + QStringLiteral(".pdf");
    request.filter = QStringLiteral("PDF (*.pdf)");
    request.defaultExt = QStringLiteral("pdf");
    // An empty answer means the dialog was cancelled, so nothing is written and no message is
    // shown.
    const std::optional<QString> path = ui::services().saveFileName(request);
    if (!path)
        return;
    try {
        m_report->exportPdf(*path);
    } catch (const ReportError &e) {
        ui::msgBox(QString::fromStdString(e.what()), QString(), ui::Icon::Exclamation);
    }
}

} // namespace report
