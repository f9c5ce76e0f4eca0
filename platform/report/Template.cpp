/*
 * Gives the template's paper size in twips, its band lookup and each band kind's keyword. The
 * reader uses the lookup to find duplicate bands and the keyword to name them in its messages.
 */
#include "platform/report/Template.h"

#include <QPageSize>

namespace report {

QSize PageSetup::paperTwips() const
{
    // The size name is matched in any case, and anything unlisted falls back to A4. Qt gives A4 as
    // 595×842 points, so this yields 11900×16840 twips, or 16840×11900 in landscape.
    const QPageSize::PageSizeId id = size.compare(u"A3", Qt::CaseInsensitive) == 0       ? QPageSize::A3
                                     : size.compare(u"B4", Qt::CaseInsensitive) == 0     ? QPageSize::B4
                                     : size.compare(u"B5", Qt::CaseInsensitive) == 0     ? QPageSize::B5
                                     : size.compare(u"Letter", Qt::CaseInsensitive) == 0 ? QPageSize::Letter
                                     : size.compare(u"Legal", Qt::CaseInsensitive) == 0  ? QPageSize::Legal
                                                                                         : QPageSize::A4;
    const QSizeF points = QPageSize(id).size(QPageSize::Point);
    const QSize twips(qRound(points.width() * 20), qRound(points.height() * 20));
    return landscape ? twips.transposed() : twips;
}

const Band *Template::band(BandKind kind, const QString &groupField) const
{
    // Returns the first band of that kind whose group field matches in any case. Non-group bands
    // have an empty group field, so the default argument finds them.
    for (const Band &b : bands)
        if (b.kind == kind && b.groupField.compare(groupField, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

const char *bandKeyword(BandKind kind)
{
    switch (kind) {
    case BandKind::PageHeader: return "page-header";
    case BandKind::GroupHeader: return "group-header";
    case BandKind::Detail: return "detail";
    case BandKind::GroupFooter: return "group-footer";
    case BandKind::ReportFooter: return "report-footer";
    case BandKind::PageFooter: return "page-footer";
    }
    // Reached only for a value outside the enum.
    return "";
}

} // namespace report
