#pragma once
// A compound file (the structured storage container of the classic Office
// formats), version 3 with 512-byte sectors, holding streams in its root
// storage. Streams shorter than the 4096-byte mini-stream cutoff are padded
// with zeros up to it, so every stream lives in ordinary sectors.
#include <QByteArray>
#include <QString>
#include <vector>

namespace xls {

struct CompoundStream {
    QString name; // at most 31 characters
    QByteArray data;
};

QByteArray buildCompoundFile(const std::vector<CompoundStream> &streams);

} // namespace xls
