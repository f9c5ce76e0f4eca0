#pragma once
// The demo database: the schema of every object the system reads, the
// procedures of demo/procedures, the seeds of demo/seed, and generated data
// for two customers so that each sees only its own rows.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace demo {

struct Options {
    int64_t receiptLines = 600; // yarn receipt and return lines
    uint32_t seed = 20240501;
    QDate baseDate;             // the newest date of the data; today when not set
    int64_t shipmentLots = 0;   // fabric shipment lots at least, for large runs; 0: as the orders give
};

struct Summary {
    int64_t receiptLines = 0;
    int orders = 0;
    int shipmentLots = 0;
};

struct DemoLogin {
    QString id;
    QString password;
    QString comCode;
    QString companyName;
};

// The two demo customers and their logins (also written in demo/README.md).
const std::vector<DemoLogin> &demoLogins();
// Every screen code the rights table needs a row for.
const QStringList &screenCodes();

// Writes a fresh database at path, replacing one that is there only once the
// new one is complete. Throws std::runtime_error on failure.
Summary createDemoDatabase(const QString &path, const Options &options = {});

} // namespace demo
