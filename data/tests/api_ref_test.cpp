/*
 * Checks three data-layer routines: fnReplace's substitution, errorMessageForState's mapping of an
 * error entry to fixed text by its state, and fnAdoErrorCheck's walk over the errors of the
 * connection held in componentState. fnAdoErrorCheck shows its messages through the ui services,
 * which ScriptedServices records so text, title, icon and buttons can be compared. It returns true
 * for an empty list or a missing connection, and false once any entry is listed, even an entry
 * that shows nothing. The table tests also pin the state and native-error pairs for which the
 * entry's own description replaces the table text.
 */
#include "data/APIRef.h"
#include "data/ComponentState.h"
#include "platform/ui/ScriptedServices.h"

#include <gtest/gtest.h>

using namespace data;

// The cases pin the rules. Matching is case-sensitive ("NVL" stays) and ignores word edges
// (x_nvl_y). It scans left to right without overlap ("aaa" with "aa" gives "ba") and never rescans
// inserted text ("banana" doubles each a once). An empty find or an empty text returns the text
// unchanged.
TEST(FnReplaceTest, ReplacesEveryOccurrenceOnce)
{
    struct Case {
        const char *text, *find, *replacement, *expected;
    };
    const Case cases[] = {
        {"nvl(a, 0) + nvl(b, 0)", "nvl", "isnull", "isnull(a, 0) + isnull(b, 0)"},
        {"banana", "a", "aa", "baanaanaa"},
        {"NVL(a, 0)", "nvl", "isnull", "NVL(a, 0)"},
        {"select x_nvl_y", "nvl", "isnull", "select x_isnull_y"},
        {"nothing here", "zz", "y", "nothing here"},
        {"aaa", "aa", "b", "ba"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fnReplace(QString::fromUtf8(c.text), QString::fromUtf8(c.find), QString::fromUtf8(c.replacement)),
                  QString::fromUtf8(c.expected))
            << c.text;
    // Far beyond the 16-bit positions of the old routine.
    const QString longText = QString(40000, u'x') + QStringLiteral("nvl");
    EXPECT_EQ(fnReplace(longText, QStringLiteral("nvl"), QStringLiteral("isnull")),
              QString(40000, u'x') + QStringLiteral("isnull"));
}

TEST(ErrorTableTest, EveryStateHasItsText)
{
    // States 30001 to 30003 give the entry's source and description joined by ", ", here "Src,
    // Desc".
    const std::pair<const char *, const char *> table[] = {
        {"08001", "현재 Sql Server가 Load되어 있는지 확인하십시요."},
        {"08004", "최대 사용자수를 초과했습니다."},
        {"08S01", "Communication Link가 끊어졌습니다."},
        {"21S01", "Insert의 Value갯수와 Column갯수가 같지 않습니다."},
        {"22003", "너무 큰 숫자를 입력하셨습니다."},
        {"23000", "이미 입력된 자료이거나 필수입력항목을 입력하지 않았습니다."},
        {"30001", "Src, Desc"},
        {"30002", "Src, Desc"},
        {"30003", "Src, Desc"},
        {"37000", "이미 입력된 자료이거나, 입력이 잘못된 데이타가 있습니다."},
        {"IM002", "Data source 명을 잘못 기술했습니다."},
        {"S0022", "테이블에 없는 Column 명을 기술했습니다."},
        {"S1000", "Conneciton이 지금 다른 곳에서 사용되고 있습니다. 잠시후 다시 시도해 주십시요."},
    };
    for (const auto &[state, text] : table) {
        const auto message = errorMessageForState({QString::fromLatin1(state), 0, QStringLiteral("Src"), QStringLiteral("Desc")});
        ASSERT_TRUE(message) << state;
        EXPECT_EQ(*message, QString::fromUtf8(text)) << state;
    }
    // Matching is exact: lowercase s0022 finds nothing, and unlisted or empty states give no
    // value.
    for (const char *state : {"s0022", "42S22", "01000", "", "ZZ999"})
        EXPECT_FALSE(errorMessageForState({QString::fromLatin1(state), 0, {}, {}})) << state;
}

namespace {

struct CheckCase {
    const char *name;
    std::vector<ado::ErrorEntry> entries;
    bool result;
    std::vector<std::tuple<QString, QString, ui::Icon>> messages; // text, title, icon
};

// ScopedServices points the ui services at services for the test's life, so it must be declared
// after services. TearDown clears componentState so that one case's connection does not carry into
// the next.
class FnAdoErrorCheckTest : public testing::TestWithParam<CheckCase> {
protected:
    ui::ScriptedServices services;
    ui::ScopedServices scope{services};
    void TearDown() override { componentState() = {}; }
};

// Starts the message for a state missing from the table; the entry's description follows it.
const QString kTail = QStringLiteral("에러처리 루틴에 추가할 것\n");

} // namespace

TEST_P(FnAdoErrorCheckTest, ShowsOneMessagePerStateAndTellsWhetherAnyIsRecorded)
{
    componentState().gDbConnection = std::make_shared<ado::Connection>();
    // fnAdoErrorCheck reads this error list.
    componentState().gDbConnection->errors().assign(GetParam().entries);
    EXPECT_EQ(fnAdoErrorCheck(), GetParam().result);
    ASSERT_EQ(services.messages().size(), GetParam().messages.size());
    for (size_t i = 0; i < services.messages().size(); ++i) {
        const auto &[text, title, icon] = GetParam().messages[i];
        EXPECT_EQ(services.messages()[i].text, text);
        EXPECT_EQ(services.messages()[i].title, title);
        EXPECT_EQ(services.messages()[i].icon, icon);
        EXPECT_EQ(services.messages()[i].buttons, ui::Buttons::OK);
    }
}

// A known state shows its text with the data title and an exclamation icon, and ends the walk. An
// unknown state shows kTail plus its description with the component title, and the walk goes on.
// The 01 states and the empty state show nothing but still make the result false.
INSTANTIATE_TEST_SUITE_P(
    Lists, FnAdoErrorCheckTest,
    testing::Values(
        CheckCase{"empty", {}, true, {}},
        CheckCase{"first_match_stops",
                  {{"23000", 2627, "S", "dup"}, {"08S01", 0, "S", "link"}},
                  false,
                  {{QStringLiteral("이미 입력된 자료이거나 필수입력항목을 입력하지 않았습니다."), kDataTitle,
                    ui::Icon::Exclamation}}},
        CheckCase{"warning_only", {{"01000", 0, "S", "changed database context"}}, false, {}},
        CheckCase{"empty_state", {{"", 0, "S", "?"}}, false, {}},
        CheckCase{"unknown_states",
                  {{"ZZ001", 1, "S", "first"}, {"01004", 0, "S", "truncated"}, {"ZZ002", 2, "S", "second"}},
                  false,
                  {{kTail + QStringLiteral("first"), kComponentTitle, ui::Icon::None},
                   {kTail + QStringLiteral("second"), kComponentTitle, ui::Icon::None}}},
        CheckCase{"unknown_then_known",
                  {{"ZZ001", 1, "S", "first"}, {"S0022", 207, "S", "Invalid column name"}},
                  false,
                  {{kTail + QStringLiteral("first"), kComponentTitle, ui::Icon::None},
                   {QStringLiteral("테이블에 없는 Column 명을 기술했습니다."), kDataTitle, ui::Icon::Exclamation}}},
        CheckCase{"source_and_description",
                  {{"30002", 0, "qm.ado", "no rows"}},
                  false,
                  {{QStringLiteral("qm.ado, no rows"), kDataTitle, ui::Icon::Exclamation}}}),
    [](const testing::TestParamInfo<CheckCase> &info) { return std::string(info.param.name); });

// With no connection there is nothing to walk, so the result is true and nothing is shown.
TEST(FnAdoErrorCheckNoConnectionTest, EndsAtOnceWithNothingToReport)
{
    ui::ScriptedServices services;
    ui::ScopedServices scope(services);
    componentState() = {};
    EXPECT_TRUE(fnAdoErrorCheck());
    EXPECT_TRUE(services.messages().empty());
}

// Some state and native-error pairs return the entry's own description: 37000 with 2812 from
// either source, and S1000 with 11 or 26 from SQLite. The same state with another native error, or
// from another source, still gets the table text.
TEST(ErrorTableTest, FailuresTheTableWouldMisnameSpeakForThemselves)
{
    const ado::ErrorEntry told[] = {
        {"37000", 2812, "SQLite", "저장 프로시저 'FKVQ0203'을(를) 찾을 수 없습니다."},
        {"37000", 2812, "Microsoft SQL Server", "Could not find stored procedure 'FKVQ0203'."},
        {"S1000", 11, "SQLite", "데이터베이스 파일이 손상되었습니다 (database disk image is malformed)."},
        {"S1000", 26, "SQLite", "데이터베이스 파일이 손상되었습니다 (file is not a database)."},
    };
    for (const ado::ErrorEntry &e : told)
        EXPECT_EQ(errorMessageForState(e), e.description) << e.nativeError;
    // A lock is what the busy-connection text says; a server's own 11 is no damaged file.
    EXPECT_EQ(errorMessageForState({"S1000", 5, "SQLite", "database is locked"}),
              QStringLiteral("Conneciton이 지금 다른 곳에서 사용되고 있습니다. 잠시후 다시 시도해 주십시요."));
    EXPECT_EQ(errorMessageForState({"S1000", 11, "Microsoft SQL Server", "x"}),
              QStringLiteral("Conneciton이 지금 다른 곳에서 사용되고 있습니다. 잠시후 다시 시도해 주십시요."));
}
