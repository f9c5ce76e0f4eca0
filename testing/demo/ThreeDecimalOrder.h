#pragma once
// An order of the demo's first customer whose yarn lots and fabric lots weigh
// to three decimals, as a server's scale can deliver them: every lot rounds
// to the cent one way and their sum the other, so a list that rounds each lot
// before adding shows another figure than one that adds and rounds once.
#include <QString>

namespace ado {
class Connection;
}

namespace qmtest {

inline const QString kThreeDecimalPo = QStringLiteral("P99-00001");
inline const QString kThreeDecimalStyle = QStringLiteral("CENT-3");
inline const QString kThreeDecimalBuyer = QStringLiteral("센트바이어");
// Its two yarns (their names name no other yarn) and its two combos.
inline const QString kThreeDecimalYarnA = QStringLiteral("센트사 A");
inline const QString kThreeDecimalYarnB = QStringLiteral("센트사 B");
inline const QString kThreeDecimalComboA = QStringLiteral("센트 WHITE");
inline const QString kThreeDecimalComboB = QStringLiteral("센트 NAVY");

// Adds the order for customer C001, placed on 2024/05/01, its yarn received
// and its fabric shipped on the demo's base day 2024/05/31:
//   yarn A, needs 10.00: three lots of 1.376 (4.128 in all; 1.38 each)
//   yarn B, needs  5.00: one lot of 1.126
//   combo A, ordered 30.00: one lot of 10.126
//   combo B, ordered 20.00: one lot of 10.126 (20.252 in all; 10.13 each)
void addThreeDecimalOrder(ado::Connection &connection);

} // namespace qmtest
