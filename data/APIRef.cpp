/*
 * Turns the entries of the shared connection's error list into messages for the user and provides
 * a left-to-right text replacement. errorMessageForState first lets a missing procedure or a
 * damaged or non-database file show the database's own description, then shows source and
 * description for states 30001 to 30003, then looks the state up in a fixed table. fnAdoErrorCheck
 * walks a copy of the list, shows the first message found and stops there, and shows a separate
 * box for unmatched states outside the 01 class.
 */
#include "data/APIRef.h"

#include "data/ComponentState.h"
#include "platform/ado/Connection.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

#include <QHash>

namespace data {

namespace {

// Failures whose state the table would misname (a missing procedure shares
// its state with bad input, a damaged file with a busy connection): the
// database's own description says what happened.
bool describesItself(const ado::ErrorEntry &entry)
{
    // 2812 is matched whatever the entry's source.
    constexpr int kProcedureNotFound = 2812; // the server's number, kept by the embedded engine
    constexpr int kFileDamaged = 11, kNotADatabase = 26;
    if (entry.nativeError == kProcedureNotFound)
        return true;
    // The low byte of an SQLite extended result code is its primary code: 267 & 0xff = 11, a
    // damaged file.
    const int engineCode = entry.nativeError & 0xff;
    return entry.source == QLatin1String("SQLite") && (engineCode == kFileDamaged || engineCode == kNotADatabase);
}

} // namespace

std::optional<QString> errorMessageForState(const ado::ErrorEntry &entry)
{
    // An empty description falls through to the state checks instead.
    if (describesItself(entry) && !entry.description.isEmpty())
        return entry.description;
    // Static, so the table is built once, on the first call.
    static const QHash<QString, QString> table = {
        {QStringLiteral("08001"), QStringLiteral("현재 Sql Server가 Load되어 있는지 확인하십시요.")},
        {QStringLiteral("08004"), QStringLiteral("최대 사용자수를 초과했습니다.")},
        {QStringLiteral("08S01"), QStringLiteral("Communication Link가 끊어졌습니다.")},
        {QStringLiteral("21S01"), QStringLiteral("Insert의 Value갯수와 Column갯수가 같지 않습니다.")},
        {QStringLiteral("22003"), QStringLiteral("너무 큰 숫자를 입력하셨습니다.")},
        {QStringLiteral("23000"), QStringLiteral("이미 입력된 자료이거나 필수입력항목을 입력하지 않았습니다.")},
        {QStringLiteral("37000"), QStringLiteral("이미 입력된 자료이거나, 입력이 잘못된 데이타가 있습니다.")},
        {QStringLiteral("IM002"), QStringLiteral("Data source 명을 잘못 기술했습니다.")},
        {QStringLiteral("S0022"), QStringLiteral("테이블에 없는 Column 명을 기술했습니다.")},
        {QStringLiteral("S1000"), ado::kInUseText},
    };
    // These three states are checked before the table, and their message is the source, a comma
    // and the description.
    if (entry.sqlState == QLatin1String("30001") || entry.sqlState == QLatin1String("30002")
        || entry.sqlState == QLatin1String("30003"))
        return entry.source + QStringLiteral(", ") + entry.description;
    if (auto it = table.constFind(entry.sqlState); it != table.constEnd())
        return *it;
    return std::nullopt;
}

bool fnAdoErrorCheck()
{
    // Holding the shared_ptr keeps the connection alive for the whole walk.
    const std::shared_ptr<ado::Connection> connection = componentState().gDbConnection;
    if (!connection)
        return true;
    bool result = true;
    // A copy: showing a box must not let the list change under the walk.
    const std::vector<ado::ErrorEntry> entries = connection->errors().entries();
    for (const ado::ErrorEntry &entry : entries) {
        try {
            // The first entry with a message shows it and returns false, so later entries are not
            // shown.
            if (const std::optional<QString> text = errorMessageForState(entry)) {
                ui::msgBox(*text, kDataTitle, ui::Icon::Exclamation, ui::Buttons::OK);
                return false;
            }
            // Empty states and states starting with 01 show nothing, but still make the result
            // false.
            if (!entry.sqlState.isEmpty() && !entry.sqlState.startsWith(QLatin1String("01")))
                ui::msgBox(QStringLiteral("에러처리 루틴에 추가할 것\n") + entry.description, kComponentTitle);
        } catch (const std::exception &e) {
            ui::showError(e, kDataTitle);
        }
        // Every entry reached, shown or not, sets false, so true only comes from an empty list or
        // no connection.
        result = false;
    }
    return result;
}

QString fnReplace(const QString &text, const QString &find, const QString &replacement)
{
    // An empty find would match at every position, so the text is returned as it is.
    if (find.isEmpty())
        return text;
    QString out = text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = out.indexOf(find, from, Qt::CaseSensitive);
        if (at < 0)
            return out;
        out.replace(at, find.size(), replacement);
        // The search resumes after the inserted text: replacing "a" by "aa" in "aa" gives "aaa"
        // with from = 2, then "aaaa" with from = 4, and stops.
        from = at + replacement.size();
    }
}

} // namespace data
