#pragma once
// Ed25519 signatures of downloaded files. The web folder publishes
// "<file>.sig" beside each program and component: a signed release manifest
// that names the file, its size, its SHA-256 and its release time, so that a
// signature is good for that one file under that one name only and an older
// release can be told from a newer one. Only the public key is ever on a
// customer's machine.
//
//   qm-release 1
//   name=QMsale_cust.exe
//   size=1234567
//   sha256=<64 hex digits>
//   released=2026-12-14T09:30:00Z
//   signature=<base64 Ed25519 signature of every line above, line ends included>
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

namespace download {

// Programs and components (what is run or registered) must be signed; report
// templates and pictures are data and need no signature.
bool needsSignature(const QString &fileName);

enum class SignatureCheck { Valid, NoKey, BadKey, Malformed, Mismatch };

// publicKey and signature as base64 text (blanks and line ends around them ignored).
SignatureCheck verifySignature(const QByteArray &content, const QByteArray &signature, const QString &publicKey);

struct ReleaseManifest {
    QString name;
    qint64 size = 0;
    QByteArray sha256;  // 32 bytes
    QDateTime released; // UTC, to the second
};

// SHA-256 over bytes that arrive in pieces.
class ContentHash {
public:
    ContentHash();
    ~ContentHash();
    void add(const QByteArray &bytes);
    QByteArray finish(); // 32 bytes
private:
    struct State;
    std::unique_ptr<State> m_state;
};

ReleaseManifest manifestOf(const QString &name, const QByteArray &content, const QDateTime &released);
// The manifest of a file on disk, hashed as it is read; nothing on a read error.
std::optional<ReleaseManifest> manifestOfFile(const QString &path, const QString &name, const QDateTime &released);
// The text of a ".sig": the manifest and its signature; empty for a key that is not a secret key.
QByteArray signManifest(const ReleaseManifest &manifest, const QByteArray &secretKey);

struct ManifestCheck {
    SignatureCheck check = SignatureCheck::Malformed;
    ReleaseManifest manifest; // filled when check is Valid
};
// Reads a ".sig" text and verifies its signature; only a Valid result carries a manifest.
ManifestCheck verifyManifest(const QByteArray &text, const QString &publicKey);
// Whether a manifest names the file asked for (file names match in any case, as on the original platform).
bool namesFile(const ReleaseManifest &manifest, const QString &fileName);

struct KeyPair {
    QByteArray publicKey; // base64
    QByteArray secretKey; // base64; never leaves the release machine
};
KeyPair generateKeyPair();
// The base64 signature of content, or empty when the secret key is not a valid one.
QByteArray signDetached(const QByteArray &content, const QByteArray &secretKey);

} // namespace download
