#include "FileDownload.h"

#include "ComponentRegistration.h"
#include "DownloadState.h"
#include "ServerAnswer.h"
#include "VelDownbas.h"
#include "Waiting.h"
#include "platform/inet/Inet.h"
#include "platform/ui/Services.h"
#include "platform/vb/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace download {

namespace {

constexpr int kChunkSize = 10240;
constexpr int kMaxSignatureText = 4096;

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

// The published "<file>.sig", or nothing when the server does not offer one.
std::optional<QByteArray> fetchSignature(inet::Inet &inet, const DownloadState &state)
{
    const QString what = state.fileName.trimmed() + QStringLiteral(".sig");
    waitUntilIdle(inet);
    inet.Execute(state.fullAddress + QStringLiteral(".sig"));
    if (awaitAnswer(inet, what) == Answer::NotOffered) {
        inet.Cancel();
        return std::nullopt;
    }
    waitUntilIdle(inet);
    if (inet.ResponseCode() != 0)
        raiseDownloadError(QStringLiteral("서명 파일을 받지 못했습니다.\r\n%1\r\n(%2)").arg(what, inet.ResponseInfo()));
    return inet.GetChunk(kMaxSignatureText);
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

[[noreturn]] void raiseWriteError(const QSaveFile &file)
{
    raiseDownloadError(QStringLiteral("파일을 저장할 수 없습니다.\r\n%1\r\n(%2)").arg(file.fileName(), file.errorString()));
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

} // namespace

DownloadOutcome fetchAndInstall(inet::Inet &inet, const DownloadState &state, ProgressListener &listener)
{
    const QString name = state.fileName.trimmed();
    const bool mustBeSigned = needsSignature(name);
    QByteArray signature;
    if (mustBeSigned) {
        // Checked before anything is fetched, so a refusal costs no transfer.
        if (state.verifyKey.trimmed().isEmpty())
            return {false, SignatureRefusal::NoKey};
        const auto published = fetchSignature(inet, state);
        if (!published)
            return {false, SignatureRefusal::NotPublished};
        signature = *published;
    }

    waitUntilIdle(inet);
    inet.Execute(state.fullAddress);
    const CancelOnExit cancelOnExit{inet};
    if (awaitAnswer(inet, name) == Answer::NotOffered) {
        raiseDownloadError(QStringLiteral("서버가 파일을 보내지 않았습니다 (응답 %1).\r\n%2").arg(inet.statusCode()).arg(name));
    }
    const qint64 total = inet.contentLength();
    listener.transferStarted(total);

    ensureFolder(state.saveLoc);
    QSaveFile file(state.localPath);
    if (!file.open(QIODevice::WriteOnly))
        raiseWriteError(file);

    QByteArray content; // kept only for the signature check
    qint64 received = 0;
    for (;;) {
        const bool ended = !inet.StillExecuting();
        const QByteArray chunk = inet.GetChunk(kChunkSize);
        if (chunk.isEmpty()) {
            if (ended)
                break;
            ui::services().processEvents();
            inet.waitForActivity(10);
            continue;
        }
        if (file.write(chunk) != chunk.size()) {
            file.cancelWriting();
            raiseWriteError(file);
        }
        if (mustBeSigned)
            content += chunk;
        received += chunk.size();
        listener.transferProgress(received, total);
    }
    if (inet.ResponseCode() != 0 || (total >= 0 && received != total)) {
        file.cancelWriting();
        const QString reason = inet.ResponseCode() != 0 ? inet.ResponseInfo()
                                                        : QStringLiteral("%1 / %2 bytes").arg(received).arg(total);
        raiseDownloadError(QStringLiteral("파일을 끝까지 받지 못해 기존 파일을 그대로 두었습니다.\r\n%1\r\n(%2)").arg(name, reason));
    }
    listener.transferProgress(received, total >= 0 ? total : received);

    if (mustBeSigned) {
        const SignatureRefusal refusal = refusalFor(verifySignature(content, signature, state.verifyKey));
        if (refusal != SignatureRefusal::None) {
            file.cancelWriting();
            return {false, refusal};
        }
    }

    const bool component = isRegisteredComponent(name);
    if (component && QFileInfo(state.localPath).isFile())
        runRegsvr32(state.localPath, true);
    if (!file.commit())
        raiseWriteError(file);
    if (mustBeSigned)
        makeRunnable(state.localPath);
    fnSetFileTime(state.localPath, state.serverTime, true);
    if (component)
        runRegsvr32(state.localPath, false);
    return {true, SignatureRefusal::None};
}

QString refusalMessage(const QString &fileName, SignatureRefusal refusal, bool keepsLocalCopy)
{
    QString reason;
    switch (refusal) {
    case SignatureRefusal::None: return {};
    case SignatureRefusal::NoKey: reason = QStringLiteral("서명을 확인할 공개키가 설정되어 있지 않습니다."); break;
    case SignatureRefusal::BadKey: reason = QStringLiteral("설정된 서명 확인용 공개키가 올바르지 않습니다."); break;
    case SignatureRefusal::NotPublished: reason = QStringLiteral("서버에 이 파일의 서명(.sig)이 없습니다."); break;
    case SignatureRefusal::Malformed: reason = QStringLiteral("서버의 서명 파일(.sig)이 올바른 서명이 아닙니다."); break;
    case SignatureRefusal::Mismatch: reason = QStringLiteral("서명이 받은 파일과 일치하지 않습니다. 파일이 바뀌었거나 손상되었습니다."); break;
    }
    QString text = QStringLiteral("서명이 확인되지 않아 새 파일을 설치하지 않았습니다.\r\n\r\n파일: %1\r\n사유: %2")
                       .arg(fileName.trimmed(), reason);
    text += keepsLocalCopy ? QStringLiteral("\r\n\r\n지금 있는 파일을 그대로 사용합니다.")
                           : QStringLiteral("\r\n\r\n관리자에게 문의해 주십시오.");
    return text;
}

} // namespace download
