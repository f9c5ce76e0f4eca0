#pragma once
// One page of a laid-out report at a zoom, on a grey desk.
#include <QWidget>
#include <memory>

namespace report {

class Report;

class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);

    void setReport(std::shared_ptr<const Report> report);
    void setPage(int index);  // 0-based
    void setZoom(int percent);
    int zoom() const noexcept { return m_zoom; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double pixelsPerTwip() const;
    QSize pageSize() const; // pixels at the zoom

    std::shared_ptr<const Report> m_report;
    int m_page = 0;
    int m_zoom = 100;
};

} // namespace report
