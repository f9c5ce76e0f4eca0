#include "platform/report/Renderer.h"
#include "platform/report/TemplateReader.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace report {
namespace {

QFont qtFont(const FontSpec &spec)
{
    QFont font(spec.family);
    // Sizes are set in twips because the painter is scaled to twips.
    font.setPixelSize(std::max(1, qRound(spec.points * 20)));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

QPageLayout pageLayout(const LaidOutReport &report)
{
    // The page size is given upright; the orientation turns it.
    const QSize upright = report.landscape ? report.paper.transposed() : report.paper;
    // Matched to the standard size it is, so that a printer is asked for its own paper.
    const QPageSize size(QSizeF(upright.width() / 20.0, upright.height() / 20.0), QPageSize::Point);
    return QPageLayout(size, report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Point, QMarginsF(0, 0, 0, 0));
}

// Below 6 pt a printed figure is no longer read with certainty (a 3 taken for
// an 8, a comma for a point); a figure that would need less shows "#" instead.
constexpr double kSmallestFigurePoints = 6;

// Digits with the signs and marks numbers and dates are written with.
bool isFigure(const QString &text)
{
    static const QRegularExpression figure(QStringLiteral("^[-+(]?[0-9.,/:]*[0-9][0-9.,/:]*([eE][-+]?[0-9]+)?[)%]?$"));
    return figure.match(text).hasMatch();
}

// A figure cut at its box reads as another figure ("75,887,155.15" for
// 275,887,155.15, a shortage without its minus sign), so one too wide is drawn
// whole in a smaller face and, where even the smallest readable one is too
// wide, its box is filled with "#" as a spreadsheet fills its cell.
void drawFigure(QPainter &painter, const QFontMetricsF &metrics, const QRect &box, Qt::Alignment align,
                const QString &text)
{
    const int flags = int(align | Qt::AlignVCenter);
    const double width = metrics.horizontalAdvance(text);
    if (width <= box.width()) {
        painter.drawText(box, flags, text);
        return;
    }
    const QFont font = painter.font();
    QFont smaller = font;
    const int smallest = qRound(kSmallestFigurePoints * 20);
    for (int size = int(font.pixelSize() * box.width() / width); size >= smallest; --size) {
        smaller.setPixelSize(size);
        if (QFontMetricsF(smaller, painter.device()).horizontalAdvance(text) <= box.width()) {
            painter.setFont(smaller);
            painter.drawText(box, flags, text);
            painter.setFont(font);
            return;
        }
    }
    const qsizetype hashes = std::max<qsizetype>(1, qsizetype(box.width() / metrics.horizontalAdvance(u'#')));
    painter.drawText(box, flags, QString(hashes, u'#'));
}

// Draws a text in its box, centred vertically, line by line. Blanks are left
// as gaps rather than drawn: the Korean faces give the blank glyph to control
// characters too, and a PDF's text layer would then read them instead of
// blanks. A name or caption that does not fit is cut at the box; a figure
// never is.
void drawText(QPainter &painter, const QFontMetricsF &metrics, const QRect &box, Qt::Alignment align,
              const QString &text)
{
    if (isFigure(text)) {
        drawFigure(painter, metrics, box, align, text);
        return;
    }
    if (!text.contains(u' ') && !text.contains(u'\n')) {
        painter.drawText(box, int(align | Qt::AlignVCenter), text);
        return;
    }
    const QStringList lines = text.split(u'\n');
    const double lineHeight = metrics.lineSpacing();
    const double blank = metrics.horizontalAdvance(u' ');
    double baseline = box.top() + (box.height() - lineHeight * lines.size()) / 2 + metrics.ascent();
    bool clipped = false;
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const double width = metrics.horizontalAdvance(line);
        if (!clipped && (width > box.width() || lineHeight * lines.size() > box.height())) {
            painter.save();
            painter.setClipRect(box);
            clipped = true;
        }
        double x = box.left();
        if (align & Qt::AlignRight)
            x = box.left() + box.width() - width;
        else if (align & Qt::AlignHCenter)
            x = box.left() + (box.width() - width) / 2;
        const QStringList words = line.split(u' ');
        for (const QString &word : words) {
            if (!word.isEmpty()) {
                painter.drawText(QPointF(x, baseline), word);
                x += metrics.horizontalAdvance(word);
            }
            x += blank;
        }
        baseline += lineHeight;
    }
    if (clipped)
        painter.restore();
}

} // namespace

void renderPage(QPainter &painter, const LaidOutReport &report, int pageIndex, double pixelsPerTwip)
{
    if (pageIndex < 0 || size_t(pageIndex) >= report.pages.size())
        return;
    painter.save();
    painter.scale(pixelsPerTwip, pixelsPerTwip);
    std::vector<QFont> fonts;
    std::vector<QFontMetricsF> metrics;
    fonts.reserve(report.fonts.size());
    for (const FontSpec &spec : report.fonts) {
        fonts.push_back(qtFont(spec));
        metrics.emplace_back(fonts.back(), painter.device());
    }
    int currentFont = -1;
    QPen pen(Qt::black);
    for (const PageItem &item : report.pages[size_t(pageIndex)].items) {
        switch (item.kind) {
        case PageItem::Text:
            if (item.text.isEmpty())
                break;
            if (item.font != currentFont) {
                currentFont = item.font;
                painter.setFont(fonts[item.font]);
            }
            painter.setPen(Qt::black);
            drawText(painter, metrics[item.font], item.rect, item.align, item.text);
            break;
        case PageItem::Line:
            pen.setWidth(std::max(1, item.penWidth));
            painter.setPen(pen);
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            break;
        case PageItem::Box:
            if (item.fill.isValid())
                painter.fillRect(item.rect, item.fill);
            if (item.penWidth > 0) {
                pen.setWidth(item.penWidth);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(item.rect);
            }
            break;
        }
    }
    painter.restore();
}

bool renderPages(QPagedPaintDevice &device, const LaidOutReport &report, int from, int to)
{
    const int last = int(report.pages.size());
    if (to <= 0 || to > last)
        to = last;
    from = std::max(from, 1);
    device.setPageLayout(pageLayout(report));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = device.logicalDpiX() / 1440.0;
    for (int p = from; p <= to; ++p) {
        if (p > from)
            device.newPage();
        renderPage(painter, report, p - 1, scale);
    }
    return painter.end();
}

void exportPdf(const LaidOutReport &report, const QString &path, const QString &title)
{
    {
        QPdfWriter writer(path);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("QMsale_cust"));
        if (renderPages(writer, report))
            return;
    }
    throw ReportError(QStringLiteral("PDF 파일 %1을(를) 쓸 수 없습니다.").arg(QFileInfo(path).fileName()).toStdString());
}

} // namespace report
