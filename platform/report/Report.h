#pragma once
// One opened report: its template, the connection values its first table is
// logged on with, the formula texts and parameter values callers set, and,
// once run, its rows laid out in pages. Callers address formula fields by
// number or upper-cased name and parameters by 1-based position, as the
// screens' print routines do.
#include "platform/report/Layout.h"
#include "platform/report/ReportData.h"
#include "platform/report/Template.h"

#include <memory>
#include <optional>

class QPagedPaintDevice;

namespace ado {
class Connection;
}

namespace report {

class Report {
public:
    // Raises ReportError when the file cannot be read or is not a sound template.
    static std::shared_ptr<Report> open(const QString &path);
    explicit Report(Template definition);

    const Template &definition() const noexcept { return m_template; }
    const QString &name() const noexcept { return m_template.name; }

    // The first table's log-on; a connection is made for each run and closed after it.
    void logOn(const LogOnInfo &logOn) { m_logOn = logOn; m_connection.reset(); }
    // Runs on a connection the caller already holds instead.
    void useConnection(std::shared_ptr<ado::Connection> connection) { m_connection = std::move(connection); }

    // Formula fields, numbered from 1.
    int formulaCount() const noexcept { return int(m_template.formulas.size()); }
    QString formulaName(int number) const;
    QString formulaText(int number) const; // what the field shows
    // value is read as a formula literal (FormulaLiteral.h).
    void setFormulaText(int number, const QString &value);
    // Sets the field whose upper-cased name is name's; false when there is none.
    bool setFormula(const QString &name, const QString &value);

    // Parameter fields, by 1-based position. A value that is not of the
    // parameter's type, or a position the template lacks, raises ReportError.
    // A parameter left unset gets its default; a date without one stops run().
    int parameterCount() const noexcept { return int(m_template.parameters.size()); }
    void setParameterValue(int position, const QString &value);

    // Fetches the rows through the procedure and lays them out; ReportError
    // when the connection, the procedure or a field fails.
    void run();
    bool hasRun() const noexcept { return m_hasRun; }
    const LaidOutReport &pages() const noexcept { return m_pages; }
    int pageCount() const noexcept { return int(m_pages.pages.size()); }
    // Numbers that could not be summed, named once per field.
    const QStringList &warnings() const noexcept { return m_warnings; }

    // Both need run() first.
    void exportPdf(const QString &path) const;
    bool print(QPagedPaintDevice &device, int from = 1, int to = 0) const;

private:
    Template m_template;
    LogOnInfo m_logOn;
    std::shared_ptr<ado::Connection> m_connection;
    QStringList m_formulaTexts;
    std::vector<std::optional<com::Variant>> m_parameterValues; // unset: nothing
    LaidOutReport m_pages;
    QStringList m_warnings;
    bool m_hasRun = false;
};

} // namespace report
