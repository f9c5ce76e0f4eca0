#pragma once
// Test support for reports: the demo database in a temporary QM_HOME, reached
// through the alias "demo" the program uses, and the demo template run on it.
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateReader.h"
#include "testing/support/TemporaryHome.h"
#include "testing/support/TestApplication.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace reporttest {

inline const QString kDemoTemplate = QStringLiteral(QM_TEST_SOURCE_DIR "/demo/web/SORPT_OSTA/FKVQ0215.RPT");

class DemoHome {
public:
    DemoHome()
    {
        qmtest::app();
        demo::Options options;
        options.baseDate = QDate(2024, 5, 31);
        demo::createDemoDatabase(m_home.filePath(QStringLiteral("QMSALE.db")), options);
        demo::recordSqliteAlias(QStringLiteral("demo"), m_home.path());
    }
    const qmtest::TemporaryHome &home() const { return m_home; }

    static report::LogOnInfo logOn()
    {
        return {QStringLiteral("demo"), QStringLiteral("QMSALE"), QStringLiteral("sa"), {}};
    }

    // The demo template opened and logged on, its parameters set in order.
    static std::shared_ptr<report::Report> open(const QStringList &parameters)
    {
        auto r = report::Report::open(kDemoTemplate);
        r->logOn(logOn());
        for (int i = 0; i < parameters.size(); ++i)
            r->setParameterValue(i + 1, parameters[i]);
        return r;
    }
    // Every line of a customer over the whole period, run.
    static std::shared_ptr<report::Report> run(const QString &customer)
    {
        auto r = open({QStringLiteral("1900/01/01"), QStringLiteral("9999/12/31"), customer, {}, {}, {}, {}});
        r->run();
        return r;
    }

private:
    qmtest::TemporaryHome m_home;
};

// The message of the ReportError a step raises; "(no error)" when it raises none.
inline QString reportErrorOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const report::ReportError &e) {
        return QString::fromStdString(e.what());
    }
    return QStringLiteral("(no error)");
}

inline bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The text lines of a PDF as pdftotext lays them out, blanks collapsed.
inline QStringList pdfLines(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    reader.waitForFinished(30000);
    QStringList out;
    for (const QString &line : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n'))
        if (!line.simplified().isEmpty())
            out << line.simplified();
    return out;
}

// A template of the demo web folder run with its formulas (name, literal)
// and parameters in position order; the text lines of its PDF, written to pdf.
inline QStringList renderedLines(const QString &templateName, const report::LogOnInfo &logOn,
                                 const std::vector<std::pair<QString, QString>> &formulas,
                                 const QStringList &parameters, const QString &pdf)
{
    auto r = report::Report::open(QStringLiteral(QM_TEST_SOURCE_DIR "/demo/web/SORPT_OSTA/") + templateName +
                                  QStringLiteral(".RPT"));
    r->logOn(logOn);
    for (const auto &[name, text] : formulas)
        r->setFormula(name, text);
    for (int i = 0; i < parameters.size(); ++i)
        r->setParameterValue(i + 1, parameters[i]);
    r->run();
    r->exportPdf(pdf);
    return pdfLines(pdf);
}

// The printed lines that hold part, in order.
inline QStringList linesWith(const QStringList &lines, const QString &part)
{
    QStringList out;
    for (const QString &line : lines)
        if (line.contains(part))
            out << line;
    return out;
}

// A figure as printed: "1,234.50", "-12.00".
inline const QRegularExpression &printedFigure()
{
    static const QRegularExpression figure(QStringLiteral("-?[0-9][0-9,]*\\.[0-9]+"));
    return figure;
}

// The figures a printed line shows, left to right.
inline std::vector<double> figuresIn(const QString &line)
{
    std::vector<double> out;
    for (auto it = printedFigure().globalMatch(line); it.hasNext();)
        out.push_back(it.next().captured().remove(u',').toDouble());
    return out;
}

// A printed line that closes a group: its label with the blanks that space
// its letters taken out ("소    계" prints as "소 계" and reads "소계") and its
// figures, left to right.
struct PrintedSum {
    QString label;
    std::vector<double> figures;
};

// The printed lines, in order, that hold nothing but figures and one of labels.
inline std::vector<PrintedSum> printedSums(const QStringList &lines, const QStringList &labels)
{
    std::vector<PrintedSum> out;
    for (const QString &line : lines) {
        QString label = line;
        label.remove(printedFigure()).remove(u' ');
        if (labels.contains(label))
            out.push_back({label, figuresIn(line)});
    }
    return out;
}

// Whether a printed line shows exactly the figures want, in order (to the cent).
inline ::testing::AssertionResult showsFigures(const QString &line, const std::vector<double> &want)
{
    const std::vector<double> got = figuresIn(line);
    bool same = got.size() == want.size();
    for (size_t i = 0; same && i < want.size(); ++i)
        same = std::abs(got[i] - want[i]) < 0.005;
    if (same)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << '"' << line.toStdString() << "\" shows";
    for (double v : got)
        failure << ' ' << v;
    failure << ", not";
    for (double v : want)
        failure << ' ' << v;
    return failure;
}

// Whether the printed group sums are the screen's, one for one: the same
// labels in the same order, each with the same figures (to the cent).
inline ::testing::AssertionResult sameSums(const std::vector<PrintedSum> &printed,
                                           const std::vector<PrintedSum> &screen)
{
    for (size_t i = 0; i < std::max(printed.size(), screen.size()); ++i) {
        if (i >= printed.size())
            return ::testing::AssertionFailure()
                   << "the print ends before the screen's " << screen[i].label.toStdString() << " line " << i + 1;
        if (i >= screen.size())
            return ::testing::AssertionFailure()
                   << "the print has a " << printed[i].label.toStdString() << " line " << i + 1 << " the screen lacks";
        bool same = printed[i].label == screen[i].label && printed[i].figures.size() == screen[i].figures.size();
        for (size_t f = 0; same && f < screen[i].figures.size(); ++f)
            same = std::abs(printed[i].figures[f] - screen[i].figures[f]) < 0.005;
        if (!same) {
            auto failure = ::testing::AssertionFailure()
                           << "line " << i + 1 << ": printed " << printed[i].label.toStdString();
            for (double v : printed[i].figures)
                failure << ' ' << v;
            failure << ", on the screen " << screen[i].label.toStdString();
            for (double v : screen[i].figures)
                failure << ' ' << v;
            return failure;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace reporttest
