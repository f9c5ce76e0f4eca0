#pragma once
// Paints laid-out pages with QPainter onto any device: a widget at a zoom,
// a PDF writer, a printer.
#include "platform/report/Layout.h"

class QPainter;
class QPagedPaintDevice;

namespace report {

// Paints one page with the painter's origin at the paper's top left;
// pixelsPerTwip maps the template's twips to the device.
void renderPage(QPainter &painter, const LaidOutReport &report, int pageIndex, double pixelsPerTwip);

// Sets the device's paper to the report's (no margins: the template places
// everything itself) and paints pages from..to (1-based, inclusive; 0 for the
// last). Returns false when the device cannot be painted on.
bool renderPages(QPagedPaintDevice &device, const LaidOutReport &report, int from = 1, int to = 0);

// Writes the report as a PDF file; raises ReportError when it cannot.
void exportPdf(const LaidOutReport &report, const QString &path, const QString &title);

} // namespace report
