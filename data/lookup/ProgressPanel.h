#pragma once
// The panel a lookup dialog shows while its grid fills: a bar and a
// percentage, reached by the query object's fill through the names
// PanQry, ProgressBar1 and FltRate.
#include "platform/com/Dispatch.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace QMOcx {
class cFloat;
class xPanel;
}

namespace data::lookup {

class ProgressPanel {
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

private:
    QMOcx::xPanel *m_panel;
    QProgressBar *m_bar;
    QMOcx::cFloat *m_rate;
    QLabel *m_label;
    com::ObjectRef m_panelObject, m_barObject, m_rateObject;
    bool m_rateChanged = false;
    int m_shownPercent = 0;
    int32_t m_barValue = 0;
    int m_barPercent = -1;
};

} // namespace data::lookup
