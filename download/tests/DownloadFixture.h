#pragma once
// A home, a program folder, a loopback web server and a signing key for each
// download test, with the helpers that publish signed files and look at what
// the download left behind.
#include "download/DownloadState.h"
#include "download/Signature.h"
#include "download/VelDownload.h"
#include "platform/inet/tests/LoopbackHttpServer.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/win/FileTime.h"
#include "platform/win/Registry.h"
#include "testing/support/TemporaryHome.h"
#include "testing/support/TestApplication.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace download::tests {

using inet::testing::LoopbackHttpServer;
using inet::testing::Route;

inline const QDateTime kServerTime(QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC);

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ASSERT_TRUE(win::setLastWriteTime(path, modified));
}

inline QByteArray bigContent(int size, char seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 13);
    return bytes;
}

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = m_home.filePath("program");
        QDir().mkpath(m_folder);
        downloadState() = DownloadState{};
        forgetDownloads();
        downloadState().verifyKey = QString::fromLatin1(m_keys.publicKey);
    }

    // Puts a file into the web folder, with its signed manifest unless told otherwise.
    void publish(const QString &name, const QByteArray &bytes, bool withSignature = true,
                 const QDateTime &modified = kServerTime, const QDateTime &released = kServerTime)
    {
        m_server.setRoute("/download/" + name, Route{.body = bytes, .lastModified = modified});
        if (withSignature)
            m_server.setRoute("/download/" + name + ".sig", Route{.body = signedFor(name, bytes, released)});
        else
            m_server.removeRoute("/download/" + name + ".sig");
    }
    QByteArray signedFor(const QString &name, const QByteArray &bytes, const QDateTime &released = kServerTime,
                         const QByteArray &secretKey = {}) const
    {
        return signManifest(manifestOf(name, bytes, released), secretKey.isEmpty() ? m_keys.secretKey : secretKey);
    }
    // What earlier downloads installed or refused is forgotten.
    static void forgetDownloads() { win::RegDeleteKey(win::HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\QMdown")); }
    bool download(VelDownload &component, const QString &name)
    {
        return component.Download(m_server.url("download"), m_folder, name);
    }
    QString local(const QString &name) const { return m_folder + "/" + name; }
    // Files the download left in the folder besides the ones named.
    QStringList leftovers() const
    {
        QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    }

    // The progress window is a widget.
    qmtest::AppInit m_app;
    qmtest::TemporaryHome m_home;
    QString m_folder;
    LoopbackHttpServer m_server;
    ui::ScriptedServices m_services;
    ui::ScopedServices m_scope{m_services};
    KeyPair m_keys = generateKeyPair();
};

} // namespace download::tests
