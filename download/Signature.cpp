/*
 * Signs and checks release manifests with libsodium's Ed25519 and SHA-256. signManifest writes the
 * fixed body through manifestBody and appends a signature line from signDetached. verifyManifest
 * splits that line off, checks it over the body with verifySignature, and only then parses the
 * body back into a ReleaseManifest. ContentHash holds one streaming SHA-256 state, fed by add and
 * closed by finish. Each entry point calls initSodium before any libsodium use.
 */
#include "download/Signature.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <sodium.h>
#include <stdexcept>

namespace download {

namespace {

void initSodium()
{
    // sodium_init answers 1 when the library is already set up, so calling it from every entry
    // point is harmless; only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
}

std::optional<QByteArray> decodeBase64(const QByteArray &text, qsizetype expectedSize)
{
    // Decoding stops at any character outside base64, and a result of any length other than the
    // expected size is refused, so a truncated or padded value never reaches libsodium.
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != expectedSize)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace

bool needsSignature(const QString &fileName)
{
    static const QStringList dataSuffixes{QStringLiteral("rpt"), QStringLiteral("jpg")};
    // Only the suffixes rpt and jpg, in any case, are exempt; a name with no suffix or any other
    // suffix needs a signature.
    return !dataSuffixes.contains(QFileInfo(fileName.trimmed()).suffix(), Qt::CaseInsensitive);
}

SignatureCheck verifySignature(const QByteArray &content, const QByteArray &signature, const QString &publicKey)
{
    initSodium();
    if (publicKey.trimmed().isEmpty())
        return SignatureCheck::NoKey;
    const auto key = decodeBase64(publicKey.toLatin1(), crypto_sign_PUBLICKEYBYTES);
    if (!key)
        return SignatureCheck::BadKey;
    // The key is checked ahead of the signature, so BadKey always concerns the configured key,
    // never the server's file.
    const auto sig = decodeBase64(signature, crypto_sign_BYTES);
    if (!sig)
        return SignatureCheck::Malformed;
    const int result = crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(sig->constData()),
                                                   reinterpret_cast<const unsigned char *>(content.constData()),
                                                   quint64(content.size()),
                                                   reinterpret_cast<const unsigned char *>(key->constData()));
    return result == 0 ? SignatureCheck::Valid : SignatureCheck::Mismatch;
}

KeyPair generateKeyPair()
{
    initSodium();
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                        reinterpret_cast<unsigned char *>(secretKey.data()));
    KeyPair pair{publicKey.toBase64(), secretKey.toBase64()};
    // The base64 copy in pair keeps the secret key; only the raw bytes are wiped here.
    sodium_memzero(secretKey.data(), size_t(secretKey.size()));
    return pair;
}

QByteArray signDetached(const QByteArray &content, const QByteArray &secretKey)
{
    initSodium();
    auto key = decodeBase64(secretKey, crypto_sign_SECRETKEYBYTES);
    if (!key)
        return {};
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(content.constData()), quint64(content.size()),
                         reinterpret_cast<const unsigned char *>(key->constData()));
    sodium_memzero(key->data(), size_t(key->size()));
    return signature.toBase64();
}

namespace {

constexpr const char *kManifestHead = "qm-release 1\n";
constexpr const char *kSignatureKey = "signature=";

// Field order and the newline ending every line are part of the signed bytes; parseManifestBody
// expects exactly this layout, with sha256 as hex.
QByteArray manifestBody(const ReleaseManifest &m)
{
    return QByteArray(kManifestHead) + "name=" + m.name.toUtf8() + '\n' + "size=" + QByteArray::number(m.size) + '\n'
        + "sha256=" + m.sha256.toHex() + '\n' + "released="
        + m.released.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
}

std::optional<ReleaseManifest> parseManifestBody(const QByteArray &body)
{
    if (!body.startsWith(kManifestHead))
        return std::nullopt;
    QList<QByteArray> lines = body.mid(qsizetype(strlen(kManifestHead))).split('\n');
    // Splitting text that ends in a newline leaves an empty last piece; a body without that final
    // newline is refused.
    if (lines.isEmpty() || !lines.last().isEmpty())
        return std::nullopt;
    lines.removeLast();
    static const char *const keys[] = {"name=", "size=", "sha256=", "released="};
    // Exactly four lines are accepted, each with its key in this fixed order, so an extra or
    // reordered field makes the manifest Malformed.
    if (lines.size() != 4)
        return std::nullopt;
    QByteArray values[4];
    for (int i = 0; i < 4; ++i) {
        if (!lines[i].startsWith(keys[i]))
            return std::nullopt;
        values[i] = lines[i].mid(qsizetype(strlen(keys[i])));
    }
    ReleaseManifest m;
    bool sizeOk = false;
    m.name = QString::fromUtf8(values[0]);
    m.size = values[1].toLongLong(&sizeOk);
    m.sha256 = QByteArray::fromHex(values[2]);
    m.released = QDateTime::fromString(QString::fromLatin1(values[3]), Qt::ISODate);
    // The hex must be 64 digits that round-trip through fromHex in lower case, which refuses
    // characters fromHex would skip; an empty name, an unreadable or negative size, or an
    // unparsable time is refused too.
    if (m.name.isEmpty() || !sizeOk || m.size < 0 || values[2].size() != 64 || m.sha256.size() != 32
        || m.sha256.toHex() != values[2].toLower() || !m.released.isValid())
        return std::nullopt;
    m.released = m.released.toUTC();
    return m;
}

} // namespace

struct ContentHash::State {
    crypto_hash_sha256_state sha;
};

ContentHash::ContentHash()
    : m_state(std::make_unique<State>())
{
    initSodium();
    crypto_hash_sha256_init(&m_state->sha);
}

ContentHash::~ContentHash() = default;

void ContentHash::add(const QByteArray &bytes)
{
    crypto_hash_sha256_update(&m_state->sha, reinterpret_cast<const unsigned char *>(bytes.constData()),
                              quint64(bytes.size()));
}

QByteArray ContentHash::finish()
{
    QByteArray digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256_final(&m_state->sha, reinterpret_cast<unsigned char *>(digest.data()));
    return digest;
}

namespace {

// Milliseconds are dropped because the manifest text carries whole seconds, so a manifest made
// here compares equal to the one parsed back from its text.
QDateTime toWholeSecondUtc(const QDateTime &time)
{
    const QDateTime utc = time.toUTC();
    return QDateTime(utc.date(), QTime(utc.time().hour(), utc.time().minute(), utc.time().second()), Qt::UTC);
}

} // namespace

ReleaseManifest manifestOf(const QString &name, const QByteArray &content, const QDateTime &released)
{
    ContentHash hash;
    hash.add(content);
    return {name, content.size(), hash.finish(), toWholeSecondUtc(released)};
}

std::optional<ReleaseManifest> manifestOfFile(const QString &path, const QString &name, const QDateTime &released)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    ContentHash hash;
    ReleaseManifest m;
    // The file is read in pieces of 1 MiB; an empty read with an error set gives nothing, and the
    // size is summed from what was actually read.
    while (!file.atEnd()) {
        const QByteArray piece = file.read(1 << 20);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError)
            return std::nullopt;
        hash.add(piece);
        m.size += piece.size();
    }
    m.name = name;
    m.sha256 = hash.finish();
    m.released = toWholeSecondUtc(released);
    return m;
}

QByteArray signManifest(const ReleaseManifest &manifest, const QByteArray &secretKey)
{
    const QByteArray body = manifestBody(manifest);
    const QByteArray signature = signDetached(body, secretKey);
    if (signature.isEmpty())
        return {};
    return body + kSignatureKey + signature + '\n';
}

ManifestCheck verifyManifest(const QByteArray &text, const QString &publicKey)
{
    // The last "\nsignature=" is taken, so the body is everything before it including its final
    // newline; with none found, an unset key is reported as NoKey before the text is blamed.
    const qsizetype at = text.lastIndexOf(QByteArray("\n") + kSignatureKey);
    if (at < 0)
        return {publicKey.trimmed().isEmpty() ? SignatureCheck::NoKey : SignatureCheck::Malformed, {}};
    const QByteArray body = text.left(at + 1);
    const QByteArray signature = text.mid(at + 1 + qsizetype(strlen(kSignatureKey)));
    const SignatureCheck check = verifySignature(body, signature, publicKey);
    if (check != SignatureCheck::Valid)
        return {check, {}};
    // The body is parsed only once its signature holds, so no unsigned text is ever read as a
    // manifest.
    const auto manifest = parseManifestBody(body);
    if (!manifest)
        return {SignatureCheck::Malformed, {}};
    return {SignatureCheck::Valid, *manifest};
}

bool namesFile(const ReleaseManifest &manifest, const QString &fileName)
{
    return manifest.name.compare(fileName.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace download
