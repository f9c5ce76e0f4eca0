/*
 * Checks the settings record from the hash up to the file. The key hash is pinned by vectors and
 * the scrambler by one known output. The scrambler must round-trip every printable character and
 * line feed, and fields are sliced from whole and short records. Values that cannot be written are
 * refused, and the DatFile tests cover writing, reading back, missing and damaged files, and the
 * writer's path errors. Each DatFile test works under a qmtest::TemporaryHome that must be valid
 * before the test body runs.
 */
#include "app/record/DatRecord.h"

#include "testing/support/TemporaryHome.h"
#include "platform/vb/Error.h"
#include "testing/support/ErrorNumber.h"
#include "platform/win/tests/HostileFiles.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace frame;

namespace {

// All 95 codes from 32 to 126 in order, each character the scrambler carries.
QString allPrintable()
{
    QString text;
    for (int c = 32; c <= 126; ++c)
        text += QChar(c);
    return text;
}

// The plain record as the launcher lays it out, built by hand.
QString handRecord(const char *mode, std::initializer_list<const char *> fields)
{
    // The mode, then each field padded to 30 or cut to 30 (the last argument), so a mode and eight
    // fields give the 241 characters. fnDatPlainRecord refuses such a field instead of cutting it.
    QString plain = QString::fromLatin1(mode);
    for (const char *f : fields)
        plain += QString::fromLatin1(f).leftJustified(30, QLatin1Char(' '), true);
    return plain;
}

class DatFile : public ::testing::Test {
protected:
    // An ASSERT here ends the test before its body when the temporary home could not be made.
    void SetUp() override { ASSERT_TRUE(m_home.isValid()); }

    qmtest::TemporaryHome m_home;
};

} // namespace

TEST(DatScrambler, KeyHashVectors)
{
    // Computed independently; the first character always cancels itself
    // (both shifts start at 0), and Hangul codes are negative and overflow.
    const struct { const char *text; int32_t hash; } cases[] = {
        {"", 0},
        {"A", 0},
        {"AB", 549120},
        {"ABCDEFGH", 271119160},
        {"QmSale*Cust", 303043888},
        {"abcdefghijklmnopqrstuvwxyz0123456789", 523467594},
        {"1234567가", -729965960},
        {"가나다라마바사아자차", -1770733592},
    };
    // Worked case "AB": "A" gives 65<<0 ^ 65<<0 = 0. Then a = 7 and b = 13, so "B" gives 66<<7 ^
    // 66<<13 = 8448 ^ 540672 = 549120.
    for (const auto &c : cases)
        EXPECT_EQ(fnKeyHash(QString::fromUtf8(c.text)), c.hash) << c.text;
    // Ties the seed to the "QmSale*Cust" vector above, so the seed's hash is pinned too.
    EXPECT_EQ(DAT_SEED.size(), 11);
}

// Thirteen characters in, thirteen out.
TEST(DatScrambler, KnownScrambleKeepsTheFormat)
{
    // Pins generator, seed and offsets: the launcher and the programs must agree.
    EXPECT_EQ(fnDatEncode(QStringLiteral("1server,14580")), QStringLiteral("]A0qcxZa$i]9v"));
}

TEST(DatScrambler, RoundTripsEveryPrintableCharacterAndLineFeed)
{
    const QString texts[] = {
        allPrintable(),
        allPrintable() + allPrintable(), // every character again at other draws
        QStringLiteral(" leading and trailing "),
        QStringLiteral("a\nb\n\nc"),
        QStringLiteral("\n") + allPrintable() + QStringLiteral("\n"),
        QString(241, QLatin1Char('~')),
    };
    // Besides the round trip, the scrambled text keeps its length and has no LF or CR, so a
    // written record stays one line. A line feed travels as DEL.
    for (const QString &plain : texts) {
        const QString scrambled = fnDatEncode(plain);
        EXPECT_EQ(fnDatDecode(scrambled), plain) << plain.toStdString();
        EXPECT_EQ(scrambled.size(), plain.size());
        EXPECT_FALSE(scrambled.contains(QLatin1Char('\n')));
        EXPECT_FALSE(scrambled.contains(QLatin1Char('\r')));
    }
}

TEST(DatScrambler, CharactersOutsideTheRangeAreDroppedWithoutADraw)
{
    // Dropped characters take no value from the generator, so what follows
    // still unscrambles.
    EXPECT_EQ(fnDatDecode(fnDatEncode(QStringLiteral("ab가\tcd"))), QStringLiteral("abcd"));
    // Tab and code 0x80 inserted into scrambled text are skipped by the decoder without a draw, so
    // "cd" still lines up with its offsets.
    const QString scrambled = fnDatEncode(QStringLiteral("abcd"));
    EXPECT_EQ(fnDatDecode(scrambled.left(2) + QStringLiteral("\t\x80") + scrambled.mid(2)),
              QStringLiteral("abcd"));
}

TEST(DatRecordFields, SlicesFieldsOfFullAndShortRecords)
{
    // A comma and quotes inside a value need no escaping, and the leading blanks of "  cust01" are
    // trimmed away when read.
    const QString full = handRecord("1", {"db.example,14580", "TEMO", "pw, with \"quotes\"", "QMDB_OSTA",
                                          "  cust01", "", "http://web.example/", "C001"});
    ASSERT_EQ(full.size(), DAT_RECORD_LENGTH);
    // full.left(96) holds 1 + 3 × 30 = 91 characters before field 4, so field 4 yields its first 5
    // characters. Field 5 would start at 121, past the end of left(100), so it is empty.
    const struct { QString plain; int n; QString field; } cases[] = {
        {full, 0, QStringLiteral("1")},
        {full, 1, QStringLiteral("db.example,14580")},
        {full, 3, QStringLiteral("pw, with \"quotes\"")},
        {full, 5, QStringLiteral("cust01")},
        {full, 6, QString()},
        {full, 7, QStringLiteral("http://web.example/")},
        {full, 8, QStringLiteral("C001")},
        {full, 9, QString()},
        {full, -1, QString()},
        {QStringLiteral(" x"), 0, QStringLiteral(" ")}, // the mode character is not trimmed
        {full.left(96), 4, QStringLiteral("QMDB_")},    // a record that ends inside a field
        {full.left(100), 5, QString()},
        {full.left(100), 8, QString()},
        {QString(), 0, QString()},
        {QString(), 1, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(datField(c.plain, c.n), c.field) << "field " << c.n << " of " << c.plain.size();
}

TEST(DatRecordFields, ValuesLongerThanTheirFieldOrOutsideTheRangeAreRefused)
{
    // Default values: the mode is External, which is written as '2'.
    DatRecordValues values;
    // Exactly 30 characters fits and is kept whole.
    values.server = QStringLiteral("123456789012345678901234567890");
    values.comCode = QStringLiteral("C01   ");
    const QString plain = fnDatPlainRecord(values);
    EXPECT_EQ(plain.size(), DAT_RECORD_LENGTH);
    EXPECT_EQ(datField(plain, 0), QStringLiteral("2"));
    EXPECT_EQ(datField(plain, 1), QStringLiteral("123456789012345678901234567890"));
    // The trailing blanks of "C01   " vanish, because reading trims each field.
    EXPECT_EQ(datField(plain, 8), QStringLiteral("C01"));

    struct Case { QString DatRecordValues::*field; QString value; const char *named; };
    // Each value is over 30 characters (the server is 33), and the raised message must name its
    // field.
    const Case tooLong[] = {
        {&DatRecordValues::server, QStringLiteral("database.inside.example.com,14580"), "데이터베이스 서버"},
        {&DatRecordValues::webBase, QStringLiteral("http://web.inside.example.co.kr/"), "웹 주소"},
        {&DatRecordValues::dbPassword, QString(31, u'p'), "데이터베이스 암호"},
    };
    for (const Case &c : tooLong) {
        DatRecordValues refused;
        // Sets only the one member the case points to, leaving every other value empty.
        refused.*c.field = c.value;
        try {
            fnDatPlainRecord(refused);
            // Reached only when fnDatPlainRecord returned without raising.
            ADD_FAILURE() << c.named << " was cut instead of refused";
        } catch (const vb::Error &e) {
            EXPECT_EQ(e.number(), vb::errInvalidCall);
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.named))) << e.description().toStdString();
        }
    }
    // Short values are still refused with error 5 when they hold Hangul, a line feed or a tab,
    // even though the scrambler itself could carry a line feed.
    for (const char *bad : {"가나", "a\nb", "tab\there"}) {
        DatRecordValues refused;
        refused.userId = QString::fromUtf8(bad);
        EXPECT_EQ(errorNumberOf([&] { fnDatPlainRecord(refused); }), vb::errInvalidCall) << bad;
    }
}

TEST_F(DatFile, WrittenRecordReadsBackFieldForField)
{
    DatRecordValues values;
    values.mode = DatRecordValues::Mode::Internal;
    values.server = QStringLiteral("10.0.0.5,14580");
    values.dbLogin = QStringLiteral("TEMO");
    // Blanks at the ends of a value do not survive a read, so the expected password below is
    // trimmed.
    values.dbPassword = QStringLiteral(" p,a\"s's ");
    values.dbName = QStringLiteral("QMDB_OSTA");
    values.userId = QStringLiteral("cust01");
    values.webBase = QStringLiteral("http://10.0.0.5/");
    values.comCode = QStringLiteral("C001");
    sbDatWrite(values);

    // Indexed by field number; index 6 is the password field that is always written blank.
    const QString expected[] = {QStringLiteral("1"), values.server, values.dbLogin,
                                QStringLiteral("p,a\"s's"), values.dbName, values.userId,
                                QString(), values.webBase, values.comCode};
    for (int n = 0; n <= 8; ++n)
        EXPECT_EQ(fnGetDatInfo(n), expected[n]) << "field " << n;
    const DatRecordValues once = fnReadDatRecord();
    EXPECT_EQ(once.mode, DatRecordValues::Mode::Internal);
    const QString read[] = {once.server, once.dbLogin, once.dbPassword, once.dbName, once.userId, once.webBase, once.comCode};
    const int fields[] = {datServer, datDbLogin, datDbPassword, datDbName, datUserId, datWebBase, datComCode};
    for (size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(read[i], expected[fields[i]]) << "field " << fields[i];

    QFile file(datFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 241 scrambled characters plus CR LF make 243 bytes.
    EXPECT_EQ(bytes.size(), DAT_RECORD_LENGTH + 2);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), 1);
    // Apart from owner and user read and write, no permission bit may be set.
    EXPECT_EQ(file.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
}

TEST_F(DatFile, ReaderKeepsBlanksAtTheEndsOfTheScrambledLine)
{
    // Find a plain text whose scrambled form starts and ends with a blank.
    QString plain;
    // Each offset depends only on its position. So the first and last scrambled characters depend
    // only on `first` and `last`, and the search tries those two alone around a fixed
    // 241-character body (1 + 7 × 30 + 29 + 1).
    for (int first = 32; first <= 126 && plain.isEmpty(); ++first) {
        for (int last = 32; last <= 126; ++last) {
            QString candidate = QChar(first) + handRecord("", {"a", "b", "c", "d", "e", "", "g"})
                + QString(29, QLatin1Char('h')) + QChar(last);
            const QString scrambled = fnDatEncode(candidate);
            if (scrambled.startsWith(QLatin1Char(' ')) && scrambled.endsWith(QLatin1Char(' '))) {
                plain = candidate;
                break;
            }
        }
    }
    // Fails here if no pair scrambles to blanks at both ends.
    ASSERT_FALSE(plain.isEmpty());
    QFile file(datFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written with QFile rather than sbDatWrite, so the blanks at the line's ends reach the reader
    // as they are.
    file.write(fnDatEncode(plain).toLatin1() + "\r\n");
    file.close();
    EXPECT_EQ(fnGetDatInfo(0), plain.left(1));
    // Both checks would fail if the reader trimmed the scrambled line before unscrambling it.
    EXPECT_EQ(fnGetDatInfo(8), plain.right(30));
}

TEST_F(DatFile, MissingFileRaisesFileNotFound)
{
    // Both entry points raise error 53 when no file exists.
    EXPECT_EQ(errorNumberOf([] { fnGetDatInfo(1); }), vb::errFileNotFound);
    EXPECT_EQ(errorNumberOf([] { fnReadDatRecord(); }), vb::errFileNotFound);
}

TEST_F(DatFile, DamagedRecordsAreToldAsSuchAndNeverWaitedOn)
{
    DatRecordValues values;
    values.server = QStringLiteral("db,14580");
    const QByteArray whole = fnDatRecord(values).toLatin1();
    // 300 bytes from a fixed formula, so every run sees the same content.
    QByteArray random(300, '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 256);
    const QString path = datFilePath();
    auto writeBytes = [&](const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    struct Case {
        const char *name;
        std::function<bool()> make;
    };
    // Every case must raise errDamagedRecord, whether the file is cut short, is not a record, or
    // is not a regular file.
    const Case cases[] = {
        {"empty", [&] { return writeBytes({}); }},
        {"short", [&] { return writeBytes(whole.left(120) + "\r\n"); }},
        {"one character short", [&] { return writeBytes(whole.chopped(1) + "\r\n"); }},
        {"random bytes", [&] { return writeBytes(random); }},
        {"named pipe", [&] { return wintest::makeHostile(wintest::Hostile::NamedPipe, path); }},
        {"link to a device", [&] { return wintest::makeHostile(wintest::Hostile::DeviceLink, path); }},
        {"huge file", [&] { return wintest::makeHostile(wintest::Hostile::HugeFile, path); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removing first keeps one case's leftovers from shaping the next.
        QFile::remove(path);
        ASSERT_TRUE(c.make());
        EXPECT_EQ(errorNumberOf([] { fnGetDatInfo(datServer); }), errDamagedRecord);
    }
    QFile::remove(path);
    // A whole record at the same path reads fine, so the errors above came from the content and
    // not from the path.
    ASSERT_TRUE(writeBytes(whole + "\r\n"));
    EXPECT_EQ(fnGetDatInfo(datServer), QStringLiteral("db,14580"));
}

TEST_F(DatFile, WriterReplacesTheRecord)
{
    DatRecordValues values;
    values.userId = QStringLiteral("first");
    sbDatWrite(values);
    values.userId = QStringLiteral("second");
    // The second write must replace the first record, not add a line after it.
    sbDatWrite(values);
    EXPECT_EQ(fnGetDatInfo(datUserId), QStringLiteral("second"));

    // An error number of 0 means nothing was raised, so a missing folder on the path is created.
    EXPECT_EQ(errorNumberOf([&] { sbDatWriteTo(m_home.filePath(QStringLiteral("file/inside")), values); }), 0)
        << "a missing folder is created";
    QFile blocker(m_home.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file where a folder is needed makes the write fail with error 75.
    EXPECT_EQ(errorNumberOf([&] { sbDatWriteTo(m_home.filePath(QStringLiteral("blocker/QMSALE_CUST.DAT")), values); }),
              75);
}
