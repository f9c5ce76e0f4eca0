/*
 * Writes a version 3 compound file whose root storage holds the given streams in 512-byte sectors
 * with no mini stream. The sectors are laid out in one run: each stream in order, then the
 * directory, then the FAT, then any DIFAT sectors. The FAT chains, the header and the directory
 * tree are all worked out from that layout before the first write. buildCompoundFile runs the same
 * writer into memory.
 */
#include "platform/xls/CompoundFile.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <cstdint>

namespace xls {

namespace {
// Ids and sizes for the header, FAT and directory. A FAT sector holds 128 four-byte ids, and the
// header itself lists the first 109 FAT sectors.
constexpr int kSector = 512;
constexpr int kMiniCutoff = 4096;
constexpr std::uint32_t kFree = 0xFFFFFFFFu;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFEu;
constexpr std::uint32_t kFatSector = 0xFFFFFFFDu;
constexpr std::uint32_t kDifatSector = 0xFFFFFFFCu;
constexpr std::uint32_t kNoStream = 0xFFFFFFFFu;
constexpr int kHeaderDifat = 109;
constexpr int kIdsPerSector = kSector / 4;

void put16(QByteArray &b, int at, std::uint16_t v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray &b, int at, std::uint32_t v) { qToLittleEndian(v, b.data() + at); }

int sectorsFor(qsizetype bytes) { return int((bytes + kSector - 1) / kSector); }

// Directory order: shorter names first, then by upper-case code units.
bool nameLess(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    return a.toUpper() < b.toUpper();
}

// left, right and child are indexes into the entries vector, or kNoStream. start is the first
// sector of the chain, size the padded byte count, and type 0 marks an unused slot.
struct Entry {
    QString name;
    int type = 0; // 5 root storage, 2 stream
    std::uint32_t left = kNoStream, right = kNoStream, child = kNoStream;
    std::uint32_t start = kEndOfChain;
    std::uint64_t size = 0;
};

// Builds a balanced tree over entries [lo, hi] (indexes into the sorted ids).
std::uint32_t linkTree(std::vector<Entry> &entries, const std::vector<std::uint32_t> &ids, int lo, int hi)
{
    if (lo > hi)
        return kNoStream;
    // The midpoint becomes the subtree's root, so for sorted ids a, b, c the result is b, with a
    // on its left and c on its right.
    const int mid = (lo + hi) / 2;
    Entry &e = entries[ids[size_t(mid)]];
    e.left = linkTree(entries, ids, lo, mid - 1);
    e.right = linkTree(entries, ids, mid + 1, hi);
    return ids[size_t(mid)];
}

QByteArray directoryEntry(const Entry &e)
{
    QByteArray b(128, '\0');
    // An unused slot has no name, and kNoStream in its left, right and child fields.
    if (e.type == 0) {
        put32(b, 68, kNoStream);
        put32(b, 72, kNoStream);
        put32(b, 76, kNoStream);
        return b;
    }
    const QString name = e.name.left(31);
    for (int i = 0; i < name.size(); ++i)
        put16(b, i * 2, name.at(i).unicode());
    // The length counts bytes with a terminating zero unit, so 31 characters give 64, the whole
    // name field.
    put16(b, 64, std::uint16_t((name.size() + 1) * 2));
    b[66] = char(e.type);
    b[67] = 1; // black
    put32(b, 68, e.left);
    put32(b, 72, e.right);
    put32(b, 76, e.child);
    put32(b, 116, e.start);
    put32(b, 120, std::uint32_t(e.size));
    return b;
}
} // namespace

qsizetype CompoundStream::size() const
{
    qsizetype n = 0;
    for (const QByteArray &part : parts)
        n += part.size();
    return n;
}

bool writeCompoundFile(QIODevice &device, const std::vector<CompoundStream> &streams)
{
    // Each stream's size as stored: short ones padded up to the cutoff.
    std::vector<qsizetype> sizes;
    int dataSectors = 0;
    for (const auto &s : streams) {
        // A 100-byte stream is stored as 4096 bytes in 8 sectors; a 5000-byte one keeps its size
        // and takes 10 sectors.
        sizes.push_back(std::max<qsizetype>(s.size(), kMiniCutoff));
        dataSectors += sectorsFor(sizes.back());
    }
    const int entryCount = 1 + int(streams.size());
    const int dirSectors = (entryCount + 3) / 4;

    int fatSectors = 0, difatSectors = 0;
    // FAT and DIFAT sectors need FAT ids of their own, so this repeats until the counts stop
    // changing; past 109 FAT sectors each DIFAT sector lists 127 more. For 200 data sectors and
    // one directory sector, 201 sectors need 2 FAT sectors, 203 still need 2, and the loop stops.
    for (;;) {
        const int total = dataSectors + dirSectors + fatSectors + difatSectors;
        const int needFat = (total + kIdsPerSector - 1) / kIdsPerSector;
        const int needDifat = needFat > kHeaderDifat ? (needFat - kHeaderDifat + 126) / 127 : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }

    std::vector<std::uint32_t> fat(size_t(fatSectors) * kIdsPerSector, kFree);
    std::vector<Entry> entries(static_cast<size_t>(entryCount));
    entries[0].name = QStringLiteral("Root Entry");
    entries[0].type = 5;

    std::uint32_t next = 0;
    for (size_t i = 0; i < streams.size(); ++i) {
        const int n = sectorsFor(sizes[i]);
        Entry &e = entries[i + 1];
        e.name = streams[i].name;
        e.type = 2;
        e.start = next;
        e.size = std::uint64_t(sizes[i]);
        // A stream's sectors are adjacent, so each FAT entry points to the next one and the last
        // ends the chain.
        for (int k = 0; k < n; ++k, ++next)
            fat[next] = k + 1 < n ? next + 1 : kEndOfChain;
    }
    const std::uint32_t dirStart = next;
    for (int k = 0; k < dirSectors; ++k, ++next)
        fat[next] = k + 1 < dirSectors ? next + 1 : kEndOfChain;
    const std::uint32_t fatStart = next;
    for (int k = 0; k < fatSectors; ++k, ++next)
        fat[next] = kFatSector;
    const std::uint32_t difatStart = next;
    for (int k = 0; k < difatSectors; ++k, ++next)
        fat[next] = kDifatSector;

    std::vector<std::uint32_t> ids;
    for (std::uint32_t i = 1; i < std::uint32_t(entryCount); ++i)
        ids.push_back(i);
    std::sort(ids.begin(), ids.end(),
              [&](std::uint32_t a, std::uint32_t b) { return nameLess(entries[a].name, entries[b].name); });
    // The root's child is the middle of the name-sorted streams; the root itself stays out of the
    // sort.
    entries[0].child = linkTree(entries, ids, 0, int(ids.size()) - 1);

    bool written = true;
    const auto write = [&](const char *bytes, qsizetype n) {
        // Once a write fails, written stays false and the && skips every later write.
        written = written && device.write(bytes, n) == n;
    };
    const QByteArray zeros(kMiniCutoff, '\0');
    const auto pad = [&](qsizetype n) {
        for (; n > 0; n -= kMiniCutoff)
            write(zeros.constData(), std::min<qsizetype>(n, kMiniCutoff));
    };

    QByteArray header(kSector, '\0');
    const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::copy(signature, signature + 8, header.begin());
    // Versions, byte order mark, then sector shifts 9 and 6; the mini FAT is empty, so its start
    // is end of chain and its count zero.
    put16(header, 24, 0x003E);
    put16(header, 26, 0x0003);
    put16(header, 28, 0xFFFE);
    put16(header, 30, 9);
    put16(header, 32, 6);
    put32(header, 44, std::uint32_t(fatSectors));
    put32(header, 48, dirStart);
    put32(header, 56, kMiniCutoff);
    put32(header, 60, kEndOfChain);
    put32(header, 64, 0);
    put32(header, 68, difatSectors ? difatStart : kEndOfChain);
    put32(header, 72, std::uint32_t(difatSectors));
    for (int i = 0; i < kHeaderDifat; ++i)
        put32(header, 76 + i * 4, i < fatSectors ? fatStart + std::uint32_t(i) : kFree);
    write(header.constData(), header.size());

    for (size_t i = 0; i < streams.size(); ++i) {
        for (const QByteArray &part : streams[i].parts)
            write(part.constData(), part.size());
        // Zeros fill out the last sector: 3996 bytes for a 100-byte stream, 120 for a 5000-byte
        // one.
        pad(qsizetype(sectorsFor(sizes[i])) * kSector - streams[i].size());
    }
    for (int i = 0; i < dirSectors * 4; ++i) {
        // Unused entries fill out the last directory sector.
        const QByteArray entry = directoryEntry(i < entryCount ? entries[size_t(i)] : Entry{});
        write(entry.constData(), entry.size());
    }
    QByteArray fatBytes(int(fat.size()) * 4, '\0');
    for (size_t i = 0; i < fat.size(); ++i)
        put32(fatBytes, int(i) * 4, fat[i]);
    write(fatBytes.constData(), fatBytes.size());
    for (int d = 0; d < difatSectors; ++d) {
        QByteArray sector(kSector, '\0');
        for (int i = 0; i < 127; ++i) {
            const int fatIndex = kHeaderDifat + d * 127 + i;
            put32(sector, i * 4, fatIndex < fatSectors ? fatStart + std::uint32_t(fatIndex) : kFree);
        }
        // A DIFAT sector's last id points to the next DIFAT sector or ends the chain.
        put32(sector, 127 * 4, d + 1 < difatSectors ? difatStart + std::uint32_t(d + 1) : kEndOfChain);
        write(sector.constData(), sector.size());
    }
    return written;
}

QByteArray buildCompoundFile(const std::vector<CompoundStream> &streams)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    writeCompoundFile(buffer, streams);
    return out;
}

} // namespace xls
