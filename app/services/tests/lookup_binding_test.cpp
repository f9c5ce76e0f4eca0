// A lookup box's hidden code kept true to the box's text.
#include "app/services/LookupBinding.h"
#include "platform/ui/testing/TestApplication.h"

#include "controls/entry/cText.h"
#include "platform/ui/ScriptedServices.h"

#include <gtest/gtest.h>

using namespace services;

namespace {

// Fixture binding a name box to a hidden code box; the resolver counts its calls, looks the
// trimmed name up in m_table, writes the code or clears it, and returns whether it was found.
class Binding : public ::testing::Test {
protected:
    void SetUp() override
    {
        qmtest::app();
        m_name = new QMOcx::cText(&m_form);
        m_code = new QMOcx::cText(&m_form);
        m_binding = std::make_unique<LookupBinding>(*m_name, *m_code, QStringLiteral("바이어"), [this] {
            ++m_resolves;
            const bool found = m_table.contains(m_name->Text().trimmed());
            m_code->putText(found ? m_table.value(m_name->Text().trimmed()) : QString());
            m_name->putText(m_name->Text()); // a resolution writes the name back, as the code/name fill does
            return found;
        });
    }
    // writeBoth marks the two writes as one pick, so they leave the code in place and the binding
    // resolved.
    void pick(const QString &code, const QString &name)
    {
        m_binding->writeBoth([&] {
            m_code->putText(code);
            m_name->putText(name);
        });
    }

    ui::ScriptedServices m_scripted;
    ui::ScopedServices m_scope{m_scripted};
    QWidget m_form;
    QMOcx::cText *m_name = nullptr, *m_code = nullptr;
    std::unique_ptr<LookupBinding> m_binding;
    QHash<QString, QString> m_table{{"NORDIC WEAR", "B001"}, {"URBAN FIELD", "B002"}};
    int m_resolves = 0;
};

TEST_F(Binding, AnyOtherTextDropsTheCode)
{
    pick("B001", "NORDIC WEAR");
    EXPECT_TRUE(m_binding->resolved());
    // Any change after a pick drops the code, and typing the original text back does not restore
    // it.
    for (const char *text : {"NORDIC WEA", "", "NORDIC WEAR"}) {
        m_name->putText(text);
        EXPECT_EQ(m_code->Text(), "") << text;
    }
    pick("B002", "URBAN FIELD");
    // Compared after trimming, so this is no change and the code stays.
    m_name->putText("  URBAN FIELD"); // blanks around the same text are the same text
    EXPECT_EQ(m_code->Text(), "B002");
}

TEST_F(Binding, AppliedResolvesOnlyWhatNeedsIt)
{
    struct Case {
        const char *typed;
        bool applied;
        const char *code;
        int resolves;
        bool message;
    };
    // Example: an empty name applies without calling the resolver; a known name resolves once and
    // sets its code; an unknown one resolves once, returns false and shows the not-found message
    // with the caption and the typed text.
    const Case cases[] = {
        {"", true, "", 0, false},
        {"URBAN FIELD", true, "B002", 1, false},
        {"URBAN", false, "", 1, true},
        {"x' OR '1'='1", false, "", 1, true},
    };
    for (const Case &c : cases) {
        m_resolves = 0;
        const size_t before = m_scripted.messages().size();
        m_code->putText("stale");
        m_name->putText(c.typed);
        EXPECT_EQ(m_binding->applied(), c.applied) << c.typed;
        EXPECT_EQ(m_code->Text(), c.code) << c.typed;
        EXPECT_EQ(m_resolves, c.resolves) << c.typed;
        ASSERT_EQ(m_scripted.messages().size(), before + (c.message ? 1 : 0)) << c.typed;
        if (c.message)
            EXPECT_EQ(m_scripted.messages().back().text,
                      QStringLiteral("바이어 '%1'을(를) 찾을 수 없습니다.").arg(c.typed));
    }
    // Resolved once, it stands until the text changes.
    m_name->putText("NORDIC WEAR");
    // After a resolution, applied() does not call the resolver again until the text changes.
    ASSERT_TRUE(m_binding->applied());
    m_resolves = 0;
    EXPECT_TRUE(m_binding->applied());
    EXPECT_EQ(m_resolves, 0);
}

} // namespace
