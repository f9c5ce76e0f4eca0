/*
 * Draws one page of a run report as a white sheet with a dark shadow on a grey desk, scaled by a
 * zoom percent. setReport and setZoom resize the widget to its sizeHint, which is the page size in
 * pixels plus a 16-pixel desk on every side, so a scroll area can scroll it; setPage only
 * repaints. The page size is the report's paper, in twips, times pixelsPerTwip, and paintEvent
 * hands the same scale to renderPage after moving the origin to the paper's top-left corner.
 */
#include "platform/report/viewer/PageView.h"
#include "platform/report/Renderer.h"
#include "platform/report/Report.h"

#include <QPainter>

namespace report {
namespace {
constexpr int kDesk = 16; // pixels of desk around the page
}

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette desk = palette();
    desk.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(desk);
}

void PageView::setReport(std::shared_ptr<const Report> report)
{
    m_report = std::move(report);
    m_page = 0;
    resize(sizeHint());
    update();
}

void PageView::setPage(int index)
{
    m_page = index;
    update();
}

void PageView::setZoom(int percent)
{
    m_zoom = percent;
    resize(sizeHint());
    update();
}

double PageView::pixelsPerTwip() const
{
    // Twips are 1440 to the inch. At 150% on a 96 dpi screen this gives 1.5 × 96 / 1440 = 0.1
    // pixels a twip, so paper 11906 twips wide shows 1191 pixels wide.
    return m_zoom / 100.0 * logicalDpiX() / 1440.0;
}

QSize PageView::pageSize() const
{
    // With no report, or one that has not run, the size is empty: sizeHint is then just the 32 ×
    // 32 desk and paintEvent draws nothing.
    if (!m_report || !m_report->hasRun())
        return {};
    const QSize paper = m_report->pages().paper;
    return QSize(qRound(paper.width() * pixelsPerTwip()), qRound(paper.height() * pixelsPerTwip()));
}

QSize PageView::sizeHint() const
{
    return pageSize() + QSize(2 * kDesk, 2 * kDesk);
}

void PageView::paintEvent(QPaintEvent *)
{
    const QSize page = pageSize();
    if (page.isEmpty())
        return;
    QPainter painter(this);
    // The page is centred when the widget is wider than it, but never sits closer than kDesk to
    // the left edge.
    const int left = std::max(kDesk, (width() - page.width()) / 2);
    const QRect paper(QPoint(left, kDesk), page);
    // The shadow is filled first, 4 pixels down and right, so the paper covers all of it but a
    // strip along its right and bottom edges.
    painter.fillRect(paper.translated(4, 4), QColor(64, 64, 64));
    painter.fillRect(paper, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(paper.topLeft());
    renderPage(painter, m_report->pages(), m_page, pixelsPerTwip());
}

} // namespace report
