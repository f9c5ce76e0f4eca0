#pragma once
// The panel a lookup dialog shows while its grid fills: a bar and a
// percentage, driven by the query object's fill directly or, for callers
// that reach the window by name, through PanQry, ProgressBar1 and FltRate.
#include "data/DicFill.h"
#include "platform/com/Dispatch.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace QMOcx {
class cFloat;
class xPanel;
}

namespace data::lookup {

class ProgressPanel final : public DicFillProgress {
public:
    // width in twips: the panels of the two dialogs differ only in width.
    ProgressPanel(QWidget *parent, int leftTwips, int topTwips, int widthTwips, const QString &caption);

    QWidget *panel() const;
    QProgressBar *bar() const { return m_bar; }
    // The percentage as shown.
    QString rateText() const;
    QMOcx::cFloat *rate() const { return m_rate; }

    // The late-bound objects the fill asks the dialog for; nothing for another name.
    com::ObjectRef control(const QString &name) const;

    void fillStarted(int32_t maximum) override;
    void rowStarted(int32_t row, double percent) override;
    void fillEnded() override;

private:
    void setBarValue(int32_t value);
    void setPercent(double percent);
    // Shows the kept bar value and percentage when the last showing is a
    // tenth of a second old.
    void refreshIfDue();

    QMOcx::xPanel *m_panel;
    QProgressBar *m_bar;
    QMOcx::cFloat *m_rate;
    QLabel *m_label;
    com::ObjectRef m_panelObject, m_barObject, m_rateObject;
    int32_t m_barValue = 0;
    double m_percent = 0;
    QElapsedTimer m_sincePaint;
};

} // namespace data::lookup
