#pragma once
// A home folder of its own for each test: the demo database behind two
// aliases (one per connection mode), the launcher's settings, and the ui
// double that answers and records the message boxes.
#include "launcher/LauncherSettings.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/TemporaryHome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace ado {
class Connection;
}

namespace launcher::testing {

// The aliases the settings name: both lead to the same demo database, so a
// test tells the modes apart by what is written, not by what is found.
inline const QString kInternalHost = QStringLiteral("demo-in");
inline const QString kExternalHost = QStringLiteral("demo-out");
inline const QString kPwChangeHost = QStringLiteral("demo-pw");
inline const QString kInternalWeb = QStringLiteral("http://inside.test");
inline const QString kExternalWeb = QStringLiteral("http://outside.test");
inline const QString kDbPassword = QStringLiteral("abcde");

class LauncherHome : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString home() const { return m_home.path(); }
    QString databasePath() const;
    LauncherSettings settings() const;
    // A connection straight to the demo database, for arranging rows and
    // reading what the launcher changed.
    std::shared_ptr<ado::Connection> database() const;
    // Adds or replaces a login row; a null password is stored as NULL.
    void putLogin(const QString &id, const std::optional<QString> &password, const QString &comCode) const;
    std::optional<QString> storedPassword(const QString &id) const;
    // The decoded settings record, or "" when there is none.
    QString writtenRecord() const;

    ui::ScriptedServices m_ui;

private:
    qmtest::TemporaryHome m_home;
    std::unique_ptr<ui::ScopedServices> m_scopedUi;
    QByteArray m_previousRuntimeDir;
    bool m_hadRuntimeDir = false;
};

// One message, as the ui double recorded it.
struct Message {
    QString text;
    QString title;
    ui::Icon icon;
    bool operator==(const Message &) const = default;
};
// The file's permission bits (0600 for owner-only).
int fileMode(const QString &path);

std::vector<Message> messagesOf(const ui::ScriptedServices &services);
void PrintTo(const Message &m, std::ostream *os);

} // namespace launcher::testing
