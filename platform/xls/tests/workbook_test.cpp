/*
 * Round-trip tests save each workbook into a temporary folder and read it back with readXls. They
 * compare texts, shared strings, cell order, numbers, alignment, sheet names, limits and hidden
 * columns with what was written. Two tests drive SharedStrings directly and check the ids it
 * writes into a byte array once it settles. Another checks that a failed save reports the reason
 * and leaves no file. The last reads the compound container alone through xlrd's compound-file
 * module.
 */
#include "platform/xls/CompoundFile.h"
#include "platform/xls/Workbook.h"
#include "platform/xls/tests/XlsReader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using xlstest::ReadCell;

namespace {

// A text to write, with a label for failure messages.
struct TextCase {
    const char *name;
    QString text;
};

// Joins unit to itself times times; the long cases use it to build texts of 20000 and 10500
// characters.
QString repeated(const QString &unit, int times)
{
    QString s;
    for (int i = 0; i < times; ++i)
        s += unit;
    return s;
}

// Each test gets its own temporary folder, removed along with the fixture.
class WorkbookTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(WorkbookTest, TextsComeBackAsWritten)
{
    const std::vector<TextCase> cases = {
        {"latin", QStringLiteral("STYLE-001")},
        {"hangul", QStringLiteral("원사 입고.반품 내역")},
        {"mixed", QStringLiteral("거래처 A-12 계")},
        {"blank inside", QStringLiteral("총    계")},
        {"latin1 accents", QStringLiteral("Café ÷ ñ")},
        {"leading zeros stay text", QStringLiteral("0012")},
        // Long texts run over several CONTINUE records, in one and two bytes a character.
        {"long latin", repeated(QStringLiteral("abcdefghij"), 2000)},
        {"long hangul", repeated(QStringLiteral("가나다라마바사"), 1500)},
    };
    xls::Workbook book;
    xls::Sheet &sheet = book.addSheet(QStringLiteral("Sheet1"));
    // One text per row in column 0, so row i holds case i.
    for (size_t i = 0; i < cases.size(); ++i)
        ASSERT_TRUE(sheet.setText(int(i), 0, cases[i].text));
    ASSERT_TRUE(book.save(path("texts.xls")));

    const auto read = xlstest::readXls(path("texts.xls"));
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(read.sheets.size(), 1u);
    for (size_t i = 0; i < cases.size(); ++i) {
        const ReadCell &cell = read.sheets[0].at(int(i), 0);
        EXPECT_EQ(cell.kind, ReadCell::Text) << cases[i].name;
        EXPECT_EQ(cell.text, cases[i].text) << cases[i].name;
    }
}

TEST_F(WorkbookTest, ManySharedStringsSplitAcrossRecords)
{
    // Enough unique strings that string headers fall on record boundaries,
    // the same strings referenced twice, and a bucket table of many entries.
    xls::Workbook book;
    xls::Sheet &sheet = book.addSheet(QStringLiteral("S"));
    const int count = 4000;
    // Texts whose i is divisible by 3 are Latin and the rest mix in Hangul, so the table holds
    // both one-byte and two-byte strings. Each text goes in twice, in columns 0 and 1, and both
    // must resolve to one id.
    for (int i = 0; i < count; ++i) {
        const QString text = (i % 3 ? QStringLiteral("품목 %1") : QStringLiteral("item-%1")).arg(i);
        sheet.setText(i, 0, text);
        sheet.setText(i, 1, text);
    }
    ASSERT_TRUE(book.save(path("sst.xls")));
    const auto read = xlstest::readXls(path("sst.xls"));
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    // Every 37th row is checked. The last row, 3999, is divisible by 3 and so holds item-3999.
    for (int i = 0; i < count; i += 37) {
        const QString text = (i % 3 ? QStringLiteral("품목 %1") : QStringLiteral("item-%1")).arg(i);
        EXPECT_EQ(read.sheets[0].at(i, 0).text, text);
        EXPECT_EQ(read.sheets[0].at(i, 1).text, text);
    }
    EXPECT_EQ(read.sheets[0].at(count - 1, 1).text, QStringLiteral("item-3999"));
}

TEST_F(WorkbookTest, CellsWrittenOutOfOrderOrTwiceKeepTheLastWrite)
{
    // Written bottom up, with some cells written twice in either kind.
    xls::Workbook book;
    xls::Sheet &sheet = book.addSheet(QStringLiteral("O"));
    // Cells are written from the bottom right corner up, so every cell after the first comes
    // before its predecessor and the sheet must be sorted.
    for (int r = 5; r >= 0; --r)
        for (int c = 3; c >= 0; --c)
            sheet.setText(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    // Overwrites (2,1) text with a number, (3,2) text with text, and (4,3) text with a number and
    // then a Latin-1 text; the last write must win in each.
    sheet.setNumber(2, 1, 7.5);
    sheet.setText(3, 2, QStringLiteral("다시"));
    sheet.setNumber(4, 3, 1);
    sheet.setText(4, 3, QLatin1String("again"));
    ASSERT_TRUE(book.save(path("order.xls")));

    const auto read = xlstest::readXls(path("order.xls"));
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    const xlstest::ReadSheet &got = read.sheets.at(0);
    // Six rows, 0..5; the duplicates must not add any.
    ASSERT_EQ(got.rows.size(), 6u);
    for (int r = 0; r <= 5; ++r)
        for (int c = 0; c <= 3; ++c) {
            const ReadCell &cell = got.at(r, c);
            if (r == 2 && c == 1) {
                EXPECT_EQ(cell.kind, ReadCell::Number);
                EXPECT_EQ(cell.number, 7.5);
            } else {
                const QString want = r == 3 && c == 2 ? QStringLiteral("다시")
                                     : r == 4 && c == 3 ? QStringLiteral("again")
                                                        : QStringLiteral("r%1c%2").arg(r).arg(c);
                EXPECT_EQ(cell.text, want) << r << ',' << c;
            }
        }
}

TEST(SharedStringsTest, ATextHasOneIdWhateverFormItCameIn)
{
    // Ids land where they are asked for once the batch settles.
    xls::SharedStrings strings;
    // Six four-byte slots; queue takes the byte offset where each id goes.
    QByteArray ids(4 * 6, '\0');
    const QString wide = QStringLiteral("원사");
    // The same text as Latin-1 and as UTF-16 must share id 0, and the Hangul text is new (1). The
    // accented text in its two forms shares 2, and STYLE-2 is 3.
    strings.queue(QLatin1String("STYLE-1"), ids, 0);
    strings.queue(QStringView(u"STYLE-1"), ids, 4);
    strings.queue(QStringView(wide), ids, 8);
    strings.queue(QLatin1String("Caf\xe9"), ids, 12);
    strings.queue(QStringView(QStringLiteral("Café")), ids, 16);
    strings.queue(QStringView(u"STYLE-2"), ids, 20);
    strings.settle();
    const auto id = [&](int i) { return qFromLittleEndian<std::uint32_t>(ids.constData() + 4 * i); };
    EXPECT_EQ(id(0), 0u);
    EXPECT_EQ(id(1), 0u);
    EXPECT_EQ(id(2), 1u);
    EXPECT_EQ(id(3), 2u);
    EXPECT_EQ(id(4), 2u);
    EXPECT_EQ(id(5), 3u);
    // Four distinct texts and six references. The Hangul entry is stored wide; the accented one
    // fits Latin-1 and is stored one byte per character.
    EXPECT_EQ(strings.count(), 4u);
    EXPECT_EQ(strings.references(), 6u);
    EXPECT_TRUE(strings.at(1).wide);
    EXPECT_FALSE(strings.at(2).wide);
}

TEST(SharedStringsTest, ATextRunningOverRecordsIsFoundAgain)
{
    // Texts long enough to run over several records, met again after others,
    // beside ones that differ from them only past the first record's end.
    const QString latin = repeated(QStringLiteral("abcdefghij"), 2000);
    const QString hangul = repeated(QStringLiteral("가나다라마바사"), 1500);
    // Each Other text matches its base in all but its last character, so a match on the first
    // record's worth of characters is not enough.
    const QString latinOther = latin.left(latin.size() - 1) + u'X';
    const QString hangulOther = hangul.left(hangul.size() - 1) + u'X';
    const std::vector<QString> texts = {QStringLiteral("first"), latin, hangul, latinOther, latin, hangulOther, hangul,
                                        QStringLiteral("first")};
    // Ids follow first appearance: first 0, latin 1, hangul 2, latinOther 3, hangulOther 4;
    // repeats take their earlier id.
    const std::vector<std::uint32_t> want = {0, 1, 2, 3, 1, 4, 2, 0};
    xls::SharedStrings strings;
    QByteArray ids(4 * int(texts.size()), '\0');
    for (size_t i = 0; i < texts.size(); ++i)
        strings.queue(QStringView(texts[i]), ids, qsizetype(4 * i));
    strings.settle();
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(qFromLittleEndian<std::uint32_t>(ids.constData() + 4 * i), want[i]) << i;
    EXPECT_EQ(strings.count(), 5u);
}

TEST_F(WorkbookTest, NumbersKeepTheirValueInEveryEncoding)
{
    // Values around the 30-bit whole-number limits (536870911, -536870912 and 536870912.0 just
    // past), two-decimal values and values of neither kind exercise each number encoding. Column 1
    // repeats each value with a custom format.
    const std::vector<double> values = {0,     1,        -1,          1234,  536870911, -536870912,
                                        12.34, -0.05,    1234567.891, 0.1,   1e15,      3.5e-7,
                                        2.5,   99999999, 536870912.0, -7.25};
    xls::Workbook book;
    xls::Sheet &sheet = book.addSheet(QStringLiteral("N"));
    const int twoPlaces = book.numberFormat(QStringLiteral("#,##0.00"));
    for (size_t i = 0; i < values.size(); ++i) {
        sheet.setNumber(int(i), 0, values[i]);
        sheet.setNumber(int(i), 1, values[i], twoPlaces);
    }
    ASSERT_TRUE(book.save(path("numbers.xls")));
    const auto read = xlstest::readXls(path("numbers.xls"));
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    for (size_t i = 0; i < values.size(); ++i) {
        const ReadCell &plain = read.sheets[0].at(int(i), 0);
        ASSERT_EQ(plain.kind, ReadCell::Number) << i;
        // EXPECT_DOUBLE_EQ allows a difference of up to four units in the last place.
        EXPECT_DOUBLE_EQ(plain.number, values[i]) << i;
        EXPECT_EQ(read.sheets[0].at(int(i), 1).format, QStringLiteral("#,##0.00")) << i;
    }
}

TEST_F(WorkbookTest, CellsKeepTheirAlignment)
{
    struct Case {
        bool number;
        xls::Alignment align;
    };
    using H = xls::HAlign;
    using V = xls::VAlign;
    const std::vector<Case> cases = {
        {false, {}},
        {false, {H::Centre, V::Centre}},
        {false, {H::Right, V::Top}},
        {true, {H::Left, V::Centre}},
        {true, {H::Right, V::Bottom}},
        {false, {H::Centre, V::Centre}}, // a second use shares the first one's record
    };
    xls::Workbook book;
    xls::Sheet &sheet = book.addSheet(QStringLiteral("A"));
    const int format = book.numberFormat(QStringLiteral("#,##0"));
    // Text and number cells both carry the alignment; number cells must also keep their format in
    // the same XF.
    for (size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].number)
            sheet.setNumber(int(i), 0, 1234, format, cases[i].align);
        else
            sheet.setText(int(i), 0, QStringLiteral("합계"), cases[i].align);
    }
    ASSERT_TRUE(book.save(path("align.xls")));
    const auto read = xlstest::readXls(path("align.xls"));
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    for (size_t i = 0; i < cases.size(); ++i) {
        const ReadCell &cell = read.sheets[0].at(int(i), 0);
        EXPECT_EQ(cell.hAlign, int(cases[i].align.h)) << i;
        EXPECT_EQ(cell.vAlign, int(cases[i].align.v)) << i;
        if (cases[i].number) {
            EXPECT_EQ(cell.format, QStringLiteral("#,##0")) << i;
        }
    }
}

TEST_F(WorkbookTest, SheetsNamesLimitsAndHiddenColumns)
{
    xls::Workbook book;
    // The slash, colon and brackets become underscores, 40 characters are cut to 31, and the empty
    // name of the third sheet becomes Sheet3.
    xls::Sheet &first = book.addSheet(QStringLiteral("원사/입고:내역[1]"));
    xls::Sheet &second = book.addSheet(QString(40, u'x'));
    xls::Sheet &third = book.addSheet(QString());
    EXPECT_EQ(first.name(), QStringLiteral("원사_입고_내역_1_"));
    EXPECT_EQ(second.name().size(), xls::kMaxSheetNameChars);
    EXPECT_EQ(third.name(), QStringLiteral("Sheet3"));
    first.setText(0, 0, QStringLiteral("a"));
    // Column 1 of the first sheet is hidden while holding a cell, so xlrd's column range reaches
    // it.
    first.setColumnHidden(1, true);
    first.setText(0, 1, QStringLiteral("hidden"));
    second.setNumber(2, 3, 7);
    // A row equal to kMaxRows and a column equal to kMaxCols are one past the last valid index and
    // are refused.
    EXPECT_FALSE(second.setText(xls::kMaxRows, 0, QStringLiteral("beyond")));
    EXPECT_FALSE(second.setNumber(0, xls::kMaxCols, 1));
    // A text ten characters over the limit comes back cut to kMaxCellChars.
    third.setText(0, 0, QString(xls::kMaxCellChars + 10, u'z'));
    ASSERT_TRUE(book.save(path("sheets.xls")));

    const auto read = xlstest::readXls(path("sheets.xls"));
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(read.sheets.size(), 3u);
    EXPECT_EQ(read.sheets[0].name, first.name());
    EXPECT_TRUE(read.sheets[0].hiddenColumns.at(1));
    EXPECT_FALSE(read.sheets[0].hiddenColumns.at(0));
    EXPECT_EQ(read.sheets[1].at(2, 3).number, 7);
    EXPECT_EQ(read.sheets[2].at(0, 0).text.size(), xls::kMaxCellChars);
}

TEST_F(WorkbookTest, SaveFailsOnAnUnwritablePathSaysWhyAndLeavesNoFile)
{
    // A folder named like the output file makes the second case fail.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("taken.xls")));
    struct Case {
        const char *name;
        const char *file;
        const char *reason;
    };
    // Each case gives the path to save to and the reason save must report, in the words
    // win::systemMessage returns on this system.
    const Case cases[] = {
        {"a folder that does not exist", "missing/folder/out.xls", "지정된 경로를 찾을 수 없습니다."},
        {"a folder of the same name", "taken.xls", "같은 이름의 폴더가 있어 파일을 쓸 수 없습니다."},
    };
    for (const Case &c : cases) {
        xls::Workbook book;
        book.addSheet(QStringLiteral("S")).setText(0, 0, QStringLiteral("x"));
        QString error;
        EXPECT_FALSE(book.save(path(c.file), &error)) << c.name;
        EXPECT_EQ(error, QString::fromUtf8(c.reason)) << c.name;
        // isFile is false for the folder of the same name, so this checks that no file took its
        // place.
        EXPECT_FALSE(QFileInfo(path(c.file)).isFile()) << c.name;
    }
    // Only files and hidden entries are listed: the taken.xls folder is not counted, but any
    // leftover temporary file is.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "no temporary file is left";
}

// The container on its own, read by the independent reader's compound-file
// module: a small stream (padded past the mini-stream cutoff) and one large
// enough to need the extended sector allocation table (more than 109 FAT sectors).
TEST_F(WorkbookTest, CompoundFileStreamsReadBackWhole)
{
    struct Case {
        const char *name;
        int bytes;
    };
    for (const Case c : {Case{"small", 100}, Case{"large", 8 * 1024 * 1024 + 321}}) {
        QByteArray data(c.bytes, '\0');
        // A fixed seed makes the data, and so any failure, repeatable.
        QRandomGenerator rng(7);
        for (auto &b : data)
            b = char(rng.bounded(256));
        // One stream named Workbook, given as a single part.
        const QByteArray file = xls::buildCompoundFile({{QStringLiteral("Workbook"), {data}}});
        const QString name = path(QString::fromLatin1(c.name) + QStringLiteral(".cfb"));
        QFile out(name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        QProcess py;
        // The script prints the SHA-1 of the stream's first c.bytes bytes and the stream's length.
        py.start(xlstest::python(),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys,hashlib\nfrom xlrd import compdoc\n"
                                 "d=compdoc.CompDoc(open(sys.argv[1],'rb').read(),logfile=open('/dev/null','w'))\n"
                                 "s=d.get_named_stream('Workbook')\n"
                                 "print(hashlib.sha1(s[:%1]).hexdigest(), len(s))")
                      .arg(c.bytes),
                  name});
        ASSERT_TRUE(py.waitForFinished(60000));
        const QStringList answer = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u' ');
        ASSERT_EQ(answer.size(), 2) << c.name << py.readAllStandardError().toStdString();
        // Only the first c.bytes bytes are hashed, so padding after the data does not change the
        // hash.
        EXPECT_EQ(answer[0], QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex()))
            << c.name;
        // The stream read back may be longer than the data written; the small one must reach at
        // least 4096 bytes.
        EXPECT_GE(answer[1].toInt(), std::max(c.bytes, 4096)) << c.name;
    }
}

} // namespace
