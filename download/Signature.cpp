#include "Signature.h"

#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <sodium.h>
#include <stdexcept>

namespace download {

namespace {

void initSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
}

std::optional<QByteArray> decodeBase64(const QByteArray &text, qsizetype expectedSize)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != expectedSize)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace

bool needsSignature(const QString &fileName)
{
    static const QStringList dataSuffixes{QStringLiteral("rpt"), QStringLiteral("jpg")};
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

} // namespace download
