#pragma once
// The rows a report prints: the first result of its stored procedure, read whole.
#include "platform/com/Variant.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace ado {
class Connection;
}

namespace report {

struct ReportData {
    QStringList columns;
    std::vector<std::vector<com::Variant>> rows;

    // The column of a name in any case; -1 when the result has none.
    int column(const QString &name) const;
};

// Runs the procedure as a stored-procedure command with its values bound in
// order, never as statement text. Raises ReportError with the database's text.
ReportData fetchReportData(const std::shared_ptr<ado::Connection> &connection, const QString &procedure,
                           const std::vector<com::Variant> &values);

// The connection values a template's first table is logged on with.
struct LogOnInfo {
    QString server;
    QString database;
    QString user;
    QString password;
};
std::shared_ptr<ado::Connection> openConnection(const LogOnInfo &logOn);

} // namespace report
