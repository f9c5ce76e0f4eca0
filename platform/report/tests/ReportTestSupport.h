#pragma once
// Test support for reports: the demo database in a temporary QM_HOME, reached
// through the alias "demo" the program uses, and the demo template run on it.
#include "demo/DemoAlias.h"
#include "demo/DemoDatabase.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateReader.h"
#include "platform/ui/testing/TemporaryHome.h"
#include "platform/ui/testing/TestApplication.h"

#include <QProcess>
#include <QStandardPaths>
#include <functional>
#include <memory>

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

} // namespace reporttest
