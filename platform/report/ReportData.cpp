/*
 * Reaches the database for a report. openConnection builds and opens a connection from log-on
 * values. fetchReportData runs the procedure on it and copies the first open result into column
 * names and rows of variants. column() finds a result column by name. Failures from the data layer
 * leave as ReportError, carrying the database's own description where the error has one.
 */
#include "platform/report/ReportData.h"
#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ConnectionString.h"
#include "platform/ado/Recordset.h"
#include "platform/report/TemplateReader.h"
#include "platform/vb/Error.h"

namespace report {
namespace {

QString errorText(const std::exception &e)
{
    // A vb::Error carries the database's text in description(); any other exception gives its
    // what() string.
    if (const auto *vbError = dynamic_cast<const vb::Error *>(&e))
        return vbError->description();
    return QString::fromStdString(e.what());
}

} // namespace

int ReportData::column(const QString &name) const
{
    // A linear scan compared in any case; with two columns of the same name, the first one is
    // returned.
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::shared_ptr<ado::Connection> openConnection(const LogOnInfo &logOn)
{
    // Each log-on value is trimmed and passed through quoteValue before being joined into the
    // connection string.
    auto value = [](const QString &v) { return ado::ConnectionString::quoteValue(v.trimmed()); };
    auto connection = std::make_shared<ado::Connection>();
    // Any std::exception while setting up or opening is rewrapped as ReportError, and the
    // half-made connection is not returned.
    try {
        connection->setConnectionString(QStringLiteral("Provider=SQLOLEDB;Data Source=") + value(logOn.server)
                                        + QStringLiteral(";Initial Catalog=") + value(logOn.database)
                                        + QStringLiteral(";User ID=") + value(logOn.user)
                                        + QStringLiteral(";Password=") + value(logOn.password));
        connection->setCursorLocation(ado::adUseClient);
        connection->setConnectionTimeout(10);
        connection->open();
    } catch (const std::exception &e) {
        throw ReportError(QStringLiteral("보고서 자료의 데이터베이스에 연결할 수 없습니다: %1").arg(errorText(e)).toStdString());
    }
    return connection;
}

ReportData fetchReportData(const std::shared_ptr<ado::Connection> &connection, const QString &procedure,
                           const std::vector<com::Variant> &values)
{
    ReportData data;
    try {
        ado::Command command;
        command.setActiveConnection(connection);
        command.setCommandText(procedure);
        command.setCommandType(ado::adCmdStoredProc);
        command.appendValues(values);
        std::shared_ptr<ado::Recordset> rs = command.execute();
        // The engine keeps only results with columns: work-table steps of a procedure give none.
        if (!rs || rs->state() != ado::adStateOpen)
            return data;
        const int fields = rs->fieldCount();
        for (int i = 0; i < fields; ++i)
            data.columns << rs->fieldInfo(i).name;
        // A negative record count is clamped to 0, so reserve never gets a wrapped-around size_t.
        data.rows.reserve(size_t(std::max<int64_t>(rs->recordCount(), 0)));
        // Each row holds fields values in column order, so rows[r][c] belongs to columns[c].
        for (; !rs->eof(); rs->moveNext()) {
            std::vector<com::Variant> row;
            row.reserve(size_t(fields));
            for (int i = 0; i < fields; ++i)
                row.push_back(rs->fieldValue(i));
            data.rows.push_back(std::move(row));
        }
    } catch (const ReportError &) {
        // A ReportError passes unchanged so it is not wrapped twice; any other exception gets the
        // procedure's name added.
        throw;
    } catch (const std::exception &e) {
        throw ReportError(QStringLiteral("보고서 자료를 읽을 수 없습니다 (%1): %2").arg(procedure, errorText(e)).toStdString());
    }
    return data;
}

} // namespace report
