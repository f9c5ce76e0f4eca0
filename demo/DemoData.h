#pragma once
// The generated content of the demo database. Seeded, so the same options
// always give the same rows.
#include "demo/DemoDatabase.h"

#include <random>

struct sqlite3;

namespace demo {

class DemoData {
public:
    DemoData(sqlite3 *db, const Options &options);
    Summary write();

private:
    // What a shipment lot of a worksheet must agree with.
    struct Worksheet {
        QString textileGroup;
        int combos = 1;
    };
    struct Order {
        QString poNo;
        QString styleNo;
        QString comCode;
        QString buyCode;
        QString custEmp;
        QDate orderDate;
        std::vector<QString> yarns;
        std::vector<Worksheet> worksheets; // WS_SERL 1 first
        bool sample = false;
    };

    void writeCodes();
    void writeCompanies();
    void writeYarns();
    void writeOrders();
    void writeReceipts();
    void writeShipments();
    void writeSamples();
    void writeBulkShipments();

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    double real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    template <typename T> const T &pick(const std::vector<T> &items) { return items[size_t(between(0, int(items.size()) - 1))]; }
    QString dateText(const QDate &d) const { return d.toString(QStringLiteral("yyyy/MM/dd")); }
    QDate daysBack(int days) const { return m_base.addDays(-days); }

    sqlite3 *m_db;
    Options m_options;
    QDate m_base;
    std::mt19937 m_random;
    std::vector<Order> m_orders;
    std::vector<QString> m_yarnCodes;
    Summary m_summary;
};

} // namespace demo
