#pragma once
// Bringing files up to date from the web folder and starting what they hold:
// the steps the launcher's start window and the installer share.
#include "download/DownloadState.h"
#include "download/FileDownload.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace launcher {

inline constexpr const char *kControlLibrary = "QMOCX.OCX";
inline constexpr const char *kDataComponent = "QMDLL_OSTA.DLL";
inline constexpr const char *kBackground = "MainBack.jpg";
inline constexpr const char *kInquiryProgram = "QMsale_cust.exe";
inline constexpr const char *kLauncherProgram = "QmMain_CUST.EXE";

using ProgressFn = std::function<void(int step)>;

struct DownRunResult {
    bool available = false;   // a copy is there to use (fetched now or kept)
    bool transferred = false; // a new copy was installed
};

class DownRunner {
public:
    // downloadAddress ends with "/"; verifyKey is the public key programs and
    // components must be signed with.
    DownRunner(QString downloadAddress, QString verifyKey, download::DownloadLimits limits = {});

    // Runs the steps of one update with this runner. The user closing a window
    // of the update ends them wherever they are: false, and nothing more is
    // fetched, registered, told or started.
    bool run(const std::function<void()> &steps);

    // The steps. Each raises download::DownloadAbandoned once a window of the
    // update is closed, for run to catch.

    // Brings one file up to date in the system directory or the program
    // folder. A download that cannot complete is told to the user once per
    // runner; the local copy, when there is one, is used as it is.
    DownRunResult fnDownRun(const QString &fileName, bool systemFolder);
    // Tells the user, in one message, every file whose new copy was refused
    // during this run; nothing when none was.
    void reportRefusals();
    // Steps 1 and 2 of both refreshes: each component brought up to date and
    // registered again, whether or not it was transferred.
    void refreshComponents(const ProgressFn &progress);

private:
    QString m_address;
    QString m_verifyKey;
    download::DownloadLimits m_limits;
    bool m_failureShown = false;
    QList<download::RefusedFile> m_refused;
};

// Starts "regsvr32 /s <component>" from the system directory, minimised and
// not awaited; a helper the file rule refuses is told instead.
void registerComponent(const QString &fileName);

// Starts a program from the program folder in a normal window, unless the
// download said there is none to be had; tells the user when it is not
// started, and why when the file rule refused it.
bool startProgram(const QString &fileName, const QStringList &arguments = {}, bool available = true);

// The launcher's start window: components, background picture and inquiry
// program, which is started with the given argument. True when it was started;
// an update the user abandoned starts nothing.
bool runStartSequence(const QString &downloadAddress, const QString &verifyKey, const QString &argument,
                      const ProgressFn &progress, const download::DownloadLimits &limits = {});

namespace text {
QString cannotStart(const QString &fileName);
} // namespace text

} // namespace launcher
