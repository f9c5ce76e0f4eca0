// The password change: its checks, the stored form of the new password, and
// that what it stores signs in afterwards.
#include "launcher/LauncherSession.h"
#include "launcher/PasswordChange.h"
#include "launcher/tests/LauncherFixture.h"
#include "platform/ado/Connection.h"

namespace launcher::testing {
namespace {

using ::testing::ElementsAre;

// The title expected on every refusal of the change.
const QString kError = QStringLiteral("에러");

class PasswordChangeTest : public LauncherHome {
protected:
    void SetUp() override
    {
        LauncherHome::SetUp();
        // The fixture's single row: id CUST, stored password OLDPW.
        putLogin("CUST", QStringLiteral("OLDPW"), "C300");
        m_session = std::make_unique<LauncherSession>(settings());
        // Opened outside the network, so the change goes to the outside login host.
        open(ConnectionMode::External, "CUST");
    }

    // What the login window does before it shows the change window.
    void open(ConnectionMode mode, const QString &typedId)
    {
        m_session->setMode(mode);
        m_session->setLoginId(typedId);
        m_session->usePasswordChangeServer();
        // The result of the open is ignored. UnreachableServerFailsAtTheChange relies on the
        // change window opening even when no open succeeded.
        m_session->fnDbOpen();
    }

    // Creates a new PasswordChange window over the shared session for each call. The window sets
    // `fault` to the box it sends the user back to; when no box is at fault, it stays None.
    bool change(const QString &oldPw, const QString &newPw, const QString &confirm, PwBox *fault)
    {
        PasswordChange window(*m_session);
        return window.change(oldPw, newPw, confirm, fault);
    }

    std::unique_ptr<LauncherSession> m_session;
};

struct ChangeCase {
    const char *oldPw;
    const char *newPw;
    const char *confirm;
    PwBox fault;
    const char *message;
    const char *why;
};

TEST_F(PasswordChangeTest, RefusedChangesLeaveTheTableAsItWas)
{
    // Each row must be refused before the table is written: wrong or empty old password, a
    // confirmation that differs, or an empty or blank new password.
    const ChangeCase cases[] = {
        {"wrong", "NEW", "NEW", PwBox::OldPassword, "잘못된 비밀번호 입니다. 다시 입력해 주십시요.", "wrong old"},
        {"", "NEW", "NEW", PwBox::OldPassword, "잘못된 비밀번호 입니다. 다시 입력해 주십시요.", "empty old"},
        {"OLDPW", "NEW", "NEX", PwBox::Confirmation, "입력하신 암호가 일치하지 않습니다. 다시 입력해 주십시요.",
         "mismatch"},
        {"OLDPW", "", "", PwBox::NewPassword, "신규 암호를 입력해 주십시요.", "empty new typed twice"},
        {"OLDPW", "   ", "   ", PwBox::NewPassword, "신규 암호를 입력해 주십시요.", "blank new"},
    };
    for (const ChangeCase &c : cases) {
        SCOPED_TRACE(c.why);
        // Cleared for each row, so ElementsAre sees only this row's single message.
        m_ui = {};
        PwBox fault = PwBox::None;
        EXPECT_FALSE(change(c.oldPw, c.newPw, c.confirm, &fault));
        EXPECT_EQ(fault, c.fault);
        EXPECT_THAT(messagesOf(m_ui),
                    ElementsAre(Message{QString::fromUtf8(c.message), kError, ui::Icon::Exclamation}));
        // After every refusal, the row must still hold the password the fixture stored.
        EXPECT_EQ(storedPassword("CUST"), "OLDPW");
    }
}

TEST_F(PasswordChangeTest, NewPasswordIsStoredSoThatItSignsIn)
{
    PwBox fault = PwBox::None;
    // The old one by the sign-in rule (typed in any case); blanks around are dropped.
    ASSERT_TRUE(change("  oldpw ", " NewPw7 ", "NewPw7", &fault));
    EXPECT_THAT(messagesOf(m_ui), ElementsAre(Message{text::pwChanged, "알림", ui::Icon::Information}));
    EXPECT_EQ(storedPassword("CUST"), "NEWPW7");

    // A separate session on the login server signs in with the lower-case "newpw7". The sign-in
    // rule upper-cases it back to the stored "NEWPW7".
    LauncherSession signIn(settings());
    signIn.useLoginServer();
    ASSERT_TRUE(signIn.fnDbOpen());
    EXPECT_EQ(signIn.fnLoginCheck("CUST", "newpw7"), LoginCheck::Accepted);
}

TEST_F(PasswordChangeTest, WhatTheChangeStoresSignsInAgain)
{
    struct Case {
        QString typed;
        std::optional<QString> stored; // nothing: refused, the old one stays
        QStringList signsInWith;
        const char *why;
    };
    // Stored rows keep the inner blank, Hangul and the emoji whole, and are upper-cased and
    // trimmed. A byte-order mark, a lone surrogate of either kind or a NUL is refused, and OLDPW
    // stays.
    const Case cases[] = {
        {"  lead trail  ", "LEAD TRAIL", {"  lead trail  ", "lead trail", "LEAD TRAIL "}, "blanks around"},
        {"MiXed9", "MIXED9", {"mixed9", "MIXED9", "MiXed9"}, "case"},
        {QString::fromUtf8("암호ab"), QString::fromUtf8("암호AB"), {QString::fromUtf8("암호ab")}, "Hangul"},
        {QString::fromUtf8("\U0001F600ok"), QString::fromUtf8("\U0001F600OK"), {QString::fromUtf8("\U0001F600ok")},
         "a character outside the basic plane, whole"},
        {QString(QChar(0xFEFF)) + "bom", std::nullopt, {}, "byte-order mark"},
        {QStringLiteral("ab") + QChar(0xD800), std::nullopt, {}, "lone high surrogate"},
        {QChar(0xDC00) + QStringLiteral("ab"), std::nullopt, {}, "lone low surrogate"},
        {QStringLiteral("a") + QChar(0) + "b", std::nullopt, {}, "NUL"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // Resets the row each time, because an accepted row changed the stored password.
        putLogin("CUST", QStringLiteral("OLDPW"), "C300");
        m_ui = {};
        PwBox fault = PwBox::None;
        // The change succeeds exactly when the row has a stored form.
        EXPECT_EQ(change("oldpw", c.typed, c.typed, &fault), c.stored.has_value());
        EXPECT_EQ(storedPassword("CUST"), c.stored.value_or("OLDPW"));
        if (!c.stored) {
            EXPECT_EQ(fault, PwBox::NewPassword);
            EXPECT_THAT(messagesOf(m_ui),
                        ElementsAre(Message{text::pwUnstorable, kError, ui::Icon::Exclamation}));
        }
        // Each listed spelling must sign in from a fresh session. Refused rows list none.
        for (const QString &typed : c.signsInWith) {
            LauncherSession signIn(settings());
            signIn.useLoginServer();
            ASSERT_TRUE(signIn.fnDbOpen());
            EXPECT_EQ(signIn.fnLoginCheck("CUST", typed), LoginCheck::Accepted) << typed.toStdString();
        }
    }
}

TEST_F(PasswordChangeTest, StoredLowerCasePasswordIsNotALockOut)
{
    // A stored lower-case password, which the change itself never writes.
    putLogin("CUST", QStringLiteral("legacy"), "C300");
    PwBox fault = PwBox::None;
    // "LEGACY" fails: upper-casing leaves it "LEGACY", and as typed it differs from "legacy".
    EXPECT_FALSE(change("LEGACY", "NEW", "NEW", &fault)) << "as typed or upper-cased, not in another case";
    // Trimmed, " legacy " matches the stored text as typed, so the change goes through.
    EXPECT_TRUE(change(" legacy ", "NEW", "NEW", &fault));
    EXPECT_EQ(storedPassword("CUST"), "NEW");
}

TEST_F(PasswordChangeTest, UnknownIdChangesNothing)
{
    // Reopens with a padded id that has no row. The change fails with no box at fault, and the
    // CUST row is untouched.
    open(ConnectionMode::External, "  NOBODY ");
    PwBox fault = PwBox::None;
    EXPECT_FALSE(change("OLDPW", "NEW", "NEW", &fault));
    EXPECT_EQ(fault, PwBox::None);
    EXPECT_THAT(messagesOf(m_ui), ElementsAre(Message{text::pwNoRow, kError, ui::Icon::Exclamation}));
    EXPECT_EQ(storedPassword("CUST"), "OLDPW");
}

TEST_F(PasswordChangeTest, DatabaseFailureIsReportedAndTheWindowStays)
{
    // The trigger aborts every UPDATE, so the write fails after all the typed values pass their
    // checks.
    database()->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON TCFUSER_CUST "
                                       "BEGIN SELECT RAISE(ABORT, 'read only'); END"));
    PwBox fault = PwBox::None;
    EXPECT_FALSE(change("OLDPW", "NEW", "NEW", &fault));
    EXPECT_THAT(messagesOf(m_ui), ElementsAre(Message{text::pwChangeFailed, kError, ui::Icon::Exclamation}));
    EXPECT_EQ(storedPassword("CUST"), "OLDPW");
}

TEST_F(PasswordChangeTest, UnreachableServerFailsAtTheChange)
{
    LauncherSettings unreachable = settings();
    unreachable.passwordChangeInternalServer = QStringLiteral("not-an-alias.invalid");
    m_session = std::make_unique<LauncherSession>(unreachable);
    m_session->setMode(ConnectionMode::Internal);
    m_session->setLoginId("CUST");
    m_session->usePasswordChangeServer();
    // The session reports the address it was given, even though nothing was opened.
    EXPECT_EQ(m_session->serverAddress(), "not-an-alias.invalid");

    // No open: the change window opens all the same, and the change fails.
    PwBox fault = PwBox::None;
    EXPECT_FALSE(change("OLDPW", "NEW", "NEW", &fault));
    EXPECT_THAT(messagesOf(m_ui), ElementsAre(Message{text::pwChangeFailed, kError, ui::Icon::Exclamation}));
}

TEST_F(PasswordChangeTest, InsideTheNetworkTheChangeUsesItsOwnHost)
{
    open(ConnectionMode::Internal, "CUST");
    // Inside the network, the change uses its own host. Outside, it uses the same host as the
    // sign-in.
    EXPECT_EQ(m_session->serverAddress(), kPwChangeHost);
    open(ConnectionMode::External, "CUST");
    EXPECT_EQ(m_session->serverAddress(), kExternalHost);
}

} // namespace
} // namespace launcher::testing
