// What callers hand a report: formula texts by name and parameter values by
// position, each read as what it is and nothing more.
#include "platform/report/FormulaLiteral.h"
#include "platform/report/ParameterValue.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateReader.h"
#include "testing/report/ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

// Each Literal case pairs a caller's formula text with the text the report shows for it.
struct Literal {
    const char *what;
    QString value;
    QString shown;
};

TEST(FormulaLiteral, ACallersTextIsOneLiteralWhateverItHolds)
{
    // formulaLiteral removes one pair of single quotes only when the text both starts and ends
    // with one and has at least two characters, then turns each doubled quote inside into one.
    // Single quotes left undoubled inside stay as they are, so "'abc' + 'def'" shows abc' + 'def.
    // A lone quote, an unclosed one, double quotes and a leading blank leave the text unchanged.
    const Literal cases[] = {
        {"plain literal", "'홍길동'", "홍길동"},
        {"empty literal", "''", ""},
        {"doubled quote", "'O''Neil'", "O'Neil"},
        {"doubled quotes only", "''''", "'"},
        {"closing quote followed by text", "'abc' + 'def'", "abc' + 'def"},
        {"closing quote followed by a formula", "'x' & ToText(CurrentDate) & 'y'", "x' & ToText(CurrentDate) & 'y"},
        {"a quote a user typed, doubled", "'a'' OR ''1''=''1'", "a' OR '1'='1"},
        {"line breaks kept", "'첫 줄\r\n둘째 줄'", "첫 줄\r\n둘째 줄"},
        {"no wrapping quotes", "기준일자", "기준일자"},
        {"lone quote", "'", "'"},
        {"opening quote only", "'abc", "'abc"},
        {"double quotes are text", "\"abc\"", "\"abc\""},
        {"blanks outside the quotes", " 'abc' ", " 'abc' "},
    };
    for (const Literal &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(formulaLiteral(c.value), c.shown);
    }
}

// This builds a template with three parameters, one of them a date with a default, and two
// formulas. Only the formula user has a default.
Template twoFields()
{
    return parseTemplate(QStringLiteral("data procedure=P\n"
                                        "parameter 1 name=FROM_DATE type=date default=1900/01/01\n"
                                        "parameter 2 name=QTY type=number\n"
                                        "parameter 3 name=COM_CODE\n"
                                        "formula user default=\"기본\"\n"
                                        "formula Today\n"
                                        "band detail height=10\n"),
                         QStringLiteral("T.RPT"));
}

TEST(Report, FormulasAreFoundByNameInAnyCase)
{
    Report r(twoFields());
    ASSERT_EQ(r.formulaCount(), 2);
    // Formulas are numbered from 1 in declaration order. Each keeps its name as declared, and the
    // default is its text until set.
    EXPECT_EQ(r.formulaName(1), "user");
    EXPECT_EQ(r.formulaText(1), "기본");

    // setFormula matches the name without regard to case and stores the shown text of the literal.
    // An unknown name returns false, while setFormulaText with position 3, past the two formulas,
    // throws.
    EXPECT_TRUE(r.setFormula(QStringLiteral("USER"), QStringLiteral("'관리자'")));
    EXPECT_TRUE(r.setFormula(QStringLiteral("today"), QStringLiteral("'일  자 : 2024/01/01(월)'")));
    EXPECT_FALSE(r.setFormula(QStringLiteral("STYLE"), QStringLiteral("'x'")));
    EXPECT_EQ(r.formulaText(1), "관리자");
    EXPECT_EQ(r.formulaText(2), "일  자 : 2024/01/01(월)");
    EXPECT_THROW(r.setFormulaText(3, QStringLiteral("'x'")), ReportError);
}

struct Conversion {
    const char *what;
    ParameterType type;
    QString text;
    // An empty Variant marks a case that must be refused.
    com::Variant value; // Empty: refused
};

TEST(ParameterValue, ConvertsToTheParametersTypeOrRefuses)
{
    // Text is taken as given, blanks and quotes included. Numbers accept a thousands separator and
    // read empty as 0. A date may use slashes, dashes or no separator and comes back as a
    // YYYY/MM/DD string. An impossible day, an empty date or trailing text is refused.
    const Conversion cases[] = {
        {"text as given", ParameterType::Text, " C001 ", QStringLiteral(" C001 ")},
        {"text with a quote", ParameterType::Text, "C0' OR 1=1", QStringLiteral("C0' OR 1=1")},
        {"number", ParameterType::Number, "1,234.5", 1234.5},
        {"empty number", ParameterType::Number, "", 0.0},
        {"negative number", ParameterType::Number, "-3", -3.0},
        {"text as number", ParameterType::Number, "12abc", {}},
        {"date", ParameterType::Date, "2024/01/31", QStringLiteral("2024/01/31")},
        {"date with dashes", ParameterType::Date, "2024-01-31", QStringLiteral("2024/01/31")},
        {"compact date", ParameterType::Date, "20240131", QStringLiteral("2024/01/31")},
        {"open end", ParameterType::Date, "9999/12/31", QStringLiteral("9999/12/31")},
        {"no such day", ParameterType::Date, "2024/02/30", {}},
        {"empty date", ParameterType::Date, "", {}},
        {"date with text", ParameterType::Date, "2024/01/31' --", {}},
    };
    for (const Conversion &c : cases) {
        SCOPED_TRACE(c.what);
        // The field's position 2 and name QTY appear in the expected refusal message.
        ParameterField field{2, QStringLiteral("QTY"), c.type, {}};
        if (c.value.isEmpty()) {
            // The refusal quotes the given text and names the expected kind: a date for Date, a
            // number otherwise.
            EXPECT_EQ(reporttest::reportErrorOf([&] { parameterValue(field, c.text); }),
                      QStringLiteral("보고서 매개변수 2(QTY)의 값 '%1'은(는) %2이(가) 아닙니다.")
                          .arg(c.text, c.type == ParameterType::Date ? "날짜(YYYY/MM/DD)" : "숫자"));
        } else {
            const com::Variant v = parameterValue(field, c.text);
            // A case passes when the result is a number exactly when the expected value is, and
            // both read the same as text.
            EXPECT_EQ(v.isNumber(), c.value.isNumber());
            EXPECT_EQ(v.toString(), c.value.toString());
        }
    }
}

TEST(Report, ParametersAreSetByPosition)
{
    Report r(twoFields());
    EXPECT_EQ(r.parameterCount(), 3);
    r.setParameterValue(3, QStringLiteral("C001"));
    r.setParameterValue(1, QStringLiteral("2024/05/01"));
    // A value not of its parameter's type is refused as soon as it is set. Positions outside 1 to
    // 3 throw as well.
    EXPECT_THROW(r.setParameterValue(2, QStringLiteral("열")), ReportError);
    EXPECT_THROW(r.setParameterValue(4, QStringLiteral("x")), ReportError);
    EXPECT_THROW(r.setParameterValue(0, QStringLiteral("x")), ReportError);
}

} // namespace
