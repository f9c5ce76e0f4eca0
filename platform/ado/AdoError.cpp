/*
 * Builds the errors the ADO layer raises and answers questions about them. ProviderError wraps the
 * provider's list of error entries: it takes its description from the first entry whose SQLSTATE
 * class is not 01 (a warning), and its source from the first entry. databaseInUse scans those same
 * entries for the SQLite busy or locked codes. raise reports the layer's own error numbers with a
 * fixed Korean message and "ADODB" as the source. legacySqlState maps current SQLSTATE values to
 * their older ODBC 2 names.
 */
#include "platform/ado/AdoError.h"

#include <QHash>

namespace ado {

namespace {

// A number without its own case falls through to the generic message, and the two provider numbers
// do so on purpose.
QString describeOwn(AdoErrorNumber number)
{
    switch (number) {
    case adErrInvalidArgument: return QStringLiteral("인수가 잘못된 형식이거나 허용 범위를 벗어났거나 서로 충돌합니다.");
    case adErrNoCurrentRecord:
        return QStringLiteral("BOF 또는 EOF가 True이거나 현재 레코드가 삭제되었습니다. 요청한 작업에는 현재 레코드가 필요합니다.");
    case adErrFeatureNotAvailable: return QStringLiteral("개체 또는 공급자가 요청한 작업을 수행할 수 없습니다.");
    case adErrItemNotFound: return QStringLiteral("요청한 이름 또는 서수에 해당하는 항목을 컬렉션에서 찾을 수 없습니다.");
    case adErrObjectClosed: return QStringLiteral("개체가 닫혀 있으면 작업이 허용되지 않습니다.");
    case adErrObjectOpen: return QStringLiteral("개체가 열려 있으면 작업이 허용되지 않습니다.");
    case adErrInvalidConnection:
        return QStringLiteral("연결이 닫혀 있거나 이 작업에 사용할 수 없습니다.");
    case adErrTimeout: return QStringLiteral("제한 시간이 만료되었습니다.");
    case adErrProvider:
    case adErrProviderFailure: break;
    }
    return QStringLiteral("데이터베이스 오류");
}

// Example: entries with states 01004 then 42000 give the second entry's description. If every
// entry is 01xxx, the first entry's description is used, and an empty list gives an empty string.
QString firstDescription(const std::vector<ErrorEntry> &entries)
{
    for (const ErrorEntry &e : entries)
        if (!e.sqlState.startsWith(QLatin1String("01")))
            return e.description;
    return entries.empty() ? QString() : entries.front().description;
}

QString firstSource(const std::vector<ErrorEntry> &entries)
{
    return entries.empty() ? QString() : entries.front().source;
}

} // namespace

ProviderError::ProviderError(int number, std::vector<ErrorEntry> entries)
    : vb::Error(number, firstDescription(entries), firstSource(entries)), m_entries(std::move(entries))
{
}

bool databaseInUse(const ErrorEntry &entry)
{
    constexpr int kBusy = 5, kLocked = 6; // the embedded engine's codes
    // Masking with 0xff keeps only the primary result code, so an extended code such as 261 (5 | 1
    // << 8) still counts as busy.
    const int engineCode = entry.nativeError & 0xff;
    return entry.source == QLatin1String("SQLite") && (engineCode == kBusy || engineCode == kLocked);
}

bool databaseInUse(const std::exception &e)
{
    // Any other exception, including the vb::Error thrown by raise, never counts as the database
    // being in use.
    const auto *provider = dynamic_cast<const ProviderError *>(&e);
    if (!provider)
        return false;
    for (const ErrorEntry &entry : provider->entries())
        if (databaseInUse(entry))
            return true;
    return false;
}

void raise(AdoErrorNumber number)
{
    vb::raise(number, describeOwn(number), QStringLiteral("ADODB"));
}

QString legacySqlState(const QString &state)
{
    // The renamings are the documented ODBC 2 ↔ 3 pairs; the two families
    // (HYxxx → S1xxx, 42Sxx → S00xx) are renamed as a whole.
    static const QHash<QString, QString> special = {
        {QStringLiteral("01001"), QStringLiteral("01S03")},
        {QStringLiteral("07005"), QStringLiteral("24000")},
        {QStringLiteral("07009"), QStringLiteral("S1002")},
        {QStringLiteral("22007"), QStringLiteral("22008")},
        {QStringLiteral("22018"), QStringLiteral("22005")},
        {QStringLiteral("42000"), QStringLiteral("37000")},
        {QStringLiteral("HY007"), QStringLiteral("S1010")},
        {QStringLiteral("HY018"), QStringLiteral("70100")},
        {QStringLiteral("HY019"), QStringLiteral("22003")},
        {QStringLiteral("HY024"), QStringLiteral("S1009")},
        {QStringLiteral("HYT01"), QStringLiteral("S1T00")},
    };
    // The exact pairs are checked first, so HY007 becomes S1010 rather than the S1007 the family
    // rule would give.
    if (auto it = special.constFind(state); it != special.constEnd())
        return *it;
    // Example: HY000 becomes S1000 and 42S02 becomes S0002. States of any other length or prefix
    // come back unchanged.
    if (state.size() == 5 && state.startsWith(QLatin1String("HY")))
        return QStringLiteral("S1") + state.mid(2);
    if (state.size() == 5 && state.startsWith(QLatin1String("42S")))
        return QStringLiteral("S00") + state.mid(3);
    return state;
}

} // namespace ado
