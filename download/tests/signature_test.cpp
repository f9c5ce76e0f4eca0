// Detached signatures: which files need one, what verifies, and the release tool.
#include "download/Signature.h"
#include "platform/inet/tests/QtPrinters.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace download;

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
    const KeyPair pair = generateKeyPair();
    const KeyPair other = generateKeyPair();
    const QByteArray content("\x7f" "ELF program bytes", 18);
    const QByteArray signature = signDetached(content, pair.secretKey);
    ASSERT_FALSE(signature.isEmpty());

    struct Case { const char *name; QByteArray content, signature; QString key; SignatureCheck expected; };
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

    EXPECT_TRUE(signDetached(content, pair.publicKey).isEmpty()) << "a public key cannot sign";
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
    auto run = [&](const QStringList &args) {
        QProcess process;
        process.start(tool, args);
        process.waitForFinished();
        return std::pair{process.exitCode(), process.readAllStandardOutput()};
    };

    const auto [keygenExit, publicKey] = run({"keygen", secret});
    ASSERT_EQ(keygenExit, 0);
    EXPECT_EQ(QFile::permissions(secret) & 0x0077, 0) << "secret key readable by others";
    EXPECT_EQ(run({"keygen", secret}).first, 1) << "an existing key was overwritten";

    ASSERT_EQ(run({"sign", secret, program}).first, 0);
    QFile sig(program + ".sig");
    ASSERT_TRUE(sig.open(QIODevice::ReadOnly));
    QFile target(program);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(verifySignature(target.readAll(), sig.readAll(), QString::fromLatin1(publicKey)), SignatureCheck::Valid);

    EXPECT_EQ(run({"verify", secret + ".pub", program}).first, 0);
    QFile changed(program);
    ASSERT_TRUE(changed.open(QIODevice::Append));
    changed.write("!");
    changed.close();
    EXPECT_EQ(run({"verify", QString::fromLatin1(publicKey.trimmed()), program}).first, 1);
}
