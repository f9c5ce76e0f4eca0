#pragma once
// Detached Ed25519 signatures of downloaded files. The web folder publishes
// "<file>.sig" (the signature in base64) beside each program and component;
// only the public key is ever on a customer's machine.
#include <QByteArray>
#include <QString>

namespace download {

// Programs and components (what is run or registered) must be signed; report
// templates and pictures are data and need no signature.
bool needsSignature(const QString &fileName);

enum class SignatureCheck { Valid, NoKey, BadKey, Malformed, Mismatch };

// publicKey and signature as base64 text (blanks and line ends around them ignored).
SignatureCheck verifySignature(const QByteArray &content, const QByteArray &signature, const QString &publicKey);

struct KeyPair {
    QByteArray publicKey; // base64
    QByteArray secretKey; // base64; never leaves the release machine
};
KeyPair generateKeyPair();
// The base64 signature of content, or empty when the secret key is not a valid one.
QByteArray signDetached(const QByteArray &content, const QByteArray &secretKey);

} // namespace download
