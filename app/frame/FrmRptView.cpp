#include "app/frame/FrmRptView.h"
#include "app/frame/BusyPointer.h"
#include "app/frame/Globals.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/win/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace frame {

FrmRptView::FrmRptView() : CRViewer1(new report::ReportViewer(this))
{
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CRViewer1);
    // The design size, centred, for when the window is restored from maximised.
    resize(win::twipsToPixelsSize(11175, 9660));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setWindowState(Qt::WindowMaximized);
}

void FrmRptView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once per showing: coming back to the window keeps the page and zoom the user chose.
    if (m_viewed)
        return;
    m_viewed = true;
    if (const auto source = CRViewer1->reportSource())
        setWindowTitle(source->name());
    CRViewer1->viewReport();
    gRptZoom = 150;
    CRViewer1->zoom(gRptZoom);
    BusyPointer::restoreDefaultPointer();
}

} // namespace frame
