/*
 * Fills an open SQLite database with a demo data set for the textile order system: code tables,
 * companies and logins, yarn codes, orders with worksheets, yarn receipts, shipment lots and
 * samples. The writers depend on one another through members: writeYarns fills m_yarnCodes for
 * writeOrders, and writeOrders fills m_orders, which receipts, shipments, samples and bulk
 * shipments read. m_random is seeded from the options, and write() calls the writers in a fixed
 * order, so the same seed and base date give the same rows. m_summary counts orders, receipt lines
 * and shipment lots, and write() returns it.
 */
#include "demo/DemoData.h"

#include "demo/ShipmentNotices.h"
#include "demo/SqliteWriter.h"

namespace demo {

namespace {

// Receiving companies (knitting and dyeing houses) and shipping destinations.
const std::vector<std::pair<QString, QString>> kMills = {
    {QStringLiteral("K001"), QStringLiteral("대한편직")},  {QStringLiteral("K002"), QStringLiteral("동양니트")},
    {QStringLiteral("K003"), QStringLiteral("성진텍스")},  {QStringLiteral("D001"), QStringLiteral("한일염색")},
    {QStringLiteral("D002"), QStringLiteral("새한가공")},
};
// Buyer codes are indexed in step with the buyer names in writeCompanies and the divisions DV01 to
// DV05.
const std::vector<QString> kBuyers = {QStringLiteral("B001"), QStringLiteral("B002"), QStringLiteral("B003"),
                                      QStringLiteral("B004"), QStringLiteral("B005")};
const std::vector<QString> kContacts = {QStringLiteral("김민수"), QStringLiteral("이지은"), QStringLiteral("박서준"),
                                        QStringLiteral("최유진"), QStringLiteral("정하늘")};
const std::vector<QString> kBrands = {QStringLiteral("태광"), QStringLiteral("일신방직"), QStringLiteral("전방"),
                                      QStringLiteral("KOHAP"), QStringLiteral("HYOSUNG")};
const std::vector<QString> kColours = {QStringLiteral("BLACK"), QStringLiteral("NAVY"), QStringLiteral("WHITE"),
                                       QStringLiteral("MELANGE GREY"), QStringLiteral("OLIVE")};
// Index i pairs these codes with the i-th group name in writeCodes and with formation F0(i+1), so
// these three lists must stay the same length.
const std::vector<QString> kTextileGroups = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                             QStringLiteral("04"), QStringLiteral("05")};
// Pairs of warehouse code and block, picked as a pair so a receipt's block always belongs to its
// warehouse.
const std::vector<std::pair<QString, QString>> kBlocks = {
    {QStringLiteral("01"), QStringLiteral("A01")}, {QStringLiteral("01"), QStringLiteral("A02")},
    {QStringLiteral("01"), QStringLiteral("A03")}, {QStringLiteral("02"), QStringLiteral("B01")},
    {QStringLiteral("02"), QStringLiteral("B02")},
};

} // namespace

// Without a valid baseDate, today's date is used, so dates then shift from day to day even with a
// fixed seed.
DemoData::DemoData(sqlite3 *db, const Options &options)
    : m_db(db), m_options(options), m_base(options.baseDate.isValid() ? options.baseDate : QDate::currentDate()),
      m_random(options.seed)
{
}

Summary DemoData::write()
{
    // Codes and yarns must exist before orders, and orders before everything that picks from
    // m_orders.
    writeCodes();
    writeCompanies();
    writeYarns();
    writeOrders();
    writeReceipts();
    writeShipments();
    writeSamples();
    writeBulkShipments();
    // Shipment notices are written last and are given the database, base date and seed directly
    // instead of this object's members.
    writeShipmentNotices(m_db, m_base, m_options.seed);
    return m_summary;
}

void DemoData::writeCodes()
{
    Statement group(m_db, "INSERT INTO MK_TEXTILE_GROUP VALUES (?1, ?2, ?3)");
    const QStringList groups = {QStringLiteral("싱글저지"), QStringLiteral("인터록"), QStringLiteral("폴라폴리스"),
                                QStringLiteral("립"), QStringLiteral("피케")};
    // Groups 01 to 05 get sort order 1 to 5.
    for (int i = 0; i < groups.size(); ++i)
        group.insert({kTextileGroups[size_t(i)], groups[i], (long long)(i + 1)});

    Statement cls(m_db, "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', ?1, ?2, ?3)");
    for (const auto &[bulru, code, name] : std::vector<std::tuple<QString, QString, QString>>{
             {"32", "1", "생지사"}, {"32", "2", "선염사"}, {"32", "3", "가연사"},
             {"20", "01", "몸판"}, {"20", "02", "소매"}, {"20", "03", "카라"}, {"20", "04", "시보리"},
             {"13", "10", "접수"}, {"13", "20", "진행"}, {"13", "30", "완료"}, {"13", "40", "보류"}})
        cls.insert({bulru, code, name});

    Statement formation(m_db, "INSERT INTO MK_FORMATION VALUES (?1, ?2, ?3)");
    Statement sub(m_db, "INSERT INTO MK_TEXTILE_FORMATION VALUES (?1, ?2, ?3, ?4)");
    // Each group gets formation F0n with two sub-formations F0n1 and F0n2. writeOrders picks one
    // of those two by appending '1' or '2'.
    for (int i = 0; i < groups.size(); ++i) {
        const QString tg = kTextileGroups[size_t(i)];
        const QString tf = QStringLiteral("F%1").arg(i + 1, 2, 10, QChar(u'0'));
        formation.insert({tf, groups[i] + QStringLiteral(" 조직"), tg});
        sub.insert({tf + u'1', QStringLiteral("평직"), tg, tf});
        sub.insert({tf + u'2', QStringLiteral("변형조직"), tg, tf});
    }

    Statement block(m_db, "INSERT INTO MK_BLOCK VALUES (?1, ?2, ?3)");
    for (const auto &[cg, bl] : kBlocks)
        // The server pads names; the statements trim them.
        block.insert({cg, bl, (cg == QLatin1String("01") ? QStringLiteral("제1창고 ") : QStringLiteral("제2창고 ")) + bl + u' '});

    Statement inspect(m_db, "INSERT INTO MK_INSPECT VALUES (?1, ?2)");
    inspect.insert({QStringLiteral("01"), QStringLiteral("1검단실")});
    inspect.insert({QStringLiteral("02"), QStringLiteral("2검단실")});
    inspect.insert({QStringLiteral("03"), QStringLiteral("외주검단")});

    // A single company row.
    Statement company(m_db, "INSERT INTO TCF03 VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    company.insert({QStringLiteral("123-45-67890"), QStringLiteral("QEMMAR TEXTILES, S.A."), QStringLiteral("큐엠섬유"),
                    QStringLiteral("02-555-0100"), QStringLiteral("02-555-0199"), QStringLiteral("sales@qemmar.example")});
}

void DemoData::writeCompanies()
{
    Statement tsl(m_db, "INSERT INTO TSL15 VALUES (?1, ?2, ?3, ?4)");
    for (const DemoLogin &l : demoLogins())
        tsl.insert({l.comCode, l.companyName, QStringLiteral("N"), QStringLiteral("N")});
    for (const auto &[code, name] : kMills)
        tsl.insert({code, name, QStringLiteral("Y"), QStringLiteral("Y")});

    Statement buyer(m_db, "INSERT INTO MK_BUYER VALUES (?1, ?2)");
    const QStringList buyerNames = {QStringLiteral("NORDIC WEAR"), QStringLiteral("URBAN FIELD"),
                                    QStringLiteral("BLUE HARBOR"), QStringLiteral("SUNRISE KIDS"),
                                    QStringLiteral("MAPLE & CO")};
    for (size_t i = 0; i < kBuyers.size(); ++i)
        buyer.insert({kBuyers[i], buyerNames[qsizetype(i)]});

    Statement user(m_db, "INSERT INTO TCFUSER VALUES (?1, ?2, ?3, ?4)");
    Statement team(m_db, "INSERT INTO THU02 VALUES (?1, ?2, ?3, ?4)");
    Statement division(m_db, "INSERT INTO MK_DIVISION VALUES (?1, ?2, ?3, ?4)");
    team.insert({QStringLiteral("2021"), QStringLiteral("영업1팀"), QStringLiteral("E1001"), QStringLiteral("3")});
    team.insert({QStringLiteral("2022"), QStringLiteral("영업2팀"), QStringLiteral("E1003"), QStringLiteral("3")});
    team.insert({QStringLiteral("3010"), QStringLiteral("생산팀"), QStringLiteral("E2001"), QStringLiteral("2")});
    user.insert({QStringLiteral("E1001"), QStringLiteral("송재현"), QStringLiteral("0"), QStringLiteral("2021")});
    user.insert({QStringLiteral("E1002"), QStringLiteral("한소영"), QStringLiteral("0"), QStringLiteral("2021")});
    user.insert({QStringLiteral("E1003"), QStringLiteral("윤도현"), QStringLiteral("0"), QStringLiteral("2022")});
    user.insert({QStringLiteral("E1004"), QStringLiteral("강미래"), QStringLiteral("1"), QStringLiteral("2022")});
    user.insert({QStringLiteral("E2001"), QStringLiteral("오준호"), QStringLiteral("0"), QStringLiteral("3010")});
    // Division i+1 belongs to buyer i; even i get E1001 and odd i get E1003.
    for (size_t i = 0; i < kBuyers.size(); ++i)
        division.insert({QStringLiteral("DV%1").arg(i + 1, 2, 10, QChar(u'0')), QStringLiteral("%1 본부").arg(i + 1),
                         kBuyers[i], i % 2 ? QStringLiteral("E1003") : QStringLiteral("E1001")});

    Statement login(m_db, "INSERT INTO TCFUSER_CUST VALUES (?1, ?2, ?3, '1')");
    Statement right(m_db, "INSERT INTO tcfpms VALUES (?1, ?2, '1', '1', '1', '1')");
    for (const DemoLogin &l : demoLogins()) {
        // Sign-in upper-cases what is typed and compares it with what is stored.
        login.insert({l.id, l.password.toUpper(), l.comCode});
        // Every login is granted every screen code.
        for (const QString &code : screenCodes())
            right.insert({l.id, code});
    }
}

void DemoData::writeYarns()
{
    struct Kind {
        QString group;
        QString thick;
        QString grade;
    };
    const std::vector<Kind> kinds = {
        {QStringLiteral("면"), QStringLiteral("30/1"), QStringLiteral("1")},
        {QStringLiteral("면"), QStringLiteral("40/1"), QStringLiteral("1")},
        {QStringLiteral("면"), QStringLiteral("20/1"), QStringLiteral("2")},
        {QStringLiteral("폴리에스터"), QStringLiteral("75D"), QStringLiteral("3")},
        {QStringLiteral("폴리에스터"), QStringLiteral("150D"), QStringLiteral("3")},
        {QStringLiteral("레이온"), QStringLiteral("30/1"), QStringLiteral("2")},
        {QStringLiteral("스판덱스"), QStringLiteral("40D"), QStringLiteral("1")},
        {QStringLiteral("나일론"), QStringLiteral("70D"), QStringLiteral("3")},
    };
    const std::vector<QString> colours = {QStringLiteral("RAW"), QStringLiteral("BLACK"), QStringLiteral("NAVY")};
    Statement yarn(m_db, "INSERT INTO MK_YARN_CODE VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    int n = 0;
    // 8 kinds × 3 colours give 24 codes, Y0001 to Y0024, in kind-major order.
    for (const Kind &k : kinds) {
        for (const QString &colour : colours) {
            ++n;
            const QString code = QStringLiteral("Y%1").arg(n, 4, 10, QChar(u'0'));
            // Every fifth code is melange (5, 10, 15, 20), and every seventh (7, 14, 21) gets the
            // slub note.
            const bool melange = n % 5 == 0;
            const QString etc = n % 7 == 0 ? QStringLiteral("슬럽") : QString();
            const QString name = k.group + u' ' + k.thick + u' ' + colour + (melange ? QStringLiteral(" 멜란지") : QString());
            yarn.insert({code, name, k.group, k.thick, colour, melange ? QStringLiteral("멜란지") : QString(), etc,
                         k.grade + QChar(u'A' + n % 3)});
            m_yarnCodes.push_back(code);
        }
    }
}

void DemoData::writeOrders()
{
    // At least 15 orders per customer, or one per 4000 receipt lines: 100000 lines give 25. The
    // loop runs to perCustomer inclusive, so each customer gets one more order, the sample.
    const int perCustomer = std::max<int>(15, int(m_options.receiptLines / 4000));
    Statement style(m_db, "INSERT INTO MK_JSTYLE VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    Statement master(m_db, "INSERT INTO MK_MSTYLE VALUES (?1, ?2, ?3)");
    Statement worksheet(m_db, "INSERT INTO MK_WORKSHEET VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    Statement pattern(m_db, "INSERT INTO MK_WS_PATTERN VALUES (?1, ?2, ?3, ?4, ?5)");
    Statement alloc(m_db, "INSERT INTO MK_WS_STYLE_SUB VALUES (?1, ?2, ?3, ?4, ?5)");
    Statement syarn(m_db, "INSERT INTO MK_SYARN VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    int serial = 0;
    for (const DemoLogin &customer : demoLogins()) {
        const QString prefix = customer.comCode == QLatin1String("C001") ? QStringLiteral("HB") : QStringLiteral("SR");
        for (int i = 0; i <= perCustomer; ++i) {
            Order o;
            o.sample = i == perCustomer; // one sample order per customer
            // The serial runs across all customers, so PO numbers never repeat: serial 17 ends in
            // "-00017".
            o.poNo = QStringLiteral("P%1-%2").arg(m_base.year() % 100, 2, 10, QChar(u'0')).arg(++serial, 5, 10, QChar(u'0'));
            // Sample orders share one style name; the others take the customer's prefix, the
            // two-digit year and 100 + i.
            o.styleNo = o.sample ? QStringLiteral("샘플") : QStringLiteral("%1%2-%3").arg(prefix).arg(m_base.year() % 100).arg(100 + i);
            o.comCode = customer.comCode;
            o.buyCode = pick(kBuyers);
            o.custEmp = pick(kContacts);
            o.orderDate = daysBack(between(30, 210));
            const int sheets = between(1, 3);
            const int yarnCount = between(2, 4);
            // Yarns are taken five codes apart and wrap around: with 24 codes and first 22, they
            // are 22, 3, 8 and 13.
            const size_t first = size_t(between(0, int(m_yarnCodes.size()) - 1));
            for (int y = 0; y < yarnCount; ++y)
                o.yarns.push_back(m_yarnCodes[(first + size_t(y) * 5) % m_yarnCodes.size()]);

            // Three of the four outcomes of between(0, 3) count as made.
            const bool made = between(0, 3) > 0;
            const double orderQty = roundedTo(real(800, 6000), 2);
            // Delivery falls 45 to 90 days after the order. The N/Y flag is Y on one of five
            // draws. The made date is capped at the base date, and is NULL when not made.
            style.insert({o.poNo, o.styleNo, o.comCode, o.buyCode, o.custEmp, dateText(o.orderDate),
                          dateText(o.orderDate.addDays(between(45, 90))), orderQty,
                          between(0, 4) ? QStringLiteral("N") : QStringLiteral("Y"),
                          made ? QStringLiteral("Y") : QStringLiteral("N"),
                          made ? Cell(dateText(std::min(o.orderDate.addDays(between(5, 40)), m_base))) : Cell()});
            // Every third non-sample order gets a master row, and every sixth is flagged Y.
            if (i % 3 == 0 && !o.sample)
                master.insert({o.poNo, o.comCode, i % 6 == 0 ? QStringLiteral("Y") : QStringLiteral("N")});
            for (int ws = 1; ws <= sheets; ++ws) {
                const int groupIndex = between(0, int(kTextileGroups.size()) - 1);
                const QString tf = QStringLiteral("F%1").arg(groupIndex + 1, 2, 10, QChar(u'0'));
                worksheet.insert({o.poNo, o.comCode, (long long)ws, kTextileGroups[size_t(groupIndex)], tf,
                                  tf + QChar(u'1' + between(0, 1)), QStringLiteral("면 30/1"),
                                  QStringLiteral("%1수 원단 %2").arg(pick(std::vector<QString>{"20", "30", "40"})).arg(ws),
                                  (long long)pick(std::vector<int>{24, 28, 32}), QStringLiteral("72\""),
                                  QStringLiteral("%1g").arg(between(140, 260))});
                const int combos = between(1, 3);
                for (int c = 1; c <= combos; ++c) {
                    // The colour of combo c on sheet ws is colour (c - 1 + ws) mod 5, so
                    // neighbouring sheets shift colours.
                    pattern.insert({o.poNo, o.comCode, (long long)ws, (long long)c, kColours[size_t(c - 1 + ws) % kColours.size()]});
                    alloc.insert(
                        {o.comCode, o.poNo, (long long)ws, (long long)c, roundedTo(orderQty / combos / sheets, 2)});
                }
                // Each sheet's group and combo count are kept, so shipment lots use a combo that
                // exists and the same fabric class.
                o.worksheets.push_back({kTextileGroups[size_t(groupIndex)], combos});
            }
            for (const QString &yarn : o.yarns) {
                const double kg = roundedTo(real(300, 2500), 2);
                const double loss = roundedTo(real(3, 8), 2);
                // The gross weight adds the loss percentage: 1000 kg at 5 gives 1050.
                syarn.insert({o.poNo, o.comCode, yarn, between(0, 1) ? QStringLiteral("본사") : QStringLiteral("사급"),
                              kg, loss, roundedTo(kg * (1 + loss / 100), 2)});
            }
            m_orders.push_back(std::move(o));
        }
    }
    // The count includes the sample orders.
    m_summary.orders = int(m_orders.size());
}

void DemoData::writeReceipts()
{
    Statement header(m_db, "INSERT INTO MK_YARN_IPHA_MAIN VALUES (?1, ?2, ?3, ?4)");
    Statement line(m_db, "INSERT INTO MK_YARN_IPHA VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    int64_t written = 0;
    int64_t number = 0;
    while (written < m_options.receiptLines) {
        const Order &o = pick(m_orders);
        // A receipt is never dated before its order. An order dated after the base date gives a
        // negative age, which is raised to 0.
        const int age = std::min(between(0, 180), int(o.orderDate.daysTo(m_base)));
        const QString date = dateText(daysBack(std::max(age, 0)));
        const QString no = QStringLiteral("I%1").arg(++number, 7, 10, QChar(u'0'));
        header.insert({date, no, o.poNo, o.comCode});
        // The last header is cut to what remains: with 3 lines left and a draw of 5, it gets 3.
        const int lines = int(std::min<int64_t>(between(1, 6), m_options.receiptLines - written));
        const QString mill = pick(kMills).first;
        for (int seq = 1; seq <= lines; ++seq) {
            // About 8 in 100 lines are returns, marked "2", with 1 to 8 boxes instead of 10 to 60.
            const bool isReturn = between(1, 100) <= 8;
            const int boxes = isReturn ? between(1, 8) : between(10, 60);
            const auto &[cg, bl] = pick(kBlocks);
            line.insert(
                {date, no, (long long)seq, isReturn ? QStringLiteral("2") : QStringLiteral("1"), pick(o.yarns), mill,
                 QStringLiteral("L%1-%2").arg(date.mid(2, 2) + date.mid(5, 2)).arg(between(1, 40), 3, 10, QChar(u'0')),
                 pick(kBrands), cg, bl, (long long)boxes, roundedTo(boxes * real(21.5, 23.5), 2)});
        }
        // The count is of lines, not headers, so the total equals receiptLines exactly.
        written += lines;
    }
    m_summary.receiptLines = written;
}

void DemoData::writeShipments()
{
    Statement lot(m_db, "INSERT INTO MK_CHULHA_LOT VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)");
    int book = 0;
    for (const Order &o : m_orders) {
        if (o.sample)
            continue;
        for (int ws = 1; ws <= int(o.worksheets.size()); ++ws) {
            const Worksheet &sheet = o.worksheets[size_t(ws - 1)];
            // Each worksheet gets 1 to 4 shipment lots.
            const int shipments = between(1, 4);
            for (int s = 0; s < shipments; ++s) {
                const QDate day = o.orderDate.addDays(between(20, 120));
                // A date past the base date drops the lot after its date draw, so the number of
                // lots written depends on the draws.
                if (day > m_base)
                    continue;
                const int rolls = between(5, 40);
                // A lot is of one of its worksheet's combos and of its fabric class.
                const int combo = between(1, sheet.combos);
                const QString &mill = pick(kMills).first;
                pick(kTextileGroups); // drawn and unused: every later figure of the demo hangs on the draws before it
                lot.insert({dateText(day), o.comCode, o.poNo, (long long)ws, (long long)combo, Cell(), Cell(), mill,
                            sheet.textileGroup, QStringLiteral("0%1").arg(between(1, 3)),
                            QStringLiteral("F%1-%2").arg(o.poNo.right(4)).arg(s + 1),
                            QStringLiteral("B%1").arg(++book, 4, 10, QChar(u'0')), QString::number(between(1, 50)),
                            (long long)rolls, roundedTo(rolls * real(18, 26), 2), (long long)between(0, 3),
                            (long long)between(0, 3)});
                ++m_summary.shipmentLots;
            }
        }
    }
}

void DemoData::writeSamples()
{
    Statement main(m_db, "INSERT INTO SMP_MAIN VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    Statement req(m_db, "INSERT INTO SMP_REQ VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    Statement pattern(m_db, "INSERT INTO SMP_PATTERN VALUES (?1, ?2, ?3, ?4, ?5)");
    // Sample lots always use worksheet 1 and combo 1, and fill with the sample number and body the
    // two columns that ordinary lots leave NULL.
    Statement lot(m_db, "INSERT INTO MK_CHULHA_LOT VALUES (?1, ?2, ?3, 1, 1, ?4, ?5, ?6, ?7, '01', ?8, ?9, '1', ?10, ?11, 0, 0)");
    int serial = 0;
    for (const Order &o : m_orders) {
        if (!o.sample)
            continue;
        // Eight samples per sample order, each with two body parts; only part 1 of even-numbered
        // samples ships, so four lots per sample order.
        for (int i = 0; i < 8; ++i) {
            // The sample serial runs across all sample orders, and the file number is 100 plus
            // that serial.
            const QString smp = QStringLiteral("S%1-%2").arg(m_base.year() % 100, 2, 10, QChar(u'0')).arg(++serial, 4, 10, QChar(u'0'));
            const QDate received = daysBack(between(0, 150));
            main.insert({smp, o.comCode, QStringLiteral("FILE-%1").arg(100 + serial), pick(kBuyers),
                         QStringLiteral("DV0%1").arg(between(1, 5)), pick(kContacts),
                         pick(std::vector<QString>{"E1001", "E1002", "E1003"}), QStringLiteral("2021"),
                         pick(std::vector<QString>{"방문", "택배", "메일"}),
                         pick(std::vector<QString>{"10", "20", "30", "40"}),
                         received.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 10:30:00")});
            for (int part = 1; part <= 2; ++part) {
                const QString body = QStringLiteral("0%1").arg(part);
                const QString tg = pick(kTextileGroups);
                req.insert({smp, body, 1LL, tg, QStringLiteral("F01"), QStringLiteral("F011"),
                            QStringLiteral("면 30/1"), QStringLiteral("샘플 원단 %1").arg(part),
                            QStringLiteral("%1g").arg(between(140, 260)), roundedTo(real(5, 60), 1)});
                pattern.insert({smp, body, 1LL, 1LL, pick(kColours)});
                if (part == 1 && i % 2 == 0) {
                    const int rolls = between(1, 4);
                    // The ship date is capped at the base date, like the made date of orders.
                    const QDate shipped = std::min(received.addDays(between(3, 20)), m_base);
                    // Shipped under the sample order's first worksheet, so of its class.
                    lot.insert({dateText(shipped), o.comCode, o.poNo, smp, body, pick(kMills).first,
                                o.worksheets.front().textileGroup, QStringLiteral("S%1").arg(serial),
                                QStringLiteral("S%1").arg(serial, 4, 10, QChar(u'0')), (long long)rolls,
                                roundedTo(rolls * real(15, 25), 2)});
                    ++m_summary.shipmentLots;
                }
            }
        }
    }
}

} // namespace demo
