// The eight lookup fields of the sample work order screen as the user works
// them: the button and F9, Enter with and without an exact match, cancelling,
// and the keys that drop a partner; the scripted user answers each dialog.
#include "app/screens/fkvq0112/FKVQ0112.h"
#include "testing/screens/CodeDialogScript.h"
#include "testing/screens/ScreenFixture.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/services/CodeLookup.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/vb/Strings.h"

#include <QApplication>
#include <QComboBox>

using namespace fkvq0112;

namespace {

constexpr int16_t kF9 = 120;

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

class SampleLookupFlows : public qmtest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_screen = open<FKVQ0112>(QStringLiteral("FKVQ0112"));
        ASSERT_NE(m_screen, nullptr);
        qmtest::settle();
        m_screen->FromDate->putText("2024/01/01");
        m_screen->cboTG_Gubun1->setCurrentIndex(1); // the first fabric group, "01"
        setCodesOthersRead();
    }
    // The codes the buyer's divisions and the middle class's small classes
    // are listed under.
    void setCodesOthersRead()
    {
        m_screen->TXTBUY_CODE->putText("B001");
        m_screen->TXTTF_CODE->putText("F01");
    }
    QMOcx::cText &visible(LookupField f) const { return m_screen->lookup(f).visible(); }
    QMOcx::cText &hidden(LookupField f) const { return m_screen->lookup(f).hidden(); }
    void clearPair(LookupField f)
    {
        visible(f).putText(QString());
        hidden(f).putText(QString());
    }
    static void press(QMOcx::cText &box, int16_t key, int16_t shift = 0) { emit box.KeyDown(key, shift); }
    QStringList column(const char *sql) { return column(sql, {frame::gComCode}); }
    QStringList column(const char *sql, const QStringList &args)
    {
        QStringList out;
        for (const QStringList &row : rowsOf(*m_db, QString::fromUtf8(sql), args))
            out << row[0];
        return out;
    }

    FKVQ0112 *m_screen = nullptr;
};

struct ListCase {
    LookupField field;
    bool byKey;     // F9 instead of the button
    QString caption;
    QString title2;
    QString letters;
    QStringList listed; // names, any order; empty: checked apart
};

TEST_F(SampleLookupFlows, ButtonAndF9ListEachFieldUnderItsConditionsAndAPickFillsThePair)
{
    using F = LookupField;
    const QStringList ownFiles = column("SELECT DISTINCT STYLE_NO FROM SMP_MAIN WHERE COM_CODE = ?");
    const QStringList ownContacts = column("SELECT DISTINCT CHARGE_MAN FROM SMP_MAIN WHERE COM_CODE = ?");
    const QStringList consultants = {"송재현", "한소영", "윤도현"};
    const QStringList allBuyers = column("SELECT BUY_NAME FROM MK_BUYER", {});
    const std::vector<ListCase> cases = {
        {F::ChargeMan, false, "거래처 담당자 찾기", "담당자명", "H", {}},
        {F::ChargeMan, true, "거래처 담당자 찾기", "담당자명", "H", {}},
        {F::FileNo, false, "STYLE 코드 찾기", "STYLE 코드", "N", ownFiles},
        {F::FileNo, true, "STYLE 코드 찾기", "STYLE 코드", "N", ownFiles},
        {F::TalkMan, false, "상담자 찾기 ", "상담자명", "H", consultants},
        {F::TalkMan, true, "상담자 찾기 ", "상담자명", "H", consultants},
        {F::Buyer, false, "바이어 찾기", "바이어명", "E", allBuyers},
        {F::Buyer, true, "바이어 찾기", "바이어명", "E", allBuyers},
        {F::Division, false, "바이어 팀 찾기", "팀 명", "E", {"1 본부"}},
        {F::Division, true, "바이어 팀 찾기", "팀 명", "E", {"1 본부"}},
        {F::Team, false, "영업팀 찾기 ", "영업팀명", "H", {"영업1팀", "영업2팀"}},
        {F::Team, true, "영업팀 찾기 ", "영업팀명", "H", {"영업1팀", "영업2팀"}},
        {F::Formation, false, "중분류 찾기", "중분류 명", "E", {"싱글저지 조직"}},
        {F::Formation, true, "중분류 찾기 ", "중분류 명", "E", {"싱글저지 조직"}},
        {F::SubFormation, false, "소분류 찾기", "소분류 명", "E", {"평직", "변형조직"}},
        {F::SubFormation, true, "소분류 찾기 ", "소분류", "E", {"평직", "변형조직"}},
    };
    ASSERT_FALSE(ownFiles.empty());
    for (const ListCase &c : cases) {
        SCOPED_TRACE(qPrintable(c.caption + (c.byKey ? " by F9" : " by the button")));
        setCodesOthersRead();
        clearPair(c.field);
        const auto seen = qmtest::atCodeDialog(m_scripted, 1);
        if (c.byKey)
            press(visible(c.field), kF9);
        else
            emit visible(c.field).BtnClick();
        ASSERT_TRUE(seen->opened);
        EXPECT_EQ(seen->caption, c.caption);
        EXPECT_EQ(seen->title2, c.title2);
        EXPECT_EQ(seen->letters, c.letters);
        ASSERT_FALSE(seen->names.empty());
        if (!c.listed.empty()) {
            EXPECT_EQ(sorted(seen->names), sorted(c.listed));
        }
        for (const QString &name : seen->names)
            if (c.field == F::ChargeMan) {
                EXPECT_TRUE(ownContacts.contains(name)) << qPrintable(name);
            }
        // The pick: the code into the key box, the name into the name box.
        const bool visibleIsKey = c.field == F::FileNo;
        EXPECT_EQ(vb::Trim(visible(c.field).Text()), visibleIsKey ? seen->codes[0] : seen->names[0]);
        EXPECT_EQ(vb::Trim(hidden(c.field).Text()), visibleIsKey ? seen->names[0] : seen->codes[0]);
    }
    EXPECT_TRUE(m_scripted.messages().empty());
}

struct FallbackCase {
    LookupField field;
    QString typed;
    QString caption;
    QString title2;
    QStringList listed;       // in any order
    QString textAfterCancel;  // the visible text once the list was cancelled
};

TEST_F(SampleLookupFlows, EnterWithoutAnExactMatchOpensTheNarrowedListAndACancelEmptiesOrKeeps)
{
    using F = LookupField;
    const QString file = column("SELECT STYLE_NO FROM SMP_MAIN WHERE COM_CODE = ? ORDER BY STYLE_NO").front();
    const QString part = file.mid(1, 3);
    const QStringList filesWithPart =
        column("SELECT DISTINCT STYLE_NO FROM SMP_MAIN WHERE COM_CODE = ? AND STYLE_NO LIKE ?",
               {frame::gComCode, u'%' + part + u'%'});
    const QString contact = column("SELECT CHARGE_MAN FROM SMP_MAIN WHERE COM_CODE = ? AND INS_DATE >= '2024-01-01'"
                                   " ORDER BY CHARGE_MAN").front();
    const std::vector<FallbackCase> cases = {
        {F::ChargeMan, contact.left(1) + "없음", "거래처 담당자 찾기", "담당자명", {}, contact.left(1) + "없음"},
        {F::FileNo, part, "STYLE 코드 찾기", "STYLE 코드", filesWithPart, ""},
        {F::TalkMan, "", "상담자 찾기 ", "상담자명", {"송재현", "한소영", "윤도현"}, ""},
        {F::TalkMan, "윤", "상담자 찾기 ", "상담자명", {"윤도현"}, "윤"},
        {F::Buyer, "NOR", "바이어 찾기 ", "바이어 명", {"NORDIC WEAR"}, ""},
        {F::Buyer, "x' OR '1'='1", "바이어 찾기 ", "바이어 명", {}, ""},
        {F::Division, "1", "바이어 팀 찾기", "팀 명", {"1 본부"}, ""},
        {F::Team, "영업", "영업팀 찾기 ", "영업팀명", {"영업1팀", "영업2팀"}, ""},
        {F::Formation, "싱글", "중분류 찾기 ", "중분류 명", {"싱글저지 조직"}, ""},
        {F::SubFormation, "", "소분류 찾기 ", "소분류 명", {"평직", "변형조직"}, ""},
    };
    ASSERT_FALSE(filesWithPart.empty());
    for (const FallbackCase &c : cases) {
        SCOPED_TRACE(qPrintable(c.caption + " '" + c.typed + "'"));
        setCodesOthersRead();
        clearPair(c.field);
        visible(c.field).putText(c.typed);
        const auto seen = qmtest::atCodeDialog(m_scripted, 0);
        m_screen->lookupEnter(c.field);
        ASSERT_TRUE(seen->opened);
        EXPECT_EQ(seen->caption, c.caption);
        EXPECT_EQ(seen->title2, c.title2);
        EXPECT_EQ(sorted(seen->names), sorted(c.listed));
        EXPECT_EQ(visible(c.field).Text(), c.textAfterCancel);
        EXPECT_EQ(hidden(c.field).Text(), "");
    }

    // The same list, picked from: the pair is resolved.
    clearPair(F::Buyer);
    visible(F::Buyer).putText("NOR");
    const auto seen = qmtest::atCodeDialog(m_scripted, 1);
    m_screen->lookupEnter(F::Buyer);
    EXPECT_EQ(visible(F::Buyer).Text(), "NORDIC WEAR");
    EXPECT_EQ(hidden(F::Buyer).Text(), "B001");
    // Only the dialog's own word on the two empty lists.
    ASSERT_EQ(m_scripted.messages().size(), 2u);
    for (const auto &m : m_scripted.messages())
        EXPECT_EQ(m.text, "조건에 해당하는 자료가 없습니다.!!");
}

TEST_F(SampleLookupFlows, KeysThatDropAPartnerAndKeysThatOpenNothing)
{
    using F = LookupField;
    const size_t dialogsBefore = m_scripted.dialogs().size();

    // Shift+Enter is Enter; an exact match opens no list.
    visible(F::Team).putText("영업1팀");
    press(visible(F::Team), 13, 1);
    EXPECT_EQ(hidden(F::Team).Text(), "2021");
    // Enter in an empty buyer only empties its code.
    hidden(F::Buyer).putText("B002");
    press(visible(F::Buyer), 13);
    EXPECT_EQ(hidden(F::Buyer).Text(), "");
    EXPECT_EQ(m_scripted.dialogs().size(), dialogsBefore);

    // F9 cancelled: the buyer pair stays; the consultant's code is gone with
    // the key, its name stays.
    visible(F::Buyer).putText("NORDIC WEAR");
    m_screen->lookupEnter(F::Buyer);
    visible(F::TalkMan).putText("송재현");
    m_screen->lookupEnter(F::TalkMan);
    ASSERT_EQ(hidden(F::TalkMan).Text(), "E1001");
    for (F f : {F::Buyer, F::TalkMan}) {
        const auto seen = qmtest::atCodeDialog(m_scripted, 0);
        press(visible(f), kF9, 1);
        EXPECT_TRUE(seen->opened);
    }
    EXPECT_EQ(visible(F::Buyer).Text(), "NORDIC WEAR");
    EXPECT_EQ(hidden(F::Buyer).Text(), "B001");
    EXPECT_EQ(visible(F::TalkMan).Text(), "송재현");
    EXPECT_EQ(hidden(F::TalkMan).Text(), "");

    // An arrow key in FILE NO drops only the mark that its text was found.
    const QString file = column("SELECT STYLE_NO FROM SMP_MAIN WHERE COM_CODE = ?").front();
    visible(F::FileNo).putText(file);
    m_screen->lookupEnter(F::FileNo);
    ASSERT_EQ(hidden(F::FileNo).Text(), file);
    press(visible(F::FileNo), 39);
    EXPECT_EQ(visible(F::FileNo).Text(), file);
    EXPECT_EQ(hidden(F::FileNo).Text(), "");
    EXPECT_TRUE(m_scripted.messages().empty());
}

// Enter typed in the box itself, on a screen where Enter moves on like Tab:
// the lookup sees it first and decides where the focus goes. The consultant
// does nothing on leaving, so only Enter can resolve it.
TEST_F(SampleLookupFlows, EnterTypedInTheBoxResolvesOrOpensTheListBeforeItMovesOn)
{
    using F = LookupField;
    struct Case {
        QString typed;
        int pickRow; // -1: no list expected; 0: cancelled; else the row picked
        QString textAfter;
        bool resolved;
    };
    const Case cases[] = {
        {"송재현", -1, "송재현", true},
        {"윤", 1, "윤도현", true},
        {"없는 사람", 0, "없는 사람", false},
    };
    QMOcx::cText &box = visible(F::TalkMan);
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.typed));
        clearPair(F::TalkMan);
        box.putText(c.typed);
        const size_t dialogsBefore = m_scripted.dialogs().size();
        const auto seen = c.pickRow >= 0 ? qmtest::atCodeDialog(m_scripted, c.pickRow) : nullptr;
        qmtest::pressIn(box, Qt::Key_Return);
        if (seen)
            EXPECT_TRUE(seen->opened);
        else
            EXPECT_EQ(m_scripted.dialogs().size(), dialogsBefore);
        EXPECT_EQ(box.Text(), c.textAfter);
        EXPECT_EQ(hidden(F::TalkMan).Text().isEmpty(), !c.resolved);
        // An exact match moves on by Enter's Tab; an unresolved box keeps
        // the focus for another try.
        QWidget *focus = QApplication::focusWidget();
        const bool inBox = focus && (focus == &box || box.isAncestorOf(focus));
        if (c.pickRow < 0) {
            EXPECT_FALSE(inBox);
        } else if (!c.resolved) {
            EXPECT_TRUE(inBox);
        }
    }
}

} // namespace
