/*
 * Calls fnFormAuth directly against a FakeFrameView. The rights look-up is replaced by one that
 * logs login and screen code for each call and answers with the fixture's row. Case tables check
 * which commands each right withholds, when the user is refused with a message, and which login
 * bypasses the look-up according to a settings file in a temporary home. A further test checks
 * what a throwing look-up does. TearDown clears the look-up and the login so later tests start
 * without them.
 */
#include "app/frame/tests/FakeFrameView.h"

#include "app/frame/Commands.h"
#include "app/frame/Globals.h"
#include "app/frame/Permissions.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace frame;
using frame::testing::FakeFrameView;

namespace {

class Rights : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        sbButtonInit();
        // Logs each call as login|screen code, so tests can check both what was asked and whether
        // anything was asked at all.
        setRightsLookup([this](const QString &emp, const QString &prg) -> std::optional<ScreenRights> {
            lookups << emp + QLatin1Char('|') + prg;
            return row;
        });
    }
    void TearDown() override
    {
        setRightsLookup({});
        gLoginId.clear();
    }

    // Writes config/qmsale.ini under the temporary home, where the privileged-login cases read
    // their setting.
    void writeSetting(const QByteArray &ini)
    {
        QDir(home.path()).mkpath(QStringLiteral("config"));
        QFile file(home.filePath(QStringLiteral("config/qmsale.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }

    qmtest::TemporaryHome home;
    ui::ScriptedServices services;
    ui::ScopedServices scoped{services};
    FakeFrameView view;
    std::optional<ScreenRights> row;
    QStringList lookups;
};

// Arguments go in save, delete, query, print order, the order ScreenRights is braced with.
ScreenRights rights(const char *save, const char *del, const char *qry, const char *print)
{
    return {QString::fromLatin1(save), QString::fromLatin1(del), QString::fromLatin1(qry), QString::fromLatin1(print)};
}

} // namespace

TEST_F(Rights, RowsSwitchTheCommandsTheyWithhold)
{
    gLoginId = QStringLiteral("cust01");
    // Each picture has one character per command 0 to 9. A withheld query clears 0 to 5, save
    // clears 6 and 7, delete clears 8 and print clears 9. Only the text 1 grants, so Y withholds
    // save just as 0 does. Empty texts withhold everything without refusing, while four zeros or
    // no row refuse.
    const struct { std::optional<ScreenRights> row; bool allowed; const char *buttons; } cases[] = {
        {rights("1", "1", "1", "1"), true, "1111111111"},
        {rights("1", "1", "0", "1"), true, "0000001111"},
        {rights("0", "1", "1", "1"), true, "1111110011"},
        {rights("1", "0", "1", "1"), true, "1111111101"},
        {rights("1", "1", "1", "0"), true, "1111111110"},
        {rights("", "", "", ""), true, "0000000000"},   // empty texts withhold, but do not refuse
        {rights("Y", "1", "1", "1"), true, "1111110011"},
        {rights("0", "0", "0", "0"), false, "1111111111"}, // refused: nothing switched
        {std::nullopt, false, "1111111111"},               // no row, or the look-up failed
    };
    for (const auto &c : cases) {
        row = c.row;
        const size_t before = services.messages().size();
        // Every button starts off, so each row's picture comes from this call alone.
        view.buttons.fill(false);
        EXPECT_EQ(fnFormAuth(QStringLiteral("FKVQ0203"), 0), c.allowed) << c.buttons;
        EXPECT_EQ(view.buttonPicture(), QString::fromLatin1(c.buttons));
        // The shortcut keys must follow the same picture as the buttons.
        EXPECT_EQ(view.keyPicture(), QString::fromLatin1(c.buttons));
        EXPECT_FALSE(view.buttons[10]) << "exit is never touched";
        if (c.allowed) {
            EXPECT_EQ(services.messages().size(), before);
        } else {
            ASSERT_EQ(services.messages().size(), before + 1);
            const ui::RecordedMessage &m = services.messages().back();
            EXPECT_EQ(m.text, QStringLiteral("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요."));
            EXPECT_EQ(m.title, QStringLiteral("사용권한"));
            EXPECT_EQ(m.icon, ui::Icon::None);
            EXPECT_EQ(m.buttons, ui::Buttons::OK);
        }
    }
}

TEST_F(Rights, LookUpUsesTheStoredLoginAndTheTrimmedUpperCasedScreenCode)
{
    gLoginId = QStringLiteral("Cust01");
    row = rights("1", "1", "1", "1");
    // The screen code is trimmed and upper-cased before the look-up, while the login Cust01 keeps
    // its case.
    fnFormAuth(QStringLiteral(" fkvq0107_1 "));
    EXPECT_EQ(lookups, QStringList{QStringLiteral("Cust01|FKVQ0107_1")});
}

TEST_F(Rights, PrivilegedLoginSkipsTheLookUpUnlessTheSettingIsEmpty)
{
    row = std::nullopt; // a look-up would refuse
    // Each row gives the settings text (null for no file), the login, and whether a look-up must
    // happen. With no file or no key, the shipped value lets CHIEF through in any letter case. An
    // explicit value replaces it, and an empty value lets nobody through.
    const struct { const char *ini; const char *login; bool lookedUp; } cases[] = {
        {nullptr, "CHIEF", false},                            // no settings file: shipped value
        {nullptr, "chief", false},                            // the login is upper-cased
        {"[rights]\nother=1\n", "CHIEF", false},             // key missing
        {"[rights]\nprivileged_login=BOSS\n", "boss", false},
        {"[rights]\nprivileged_login=BOSS\n", "CHIEF", true},
        {"[rights]\nprivileged_login=\n", "CHIEF", true},    // empty: nobody bypasses
        {"[rights]\nprivileged_login=\n", "", true},
    };
    for (const auto &c : cases) {
        // The file is removed on every row, so a null row really has no settings file.
        QFile::remove(home.filePath(QStringLiteral("config/qmsale.ini")));
        if (c.ini)
            writeSetting(c.ini);
        gLoginId = QString::fromLatin1(c.login);
        lookups.clear();
        const bool allowed = fnFormAuth(QStringLiteral("FKVQ0203"));
        // Any look-up refuses here, so a row is allowed exactly when it skips the look-up.
        EXPECT_EQ(allowed, !c.lookedUp) << c.login << " " << (c.ini ? c.ini : "-");
        EXPECT_EQ(!lookups.isEmpty(), c.lookedUp) << c.login;
        if (allowed) {
            // A bypass switches on every command.
            EXPECT_EQ(view.buttonPicture(), QStringLiteral("1111111111"));
        }
    }
}

TEST_F(Rights, ALookUpThatThrowsIsShownAndRefuses)
{
    gLoginId = QStringLiteral("cust01");
    // The exception's own text is shown first, followed by the usual refusal.
    setRightsLookup([](const QString &, const QString &) -> std::optional<ScreenRights> {
        throw std::runtime_error("connection lost");
    });
    EXPECT_FALSE(fnFormAuth(QStringLiteral("FKVQ0203")));
    ASSERT_EQ(services.messages().size(), 2u);
    EXPECT_EQ(services.messages()[0].text, QStringLiteral("connection lost"));
    EXPECT_EQ(services.messages()[1].title, QStringLiteral("사용권한"));
}
