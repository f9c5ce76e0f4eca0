#include "download/FileDownload.h"

#include "download/ComponentRegistration.h"
#include "download/DownloadState.h"
#include "download/ReleaseBook.h"
#include "download/ServerAnswer.h"
#include "download/VelDownbas.h"
#include "download/Waiting.h"
#include "platform/inet/Inet.h"
#include "platform/vb/Error.h"
#include "platform/win/Files.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <optional>
#include <unistd.h>

namespace download {

namespace {

constexpr int kChunkSize = 10240;

SignatureRefusal refusalFor(SignatureCheck check)
{
    switch (check) {
    case SignatureCheck::Valid: return SignatureRefusal::None;
    case SignatureCheck::NoKey: return SignatureRefusal::NoKey;
    case SignatureCheck::BadKey: return SignatureRefusal::BadKey;
    case SignatureCheck::Malformed: return SignatureRefusal::Malformed;
    case SignatureCheck::Mismatch: return SignatureRefusal::Mismatch;
    }
    return SignatureRefusal::Mismatch;
}

// Whatever way the download ends, no request of it runs on behind it.
struct CancelOnExit {
    inet::Inet &inet;
    ~CancelOnExit()
    {
        if (inet.StillExecuting())
            inet.Cancel();
    }
};

enum class BodyEnd { Complete, TooLarge, Stopped };

// Hands the body to sink as it arrives, so that no more than the transfer
// control's small buffer is ever held. More than maxBytes, or a sink that
// answers false, cancels the request.
BodyEnd streamBody(inet::Inet &inet, qint64 maxBytes, qint64 &received,
                   const std::function<bool(const QByteArray &)> &sink)
{
    for (;;) {
        const bool ended = !inet.StillExecuting();
        const QByteArray chunk = inet.GetChunk(kChunkSize);
        if (chunk.isEmpty()) {
            if (ended)
                return BodyEnd::Complete;
            waitTurn(inet);
            continue;
        }
        received += chunk.size();
        if (received > maxBytes) {
            inet.Cancel();
            return BodyEnd::TooLarge;
        }
        if (!sink(chunk)) {
            inet.Cancel();
            return BodyEnd::Stopped;
        }
        // The sink hands events on too: a window closed there stops the body at once.
        if (downloadAbandoned()) {
            inet.Cancel();
            raiseIfAbandoned();
        }
    }
}

// Why the transfer broke off, in the user's words where the cause is ours to name.
QString transferFailure(const inet::Inet &inet)
{
    if (inet.timedOut())
        return QStringLiteral("서버가 정해진 시간 안에 파일을 보내지 않아 받기를 중단했습니다: %1").arg(inet.ResponseInfo());
    return inet.ResponseInfo();
}

[[noreturn]] void raiseTooLarge(const QString &name, qint64 bytes, qint64 limit)
{
    raiseDownloadError(QStringLiteral("파일이 너무 커서 받지 않았습니다 (%1 바이트, 최대 %2 바이트). 기존 파일을 그대로 두었습니다.\r\n%3")
                           .arg(bytes)
                           .arg(limit)
                           .arg(name));
}

// The published "<file>.sig", read up to a few kilobytes.
SignatureRefusal fetchSignature(inet::Inet &inet, const DownloadState &state, QByteArray &text)
{
    const QString what = state.fileName.trimmed() + QStringLiteral(".sig");
    waitUntilIdle(inet);
    inet.Execute(state.fullAddress + QStringLiteral(".sig"));
    const CancelOnExit cancelOnExit{inet};
    if (awaitAnswer(inet, what) == Answer::NotOffered)
        return SignatureRefusal::NotPublished;
    if (inet.contentLength() > kMaxSignatureBytes)
        return SignatureRefusal::SignatureTooLarge;
    qint64 received = 0;
    const BodyEnd end = streamBody(inet, kMaxSignatureBytes, received, [&](const QByteArray &chunk) {
        text += chunk;
        return true;
    });
    if (end == BodyEnd::TooLarge)
        return SignatureRefusal::SignatureTooLarge;
    if (inet.ResponseCode() != 0)
        raiseDownloadError(QStringLiteral("서명 파일을 받지 못했습니다.\r\n%1\r\n(%2)").arg(what, transferFailure(inet)));
    return SignatureRefusal::None;
}

void ensureFolder(const QString &folder)
{
    // Only the last level is made: a folder whose parent is missing is a wrong setting, not ours to build.
    const QString path = folder.trimmed();
    if (!QFileInfo(path).isDir() && !QDir().mkdir(path))
        vb::raise(vb::errPathNotFound, QStringLiteral("폴더를 만들 수 없습니다.\r\n%1").arg(path), QStringLiteral("VelDownload"));
}

void makeRunnable(const QString &path)
{
    QFileDevice::Permissions permissions = QFile::permissions(path);
    if (permissions & QFileDevice::ReadOwner)
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (permissions & QFileDevice::ReadGroup)
        permissions |= QFileDevice::ExeGroup;
    if (permissions & QFileDevice::ReadOther)
        permissions |= QFileDevice::ExeOther;
    QFile::setPermissions(path, permissions);
}

QString writeFailure(const win::ReplacingFile &file) { return win::systemMessage(file.error()); }

[[noreturn]] void raiseWriteError(const QString &path, const QString &reason)
{
    raiseDownloadError(QStringLiteral("파일을 저장할 수 없어 기존 파일을 그대로 두었습니다.\r\n%1\r\n(%2)").arg(path, reason));
}

// A second name for the component being replaced, so that it can be
// unregistered once its new copy is in place; "" when none could be made.
QString keepAside(const QString &path)
{
    const QFileInfo info(path);
    const QString aside = info.absoluteDir().filePath(u'.' + info.fileName() + QStringLiteral(".previous"));
    QFile::remove(aside);
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0
        || QFile::copy(path, aside))
        return aside;
    return {};
}

} // namespace

bool refusalConcernsTheCopy(SignatureRefusal refusal)
{
    switch (refusal) {
    case SignatureRefusal::SignatureTooLarge:
    case SignatureRefusal::Malformed:
    case SignatureRefusal::Mismatch:
    case SignatureRefusal::OtherName:
    case SignatureRefusal::OlderRelease: return true;
    default: return false;
    }
}

DownloadOutcome fetchAndInstall(inet::Inet &inet, const DownloadState &state, ProgressListener &listener)
{
    inet.setLimits(state.limits.transfer);
    const QString name = state.fileName.trimmed();
    const qint64 maxBytes = state.limits.maxFileBytes;
    std::optional<ReleaseManifest> manifest;
    if (needsSignature(name)) {
        // Checked before the file is fetched, so a refusal costs no transfer.
        if (state.verifyKey.trimmed().isEmpty())
            return {false, SignatureRefusal::NoKey};
        QByteArray text;
        if (const SignatureRefusal refusal = fetchSignature(inet, state, text); refusal != SignatureRefusal::None)
            return {false, refusal};
        const ManifestCheck check = verifyManifest(text, state.verifyKey);
        if (check.check != SignatureCheck::Valid)
            return {false, refusalFor(check.check)};
        if (!namesFile(check.manifest, name))
            return {false, SignatureRefusal::OtherName};
        const auto installed = installedRelease(state.localPath);
        if (installed && check.manifest.released < *installed)
            return {false, SignatureRefusal::OlderRelease};
        if (check.manifest.size > maxBytes)
            raiseTooLarge(name, check.manifest.size, maxBytes);
        manifest = check.manifest;
    }

    waitUntilIdle(inet);
    inet.Execute(state.fullAddress);
    const CancelOnExit cancelOnExit{inet};
    if (awaitAnswer(inet, name) == Answer::NotOffered) {
        raiseDownloadError(QStringLiteral("서버가 파일을 보내지 않았습니다 (응답 %1).\r\n%2").arg(inet.statusCode()).arg(name));
    }
    const qint64 total = inet.contentLength();
    if (manifest && total >= 0 && total != manifest->size)
        raiseDownloadError(QStringLiteral("서버가 알린 파일 크기(%1 바이트)가 서명된 크기(%2 바이트)와 달라 받지 않았습니다. 기존 파일을 그대로 두었습니다.\r\n%3")
                               .arg(total)
                               .arg(manifest->size)
                               .arg(name));
    if (total > maxBytes)
        raiseTooLarge(name, total, maxBytes);
    listener.transferStarted(total);

    ensureFolder(state.saveLoc);
    // A link standing at the path is replaced, so that a file it points to elsewhere is never overwritten.
    // What is fetched is loaded or run, and used only when no one else can change it: it is written so,
    // whatever the umask or an older copy let through.
    win::ReplacingFile file(state.localPath, win::replacingMode(state.localPath) & ~mode_t(022));
    if (!file.open())
        raiseWriteError(state.localPath, writeFailure(file));

    ContentHash hash;
    QString failure;
    qint64 received = 0;
    const qint64 expected = manifest ? manifest->size : total;
    const BodyEnd end = streamBody(inet, manifest ? manifest->size : maxBytes, received, [&](const QByteArray &chunk) {
        if (!file.write(chunk)) {
            failure = writeFailure(file);
            return false;
        }
        if (manifest)
            hash.add(chunk);
        listener.transferProgress(received, total);
        return true;
    });
    if (end != BodyEnd::Complete) {
        file.cancel();
        if (end == BodyEnd::Stopped)
            raiseWriteError(state.localPath, failure);
        if (manifest)
            raiseDownloadError(QStringLiteral("서버가 서명된 크기(%1 바이트)보다 많이 보내 받기를 중단했습니다. 기존 파일을 그대로 두었습니다.\r\n%2")
                                   .arg(manifest->size)
                                   .arg(name));
        raiseTooLarge(name, received, maxBytes);
    }
    // A connection that merely closed early, with no length announced, shows in the signed size.
    if (inet.ResponseCode() != 0 || (expected >= 0 && received != expected)) {
        file.cancel();
        const QString reason = inet.ResponseCode() != 0 ? transferFailure(inet)
                                                        : QStringLiteral("%1 / %2 바이트").arg(received).arg(expected);
        raiseDownloadError(QStringLiteral("파일을 끝까지 받지 못해 기존 파일을 그대로 두었습니다.\r\n%1\r\n(%2)").arg(name, reason));
    }
    listener.transferProgress(received, total >= 0 ? total : received);
    if (manifest && hash.finish() != manifest->sha256) {
        file.cancel();
        return {false, SignatureRefusal::Mismatch};
    }

    // Closed while the last bytes arrived: the whole file is here, but the user ended the update.
    raiseIfAbandoned();
    const bool component = isRegisteredComponent(name);
    const QString previous = component && QFileInfo(state.localPath).isFile() ? keepAside(state.localPath) : QString();
    if (!file.commit()) {
        if (!previous.isEmpty())
            QFile::remove(previous);
        raiseWriteError(state.localPath, writeFailure(file));
    }
    if (manifest)
        makeRunnable(state.localPath);
    fnSetFileTime(state.localPath, state.serverTime, true);
    if (!previous.isEmpty()) {
        runRegsvr32(previous, true);
        QFile::remove(previous);
    }
    if (component)
        runRegsvr32(state.localPath, false);
    if (manifest)
        rememberInstalled(state.localPath, manifest->released);
    return {true, SignatureRefusal::None};
}

QString refusalReason(SignatureRefusal refusal)
{
    switch (refusal) {
    case SignatureRefusal::None: return {};
    case SignatureRefusal::NoKey: return QStringLiteral("서명을 확인할 공개키가 설정되어 있지 않습니다.");
    case SignatureRefusal::BadKey: return QStringLiteral("설정된 서명 확인용 공개키가 올바르지 않습니다.");
    case SignatureRefusal::NotPublished: return QStringLiteral("서버에 이 파일의 서명(.sig)이 없습니다.");
    case SignatureRefusal::SignatureTooLarge: return QStringLiteral("서버의 서명 파일(.sig)이 너무 큽니다.");
    case SignatureRefusal::Malformed: return QStringLiteral("서버의 서명 파일(.sig)이 올바른 서명이 아닙니다.");
    case SignatureRefusal::Mismatch:
        return QStringLiteral("서명이 받은 파일과 일치하지 않습니다. 파일이 바뀌었거나 손상되었습니다.");
    case SignatureRefusal::OtherName: return QStringLiteral("서명이 다른 이름의 파일에 대한 것입니다.");
    case SignatureRefusal::OlderRelease: return QStringLiteral("설치된 파일보다 오래된 배포본입니다.");
    }
    return {};
}

QString refusalMessage(const QList<RefusedFile> &files)
{
    // An older release is well signed: only a failed signature is called one.
    const auto older = [](const RefusedFile &file) { return file.refusal == SignatureRefusal::OlderRelease; };
    const bool allOlder = std::all_of(files.begin(), files.end(), older);
    const bool anyOlder = std::any_of(files.begin(), files.end(), older);
    QString text = allOlder   ? QStringLiteral("설치된 파일보다 오래된 배포본이어서 서버의 파일을 설치하지 않았습니다.")
                   : anyOlder ? QStringLiteral("다음 파일은 설치하지 않았습니다.")
                              : QStringLiteral("서명이 확인되지 않아 새 파일을 설치하지 않았습니다.");
    for (const RefusedFile &file : files) {
        text += QStringLiteral("\r\n\r\n파일: %1\r\n사유: %2\r\n")
                    .arg(file.fileName.trimmed(), refusalReason(file.refusal));
        text += file.keepsLocalCopy ? QStringLiteral("지금 있는 파일을 그대로 사용합니다.")
                                    : QStringLiteral("관리자에게 문의해 주십시오.");
    }
    return text;
}

QString refusalMessage(const QString &fileName, SignatureRefusal refusal, bool keepsLocalCopy)
{
    return refusalMessage({RefusedFile{fileName, refusal, keepsLocalCopy}});
}

} // namespace download
