// The lookup dialogs' statements: built as texts with their bound values, then
// run on the demo database against queries written here by hand.
#include "data/DicStatements.h"
#include "data/tests/DemoFixture.h"
#include "testing/support/ErrorNumber.h"

using namespace data;
using namespace data::dic;
using datatest::QueryFixture;

namespace {

using V = com::Variant;

// Expected Hangul condition for button i: a range from the i-th initial to the next one, e.g. i =
// 0 gives "C between 'ㄱ' and 'ㄴ'". The last button, i = 13, ends its range at 'A'.
QString hangulRange(int i)
{
    static const QString h = QStringLiteral("ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ");
    return QStringLiteral("C between '%1' and '%2'").arg(h[i], i < 13 ? QString(h[i + 1]) : QStringLiteral("A"));
}

} // namespace

// Latin buttons 0 to 11 each cover two letters with between (6 gives "C between 'M' and 'O'"), 12
// takes Y or Z, and 13 takes an opening or closing parenthesis. Digit buttons 0 to 9 match the
// first character, and from 10 on they give no condition and are hidden. All Hangul and Latin
// buttons are visible, and index 14 gives no condition.
TEST(DicLetters, EveryButtonInEveryMode)
{
    // Each entry holds the inner quotes, and the format's outer quotes complete the pair.
    const char *latin[] = {"A' and 'C", "C' and 'E", "E' and 'G", "G' and 'I", "I' and 'K", "K' and 'M",
                           "M' and 'O", "O' and 'Q", "Q' and 'S", "S' and 'U", "U' and 'W", "W' and 'Y"};
    for (int i = 0; i < kLetterButtons; ++i) {
        EXPECT_EQ(letterCondition(LetterMode::Hangul, i, "C"), hangulRange(i)) << i;
        if (i < 12) {
            EXPECT_EQ(letterCondition(LetterMode::Latin, i, "C"), QStringLiteral("C between '%1'").arg(latin[i])) << i;
        }
        EXPECT_EQ(letterCondition(LetterMode::Digits, i, "C"),
                  i < 10 ? QStringLiteral("substring(C, 1, 1) like '%1%'").arg(i) : QString())
            << i;
        EXPECT_EQ(letterButtonVisible(LetterMode::Digits, i), i < 10);
        EXPECT_TRUE(letterButtonVisible(LetterMode::Hangul, i) && letterButtonVisible(LetterMode::Latin, i));
    }
    EXPECT_EQ(letterCondition(LetterMode::Latin, 12, "C"),
              "(substring(C, 1, 1) like 'Y%' or substring(C, 1, 1) like 'Z%')");
    EXPECT_EQ(letterCondition(LetterMode::Latin, 13, "C"), "(C like '(%' or C like ')%')");
    EXPECT_EQ(letterCondition(LetterMode::Hangul, 14, "C"), QString());
}

// Tags cycle N, E, H and back to N. An empty or unknown tag steps to N and reads as the digit
// mode, with the same captions as N.
TEST(DicLetters, ModeCycleCaptionsAndTags)
{
    struct Case {
        QString tag, next, caption, first, last;
    };
    const Case cases[] = {
        {"N", "E", "숫자", "0", " "}, {"E", "H", "영문", "A~B", "("}, {"H", "N", "한글", "ㄱ", "ㅎ"}, {"", "N", "숫자", "0", " "},
        {"x", "N", "숫자", "0", " "},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(nextLetterTag(c.tag), c.next) << qPrintable(c.tag);
        const LetterMode mode = letterMode(c.tag);
        EXPECT_EQ(modeCaption(mode), c.caption);
        // Every mode has exactly kLetterButtons captions; the digit mode fills its last one with a
        // space.
        ASSERT_EQ(letterCaptions(mode).size(), kLetterButtons);
        EXPECT_EQ(letterCaptions(mode).front(), c.first);
        EXPECT_EQ(letterCaptions(mode).back(), c.last);
    }
}

// codeNameSearch trims the names and writes where 1 = 1 when there is no condition. It searches
// and orders by code or by name, and binds the trimmed typed text wrapped in % after the
// condition's values. codeNameLetters puts the letter condition into the text and binds only the
// condition's values.
TEST(DicStatements, CodeNameStatements)
{
    struct Case {
        const char *name;
        CodeNameQuery q;
        bool letters;
        QString searchOrCondition;
        QString text;
        com::Args values;
    };
    // Fields in order: code, name, table, condition, search by name, descending.
    const CodeNameQuery plain{" BUY_CODE ", "BUY_NAME", "MK_BUYER ", {}, false, false};
    const CodeNameQuery byNameDesc{"BUY_CODE", "BUY_NAME", "MK_BUYER", {" BUY_CODE > ? ", {V("B001")}}, true, true};
    const Case cases[] = {
        {"textByCode", plain, false, " a'b ",
         "select distinct BUY_CODE, BUY_NAME\n from MK_BUYER\nwhere 1 = 1\n and BUY_CODE like ? \n order by BUY_CODE",
         {V("%a'b%")}},
        {"textByNameDescending", byNameDesc, false, "",
         "select distinct BUY_CODE, BUY_NAME\n from MK_BUYER\nwhere BUY_CODE > ?\n and BUY_NAME like ? \n order by "
         "BUY_NAME desc",
         {V("B001"), V("%%")}},
        {"letters", byNameDesc, true, "BUY_NAME between 'A' and 'C'",
         "select distinct BUY_CODE, BUY_NAME\n from MK_BUYER\nwhere BUY_CODE > ?\n and BUY_NAME between 'A' and 'C' "
         "order by BUY_NAME desc",
         {V("B001")}},
    };
    for (const Case &c : cases) {
        const BoundText s = c.letters ? codeNameLetters(c.q, c.searchOrCondition) : codeNameSearch(c.q, c.searchOrCondition);
        EXPECT_EQ(s.text, c.text) << c.name;
        EXPECT_EQ(s.values, c.values) << c.name;
    }
}

// selectedAs prefixes a bare name with the table qualifier, leaves a name that already has a
// one-letter qualifier, and writes an expression as "expr as NAME". searchedAs does the same,
// except that an expression is searched by its name.
TEST(DicStatements, MultiColumnQualificationAndAll)
{
    EXPECT_EQ(selectedAs({"YARN_CODE", ""}, "A"), "A.YARN_CODE");
    EXPECT_EQ(selectedAs({"B.COLOR", ""}, "A"), "B.COLOR");
    EXPECT_EQ(selectedAs({"GRADE", "case when A.x = 1 then 'Y' end"}, "A"), "case when A.x = 1 then 'Y' end as GRADE");
    EXPECT_EQ(searchedAs({"YARN_CODE", ""}, "A"), "A.YARN_CODE");
    EXPECT_EQ(searchedAs({"B.COLOR", ""}, "A"), "B.COLOR");
    EXPECT_EQ(searchedAs({"GRADE", "case end"}, "A"), "GRADE");
    EXPECT_EQ(selectedAs({"AB.C", ""}, "T"), "T.AB.C") << "only a one-letter qualifier counts";

    // Columns, search column 1, qualifier A, and the from text with its bound value.
    MultiQuery q{{{"YARN_CODE", ""}, {"B.COLOR", ""}, {"GRADE", "upper(A.yarn_grade)"}},
                 1, "A", {" from MK_YARN_CODE A, MK_YARN_CODE B where A.YARN_CODE = B.YARN_CODE and A.THICK <> ? ", {V("x")}}};
    // The select list, a newline, the trimmed from text, then a newline.
    const QString head = "select distinct A.YARN_CODE, B.COLOR, upper(A.yarn_grade) as GRADE\n"
                         "from MK_YARN_CODE A, MK_YARN_CODE B where A.YARN_CODE = B.YARN_CODE and A.THICK <> ?\n";
    // Searches B.COLOR, the column at index 1, with "%NA%"; the condition's value is bound first.
    BoundText s = multiSearch(q, " NA ");
    EXPECT_EQ(s.text, head + " and B.COLOR like ?\n order by B.COLOR");
    EXPECT_EQ(s.values, (com::Args{V("x"), V("%NA%")}));

    q.descending = true;
    q.searchColumn = 2;
    // Digit button 3 on the expression column checks its name, GRADE, and orders descending.
    s = multiLetters(q, letterCondition(LetterMode::Digits, 3, searchedAs(q.columns[2], q.table)));
    EXPECT_EQ(s.text, head + " and substring(GRADE, 1, 1) like '3%'\n order by GRADE desc");
    EXPECT_EQ(s.values, com::Args{V("x")});

    // multiAll replaces distinct with a space and appends the clause with each ### turned into ?.
    // It binds the untrimmed typed text once per marker, after the condition's values.
    s = multiAll(q, " and (A.YARN_CODE like ### or B.COLOR = ###) order by 1", " N ");
    EXPECT_EQ(s.text, QString(head).replace("distinct", " ") + " and (A.YARN_CODE like ? or B.COLOR = ?) order by 1");
    EXPECT_EQ(s.values, (com::Args{V("x"), V(" N "), V(" N ")}));

    q.searchColumn = 3;
    // Index 3 is past the three columns, so the search raises errSubscript.
    EXPECT_EQ(errorNumberOf([&] { multiSearch(q, ""); }), vb::errSubscript);
}

// ---- on the demo database -----------------------------------------------

namespace {

// Runs a BoundText on its own query object and returns each row as its fields joined by '|', so a
// built statement and a hand-written one compare as plain lists.
class DicStatementsOnDemo : public QueryFixture {
protected:
    QStringList rows(const BoundText &s)
    {
        QString text = s.text;
        data::clsDataModule one;
        one.setConnect(init.Connect());
        EXPECT_TRUE(one.OpenResult(text, 1, 3, s.values)) << qPrintable(text);
        QStringList out;
        // Number of fields in the open result, used to read every column of each row.
        const int fields = one.MaxCols().toLong();
        for (; !one.Eof(); one.MoveNext()) {
            QStringList row;
            for (int f = 0; f < fields; ++f)
                row << one.GData(int16_t(f));
            out << row.join(u'|');
        }
        return out;
    }
};

// Quotes, comment and statement separators, brackets, LIKE wildcards, a question mark, Hangul, a
// 1000-character text, the empty text and a plain letter.
const QString kHostile[] = {
    QStringLiteral("'"), QStringLiteral("O'Brien"), QStringLiteral("x' OR '1'='1"), QStringLiteral("--"),
    QStringLiteral("a; DELETE FROM MK_BUYER; --"), QStringLiteral(";"), QStringLiteral("]"), QStringLiteral("[A]"),
    QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("B00_"), QStringLiteral("면"), QStringLiteral("폴리'에스터"),
    QStringLiteral("?"), QString(1000, QChar(u'가')), QString(), QStringLiteral("R"),
};

} // namespace

// Each typed text must give the same rows as a hand-written query that binds "%" + trimmed text +
// "%", so the typed text acts only as a value. The buyer count must be unchanged afterwards, and
// at least 4 texts must match something so that the comparisons are not all between empty lists.
TEST_F(DicStatementsOnDemo, CodeNameSearchesBindWhatIsTyped)
{
    const CodeNameQuery byName{"YARN_CODE", "YARN_NAME", "MK_YARN_CODE", {"YARN_GROUP_NAME <> ?", {V("면")}}, true, false};
    const int before = rows(BoundText("select count(*) from MK_BUYER")).front().toInt();
    int matched = 0;
    for (const QString &typed : kHostile) {
        const QStringList got = rows(codeNameSearch(byName, typed));
        const QStringList expected =
            rows({"SELECT DISTINCT YARN_CODE, YARN_NAME FROM MK_YARN_CODE WHERE YARN_GROUP_NAME <> ? AND YARN_NAME LIKE ? "
                  "ORDER BY YARN_NAME",
                  {V("면"), V("%" + typed.trimmed() + "%")}});
        EXPECT_EQ(got, expected) << qPrintable(typed.left(20));
        matched += !got.isEmpty();
    }
    EXPECT_GE(matched, 4) << "the table must let some texts match";
    EXPECT_EQ(rows(BoundText("select count(*) from MK_BUYER")).front().toInt(), before);
    EXPECT_TRUE(messages().empty());
}

// Group values full of quotes, bound through the condition, must give the same rows as the
// hand-written query that binds them. The buyer table still holds 5 rows at the end.
TEST_F(DicStatementsOnDemo, ConditionValuesAreBoundToo)
{
    const QString groups[] = {QStringLiteral("면"), QStringLiteral("면' OR '1'='1"), QStringLiteral("'); DROP TABLE MK_BUYER; --"),
                              QString(1000, QChar(u'\''))};
    for (const QString &group : groups) {
        const CodeNameQuery q{"YARN_CODE", "YARN_NAME", "MK_YARN_CODE", {"YARN_GROUP_NAME = ?", {V(group)}}, false, true};
        EXPECT_EQ(rows(codeNameSearch(q, "Y")),
                  rows({"SELECT DISTINCT YARN_CODE, YARN_NAME FROM MK_YARN_CODE WHERE YARN_GROUP_NAME = ? "
                        "AND YARN_CODE LIKE '%Y%' ORDER BY YARN_CODE DESC",
                        {V(group)}}))
            << qPrintable(group.left(20));
    }
    EXPECT_EQ(rows({"SELECT count(*) FROM MK_BUYER"}).front(), "5");
}

// With a full table name, bare columns are qualified as MK_JSTYLE.PO_NO and MK_JSTYLE.STYLE_NO.
// The search binds the trimmed text, while multiAll binds the untrimmed text to both markers.
TEST_F(DicStatementsOnDemo, MultiColumnSearchesBindWhatIsTyped)
{
    MultiQuery q{{{"PO_NO", ""}, {"STYLE_NO", ""}, {"BUY", "isnull(B.BUY_NAME, '')"}},
                 1, "MK_JSTYLE",
                 {"from MK_JSTYLE left outer join MK_BUYER B on MK_JSTYLE.BUY_CODE = B.BUY_CODE where MK_JSTYLE.COM_CODE = ?",
                  {V("C001")}}};
    const QString expectedHead = "SELECT DISTINCT MK_JSTYLE.PO_NO, MK_JSTYLE.STYLE_NO, isnull(B.BUY_NAME, '') AS BUY "
                                 "FROM MK_JSTYLE LEFT OUTER JOIN MK_BUYER B ON MK_JSTYLE.BUY_CODE = B.BUY_CODE "
                                 "WHERE MK_JSTYLE.COM_CODE = 'C001' ";
    int matched = 0;
    for (const QString &typed : kHostile) {
        const QStringList got = rows(multiSearch(q, typed));
        EXPECT_EQ(got, rows({expectedHead + "AND MK_JSTYLE.STYLE_NO LIKE ? ORDER BY MK_JSTYLE.STYLE_NO",
                             {V("%" + typed.trimmed() + "%")}}))
            << qPrintable(typed.left(20));
        matched += !got.isEmpty();
        EXPECT_EQ(rows(multiAll(q, " and (MK_JSTYLE.PO_NO = ### or BUY like ###) order by 1", typed)),
                  rows({QString(expectedHead).replace("DISTINCT", "") + "AND (MK_JSTYLE.PO_NO = ? OR BUY LIKE ?) ORDER BY 1",
                        {V(typed), V(typed)}}))
            << qPrintable(typed.left(20));
    }
    // At least 3 texts must match something, so the comparisons are not all between empty lists.
    EXPECT_GE(matched, 3);

    q.searchColumn = 2; // an expression is searched by its name
    EXPECT_EQ(rows(multiSearch(q, "SUN")), rows({expectedHead + "AND BUY LIKE '%SUN%' ORDER BY BUY"}));
    // Not empty, so the equality above is not between two empty lists.
    EXPECT_FALSE(rows(multiSearch(q, "SUN")).isEmpty());
    EXPECT_TRUE(messages().empty());
}

// The condition leaves out B004. Latin button 9 then finds no buyer, button 0 finds one and button
// 6 finds two, ordered by name. On yarn codes, digit button 1 finds none and button 12, Y or Z,
// finds 24.
TEST_F(DicStatementsOnDemo, LetterButtonsNarrowTheCondition)
{
    const CodeNameQuery q{"BUY_CODE", "BUY_NAME", "MK_BUYER", {"BUY_CODE <> ?", {V("B004")}}, true, false};
    EXPECT_EQ(rows(codeNameLetters(q, letterCondition(LetterMode::Latin, 9, "BUY_NAME"))), QStringList());
    EXPECT_EQ(rows(codeNameLetters(q, letterCondition(LetterMode::Latin, 0, "BUY_NAME"))), QStringList{"B003|BLUE HARBOR"});
    EXPECT_EQ(rows(codeNameLetters(q, letterCondition(LetterMode::Latin, 6, "BUY_NAME"))),
              (QStringList{"B005|MAPLE & CO", "B001|NORDIC WEAR"}));
    const CodeNameQuery yarns{"YARN_CODE", "YARN_NAME", "MK_YARN_CODE", {}, false, false};
    EXPECT_EQ(rows(codeNameLetters(yarns, letterCondition(LetterMode::Digits, 1, "YARN_CODE"))), QStringList());
    EXPECT_EQ(rows(codeNameLetters(yarns, letterCondition(LetterMode::Latin, 12, "YARN_CODE"))).size(), 24);
    EXPECT_TRUE(messages().empty());
}
