#pragma once
// The settings record DAT_RECORD: the one line that the launcher leaves for the
// inquiry program and the installer in the system directory. A mode character
// and eight fields of 30 characters, scrambled character by character by a
// reversible scrambler that every program restarts from the same seed.
//
// The scrambler only hides the text from a casual look; what keeps the record
// private is that the file is written readable by its owner only.
#include <QChar>
#include <QString>
#include <cstdint>

namespace frame {

// The text the scrambler's generator is seeded from; the same in every program.
inline const QString DAT_SEED = QStringLiteral("QmSale*Cust");

inline constexpr int DAT_FIELD_COUNT = 8;
inline constexpr int DAT_FIELD_WIDTH = 30;
inline constexpr int DAT_RECORD_LENGTH = 1 + DAT_FIELD_COUNT * DAT_FIELD_WIDTH; // 241

// Field numbers as fnGetDatInfo takes them.
enum DatField : int {
    datMode = 0,
    datServer = 1,     // host and port joined by a comma
    datDbLogin = 2,
    datDbPassword = 3,
    datDbName = 4,
    datUserId = 5,
    datUserPassword = 6, // always written blank
    datWebBase = 7,    // ends with "/"
    datComCode = 8,
};

// The file name joined to the system directory.
QString datFilePath();

int32_t fnKeyHash(const QString &text);
QString fnDatEncode(const QString &plain);
QString fnDatDecode(const QString &scrambled);

// Field n of an unscrambled record: n = 0 the mode character untrimmed, 1 to 8
// the field trimmed (whatever part of it the record holds), any other n "".
QString datField(const QString &plain, int n);

// The error a damaged record raises: cut short, not a record at all, or not a
// regular file of a record's size.
inline constexpr int errDamagedRecord = 321; // "Invalid file format"

// The whole record read once: one file read, one unscrambling, every field
// trimmed as datField gives it. It raises what fnGetDatInfo raises.
struct DatRecordValues;
DatRecordValues fnReadDatRecord();
DatRecordValues fnReadDatRecordFrom(const QString &path);

// fnGetDatInfo reads the record file anew at each call. A missing or unreadable
// file raises vb::Error 53 ("File not found"); a record that is not whole (241
// characters) raises errDamagedRecord, and so does a file that is not a
// regular file of a record's size.
QString fnGetDatInfo(int n);
QString fnGetDatInfoFrom(const QString &path, int n);

// What the launcher writes. The customer's password has no place here: field 6
// is always written blank.
struct DatRecordValues {
    enum class Mode { Internal, External };
    Mode mode = Mode::External;
    QString server;     // host followed by ",port"
    QString dbLogin;
    QString dbPassword;
    QString dbName;
    QString userId;
    QString webBase;    // followed by "/"
    QString comCode;
};

// The plain 241-character record. A value longer than its field (30
// characters) raises vb::Error 5 naming the field: cut, a server address
// would lose its port and a web address its "/". So does a value holding a
// character the record cannot carry (outside codes 32 to 126): writing it
// would shift every later field.
QString fnDatPlainRecord(const DatRecordValues &values);
// The scrambled record, ready to be written.
QString fnDatRecord(const DatRecordValues &values);

// Creates or replaces the record file (owner-only, CR LF after the line).
// A failed write raises vb::Error 75 with the system's reason and the path.
void sbDatWrite(const DatRecordValues &values);
void sbDatWriteTo(const QString &path, const DatRecordValues &values);

} // namespace frame
