#pragma once
// A report template as read from its `.RPT` file (format in README.md): the
// page, the one stored procedure that gives the rows, the parameters fed to it
// by position, the formula fields with their default texts, and the bands with
// the objects placed on them. Every length is in twips (1/1440 inch).
#include <QColor>
#include <QRect>
#include <QString>
#include <vector>

namespace report {

enum class ParameterType { Text, Number, Date };

struct ParameterField {
    int position = 0; // 1-based, as callers address it
    QString name;
    ParameterType type = ParameterType::Text;
    QString defaultValue; // what the procedure gets when the caller gives nothing
};

struct FormulaField {
    QString name;        // as the template writes it; callers match it upper-cased
    QString defaultText; // shown until a caller sets the field
};

struct FontSpec {
    QString family;
    double points = 9;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec &) const = default;
};

enum class ObjectKind { Text, Field, Formula, Sum, PageNumber, Line, Box };

struct ReportObject {
    ObjectKind kind = ObjectKind::Text;
    QRect rect;        // twips from the band's top left; a line runs from topLeft to bottomRight
    QString text;      // Text: the text; PageNumber: the pattern with {page} and {pages}
    QString name;      // Field and Sum: the result column; Formula: the formula field
    QString format;    // Field and Sum: a number or date mask
    FontSpec font;
    Qt::Alignment align = Qt::AlignLeft;
    int penWidth = 15; // Line and Box
    QColor fill;       // Box; invalid for none
    int line = 0;      // of the template text, for messages
};

enum class BandKind { PageHeader, GroupHeader, Detail, GroupFooter, ReportFooter, PageFooter };

struct Band {
    BandKind kind = BandKind::Detail;
    QString groupField; // group header and footer: the column whose change starts a group
    int height = 0;
    std::vector<ReportObject> objects;
    int line = 0;
};

struct PageSetup {
    QString size = QStringLiteral("A4"); // A4, A3, B4, B5, Letter, Legal
    bool landscape = false;
    int marginLeft = 720, marginTop = 720, marginRight = 720, marginBottom = 720;
    FontSpec font{QStringLiteral("굴림체"), 9, false, false};

    // Paper size in twips in the page's orientation.
    QSize paperTwips() const;
};

struct Template {
    QString name; // the file's base name
    PageSetup page;
    QString procedure;
    std::vector<ParameterField> parameters; // ordered by position, 1..n without gaps
    std::vector<FormulaField> formulas;
    std::vector<Band> bands;
    // Group fields, outermost first, in the order their headers or footers appear.
    std::vector<QString> groups;

    const Band *band(BandKind kind, const QString &groupField = {}) const;
};

const char *bandKeyword(BandKind kind);

} // namespace report
