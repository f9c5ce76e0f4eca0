#pragma once
// The fill's progress window: caption "자료검색", a bar, the percentage and
// "%진행". Modeless and repainted only by the fill; it redraws when the whole
// percentage moves, at most every tenth of a second, so a long fill does not
// spend its time painting.
#include "controls/grid/GridFill.h"

#include <QElapsedTimer>
#include <QWidget>

class QProgressBar;

namespace QMOcx {

class cFloat;

class FrmMsg : public QWidget, public FillProgress {
    Q_OBJECT
public:
    FrmMsg();

    void open(double maximum) override;
    void step(double value, double percent) override;
    void close(double total) override;

    QProgressBar *ProgressBar1() const { return m_bar; }
    cFloat *LblRate() const { return m_rate; }

private:
    void show(double value, double percent);

    QProgressBar *m_bar;
    cFloat *m_rate;
    int m_shownPercent = -1;
    QElapsedTimer m_sinceShown;
};

} // namespace QMOcx
