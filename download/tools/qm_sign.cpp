// qm_sign: signed release manifests for the files of the web folder.
//   qm_sign keygen <secret-key-file>        new key pair; the secret key file is
//                                           readable by its owner only, the public
//                                           key goes to <secret-key-file>.pub and stdout
//   qm_sign sign [--released <time>] <secret-key-file> <file>…
//                                           writes <file>.sig beside each file: its
//                                           name, size, SHA-256 and release time
//                                           (the file's modification time unless
//                                           given, ISO 8601), signed
//   qm_sign verify <public-key> <file>…     checks each <file>.sig against the file
//                                           beside it; the key as base64 text or a
//                                           file holding it
#include "download/Signature.h"
#include "platform/win/Files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {

// Exit code 2 marks a malformed command line. Every other failure in this tool returns 1, so
// callers can tell the two apart.
int usage()
{
    std::fputs("usage: qm_sign keygen <secret-key-file>\n"
               "       qm_sign sign [--released <ISO 8601 time>] <secret-key-file> <file>...\n"
               "       qm_sign verify <public-key|public-key-file> <file>...\n",
               stderr);
    return 2;
}

// Reports the failure to stderr and gives nullopt, so callers only return 1. An empty but readable
// file gives an empty array, not nullopt.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qm_sign: cannot read %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return std::nullopt;
    }
    return file.readAll();
}

int keygen(const QString &secretPath)
{
    // Checked before any key is generated, so an existing secret key is never replaced, not even
    // by a failed run.
    if (QFileInfo::exists(secretPath)) {
        std::fprintf(stderr, "qm_sign: %s exists; a key is never overwritten\n", qPrintable(secretPath));
        return 1;
    }
    const download::KeyPair pair = download::generateKeyPair();
    // Both keys are written with a trailing newline. The public key reaches stdout only after both
    // writes succeed.
    if (!win::writeOwnerOnlyFile(secretPath, pair.secretKey + '\n')
        || !win::writeFileAtomically(secretPath + QStringLiteral(".pub"), pair.publicKey + '\n')) {
        std::fprintf(stderr, "qm_sign: cannot write %s\n", qPrintable(secretPath));
        return 1;
    }
    std::printf("%s\n", pair.publicKey.constData());
    return 0;
}

int sign(const QString &secretPath, const QStringList &files, const QDateTime &released)
{
    // The secret key file's bytes go to signManifest exactly as read, with no trimming.
    const auto secretKey = readFile(secretPath);
    if (!secretKey)
        return 1;
    // Stops at the first failing file. Signatures already written for earlier files are kept.
    for (const QString &path : files) {
        const QFileInfo info(path);
        // Without --released, each file gets its own modification time as its release time.
        const auto manifest =
            download::manifestOfFile(path, info.fileName(), released.isValid() ? released : info.lastModified());
        if (!manifest) {
            std::fprintf(stderr, "qm_sign: cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray text = download::signManifest(*manifest, *secretKey);
        // signManifest gives empty text when it cannot sign. That is taken to mean the key file
        // holds no usable secret key.
        if (text.isEmpty()) {
            std::fprintf(stderr, "qm_sign: %s is not a secret key\n", qPrintable(secretPath));
            return 1;
        }
        if (!win::writeFileAtomically(path + QStringLiteral(".sig"), text)) {
            std::fprintf(stderr, "qm_sign: cannot write %s.sig\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

int verify(const QString &keyOrFile, const QStringList &files)
{
    QString key = keyOrFile;
    // An argument naming an existing file is read as a key file. Anything else is used as the key
    // text itself. trimmed drops the newline that keygen writes.
    if (QFileInfo(keyOrFile).isFile()) {
        const auto text = readFile(keyOrFile);
        if (!text)
            return 1;
        key = QString::fromLatin1(text->trimmed());
    }
    int failures = 0;
    for (const QString &path : files) {
        // A missing or unreadable .sig is not skipped. The file is still judged, with a default
        // ManifestCheck, and gets a line of output.
        const auto signature = readFile(path + QStringLiteral(".sig"));
        const download::ManifestCheck check =
            signature ? download::verifyManifest(*signature, key) : download::ManifestCheck{};
        // The release time is left empty here because only name, size and hash are compared with
        // the signed manifest.
        const auto actual = download::manifestOfFile(path, QFileInfo(path).fileName(), {});
        const bool valid = check.check == download::SignatureCheck::Valid && actual
                           && download::namesFile(check.manifest, actual->name) && check.manifest.size == actual->size
                           && check.manifest.sha256 == actual->sha256;
        if (valid)
            std::printf("%s: good signature, released %s\n", qPrintable(path),
                        qPrintable(check.manifest.released.toString(Qt::ISODate)));
        else
            std::printf("%s: BAD SIGNATURE\n", qPrintable(path));
        // Keeps going over every file so each one is reported. The exit code is 1 if any of them
        // failed.
        failures += valid ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // value(0) gives an empty string when there are no arguments, which falls through to usage.
    const QString command = args.value(0);
    if (command == QLatin1String("keygen") && args.size() == 2)
        return keygen(args[1]);
    // The --released form needs five arguments: sign, --released, the time, the key file and at
    // least one file. An unparsable time is a usage error, not a signing failure.
    if (command == QLatin1String("sign") && args.size() >= 5 && args[1] == QLatin1String("--released")) {
        const QDateTime released = QDateTime::fromString(args[2], Qt::ISODate);
        if (!released.isValid())
            return usage();
        return sign(args[3], args.mid(4), released);
    }
    if (command == QLatin1String("sign") && args.size() >= 3)
        return sign(args[1], args.mid(2), {});
    if (command == QLatin1String("verify") && args.size() >= 3)
        return verify(args[1], args.mid(2));
    return usage();
}
