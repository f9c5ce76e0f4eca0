// Shipment lots beyond what the orders give, for runs that measure the
// shipment screen over a large table. A generator of its own keeps every
// other row of the database the same whatever the count asked for.
#include "demo/DemoData.h"

#include "demo/SqliteWriter.h"

namespace demo {

void DemoData::writeBulkShipments()
{
    std::vector<const Order *> orders;
    for (const Order &o : m_orders)
        if (!o.sample)
            orders.push_back(&o);
    if (orders.empty() || m_summary.shipmentLots >= m_options.shipmentLots)
        return;
    std::mt19937 random(m_options.seed ^ 0x0308u);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const QStringList mills = {QStringLiteral("K001"), QStringLiteral("K002"), QStringLiteral("K003"),
                               QStringLiteral("D001"), QStringLiteral("D002")};
    Statement lot(m_db, "INSERT INTO MK_CHULHA_LOT VALUES (?1, ?2, ?3, ?4, ?5, NULL, NULL, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)");
    int64_t book = 0;
    while (m_summary.shipmentLots < m_options.shipmentLots) {
        const Order &o = *orders[size_t(between(0, int(orders.size()) - 1))];
        const QDate day = std::min(o.orderDate.addDays(between(20, 120)), m_base);
        const int ws = between(1, int(o.worksheets.size()));
        const Worksheet &sheet = o.worksheets[size_t(ws - 1)];
        const int rolls = between(5, 40);
        const int combo = between(1, sheet.combos);
        const QString &mill = mills[between(0, 4)];
        between(1, 5); // drawn and unused: every later figure of the demo hangs on the draws before it
        lot.insert({dateText(day), o.comCode, o.poNo, (long long)ws, (long long)combo, mill, sheet.textileGroup,
                    QStringLiteral("0%1").arg(between(1, 3)),
                    QStringLiteral("F%1-%2").arg(o.poNo.right(4)).arg(between(1, 99)),
                    QStringLiteral("M%1").arg(++book / 50, 5, 10, QChar(u'0')), QString::number(book % 50 + 1),
                    (long long)rolls, roundedTo(rolls * std::uniform_real_distribution<double>(18, 26)(random), 2),
                    (long long)between(0, 3), (long long)between(0, 3)});
        ++m_summary.shipmentLots;
    }
}

} // namespace demo
