// Detached signatures: which files need one, what verifies, and the release tool.
#include "download/Signature.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace download;

// needsSignature is decided by the name alone. Only the .RPT and .jpg names come back false, and
// the lower-case and space-padded spellings show the test ignores case and surrounding spaces.
// Names without an extension, and unknown extensions, need a signature.
TEST(Signature, ProgramsAndComponentsNeedOneDataDoesNot)
{
    struct Case { const char *name; bool needs; };
    const Case cases[] = {
        {"QMOCX.OCX", true}, {"QMDLL_OSTA.DLL", true}, {"QmMain_CUST.EXE", true}, {"QMsale_cust.exe", true},
        {"QMdown", true}, {"큐엠현황(거래처)", true}, {"anything.else", true},
        {"FKVQ0203.RPT", false}, {"fkvq0203.rpt", false}, {"MainBack.jpg", false}, {" MainBack.JPG ", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(needsSignature(QString::fromUtf8(c.name)), c.needs) << c.name;
}

TEST(Signature, OnlyTheRightKeyOverTheSameBytesVerifies)
{
    // Two fresh pairs: other supplies a key that is well formed but belongs to someone else.
    const KeyPair pair = generateKeyPair();
    const KeyPair other = generateKeyPair();
    // The explicit length 18 is the literal's 1 + 17 characters.
    const QByteArray content("\x7f" "ELF program bytes", 18);
    const QByteArray signature = signDetached(content, pair.secretKey);
    ASSERT_FALSE(signature.isEmpty());

    struct Case { const char *name; QByteArray content, signature; QString key; SignatureCheck expected; };
    // A trailing newline on the signature and spaces around the key still verify. A key that
    // decodes but is wrong gives Mismatch; one that cannot be decoded, or is cut to 20 characters,
    // gives BadKey; an empty key gives NoKey; and an empty or HTML signature gives Malformed.
    const Case cases[] = {
        {"valid", content, signature, pair.publicKey, SignatureCheck::Valid},
        {"valid with line end", content, signature + "\n", " " + pair.publicKey + "\n", SignatureCheck::Valid},
        {"one byte changed", QByteArray(content).replace(1, 1, "e"), signature, pair.publicKey, SignatureCheck::Mismatch},
        {"one byte more", content + '\0', signature, pair.publicKey, SignatureCheck::Mismatch},
        {"another key", content, signature, other.publicKey, SignatureCheck::Mismatch},
        {"signed by another key", content, signDetached(content, other.secretKey), pair.publicKey, SignatureCheck::Mismatch},
        {"no key", content, signature, "", SignatureCheck::NoKey},
        {"key not base64", content, signature, "not a key!", SignatureCheck::BadKey},
        {"key too short", content, signature, pair.publicKey.left(20), SignatureCheck::BadKey},
        {"empty signature", content, "", pair.publicKey, SignatureCheck::Malformed},
        {"an error page", content, "<html>404</html>", pair.publicKey, SignatureCheck::Malformed},
    };
    for (const Case &c : cases)
        EXPECT_EQ(verifySignature(c.content, c.signature, c.key), c.expected) << c.name;

    // Passing the public key where the secret key belongs yields an empty result, not a signature.
    EXPECT_TRUE(signDetached(content, pair.publicKey).isEmpty()) << "a public key cannot sign";
}

TEST(Signature, ManifestBindsNameSizeHashAndReleaseToTheKey)
{
    const KeyPair pair = generateKeyPair();
    const KeyPair other = generateKeyPair();
    ReleaseManifest manifest;
    manifest.name = QStringLiteral("QMOCX.OCX");
    manifest.size = 3;
    ContentHash hash;
    // The hash covers the three bytes "abc", which matches size 3.
    hash.add("abc");
    manifest.sha256 = hash.finish();
    manifest.released = QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9), Qt::UTC);
    // The signed text carries the fields as name=, size=, and released= lines, followed by a
    // signature= line. The cases below edit those lines in place.
    const QByteArray text = signManifest(manifest, pair.secretKey);
    ASSERT_FALSE(text.isEmpty());

    const ManifestCheck good = verifyManifest(text, QString::fromLatin1(pair.publicKey));
    ASSERT_EQ(good.check, SignatureCheck::Valid);
    EXPECT_EQ(good.manifest.name, manifest.name);
    EXPECT_EQ(good.manifest.size, 3);
    EXPECT_EQ(good.manifest.sha256, manifest.sha256);
    EXPECT_EQ(good.manifest.released, manifest.released);
    // namesFile matches the name regardless of case and surrounding spaces.
    EXPECT_TRUE(namesFile(good.manifest, " qmocx.ocx "));
    EXPECT_FALSE(namesFile(good.manifest, "QMDLL_OSTA.DLL"));

    // QByteArray::replace changes its object, so the text is copied first; each case then starts
    // from the untouched signed text.
    auto edited = [&](const char *from, const char *to) { return QByteArray(text).replace(from, to); };
    struct Case { const char *name; QByteArray text; QByteArray key; SignatureCheck expected; };
    // Changing any signed field line, or checking with another key, gives Mismatch. Text cut
    // before signature=, a bare detached signature, or an HTML page is not a manifest and gives
    // Malformed.
    const Case cases[] = {
        {"name changed", edited("name=QMOCX.OCX", "name=QMDLL_OSTA.DLL"), pair.publicKey, SignatureCheck::Mismatch},
        {"size changed", edited("size=3", "size=4"), pair.publicKey, SignatureCheck::Mismatch},
        {"release moved on", edited("released=2026", "released=2027"), pair.publicKey, SignatureCheck::Mismatch},
        {"another key", text, other.publicKey, SignatureCheck::Mismatch},
        {"no signature line", text.left(text.indexOf("signature=")), pair.publicKey, SignatureCheck::Malformed},
        {"a bare signature of the old kind", signDetached("abc", pair.secretKey), pair.publicKey,
         SignatureCheck::Malformed},
        {"an error page", "<html>404</html>", pair.publicKey, SignatureCheck::Malformed},
    };
    for (const Case &c : cases)
        EXPECT_EQ(verifyManifest(c.text, QString::fromLatin1(c.key)).check, c.expected) << c.name;

    // A manifest of the wrong shape, even signed with the right key, is no manifest.
    const QByteArray body = "qm-release 1\nname=X\nsize=-1\nsha256=00\nreleased=never\n";
    // The body is signed correctly with the right key, so the Malformed result comes from its
    // fields: a negative size, a two-digit hash and an unreadable date.
    EXPECT_EQ(verifyManifest(body + "signature=" + signDetached(body, pair.secretKey) + "\n",
                             QString::fromLatin1(pair.publicKey))
                  .check,
              SignatureCheck::Malformed);
}

TEST(SigningTool, KeygenSignVerify)
{
    QTemporaryDir dir;
    const QString tool = QStringLiteral(QM_SIGN_TOOL);
    const QString secret = dir.filePath("release.key");
    const QString program = dir.filePath("QMOCX.OCX");
    {
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("component bytes");
    }
    // Runs the tool, waits up to QProcess's default 30 seconds, and returns the exit code together
    // with everything written to standard output.
    auto run = [&](const QStringList &args) {
        QProcess process;
        process.start(tool, args);
        process.waitForFinished();
        return std::pair{process.exitCode(), process.readAllStandardOutput()};
    };

    // keygen writes the secret key to the given path and prints the public key on standard output.
    const auto [keygenExit, publicKey] = run({"keygen", secret});
    ASSERT_EQ(keygenExit, 0);
    // 0x0077 covers every group and other bit of QFile::Permissions, so any read, write or execute
    // right for others fails the check.
    EXPECT_EQ(QFile::permissions(secret) & 0x0077, 0) << "secret key readable by others";
    // A second keygen on the same path must exit 1 rather than overwrite the key.
    EXPECT_EQ(run({"keygen", secret}).first, 1) << "an existing key was overwritten";

    // --released fixes the release time, so it can be compared exactly. sign writes the manifest
    // to the program's path plus ".sig".
    ASSERT_EQ(run({"sign", "--released", "2026-01-02T03:04:05Z", secret, program}).first, 0);
    QFile sig(program + ".sig");
    ASSERT_TRUE(sig.open(QIODevice::ReadOnly));
    const ManifestCheck check = verifyManifest(sig.readAll(), QString::fromLatin1(publicKey));
    ASSERT_EQ(check.check, SignatureCheck::Valid);
    EXPECT_EQ(check.manifest.name, "QMOCX.OCX");
    // 15 is the length of "component bytes".
    EXPECT_EQ(check.manifest.size, 15);
    EXPECT_EQ(check.manifest.released, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    ContentHash hash;
    hash.add("component bytes");
    EXPECT_EQ(check.manifest.sha256, hash.finish());

    // verify accepts the key either as the path of the .pub file beside the secret key, or, as
    // below, as the key text itself.
    EXPECT_EQ(run({"verify", secret + ".pub", program}).first, 0);
    QFile changed(program);
    ASSERT_TRUE(changed.open(QIODevice::Append));
    // A single appended byte after signing must make verify exit 1.
    changed.write("!");
    changed.close();
    EXPECT_EQ(run({"verify", QString::fromLatin1(publicKey.trimmed()), program}).first, 1);
}
