/*
 * Holds one report between opening and printing. The constructor seeds formula texts and parameter
 * values from the template, and the setters replace them. run() turns the parameters into
 * procedure values, fetches the rows and lays them out. exportPdf and print paint the stored
 * pages, so a setter called after a run shows only after the next run().
 */
#include "platform/report/Report.h"
#include "platform/report/FormulaLiteral.h"
#include "platform/report/ParameterValue.h"
#include "platform/report/Renderer.h"
#include "platform/report/TemplateReader.h"

namespace report {

std::shared_ptr<Report> Report::open(const QString &path)
{
    return std::make_shared<Report>(readTemplateFile(path));
}

Report::Report(Template definition) : m_template(std::move(definition))
{
    for (const FormulaField &f : m_template.formulas)
        m_formulaTexts << f.defaultText;
    for (const ParameterField &p : m_template.parameters)
        m_parameterValues.push_back(p.defaultValue.isEmpty() ? std::nullopt
                                                             : std::optional(parameterValue(p, p.defaultValue)));
}

QString Report::formulaName(int number) const
{
    // A number outside 1..formulaCount() gives an empty name rather than an error.
    return number >= 1 && number <= formulaCount() ? m_template.formulas[size_t(number - 1)].name : QString();
}

QString Report::formulaText(int number) const
{
    return number >= 1 && number <= formulaCount() ? m_formulaTexts[number - 1] : QString();
}

void Report::setFormulaText(int number, const QString &value)
{
    if (number < 1 || number > formulaCount())
        throw ReportError(QStringLiteral("보고서 %1에는 수식 필드 %2이(가) 없습니다.").arg(name()).arg(number).toStdString());
    m_formulaTexts[number - 1] = formulaLiteral(value);
}

bool Report::setFormula(const QString &fieldName, const QString &value)
{
    // Names are compared upper-cased and the first match wins; the reader refuses two formula
    // names that differ only in case, so at most one field can match.
    const QString wanted = fieldName.toUpper();
    for (int i = 1; i <= formulaCount(); ++i)
        if (formulaName(i).toUpper() == wanted) {
            setFormulaText(i, value);
            return true;
        }
    return false;
}

void Report::setParameterValue(int position, const QString &value)
{
    if (position < 1 || position > parameterCount())
        throw ReportError(
            QStringLiteral("보고서 %1에는 매개변수 %2이(가) 없습니다.").arg(name()).arg(position).toStdString());
    m_parameterValues[size_t(position - 1)] = parameterValue(m_template.parameters[size_t(position - 1)], value);
}

void Report::run()
{
    std::vector<com::Variant> values;
    for (size_t i = 0; i < m_parameterValues.size(); ++i)
        values.push_back(m_parameterValues[i] ? *m_parameterValues[i]
                                              : parameterValue(m_template.parameters[i], QString()));
    // Rows are read whole, so a connection made for the run closes with it.
    const std::shared_ptr<ado::Connection> connection = m_connection ? m_connection : openConnection(m_logOn);
    const ReportData data = fetchReportData(connection, m_template.procedure, values);
    QStringList warnings;
    // m_pages, the warnings and m_hasRun change only after the fetch and layout succeed; if either
    // throws, the previous run's pages stay in place.
    m_pages = layoutReport(m_template, data, m_formulaTexts, &warnings);
    m_warnings = warnings;
    m_hasRun = true;
}

void Report::exportPdf(const QString &path) const
{
    report::exportPdf(m_pages, path, name());
}

bool Report::print(QPagedPaintDevice &device, int from, int to) const
{
    return renderPages(device, m_pages, from, to);
}

} // namespace report
