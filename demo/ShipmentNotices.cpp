/*
 * Generates fabric shipment notice rows in MK_OUT_NOTICE for the notice day and the day before.
 * readCombos lists every pattern combo of the orders with its allocated kilograms, leaving out the
 * excluded style number. writeShipmentNotices then walks those combos, drawing from a generator
 * built from the seed, so the same seed and the same data give the same rows. The mills map is
 * shared across combos, so each fabric step keeps one pair of working and receiving mills.
 */
#include "demo/ShipmentNotices.h"

#include "demo/SqliteWriter.h"

#include <map>
#include <random>
#include <vector>

namespace demo {

namespace {

struct Combo {
    QString poNo;
    QString comCode;
    long long wsSerl = 0;
    long long nameNo = 0;
    // Is 0 when the combo has no MK_WS_STYLE_SUB row, through the coalesce.
    double allocKg = 0;
};

std::vector<Combo> readCombos(sqlite3 *db)
{
    // The fixed ORDER BY keeps the random draws in one sequence, and the output depends on that
    // sequence.
    static const char *sql =
        "SELECT J.PO_NO, J.COM_CODE, W.WS_SERL, P.NAME_NO, coalesce(S.ALLOC_KG, 0)"
        "  FROM MK_JSTYLE J"
        "  JOIN MK_WORKSHEET W ON W.PO_NO = J.PO_NO AND W.COM_CODE = J.COM_CODE"
        "  JOIN MK_WS_PATTERN P ON P.PO_NO = W.PO_NO AND P.COM_CODE = W.COM_CODE AND P.WS_SERL = W.WS_SERL"
        "  LEFT JOIN MK_WS_STYLE_SUB S ON S.PO_NO = P.PO_NO AND S.COM_CODE = P.COM_CODE"
        "                             AND S.WS_SERL = P.WS_SERL AND S.NAME_NO = P.NAME_NO"
        " WHERE J.STYLE_NO <> '샘플'"
        " ORDER BY J.COM_CODE, J.PO_NO, W.WS_SERL, P.NAME_NO";
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        throw SqliteFailure(std::string("combos: ") + sqlite3_errmsg(db));
    std::vector<Combo> out;
    auto text = [stmt](int col) { return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, col))); };
    while (sqlite3_step(stmt) == SQLITE_ROW)
        out.push_back({text(0), text(1), sqlite3_column_int64(stmt, 2), sqlite3_column_int64(stmt, 3),
                       sqlite3_column_double(stmt, 4)});
    sqlite3_finalize(stmt);
    return out;
}

} // namespace

int64_t writeShipmentNotices(sqlite3 *db, const QDate &noticeDay, uint32_t seed)
{
    // Mixing a fixed constant into the seed gives this writer its own stream, different from a
    // generator seeded with the plain value.
    std::mt19937 random(seed ^ 0x0107u);
    auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto real = [&random](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    // Knitting mills work step 1 and ship to a dye house; dye houses work step 2.
    const QStringList knitters = {QStringLiteral("K001"), QStringLiteral("K002"), QStringLiteral("K003")};
    const QStringList dyers = {QStringLiteral("D001"), QStringLiteral("D002")};
    // Index 0 is the notice day and index 1 the day before; the loop over d writes one row per lot
    // for each.
    const QString days[] = {noticeDay.toString(QStringLiteral("yyyy/MM/dd")),
                            noticeDay.addDays(-1).toString(QStringLiteral("yyyy/MM/dd"))};

    Statement line(db, "INSERT INTO MK_OUT_NOTICE VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)");
    int64_t written = 0;
    std::map<QString, std::pair<QString, QString>> mills; // working and receiving mill per fabric and step
    for (const Combo &combo : readCombos(db)) {
        if (between(1, 4) == 1)
            continue; // shipped in full or not yet started: not on the notice
        const int steps = between(1, 2);
        for (int step = 1; step <= steps; ++step) {
            // One mill works a fabric's step for all its combos and ships to one place.
            auto [at, fresh] = mills.try_emplace(combo.poNo + u'|' + QString::number(combo.wsSerl) + u'|' + QString::number(step));
            if (fresh)
                at->second = step == 1 ? std::pair(knitters[between(0, 2)], dyers[between(0, 1)])
                                       : std::pair(dyers[between(0, 1)], knitters[between(0, 2)]);
            const auto &[sub, out] = at->second;
            // About one requirement set in seven has two requirements. A single requirement orders
            // allocKg with a floor of 50, and a pair orders random amounts between 80 and 400.
            const int requirements = between(1, 7) == 1 ? 2 : 1;
            for (int req = 1; req <= requirements; ++req) {
                const double order = roundedTo(requirements == 1 ? std::max(combo.allocKg, 50.0) : real(80, 400), 2);
                const int lots = between(1, 3);
                const bool held = between(1, 10) == 1;
                std::vector<double> total(static_cast<size_t>(lots)), today(static_cast<size_t>(lots));
                for (int l = 0; l < lots; ++l) {
                    // Each lot takes an equal share of a random fraction of the order: 300 kg at
                    // 0.6 over 3 lots gives 60 each.
                    total[size_t(l)] = roundedTo(order * real(0.05, 0.9) / lots, 2);
                    // Most lots shipped nothing on the day.
                    today[size_t(l)] = between(1, 3) == 1 ? roundedTo(total[size_t(l)] * real(0.2, 0.8), 2) : 0;
                }
                // The day-before rows hold totals without that day's shipment and leave its column
                // empty.
                for (int d = 0; d < 2; ++d) {
                    // The day before: what the day shipped is not in the totals yet.
                    double dayShipped = 0;
                    for (int l = 0; l < lots; ++l)
                        dayShipped += d == 0 ? total[size_t(l)] : total[size_t(l)] - today[size_t(l)];
                    for (int l = 0; l < lots; ++l) {
                        const double lotTotal =
                            d == 0 ? total[size_t(l)] : roundedTo(total[size_t(l)] - today[size_t(l)], 2);
                        const double lotToday = d == 0 ? today[size_t(l)] : 0;
                        // With PO ending "00042", step 2, worksheet 1, name number 2 and the first
                        // lot, the code is N00042-2121; the number is zero-padded to three digits.
                        const QString lotNo = QStringLiteral("N%1-%2%3").arg(combo.poNo.right(5)).arg(step).arg(
                            combo.wsSerl * 100 + combo.nameNo * 10 + l + 1, 3, 10, QChar(u'0'));
                        // A zero lotToday becomes an empty Cell. The held flag is drawn once per
                        // requirement, so all its lots on both days share it.
                        line.insert({days[d], combo.comCode, combo.poNo, combo.wsSerl, (long long)step, combo.nameNo,
                                     (long long)req, (long long)(l + 1), sub, out, lotNo, order,
                                     lotToday > 0 ? Cell(lotToday) : Cell(), lotTotal, roundedTo(order - dayShipped, 2),
                                     held ? QStringLiteral("Y") : QStringLiteral("N")});
                        ++written;
                    }
                }
            }
        }
    }
    return written;
}

} // namespace demo
