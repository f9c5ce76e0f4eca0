/*
 * Builds a BIFF8 workbook stream and writes it as a compound file. Sheets append each cell's
 * record straight into their cell buffer as the cell is set, noting the used range and whether
 * cells arrived in row order. Text cells hold a slot that the shared string table fills when it
 * settles. At save, workbookStream settles the strings and collects each sheet's records, sorting
 * and dropping repeated cells only when needed. It sizes the globals once to place the shared
 * strings and the sheets, then builds the globals again with the real sheet offsets. save streams
 * the parts through FileSink into a replacing file, commits it and syncs its folder.
 */
#include "platform/xls/Workbook.h"

#include "platform/win/Files.h"
#include "platform/xls/CompoundFile.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace xls {

namespace {
// Record types.
constexpr std::uint16_t kBof = 0x0809, kEof = 0x000A, kCodepage = 0x0042, kWindow1 = 0x003D, kFont = 0x0031,
                        kFormat = 0x041E, kXf = 0x00E0, kStyle = 0x0293, kBoundSheet = 0x0085, kExtSst = 0x00FF,
                        kDimensions = 0x0200, kWindow2 = 0x023E, kColInfo = 0x007D, kLabelSst = 0x00FD,
                        kNumber = 0x0203, kRk = 0x027E;
// Ids of custom number formats start here. numberFormat hands them out in the order codes are
// first seen, so the first code gets 164 and the second 165.
constexpr int kFirstCustomFormat = 164;
constexpr int kStyleXfs = 15; // XF 0..14 are style XFs, 15 the default cell XF

// Builds a record body by appending fields in little-endian order. Each method returns the
// builder, so fields chain in the order the record lays them out.
class Bytes {
public:
    Bytes &u8(std::uint8_t v)
    {
        m_data.append(char(v));
        return *this;
    }
    Bytes &u16(std::uint16_t v)
    {
        char b[2];
        qToLittleEndian(v, b);
        m_data.append(b, 2);
        return *this;
    }
    Bytes &u32(std::uint32_t v)
    {
        char b[4];
        qToLittleEndian(v, b);
        m_data.append(b, 4);
        return *this;
    }
    // The double's IEEE bits are copied out and stored little-endian in eight bytes.
    Bytes &f64(double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        char b[8];
        qToLittleEndian(bits, b);
        m_data.append(b, 8);
        return *this;
    }
    Bytes &raw(const QByteArray &b)
    {
        m_data.append(b);
        return *this;
    }
    const QByteArray &data() const { return m_data; }
    int size() const { return int(m_data.size()); }

private:
    QByteArray m_data;
};

// Appends one record: two bytes of type, two bytes of body length stored in 16 bits, then the
// body.
void record(QByteArray &out, std::uint16_t type, const char *body, qsizetype size)
{
    char head[4];
    qToLittleEndian(type, head);
    qToLittleEndian(std::uint16_t(size), head + 2);
    out.append(head, 4);
    out.append(body, size);
}

void record(QByteArray &out, std::uint16_t type, const QByteArray &body)
{
    record(out, type, body.constData(), body.size());
}

// True when every character is at or below U+00FF, so the string can be stored one byte per
// character. An empty string counts as fitting.
bool fitsLatin1(const QString &s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// Characters of a string as the format stores them: one byte each when all
// fit in Latin-1, else UTF-16LE.
QByteArray characters(const QString &s, bool compressed)
{
    if (compressed)
        return s.toLatin1();
    QByteArray b(s.size() * 2, '\0');
    for (int i = 0; i < s.size(); ++i)
        qToLittleEndian(s.at(i).unicode(), b.data() + i * 2);
    return b;
}

// Lays a string out as the format stores it: a character count, then a flag byte of 0 for one byte
// per character or 1 for UTF-16LE, then the characters. The count takes one byte when shortLength
// is set, as for sheet and font names, and two otherwise. For example "Café" gives count 4, flag 0
// and four bytes; "원사" gives count 2, flag 1 and four bytes.
QByteArray unicodeString(const QString &s, bool shortLength)
{
    const bool compressed = fitsLatin1(s);
    Bytes b;
    if (shortLength)
        b.u8(std::uint8_t(s.size()));
    else
        b.u16(std::uint16_t(s.size()));
    b.u8(compressed ? 0 : 1).raw(characters(s, compressed));
    return b.data();
}

// Builds an XF record body: font and format ids, the protection and parent word, then one
// alignment byte. The horizontal code sits in the low bits and the vertical code from bit 4, so
// Right with Top gives 0x03 and Centre with Centre gives 0x12. Borders and fill are zero.
QByteArray xfRecord(std::uint16_t font, std::uint16_t format, bool style, Alignment align = {})
{
    Bytes b;
    b.u16(font).u16(format);
    b.u16(style ? 0xFFF5 : 0x0001); // locked; style XFs have no parent (0xFFF), cells the Normal style
    b.u8(std::uint8_t(std::uint8_t(align.h) | std::uint8_t(align.v) << 4));
    b.u8(0).u8(0);
    b.u8(style ? 0x00 : 0xF8); // a cell XF uses its own font, alignment, borders, fill, protection
    b.u32(0).u32(0);
    b.u16(0x20C0); // pattern colours: window text on window background
    return b.data();
}

// A file committed is on disk, but its name only once its folder is; an
// export the user is told was saved must survive a power cut. 0 or errno.
// Gathers the compound writer's many small pieces into large writes of the
// file, which keeps the errno of a failure for the reason told to the user.
class FileSink : public QIODevice {
public:
    // Opened unbuffered at once, so each write from the compound writer reaches writeData
    // directly. The sink never reads.
    explicit FileSink(win::ReplacingFile &file) : m_file(file)
    {
        m_pending.reserve(kChunk);
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // Writes whatever is gathered and empties the buffer whether or not that write succeeded; an
    // empty buffer counts as success. It must run after the last write and before the file is
    // committed, or the gathered tail of up to a chunk never reaches the file.
    bool flushPending()
    {
        const bool written = m_pending.isEmpty() || m_file.write(m_pending);
        m_pending.resize(0);
        return written;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Flushes first when the piece would push the gathered bytes past kChunk. With 200 KiB
    // pending, a 100 KiB piece flushes the 200 KiB and is then gathered. A piece of 256 KiB or
    // more goes straight to the file after that flush. Returning -1 reports the failure to the
    // writer.
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_pending.size() + size > kChunk && !flushPending())
            return -1;
        // A large piece goes to the file as it is rather than through a copy.
        if (size >= kChunk)
            return m_file.write(QByteArray::fromRawData(data, qsizetype(size))) ? size : -1;
        m_pending.append(data, qsizetype(size));
        return size;
    }

private:
    static constexpr qsizetype kChunk = 256 * 1024;
    win::ReplacingFile &m_file;
    QByteArray m_pending;
};

// Syncs the folder holding path so a new name in it reaches the disk. Returns 0 when the folder
// cannot be opened, or when fsync answers EINVAL, as it does for a file that does not support
// syncing. Otherwise it returns the errno of the failed fsync.
int syncFolderOf(const QString &path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0; // a folder we may not read: the system keeps the name as it will
    const int failed = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return failed;
}

// The 30-bit packed number form, when it holds the value exactly.
std::optional<std::uint32_t> rkValue(double v)
{
    // Forms are tried in turn. First, a whole number within the signed 30-bit range is shifted
    // left two bits with flag 2, so 7 gives 30 and -1 gives 0xFFFFFFFE.
    if (std::isfinite(v) && v == std::floor(v) && v >= -536870912.0 && v <= 536870911.0)
        return (std::uint32_t(std::int32_t(v)) << 2) | 2u;
    const double hundred = v * 100;
    // Next, a value whose hundredfold is whole and fits: 2.5 gives 250, stored as 250 << 2 | 3 =
    // 1003. The check that dividing back by 100 gives v keeps only values this form holds exactly.
    if (std::isfinite(hundred) && hundred == std::floor(hundred) && hundred >= -536870912.0
        && hundred <= 536870911.0 && double(std::int32_t(hundred)) / 100 == v)
        return (std::uint32_t(std::int32_t(hundred)) << 2) | 3u;
    // Last, the top 32 bits of the double when its low 34 bits are zero. The two flag bits are
    // then zero, which marks a truncated double. 536870912.0 fails both tests above and lands
    // here.
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    if ((bits & 0x3FFFFFFFFull) == 0)
        return std::uint32_t(bits >> 32);
    return std::nullopt;
}
} // namespace

// ---- sheet ----------------------------------------------------------------------

char *Sheet::cellRecord(int row, int col, std::uint16_t type, int size)
{
    // A cell at or before the previous one, the same cell included, marks the sheet unordered, so
    // orderedCells must sort and drop repeats. Cells written row by row, left to right, keep the
    // raw buffer as it is.
    if (row < m_lastRow || (row == m_lastRow && col <= m_lastCol))
        m_ordered = false;
    m_lastRow = row;
    m_lastCol = col;
    // Tracks the used range for the DIMENSIONS record; an empty sheet keeps m_rowLast at -1.
    m_rowFirst = std::min(m_rowFirst, row);
    m_rowLast = std::max(m_rowLast, row);
    m_colFirst = std::min(m_colFirst, col);
    m_colLast = std::max(m_colLast, col);
    // The four-byte header of type and body size is written now; the caller fills the body through
    // the returned pointer.
    char *out = m_cells.grow(size_t(4 + size));
    qToLittleEndian(type, out);
    qToLittleEndian(std::uint16_t(size), out + 2);
    return out + 4;
}

qsizetype Sheet::textRecord(int row, int col, Alignment align)
{
    if (row < 0 || row >= kMaxRows || col < 0 || col >= kMaxCols)
        return -1;
    const std::uint16_t xf = m_book->cellXf(0, align);
    char *body = cellRecord(row, col, kLabelSst, 10);
    qToLittleEndian(std::uint16_t(row), body);
    qToLittleEndian(std::uint16_t(col), body + 2);
    qToLittleEndian(xf, body + 4);
    // A LABELSST body is row, column, XF and a four-byte string id. The id's offset within m_cells
    // is returned, and the string table writes the id there when it settles.
    return body + 6 - m_cells.data();
}

bool Sheet::setText(int row, int col, QStringView text, Alignment align)
{
    const qsizetype id = textRecord(row, col, align);
    // The text is queued already cut to kMaxCellChars; a refused cell queues nothing.
    if (id >= 0)
        m_book->m_strings.queue(text.left(kMaxCellChars), m_cells, id);
    return id >= 0;
}

bool Sheet::setText(int row, int col, QLatin1String text, Alignment align)
{
    const qsizetype id = textRecord(row, col, align);
    if (id >= 0)
        m_book->m_strings.queue(text.left(kMaxCellChars), m_cells, id);
    return id >= 0;
}

bool Sheet::setNumber(int row, int col, double value, int format, Alignment align)
{
    // Refuses infinite and NaN values as well as places outside the sheet.
    if (row < 0 || row >= kMaxRows || col < 0 || col >= kMaxCols || !std::isfinite(value))
        return false;
    const std::uint16_t xf = m_book->cellXf(format, align);
    const std::optional<std::uint32_t> rk = rkValue(value);
    // An RK body is row, column, XF and four bytes, ten in all. A NUMBER body carries the full
    // eight-byte double instead, fourteen in all.
    char *body = cellRecord(row, col, rk ? kRk : kNumber, rk ? 10 : 14);
    qToLittleEndian(std::uint16_t(row), body);
    qToLittleEndian(std::uint16_t(col), body + 2);
    qToLittleEndian(xf, body + 4);
    if (rk) {
        qToLittleEndian(*rk, body + 6);
    } else {
        std::uint64_t bits;
        std::memcpy(&bits, &value, 8);
        qToLittleEndian(bits, body + 6);
    }
    return true;
}

void Sheet::reserveCells(size_t cells)
{
    // Most cells take fourteen bytes; room not written is only address space.
    m_cells.reserve(cells * 14);
    // The string table is reserved for at most 2^23 entries, however many cells are planned.
    m_book->m_strings.reserve(std::min<size_t>(cells, 1u << 23));
}

void Sheet::setColumnWidth(int col, double characters)
{
    if (col < 0 || col >= kMaxCols)
        return;
    // The column list grows to reach col. Columns added on the way keep width -1 and are not
    // hidden, so records skips them.
    if (m_columns.size() <= size_t(col))
        m_columns.resize(size_t(col) + 1);
    m_columns[size_t(col)].width = characters;
}

void Sheet::setColumnHidden(int col, bool hidden)
{
    if (col < 0 || col >= kMaxCols)
        return;
    if (m_columns.size() <= size_t(col))
        m_columns.resize(size_t(col) + 1);
    m_columns[size_t(col)].hidden = hidden;
}

QByteArray Sheet::orderedCells() const
{
    // Cells written in order are handed out without a copy, so m_cells must stay unchanged until
    // the bytes are used.
    if (m_ordered)
        return QByteArray::fromRawData(m_cells.data(), qsizetype(m_cells.size()));
    struct Place {
        std::uint16_t row;
        std::uint16_t col;
        std::uint32_t size;
        qsizetype at;
    };
    std::vector<Place> places;
    const char *data = m_cells.data();
    // Walks the records by their size fields. Each body starts with row then column, read at
    // offsets 4 and 6 from the header.
    for (qsizetype at = 0; at < qsizetype(m_cells.size());) {
        const auto size = std::uint32_t(4 + qFromLittleEndian<std::uint16_t>(data + at + 2));
        places.push_back({qFromLittleEndian<std::uint16_t>(data + at + 4),
                          qFromLittleEndian<std::uint16_t>(data + at + 6), size, at});
        at += size;
    }
    const auto before = [](const Place &a, const Place &b) { return a.row != b.row ? a.row < b.row : a.col < b.col; };
    // The stable sort keeps writes to one cell in write order, so the loop below keeps only the
    // last of each run. An entry survives only when the next one lies strictly after it, or when
    // it is last. A cell written as a number and then as text is therefore kept as text.
    std::stable_sort(places.begin(), places.end(), before);
    QByteArray out;
    out.reserve(qsizetype(m_cells.size()));
    for (size_t i = 0; i < places.size(); ++i)
        if (i + 1 == places.size() || before(places[i], places[i + 1]))
            out.append(data + places[i].at, places[i].size);
    return out;
}

std::vector<QByteArray> Sheet::records(int windowFlags) const
{
    QByteArray head;
    record(head, kBof, Bytes().u16(0x0600).u16(0x0010).u16(0x0DBB).u16(0x07CC).u32(0).u32(6).data());
    for (size_t c = 0; c < m_columns.size(); ++c) {
        const Column &col = m_columns[c];
        // A column never given a width nor hidden needs no COLINFO record.
        if (col.width < 0 && !col.hidden)
            continue;
        // The width is stored in 1/256 of a character and capped at 255 characters, so 10
        // characters give 2560. A hidden column with no width set gets 8.43.
        const double chars = col.width < 0 ? 8.43 : std::min(col.width, 255.0);
        record(head, kColInfo,
               Bytes().u16(std::uint16_t(c)).u16(std::uint16_t(c)).u16(std::uint16_t(std::lround(chars * 256)))
                   .u16(15).u16(col.hidden ? 1 : 0).u16(0).data());
    }
    // DIMENSIONS holds the first row and column and one past the last of each; an empty sheet
    // writes zeros. Cells in rows 2..5 and columns 0..3 give 2, 6, 0, 4.
    const bool empty = m_rowLast < 0;
    record(head, kDimensions,
           Bytes().u32(empty ? 0 : std::uint32_t(m_rowFirst)).u32(empty ? 0 : std::uint32_t(m_rowLast + 1))
               .u16(empty ? 0 : std::uint16_t(m_colFirst)).u16(empty ? 0 : std::uint16_t(m_colLast + 1)).u16(0).data());

    QByteArray tail;
    record(tail, kWindow2, Bytes().u16(std::uint16_t(windowFlags)).u16(0).u16(0).u32(64).u16(0).u16(0).u32(0).data());
    record(tail, kEof, {});
    // Returns three parts so the cell records are not copied again to join the head and tail.
    return {head, orderedCells(), tail};
}

// ---- workbook -------------------------------------------------------------------

Workbook::Workbook() = default;

Sheet &Workbook::addSheet(const QString &wanted)
{
    QString name = wanted;
    for (QChar &ch : name)
        if (QStringLiteral(":\\/?*[]").contains(ch))
            ch = u'_';
    name = name.left(kMaxSheetNameChars);
    // Names compare without regard to case, so "Data" and "DATA" collide.
    auto taken = [&](const QString &n) {
        return std::any_of(m_sheets.begin(), m_sheets.end(),
                           [&](const Sheet &s) { return s.name().compare(n, Qt::CaseInsensitive) == 0; });
    };
    if (name.trimmed().isEmpty() || taken(name)) {
        // The fallback counts up from the sheet count plus one until a free name is found. With
        // two sheets already, an empty name becomes Sheet3, or Sheet4 if Sheet3 is taken.
        int n = int(m_sheets.size()) + 1;
        while (taken(QStringLiteral("Sheet%1").arg(n)))
            ++n;
        name = QStringLiteral("Sheet%1").arg(n);
    }
    // m_sheets is a deque, so the returned reference stays valid when later sheets are added.
    m_sheets.push_back(Sheet(*this, name));
    return m_sheets.back();
}

int Workbook::numberFormat(const QString &code)
{
    // A code already known keeps its id; the search is linear over the codes.
    qsizetype at = m_formats.indexOf(code);
    if (at < 0) {
        m_formats.append(code);
        at = m_formats.size() - 1;
    }
    return kFirstCustomFormat + int(at);
}

std::uint16_t Workbook::cellXf(int format, Alignment align)
{
    // Any id other than a registered custom one, built-in ids 1..163 included, becomes 0.
    const int custom = format - kFirstCustomFormat;
    if (custom < 0 || custom >= m_formats.size())
        format = 0;
    const std::uint32_t key = xfKey(format, align);
    // A row's cells mostly repeat the look of the cell before.
    if (m_cellXfs[m_lastXf] == key)
        return std::uint16_t(kStyleXfs + m_lastXf);
    // Otherwise the keys are scanned and a new one is appended at the end. Its index plus
    // kStyleXfs is the XF id, so the default cell XF is 15 and the first new look is 16.
    auto at = std::find(m_cellXfs.begin(), m_cellXfs.end(), key);
    if (at == m_cellXfs.end())
        at = m_cellXfs.insert(m_cellXfs.end(), key);
    m_lastXf = size_t(at - m_cellXfs.begin());
    return std::uint16_t(kStyleXfs + m_lastXf);
}

QByteArray Workbook::extSst(std::uint32_t streamOffset) const
{
    // Strings are grouped in buckets of at least eight, more when needed to keep the table near
    // 128 entries: 4000 strings give 32 per bucket and 125 entries. Each entry holds the stream
    // offset of the bucket's first string, as SharedStrings places it, and that string's offset
    // within its record.
    const std::uint32_t unique = m_strings.count();
    const std::uint32_t perBucket = std::max<std::uint32_t>(8, (unique + 127) / 128);
    Bytes ext;
    ext.u16(std::uint16_t(perBucket));
    for (std::uint32_t i = 0; i < unique; i += perBucket) {
        const SharedStrings::Place place = m_strings.place(i);
        ext.u32(streamOffset + std::uint32_t(place.inRecords)).u16(place.inRecord).u16(0);
    }
    QByteArray out;
    record(out, kExtSst, ext.data());
    return out;
}

QByteArray Workbook::globals(const std::vector<std::uint32_t> &sheetOffsets) const
{
    QByteArray out;
    // Writes the BOF of the workbook globals; the version fields match those of each sheet's BOF.
    record(out, kBof, Bytes().u16(0x0600).u16(0x0005).u16(0x0DBB).u16(0x07CC).u32(0).u32(6).data());
    record(out, kCodepage, Bytes().u16(1200).data());
    record(out, kWindow1,
           Bytes().u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x0038).u16(0).u16(0).u16(1).u16(600).data());
    // Four fonts: the format skips font index 4, so these are 0..3.
    for (int i = 0; i < 4; ++i)
        record(out, kFont,
               Bytes().u16(180).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(129).u8(0)
                   .raw(unicodeString(QStringLiteral("굴림"), true)).data());
    for (int i = 0; i < m_formats.size(); ++i)
        record(out, kFormat,
               Bytes().u16(std::uint16_t(kFirstCustomFormat + i)).raw(unicodeString(m_formats.at(i), false)).data());
    // The 15 style XFs come first, so cell XFs follow from kStyleXfs in the order of m_cellXfs,
    // matching the ids cellXf handed out.
    for (int i = 0; i < kStyleXfs; ++i)
        record(out, kXf, xfRecord(0, 0, true));
    for (const std::uint32_t xf : m_cellXfs)
        record(out, kXf,
               xfRecord(0, std::uint16_t(xf >> 16), false, {HAlign(std::uint8_t(xf >> 8)), VAlign(std::uint8_t(xf))}));
    record(out, kStyle, Bytes().u16(0x8000).u8(0).u8(0xFF).data());
    // Each BOUNDSHEET carries the stream offset of its sheet's BOF. A missing offset is written as
    // 0, which leaves the size unchanged for the first pass in workbookStream.
    for (size_t i = 0; i < m_sheets.size(); ++i)
        record(out, kBoundSheet,
               Bytes().u32(i < sheetOffsets.size() ? sheetOffsets[i] : 0).u16(0)
                   .raw(unicodeString(m_sheets[i].name(), true)).data());
    return out;
}

std::vector<QByteArray> Workbook::workbookStream()
{
    // Settling first fills every text cell's id and fixes the table that records and extSst read.
    m_strings.settle();
    std::vector<std::vector<QByteArray>> sheets;
    for (size_t i = 0; i < m_sheets.size(); ++i)
        sheets.push_back(m_sheets[i].records(i == 0 ? 0x06B6 : 0x00B6));
    // The globals' size does not depend on the offsets they carry, so the
    // shared strings after them are built once.
    std::vector<std::uint32_t> offsets(sheets.size(), 0);
    const auto headSize = std::uint32_t(globals(offsets).size());
    QByteArray strings = m_strings.records();
    QByteArray stringsIndex = extSst(headSize);
    record(stringsIndex, kEof, {});
    // The stream runs as globals, SST, then EXTSST followed by the globals' EOF, then each sheet.
    // A sheet's offset is the sum of everything before it.
    std::uint32_t at = headSize + std::uint32_t(strings.size() + stringsIndex.size());
    for (size_t i = 0; i < sheets.size(); ++i) {
        offsets[i] = at;
        for (const QByteArray &part : sheets[i])
            at += std::uint32_t(part.size());
    }
    // The globals are built again, now with the real offsets, at the size measured above.
    std::vector<QByteArray> parts{globals(offsets), std::move(strings), std::move(stringsIndex)};
    for (auto &sheet : sheets)
        std::move(sheet.begin(), sheet.end(), std::back_inserter(parts));
    return parts;
}

QByteArray Workbook::toBytes()
{
    // Builds the same stream that save writes, held in memory as one compound file.
    return buildCompoundFile({{QStringLiteral("Workbook"), workbookStream()}});
}

bool Workbook::save(const QString &path, QString *error)
{
    win::ReplacingFile file(path);
    FileSink sink(file);
    // The order matters: flushPending must write the last gathered bytes before commit.
    if (!file.open() || !writeCompoundFile(sink, {{QStringLiteral("Workbook"), workbookStream()}}) ||
        !sink.flushPending() || !file.commit()) {
        // The file itself is made by the save, so a missing one means its folder is missing.
        if (error)
            *error = win::systemMessage(file.error() == ENOENT ? ENOTDIR : file.error());
        return false;
    }
    // The save is reported as done only after the folder sync. A failed sync is reported with its
    // errno's message.
    if (const int failed = syncFolderOf(path)) {
        if (error)
            *error = win::systemMessage(failed);
        return false;
    }
    return true;
}

} // namespace xls
