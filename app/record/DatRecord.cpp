#include "app/record/DatRecord.h"

#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/win/Cp949.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"

#include <QDir>
#include <QFile>

#include <cerrno>

namespace frame {

namespace {

constexpr int kFirstPrintable = 32;
constexpr int kLastPrintable = 126;
constexpr int kPrintableCount = kLastPrintable - kFirstPrintable + 1; // 95
constexpr int kLineFeed = 10;
// A scrambled line feed has no printable code left that would not also stand
// for a printable character, so it travels as DEL, which no printable
// character becomes and which keeps the record on one line.
constexpr int kScrambledLineFeed = 127;

bool isPrintable(int code)
{
    return code >= kFirstPrintable && code <= kLastPrintable;
}

// The 48-bit linear congruential generator of POSIX drand48, written out so
// that every program draws the same sequence whatever its C library does.
class DatGenerator {
public:
    explicit DatGenerator(int32_t seed)
        : m_state((uint64_t(uint32_t(seed)) << 16) | 0x330Eu)
    {
    }

    // The next k = Int(r × 95) for r in [0, 1).
    int nextOffset()
    {
        m_state = (m_state * 0x5DEECE66Dull + 0xBu) & kMask;
        const double r = double(m_state) / double(kMask + 1);
        return int(r * kPrintableCount);
    }

private:
    static constexpr uint64_t kMask = (uint64_t(1) << 48) - 1;
    uint64_t m_state;
};

DatGenerator restartedGenerator()
{
    return DatGenerator(fnKeyHash(DAT_SEED));
}

// The record is one line of 241 characters; anything much larger is not a record.
constexpr qint64 kMaxRecordFileBytes = 64 * 1024;

[[noreturn]] void raiseDamaged()
{
    vb::raise(errDamagedRecord,
              QStringLiteral("설정 파일(QMSALE_CUST.DAT)이 손상되었습니다. 로그인 프로그램에서 다시 로그인해 주십시오."),
              QStringLiteral("DAT_RECORD"));
}

QString readFirstLine(const QString &path)
{
    const win::SmallFile file = win::readSmallFile(path, kMaxRecordFileBytes);
    if (file.status == win::ReadStatus::Missing || file.status == win::ReadStatus::Unreadable)
        vb::raise(vb::errFileNotFound);
    if (file.status != win::ReadStatus::Ok)
        raiseDamaged();
    QByteArray bytes = file.bytes;
    const qsizetype end = bytes.indexOf('\n');
    if (end >= 0)
        bytes.truncate(end);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    // One byte one character: anything outside the printable range is dropped
    // by the unscrambler anyway.
    return QString::fromLatin1(bytes);
}

// What the launcher writes is always whole: a mode character and eight
// fields. Anything else was cut short or damaged, and reading fields from it
// would hand the program a wrong server or an empty company code.
QString checkedRecord(const QString &plain)
{
    if (plain.size() != DAT_RECORD_LENGTH)
        raiseDamaged();
    return plain;
}

QString fieldText(const QString &value, const char *what)
{
    for (QChar c : value) {
        if (!isPrintable(c.unicode()))
            vb::raise(vb::errInvalidCall);
    }
    if (value.size() > DAT_FIELD_WIDTH)
        vb::raise(vb::errInvalidCall,
                  QStringLiteral("설정값이 너무 길어 로그인 정보를 저장할 수 없습니다: %1 (%2자, 최대 %3자)\n%4")
                      .arg(QString::fromUtf8(what))
                      .arg(value.size())
                      .arg(DAT_FIELD_WIDTH)
                      .arg(value),
                  QStringLiteral("DAT_RECORD"));
    return value.leftJustified(DAT_FIELD_WIDTH, QLatin1Char(' '));
}

} // namespace

QString datFilePath()
{
    // Not through the rule for the system folder's files: every program checks
    // the record with its other settings as it starts, and stops before it is
    // read, while its reader tells one that is no record of the user's own
    // (a pipe, a device) as damaged, not as missing.
    const QString system = win::systemDirectory();
    return system.isEmpty() ? QString() : QDir(system).filePath(win::settingsFileName(win::SettingsFile::Record));
}

int32_t fnKeyHash(const QString &text)
{
    uint32_t h = 0;
    int a = 0;
    int b = 0;
    for (QChar ch : text) {
        // Sign-extended like the runtime's character code, then kept to 32 bits.
        const uint32_t c = uint32_t(int32_t(win::cp949Code(ch)));
        h ^= (c << a) ^ (c << b);
        a = (a + 7) % 19;
        b = (b + 13) % 23;
    }
    return int32_t(h);
}

QString fnDatEncode(const QString &plain)
{
    DatGenerator generator = restartedGenerator();
    QString result;
    result.reserve(plain.size());
    for (QChar ch : plain) {
        const int c = ch.unicode();
        if (c == kLineFeed) {
            generator.nextOffset();
            result += QChar(kScrambledLineFeed);
        } else if (isPrintable(c)) {
            int s = c + generator.nextOffset();
            if (s > kLastPrintable)
                s -= kPrintableCount;
            result += QChar(s);
        }
    }
    return result;
}

QString fnDatDecode(const QString &scrambled)
{
    DatGenerator generator = restartedGenerator();
    QString result;
    result.reserve(scrambled.size());
    for (QChar ch : scrambled) {
        const int s = ch.unicode();
        if (s == kScrambledLineFeed) {
            generator.nextOffset();
            result += QChar(kLineFeed);
        } else if (isPrintable(s)) {
            int p = s - generator.nextOffset();
            if (p < kFirstPrintable)
                p += kPrintableCount;
            result += QChar(p);
        }
    }
    return result;
}

QString datField(const QString &plain, int n)
{
    if (n == datMode)
        return plain.left(1);
    if (n < 1 || n > DAT_FIELD_COUNT)
        return {};
    return vb::Trim(plain.mid(1 + DAT_FIELD_WIDTH * (n - 1), DAT_FIELD_WIDTH));
}

QString fnGetDatInfoFrom(const QString &path, int n)
{
    return datField(checkedRecord(fnDatDecode(readFirstLine(path))), n);
}

QString fnGetDatInfo(int n)
{
    return fnGetDatInfoFrom(datFilePath(), n);
}

DatRecordValues fnReadDatRecordFrom(const QString &path)
{
    const QString plain = checkedRecord(fnDatDecode(readFirstLine(path)));
    DatRecordValues v;
    v.mode = datField(plain, datMode) == QLatin1String("1") ? DatRecordValues::Mode::Internal
                                                             : DatRecordValues::Mode::External;
    v.server = datField(plain, datServer);
    v.dbLogin = datField(plain, datDbLogin);
    v.dbPassword = datField(plain, datDbPassword);
    v.dbName = datField(plain, datDbName);
    v.userId = datField(plain, datUserId);
    v.webBase = datField(plain, datWebBase);
    v.comCode = datField(plain, datComCode);
    return v;
}

DatRecordValues fnReadDatRecord() { return fnReadDatRecordFrom(datFilePath()); }

QString fnDatPlainRecord(const DatRecordValues &values)
{
    QString plain;
    plain.reserve(DAT_RECORD_LENGTH);
    plain += values.mode == DatRecordValues::Mode::Internal ? QLatin1Char('1') : QLatin1Char('2');
    plain += fieldText(values.server, "데이터베이스 서버");
    plain += fieldText(values.dbLogin, "데이터베이스 사용자");
    plain += fieldText(values.dbPassword, "데이터베이스 암호");
    plain += fieldText(values.dbName, "데이터베이스 이름");
    plain += fieldText(values.userId, "사용자 ID");
    plain += fieldText(QString(), "");
    plain += fieldText(values.webBase, "웹 주소");
    plain += fieldText(values.comCode, "회사 코드");
    return plain;
}

QString fnDatRecord(const DatRecordValues &values)
{
    return fnDatEncode(fnDatPlainRecord(values));
}

void sbDatWriteTo(const QString &path, const DatRecordValues &values)
{
    const QByteArray line = fnDatRecord(values).toLatin1() + "\r\n";
    // The system's reason (a folder standing at the path, no right to write) says what to mend.
    if (!win::writeOwnerOnlyFile(path, line))
        vb::raise(vb::errPathFileAccess, QStringLiteral("%1\r\n%2").arg(win::systemMessage(errno), path));
}

void sbDatWrite(const DatRecordValues &values)
{
    sbDatWriteTo(datFilePath(), values);
}

} // namespace frame
