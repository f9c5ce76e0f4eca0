/*
 * Lays out a report template over the query's rows as pages of positioned items. The constructor
 * resolves each band's objects to column, formula and font indices once and fixes the page body
 * between the page header and footer. run then walks the rows in order: when a group column
 * changes, it places the footers of the changed groups innermost first, then their headers, then
 * the detail band, and adds the row to the group and grand sums. A band that does not fit starts a
 * new page, and page numbers are filled in after the last page, once the total is known.
 */
#include "platform/report/Layout.h"
#include "platform/report/TemplateReader.h"
#include "platform/vb/Error.h"
#include "platform/vb/FigureValue.h"
#include "platform/vb/Format.h"

#include <QSet>

#include <cmath>
#include <optional>

namespace report {
namespace {

// Null and Empty read as "" (the runtime would refuse Null as text).
QString plainText(const com::Variant &value)
{
    // Used both to compare group values and to read sums, so Null, Empty and "" count as the same
    // value.
    return value.isNull() || value.isEmpty() ? QString() : value.toString();
}

// A text under a number mask is read as the lists read a figure, so paper and
// screen agree: one they refuse ("&H10", "1,234.50") prints as it is stored,
// not as a number the runtime's conversions would make of it (16, 1234.5)
// and the sums leave out. A figure beyond the largest double, or a sum of +∞
// and −∞, has no digits to print ("Inf", "NaN" are no figures): it prints
// empty, as the grid's cell is, and unshowable tells the caller.
QString cellText(const com::Variant &value, const QString &format, bool &unshowable)
{
    if (value.isNull() || value.isEmpty())
        return QString();
    // An infinite or NaN number is caught before any formatting is tried.
    if (value.isNumber() && !std::isfinite(value.toDouble())) {
        unshowable = true;
        return QString();
    }
    // With no mask, the value prints in its own text form.
    if (format.isEmpty())
        return value.toString();
    if (value.isNumber())
        return vb::Format(value.toDouble(), format);
    const QString text = value.toString();
    // Under a date mask the text goes to Format as text, not through the figure reading below.
    if (vb::isDateMask(format))
        return vb::Format(text, format);
    const std::optional<double> figure = vb::figureValue(text);
    if (figure && !std::isfinite(*figure)) {
        unshowable = true;
        return QString();
    }
    return figure ? vb::Format(*figure, format) : text;
}

// A band with its objects resolved against the result's columns once.
struct PreparedObject {
    // The object inside the template's band; the template must outlive the layout.
    const ReportObject *object = nullptr;
    // Index into each row; -1 for kinds that read no column.
    int column = -1;  // Field and Sum
    // Index into the template's formulas and the caller's formula texts; -1 when no name matched.
    int formula = -1; // Formula
    // Index into the laid-out report's font list.
    uint8_t font = 0;
};

struct PreparedBand {
    const Band *band = nullptr;
    std::vector<PreparedObject> objects;
    // An absent band has height 0, so it takes no space anywhere.
    int height() const { return band ? band->height : 0; }
};

class Layouter {
public:
    Layouter(const Template &t, const ReportData &data, const QStringList &formulas, QStringList *warnings)
        : m_t(t), m_data(data), m_formulas(formulas), m_warnings(warnings)
    {
        m_out.paper = t.page.paperTwips();
        m_out.landscape = t.page.landscape;
        m_pageHeader = prepare(t.band(BandKind::PageHeader));
        m_pageFooter = prepare(t.band(BandKind::PageFooter));
        m_detail = prepare(t.band(BandKind::Detail));
        m_reportFooter = prepare(t.band(BandKind::ReportFooter));
        for (const QString &g : t.groups) {
            Group group;
            // A group column missing from the result throws here, before any page exists.
            group.column = requireColumn(g, nullptr);
            group.header = prepare(t.band(BandKind::GroupHeader, g));
            group.footer = prepare(t.band(BandKind::GroupFooter, g));
            // One slot per footer object, so slot i lines up with object i; only Sum objects ever
            // add to their slot.
            group.sums.assign(group.footer.objects.size(), 0.0);
            m_groups.push_back(std::move(group));
        }
        m_grandSums.assign(m_reportFooter.objects.size(), 0.0);
        // With no rows, page bands get no row and their fields print empty.
        m_pageRow = data.rows.empty() ? nullptr : &data.rows.front();
        m_bodyTop = t.page.marginTop + m_pageHeader.height();
        // The body lies between the page header's bottom and the page footer's top; bands are
        // placed only in that span.
        m_bodyBottom = m_out.paper.height() - t.page.marginBottom - m_pageFooter.height();
    }

    LaidOutReport run()
    {
        // A page must exist before anything is placed, because put writes into the last page.
        newPage();
        const size_t rows = m_data.rows.size();
        for (size_t r = 0; r < rows; ++r) {
            // changed is the outermost group whose value differs from the previous row, or -1.
            // With groups A and B, rows (x,1) then (x,2) give 1: B's footer closes with row 0's
            // values and B's header opens for row 1.
            const int changed = r == 0 ? 0 : firstChangedGroup(r - 1, r);
            if (r > 0 && changed >= 0)
                closeGroups(changed, r - 1);
            if (r == 0 || changed >= 0)
                placeHeaders(size_t(std::max(changed, 0)), r);
            place(m_detail, &m_data.rows[r], nullptr);
            // Sums are added after the group closed, so a new group's sums start with its first
            // row.
            accumulate(m_data.rows[r]);
        }
        // With no rows there are no group footers, but the report footer still prints with zero
        // sums and no row.
        if (rows > 0)
            closeGroups(0, rows - 1);
        place(m_reportFooter, rows > 0 ? &m_data.rows.back() : nullptr, &m_grandSums);
        finishPage();
        // Only after the last page is finished is the page total known.
        fillPageNumbers();
        return std::move(m_out);
    }

private:
    struct Group {
        int column = -1;
        PreparedBand header, footer;
        std::vector<double> sums; // one per object of the footer
    };

    // A null object marks a group column, whose message carries no line prefix; the error names
    // the template, procedure and field.
    int requireColumn(const QString &name, const ReportObject *object) const
    {
        const int c = m_data.column(name);
        if (c < 0) {
            const QString where = object ? QStringLiteral("%1행: ").arg(object->line) : QString();
            throw ReportError(QStringLiteral("%1.RPT %2프로시저 %3의 결과에 필드 '%4'이(가) 없습니다.")
                                  .arg(m_t.name, where, m_t.procedure, name)
                                  .toStdString());
        }
        return c;
    }

    // Equal fonts share one entry found by a linear search; at most 255 distinct fonts fit, with
    // indices 0 to 254 in a uint8_t.
    uint8_t fontIndex(const ReportObject &object)
    {
        const FontSpec &font = object.font;
        for (size_t i = 0; i < m_out.fonts.size(); ++i)
            if (m_out.fonts[i] == font)
                return uint8_t(i);
        if (m_out.fonts.size() >= 255)
            throw ReportError(
                QStringLiteral("%1.RPT %2행: 한 양식에 글꼴이 너무 많습니다. 글꼴은 255가지까지 쓸 수 있습니다.")
                    .arg(m_t.name)
                    .arg(object.line)
                    .toStdString());
        m_out.fonts.push_back(font);
        return uint8_t(m_out.fonts.size() - 1);
    }

    PreparedBand prepare(const Band *band)
    {
        PreparedBand p;
        p.band = band;
        if (!band)
            return p;
        for (const ReportObject &o : band->objects) {
            PreparedObject po;
            po.object = &o;
            if (o.kind == ObjectKind::Field || o.kind == ObjectKind::Sum)
                po.column = requireColumn(o.name, &o);
            // The loop does not stop at a match, so the last case-insensitive match wins; no match
            // leaves -1, which prints empty.
            if (o.kind == ObjectKind::Formula)
                for (size_t i = 0; i < m_t.formulas.size(); ++i)
                    if (m_t.formulas[i].name.compare(o.name, Qt::CaseInsensitive) == 0)
                        po.formula = int(i);
            po.font = fontIndex(o);
            p.objects.push_back(po);
        }
        return p;
    }

    int firstChangedGroup(size_t previous, size_t current) const
    {
        for (size_t g = 0; g < m_groups.size(); ++g) {
            const int c = m_groups[g].column;
            // Only the first differing level is returned; every group inside it is treated as
            // changed too, since closing and opening run from that level inwards.
            if (plainText(m_data.rows[previous][size_t(c)]) != plainText(m_data.rows[current][size_t(c)]))
                return int(g);
        }
        return -1;
    }

    // Footers from the innermost group out to level `from`; their sums start again.
    void closeGroups(int from, size_t lastRow)
    {
        // Innermost first so nested footers close in order; each group's sums reset only after its
        // footer has printed them.
        for (int g = int(m_groups.size()) - 1; g >= from; --g) {
            Group &group = m_groups[size_t(g)];
            place(group.footer, &m_data.rows[lastRow], &group.sums);
            std::fill(group.sums.begin(), group.sums.end(), 0.0);
        }
    }

    double number(const com::Variant &value, int column)
    {
        if (value.isNumber())
            return value.toDouble();
        const QString text = plainText(value).trimmed();
        if (text.isEmpty())
            return 0;
        if (const std::optional<double> figure = vb::figureValue(text))
            return *figure;
        // A non-figure text is counted as 0 and warned about once per column; the column is marked
        // even when no warning list was given.
        if (!m_reportedColumns.contains(column)) {
            m_reportedColumns.insert(column);
            if (m_warnings)
                *m_warnings << QStringLiteral("필드 %1의 값 '%2'은(는) 숫자가 아니어서 합계에 0으로 셉니다.")
                                   .arg(m_data.columns[column], text);
        }
        return 0;
    }

    // The grid tells a query's unshowable figures in one overflow message;
    // a report tells them once, naming the first field met.
    QString shownText(const com::Variant &value, const QString &format, int column)
    {
        bool unshowable = false;
        QString text = cellText(value, format, unshowable);
        // Only the first unshowable value in the whole report is warned about.
        if (unshowable && !m_toldUnshowable) {
            m_toldUnshowable = true;
            if (m_warnings)
                *m_warnings
                    << vb::standardDescription(vb::errOverflow) + QStringLiteral("\r\n") +
                           QStringLiteral("필드 %1의 값이 너무 커서 표시할 수 없습니다.").arg(m_data.columns[column]);
        }
        return text;
    }

    void accumulate(const std::vector<com::Variant> &row)
    {
        auto add = [&](const PreparedBand &band, std::vector<double> &sums) {
            for (size_t i = 0; i < band.objects.size(); ++i)
                if (band.objects[i].column >= 0 && band.objects[i].object->kind == ObjectKind::Sum)
                    sums[i] += number(row[size_t(band.objects[i].column)], band.objects[i].column);
        };
        for (Group &g : m_groups)
            add(g.footer, g.sums);
        add(m_reportFooter, m_grandSums);
    }

    // Headers from group level `from` inwards for the group starting at row.
    // They go on together with the group's first line: a heading alone at a
    // page's foot names lines the reader finds only on the next page.
    void placeHeaders(size_t from, size_t row)
    {
        // The detail's height is counted in, and room is made once for the whole block, so headers
        // and the first detail line land on the same page.
        int height = m_detail.height();
        for (size_t g = from; g < m_groups.size(); ++g)
            height += m_groups[g].header.height();
        makeRoomFor(height);
        for (size_t g = from; g < m_groups.size(); ++g)
            place(m_groups[g].header, &m_data.rows[row], nullptr);
    }

    void makeRoomFor(int height)
    {
        // What is taller than the page body still gets a page of its own rather than none.
        if (m_y + height > m_bodyBottom && m_y > m_bodyTop) {
            finishPage();
            newPage();
        }
    }

    void place(const PreparedBand &band, const std::vector<com::Variant> *row, const std::vector<double> *sums)
    {
        if (!band.band)
            return;
        makeRoomFor(band.height());
        // Bands are placed at the running position, which then moves down by the band's height.
        put(band, m_t.page.marginLeft, m_y, row, sums);
        m_y += band.height();
    }

    void put(const PreparedBand &band, int left, int top, const std::vector<com::Variant> *row,
              const std::vector<double> *sums)
    {
        Page &page = m_out.pages.back();
        for (size_t i = 0; i < band.objects.size(); ++i) {
            const PreparedObject &po = band.objects[i];
            const ReportObject &o = *po.object;
            PageItem item;
            item.rect = o.rect.translated(left, top);
            item.font = po.font;
            item.align = o.align;
            switch (o.kind) {
            case ObjectKind::Text:
                item.text = o.text;
                break;
            case ObjectKind::Field:
                // With no row, as in a report footer over no rows, a field prints empty.
                item.text = row ? shownText((*row)[size_t(po.column)], o.format, po.column) : QString();
                break;
            case ObjectKind::Formula:
                // Formula texts come from the caller, in the template's formula order; an
                // unmatched or out-of-range index prints empty.
                item.text = po.formula >= 0 && po.formula < m_formulas.size() ? m_formulas[po.formula] : QString();
                break;
            case ObjectKind::Sum:
                // The sum is read at the object's own index, matching accumulate's indexing; with
                // no sums it prints a formatted 0.
                item.text = shownText(com::Variant(sums ? (*sums)[i] : 0.0), o.format, po.column);
                break;
            case ObjectKind::PageNumber:
                item.text = o.text;
                // Recorded before the push below, so the item count is the new item's index; the
                // placeholders are filled in when the page total is known.
                m_pageNumberItems.push_back({m_out.pages.size() - 1, page.items.size()});
                break;
            case ObjectKind::Line:
                item.kind = PageItem::Line;
                item.rect = QRect(o.rect.topLeft() + QPoint(left, top), o.rect.bottomRight() + QPoint(left, top));
                item.penWidth = o.penWidth;
                break;
            case ObjectKind::Box:
                item.kind = PageItem::Box;
                item.penWidth = o.penWidth;
                item.fill = o.fill;
                break;
            }
            page.items.push_back(std::move(item));
        }
    }

    void newPage()
    {
        m_out.pages.emplace_back();
        m_y = m_t.page.marginTop;
        if (m_pageHeader.band)
            put(m_pageHeader, m_t.page.marginLeft, m_y, m_pageRow, nullptr);
        // The body always starts at the reserved top, whether or not a page header exists.
        m_y = m_bodyTop;
    }

    void finishPage()
    {
        // The page footer goes in the space reserved under the body, not at the running position.
        if (m_pageFooter.band)
            put(m_pageFooter, m_t.page.marginLeft, m_bodyBottom, m_pageRow, nullptr);
    }

    void fillPageNumbers()
    {
        const QString pages = QString::number(m_out.pages.size());
        for (const auto &[pageIndex, itemIndex] : m_pageNumberItems) {
            QString &text = m_out.pages[pageIndex].items[itemIndex].text;
            // {page} is 1-based and {pages} is the total: on the third of five pages,
            // "{page}/{pages}" becomes "3/5".
            text.replace(QStringLiteral("{page}"), QString::number(pageIndex + 1));
            text.replace(QStringLiteral("{pages}"), pages);
        }
    }

    const Template &m_t;
    const ReportData &m_data;
    const QStringList &m_formulas;
    QStringList *m_warnings;
    LaidOutReport m_out;
    PreparedBand m_pageHeader, m_pageFooter, m_detail, m_reportFooter;
    std::vector<Group> m_groups;
    std::vector<double> m_grandSums;
    std::vector<std::pair<size_t, size_t>> m_pageNumberItems;
    QSet<int> m_reportedColumns;
    bool m_toldUnshowable = false;
    // Page bands show fields of the first row, as a header names what the report is about.
    const std::vector<com::Variant> *m_pageRow = nullptr;
    // m_y is the top of the next band on the current page, in the same units as the margins.
    int m_bodyTop = 0, m_bodyBottom = 0, m_y = 0;
};

} // namespace

LaidOutReport layoutReport(const Template &definition, const ReportData &data, const QStringList &formulaTexts,
                           QStringList *warnings)
{
    // A fresh Layouter for each call; a missing field or too many fonts throws from its
    // constructor before any layout.
    Layouter layouter(definition, data, formulaTexts, warnings);
    return layouter.run();
}

} // namespace report
