#pragma once
// Bands to pages: the widget-free half of rendering. Each page is a list of
// items placed in twips on the paper, texts already formatted and page numbers
// already filled in, so painting is a plain walk over the items.
#include "platform/report/ReportData.h"
#include "platform/report/Template.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <vector>

namespace report {

struct PageItem {
    enum Kind : uint8_t { Text, Line, Box };
    Kind kind = Text;
    uint8_t font = 0; // into LaidOutReport::fonts
    int penWidth = 0;
    Qt::Alignment align = Qt::AlignLeft;
    QRect rect; // a line runs from topLeft to bottomRight
    QString text;
    QColor fill;
};

struct Page {
    std::vector<PageItem> items;
};

struct LaidOutReport {
    QSize paper; // twips
    bool landscape = false;
    std::vector<FontSpec> fonts;
    std::vector<Page> pages;
};

// formulaTexts holds the shown text of each of the template's formula fields,
// in their order. Figures are read as the lists read them (vb::figureValue):
// a text they refuse prints as it is stored, and summed it counts as 0 and is
// named once per field in warnings. A figure or sum beyond the largest double
// prints empty and is told once in warnings. Raises ReportError for a field
// name the procedure's result does not have.
LaidOutReport layoutReport(const Template &definition, const ReportData &data, const QStringList &formulaTexts,
                           QStringList *warnings = nullptr);

} // namespace report
