#pragma once
// The report window: a maximised modal window that the viewer fills, shown
// by printReport through the ui services.
#include <QDialog>

namespace report {
class ReportViewer;
}

namespace frame {

class FrmRptView : public QDialog {
    Q_OBJECT
public:
    FrmRptView();

    // Callers set its report source before the window is shown.
    report::ReportViewer *const CRViewer1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_viewed = false;
};

} // namespace frame
