#pragma once
// The report viewer: shows a run report a page at a time, zooms, moves
// between pages, prints through the print dialog and saves as PDF. Modal
// questions go through the ui services, so tests script them.
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace report {

class PageView;
class Report;

class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    // The report to show; it must have run. Nothing is shown before viewReport().
    void setReportSource(std::shared_ptr<Report> report);
    std::shared_ptr<Report> reportSource() const { return m_report; }
    // Shows the report source from its first page.
    void viewReport();

    void zoom(int percent); // 10 to 400
    int zoomPercent() const;

    int pageCount() const;
    int currentPage() const noexcept { return m_page + 1; } // 1-based; 0 with nothing shown
    void showPage(int number);                               // clamped to the pages
    void showFirstPage() { showPage(1); }
    void showPreviousPage() { showPage(currentPage() - 1); }
    void showNextPage() { showPage(currentPage() + 1); }
    void showLastPage() { showPage(pageCount()); }

    // The print dialog, then the chosen pages to the chosen printer.
    void printReport();
    // The save dialog, then the whole report as a PDF file.
    void saveAsPdf();

private:
    void updateControls();

    std::shared_ptr<Report> m_report;
    bool m_shown = false;
    int m_page = -1;
    QToolButton *m_first, *m_previous, *m_next, *m_last, *m_print, *m_pdf;
    QLabel *m_pageLabel;
    QComboBox *m_zoom;
    QScrollArea *m_scroll;
    PageView *m_view;
};

} // namespace report
