// Typed year, year-month and date texts against a fixed clock.
#include "app/frame/uitools/DateChecks.h"
#include "app/frame/uitools/FileNameClean.h"
#include "platform/ui/ScriptedServices.h"

#include <gtest/gtest.h>

using namespace frame;

namespace {

// ui is declared before scope, which is bound to it. SetUp fixes the clock at 1 June 2026 09:00,
// so the accepted year range is known in every test.
class DateChecks : public ::testing::Test {
protected:
    void clock(int year) { ui.setNow(QDateTime(QDate(year, 6, 1), QTime(9, 0))); }
    void SetUp() override { clock(2026); }

    ui::ScriptedServices ui;
    ui::ScopedServices scope{ui};
};

struct Case {
    const char *text;
    bool expected;
};

} // namespace

TEST_F(DateChecks, Year)
{
    // A year counts when it is exactly four digits after trimming and less than 100 years from the
    // clock's year: with 2026, that is 1927 to 2125.
    const Case cases[] = {
        {"1927", true}, {"2125", true}, {"2026", true}, {" 2026 ", true}, // within 100 years, trimmed
        {"1926", false}, {"2126", false},                                   // 100 years away
        {"20a6", false}, {"", false}, {"    ", false}, {"202", false}, {"02026", false},
        {"20e2", false}, {"+999", false}, {"19.5", false}, // number forms that are no typed year
    };
    for (const Case &c : cases)
        EXPECT_EQ(fnIsYear(QString::fromUtf8(c.text)), c.expected) << c.text;

    clock(2014); // the range moves with the clock
    EXPECT_TRUE(fnIsYear(QStringLiteral("1915")));
    EXPECT_FALSE(fnIsYear(QStringLiteral("1914")));
    EXPECT_TRUE(fnIsYear(QStringLiteral("2113")));
    EXPECT_FALSE(fnIsYear(QStringLiteral("2114")));
}

TEST_F(DateChecks, YearMonth)
{
    // The month must be two digits from 01 to 12 after a slash, and the year keeps the same range
    // as a bare year.
    const Case cases[] = {
        {"2024/01", true}, {"2024/12", true}, {" 2024/12", true},
        {"2024/00", false}, {"2024/13", false}, {"2024-12", false}, {"2024/1", false},
        {"1926/05", false}, {"2024/1a", false}, {"2024/+1", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fnIsYearMonth(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST_F(DateChecks, Date)
{
    // A date must be a real calendar day written yyyy/mm/dd: 2000 is a leap year and 2100 is not.
    // Spaces are trimmed only at the ends, and the range runs from 1927/01/01 to 2125/12/31.
    const Case cases[] = {
        {"2024/02/29", true}, {"2023/02/28", true}, {"2024/12/31", true}, {"  2024/01/10  ", true},
        {"2024/02/30", false}, {"2023/02/29", false}, {"2024/04/31", false}, {"2024/01/00", false},
        {"2024/00/10", false}, {"2024/13/01", false},
        {"2024-01-10", false}, {"2024/01-10", false}, {"2024.01.10", false}, // separators
        {"2024/1/10", false}, {"2024/01/1", false}, {"", false},
        {"1926/12/31", false}, {"1927/01/01", true}, {"2125/12/31", true}, {"2126/01/01", false},
        {"2024/01/1a", false}, {"2024/01/ 9", false}, {"20e2/01/10", false},
        {"2100/02/29", false}, {"2000/02/29", true}, // the century rules
    };
    for (const Case &c : cases)
        EXPECT_EQ(fnIsDate(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(FileNameClean, EveryForbiddenCharacterIsReplaced)
{
    struct Clean {
        const char *text, *replacement, *expected;
    };
    const Clean cases[] = {
        {"a/b:c<d>e|f\\g", "", "abcdefg"},
        {"\\/:<>|", "_", "______"},
        {"원사입고\\2024/01:02", "-", "원사입고-2024-01-02"},
        {"a*b?c\"d.xls", "_", "a*b?c\"d.xls"}, // these stay
        {"plain", "_", "plain"},
        {"x|y", "__", "x__y"},
    };
    for (const Clean &c : cases)
        EXPECT_EQ(fnFileNameClean(QString::fromUtf8(c.text), QString::fromUtf8(c.replacement)),
                  QString::fromUtf8(c.expected))
            << c.text;
}
