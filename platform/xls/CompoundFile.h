#pragma once
// A compound file (the structured storage container of the classic Office
// formats), version 3 with 512-byte sectors, holding streams in its root
// storage. Streams shorter than the 4096-byte mini-stream cutoff are padded
// with zeros up to it, so every stream lives in ordinary sectors.
#include <QByteArray>
#include <QString>
#include <vector>

class QIODevice;

namespace xls {

struct CompoundStream {
    QString name; // at most 31 characters
    // The stream's bytes in the order they run: a large stream goes out
    // without first being joined into one block.
    std::vector<QByteArray> parts;
    qsizetype size() const;
};

// False when the device refuses a write.
bool writeCompoundFile(QIODevice &device, const std::vector<CompoundStream> &streams);
QByteArray buildCompoundFile(const std::vector<CompoundStream> &streams);

} // namespace xls
