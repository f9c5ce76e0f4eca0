/*
 * Writes one fixed order straight into the demo tables, one statement after another, with lot
 * weights given to three decimals so that rounding each lot and rounding the sum disagree. Yarn
 * A's three lots of 1.376 give 4.14 when each is rounded first, but 4.13 from their sum of 4.128.
 * The two fabric lots of 10.126 likewise give 20.26 against 20.25.
 */
#include "testing/demo/ThreeDecimalOrder.h"

#include "platform/ado/Connection.h"

namespace qmtest {

void addThreeDecimalOrder(ado::Connection &connection)
{
    // Rows that others name come first: the buyer and the two yarn codes, then the order, its yarn
    // needs, the receipt header and its lots, the worksheet, its combos with their quantities, and
    // the shipped lots. The shipped lots name their columns, so the values fill only those
    // columns.
    const char *const statements[] = {
        "INSERT INTO MK_BUYER VALUES ('B990', '센트바이어')",
        "INSERT INTO MK_YARN_CODE VALUES ('Y9901', '센트사 A', '면', '30/1', 'WHITE', '', '', '1')",
        "INSERT INTO MK_YARN_CODE VALUES ('Y9902', '센트사 B', '면', '30/1', 'NAVY', '', '', '1')",
        "INSERT INTO MK_JSTYLE VALUES ('P99-00001', 'CENT-3', 'C001', 'B990', '김민수', '2024/05/01', '2024/06/30',"
        " 50, 'N', 'Y', '2024/05/01')",
        "INSERT INTO MK_SYARN VALUES ('P99-00001', 'C001', 'Y9901', '몸판', 9.71, 3, 10)",
        "INSERT INTO MK_SYARN VALUES ('P99-00001', 'C001', 'Y9902', '몸판', 4.85, 3, 5)",
        "INSERT INTO MK_YARN_IPHA_MAIN VALUES ('2024/05/31', 'I99-0001', 'P99-00001', 'C001')",
        "INSERT INTO MK_YARN_IPHA VALUES ('2024/05/31', 'I99-0001', 1, '1', 'Y9901', 'K001', 'CA-1', '태광', '01',"
        " 'A01', 1, 1.376)",
        "INSERT INTO MK_YARN_IPHA VALUES ('2024/05/31', 'I99-0001', 2, '1', 'Y9901', 'K001', 'CA-2', '태광', '01',"
        " 'A01', 1, 1.376)",
        "INSERT INTO MK_YARN_IPHA VALUES ('2024/05/31', 'I99-0001', 3, '1', 'Y9901', 'K001', 'CA-3', '태광', '01',"
        " 'A01', 1, 1.376)",
        "INSERT INTO MK_YARN_IPHA VALUES ('2024/05/31', 'I99-0001', 4, '1', 'Y9902', 'K001', 'CB-1', '태광', '01',"
        " 'A01', 1, 1.126)",
        "INSERT INTO MK_WORKSHEET VALUES ('P99-00001', 'C001', 1, '01', 'F01', 'F011', '면', '센트 싱글', 24, '72',"
        " '180')",
        "INSERT INTO MK_WS_PATTERN VALUES ('P99-00001', 'C001', 1, 1, '센트 WHITE')",
        "INSERT INTO MK_WS_PATTERN VALUES ('P99-00001', 'C001', 1, 2, '센트 NAVY')",
        "INSERT INTO MK_WS_STYLE_SUB VALUES ('C001', 'P99-00001', 1, 1, 30)",
        "INSERT INTO MK_WS_STYLE_SUB VALUES ('C001', 'P99-00001', 1, 2, 20)",
        "INSERT INTO MK_CHULHA_LOT (CHULHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, CHULHA_COM, TG_CODE, LOT_NO,"
        " BOOK_NO, PAPER_NO, TOT_ROLLS, TOT_KG) VALUES ('2024/05/31', 'C001', 'P99-00001', 1, 1, 'D001', '01',"
        " 'FA-1', '99', '1', 1, 10.126)",
        "INSERT INTO MK_CHULHA_LOT (CHULHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, CHULHA_COM, TG_CODE, LOT_NO,"
        " BOOK_NO, PAPER_NO, TOT_ROLLS, TOT_KG) VALUES ('2024/05/31', 'C001', 'P99-00001', 1, 2, 'D001', '01',"
        " 'FB-1', '99', '2', 1, 10.126)",
    };
    // Each text is decoded from UTF-8, since the source holds the Korean names that way, before it
    // runs on the given connection.
    for (const char *sql : statements)
        connection.execute(QString::fromUtf8(sql));
}

} // namespace qmtest
