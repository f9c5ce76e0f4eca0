// The STYLE NO lookup of both style report screens as the user works it, in
// each mode, with the scripted user at the code dialog; and the boxes the
// screen keeps beside it.
#include "app/screens/fkvq0309/StyleReportScreen.h"
#include "testing/screens/CodeDialogScript.h"
#include "testing/screens/ScreenFixture.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "app/services/CodeLookup.h"
#include "controls/entry/cText.h"
#include "platform/spread/Spread.h"

#include <QCheckBox>
#include <QTextEdit>


using namespace fkvq0309;
using qmtest::CodeDialogSeen;

namespace {

// Windows virtual-key codes: Enter, F9 and the right arrow.
constexpr int16_t kEnter = 13, kF9 = 120, kRight = 39;

// Lists are compared regardless of order, since the dialog's row order is not under test.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

class StyleLookupFlows : public qmtest::ScreenFixture {
protected:
    StyleReportScreen *open(const char *code)
    {
        auto *screen = ScreenFixture::open<StyleReportScreen>(QString::fromUtf8(code));
        // Lets queued events run before the test touches the screen.
        qmtest::settle();
        return screen;
    }
    QStringList column(const QString &sql, const QStringList &args)
    {
        // Takes the first column of each row, with args bound into the statement.
        QStringList out;
        for (const QStringList &row : rowsOf(*m_db, sql, args))
            out << row[0];
        return out;
    }
    static void press(QMOcx::cText &box, int16_t key)
    {
        // Shift 0: the key comes with no modifier.
        int16_t shift = 0;
        emit box.KeyDown(key, shift);
    }
    // Enter in STYLE NO holding typed. pickRow answers the dialog Enter is
    // to open (0: cancel it); -1: no dialog may open.
    std::shared_ptr<const CodeDialogSeen> enter(StyleReportScreen &s, const QString &typed, int pickRow)
    {
        s.TXTSTYLE_NO->putText(typed);
        // The dialog count before Enter is what lets pickRow -1 prove that no dialog opened.
        const size_t before = m_scripted.dialogs().size();
        // The scripted answer is armed before Enter. With -1, an empty record is returned so
        // callers can still read it.
        auto seen = pickRow >= 0 ? qmtest::atCodeDialog(m_scripted, pickRow) : std::make_shared<const CodeDialogSeen>();
        press(*s.TXTSTYLE_NO, kEnter);
        if (pickRow < 0) {
            EXPECT_EQ(m_scripted.dialogs().size(), before) << "no dialog was to open";
        }
        return seen;
    }
};

} // namespace

TEST_F(StyleLookupFlows, ExactStyleResolvesWithoutADialogAndPartOfOneOpensTheNarrowedList)
{
    StyleReportScreen *s = open("FKVQ0309");
    ASSERT_NE(s, nullptr);
    // C001's open orders other than '샘플', ordered by PO so own[0] is the same on every run.
    const auto own = rowsOf(*m_db, "SELECT STYLE_NO, PO_NO FROM MK_JSTYLE WHERE COM_CODE = 'C001' AND IS_OVER = 'N'"
                                   " AND STYLE_NO <> '샘플' ORDER BY PO_NO");
    ASSERT_FALSE(own.empty());

    // An exact style fills the hidden PO from its order without any dialog.
    auto seen = enter(*s, own[0][0], -1);
    EXPECT_EQ(s->TXTPO_NO->Text(), own[0][1]);
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), own[0][0]);

    // Part of a number: the customer's open styles that contain it.
    const QString part = own[0][0].mid(2, 3);
    seen = enter(*s, part, 0);
    ASSERT_TRUE(seen->opened);
    EXPECT_EQ(seen->caption, "STYLE 코드 찾기");
    EXPECT_EQ(seen->title1, "PO NO ");
    EXPECT_EQ(seen->title2, "STYLE NO");
    EXPECT_EQ(seen->letters, "N");
    // The expected list binds the part inside % wildcards, so it is the customer's distinct open
    // styles containing it.
    EXPECT_EQ(sorted(seen->names),
              sorted(column("SELECT DISTINCT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = 'C001' AND IS_OVER = 'N'"
                            " AND STYLE_NO LIKE ?", {u'%' + part + u'%'})));
    // Cancelled: the box is emptied, the report will not filter by a style it lacks.
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    // After a cancel, focus stays in STYLE NO or a child of it.
    EXPECT_TRUE(s->TXTSTYLE_NO->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == s->TXTSTYLE_NO);

    // Picked: both boxes from the row.
    seen = enter(*s, part, 1);
    ASSERT_TRUE(seen->opened);
    // Answering row 1 picks the first listed row, codes[0] and names[0]. Row 0 is what cancels.
    EXPECT_EQ(s->TXTPO_NO->Text(), seen->codes[0]);
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), seen->names[0]);

    // Enter on an empty box: nothing is asked and nothing opens.
    enter(*s, "", -1);
    // An empty box on Enter brings no message either.
    EXPECT_TRUE(m_scripted.messages().empty());
}

TEST_F(StyleLookupFlows, ShowAllAndRepresentativeModesListTheirRowsAndAPickGivesTheReportsPo)
{
    // FKVQ0303 is used because only the fabric instance shows 대표.
    StyleReportScreen *s = open("FKVQ0303");
    ASSERT_NE(s, nullptr);
    struct Case {
        bool showAll, representative;
        const char *caption;
        QString listed; // independent statement of the style numbers listed
    };
    // The four cases are open or all orders, by plain or representative mode. Representative lists
    // the styles of orders whose PO is an MK_MSTYLE MPO_NO, with USE_YN = 'Y' unless showing all.
    const Case cases[] = {
        {false, false, "STYLE 코드 찾기", "SELECT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = 'C001' AND IS_OVER = 'N'"},
        {true, false, "STYLE 코드 찾기", "SELECT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = 'C001'"},
        {false, true, "대표 STYLE 코드 찾기",
         "SELECT B.STYLE_NO FROM MK_MSTYLE A JOIN MK_JSTYLE B ON B.PO_NO = A.MPO_NO AND B.COM_CODE = A.COM_CODE"
         " WHERE A.COM_CODE = 'C001' AND A.USE_YN = 'Y'"},
        {true, true, "대표 STYLE 코드 찾기",
         "SELECT B.STYLE_NO FROM MK_MSTYLE A JOIN MK_JSTYLE B ON B.PO_NO = A.MPO_NO AND B.COM_CODE = A.COM_CODE"
         " WHERE A.COM_CODE = 'C001'"},
    };
    QStringList counts;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.listed.toStdString());
        s->Check1->setChecked(c.showAll);
        s->CHK_UNION->setChecked(c.representative);
        // The box is emptied so the button lists the mode's whole set.
        s->TXTSTYLE_NO->putText(QString());
        const auto seen = qmtest::atCodeDialog(m_scripted, 1);
        emit s->TXTSTYLE_NO->BtnClick();
        ASSERT_TRUE(seen->opened);
        EXPECT_EQ(seen->caption, c.caption);
        EXPECT_EQ(sorted(seen->names), sorted(column(c.listed, {})));
        // Counts are kept in case order for the comparisons after the loop.
        counts << QString::number(seen->names.size());
        EXPECT_EQ(s->TXTPO_NO->Text(), seen->codes[0]);
        EXPECT_EQ(s->TXTSTYLE_NO->Text(), seen->names[0]);
        if (c.representative) {
            EXPECT_TRUE(s->conditions().unionTicked);
            // The picked PO must be a representative's MPO_NO, as the report's PO parameter reads
            // it.
            EXPECT_FALSE(column("SELECT MPO_NO FROM MK_MSTYLE WHERE MPO_NO = ? AND COM_CODE = 'C001'",
                                {s->conditions().poNo})
                             .empty())
                << "the report's PO parameter is the representative's";
        }
    }
    // 전체보기 shows more than the open ones in both modes.
    EXPECT_LT(counts[0].toInt(), counts[1].toInt());
    EXPECT_LT(counts[2].toInt(), counts[3].toInt());
}

TEST_F(StyleLookupFlows, KeysAndCancelledDialogsKeepThePoOnlyWhileTheStyleStands)
{
    StyleReportScreen *s = open("FKVQ0303");
    ASSERT_NE(s, nullptr);
    const auto own = rowsOf(*m_db, "SELECT STYLE_NO, PO_NO FROM MK_JSTYLE WHERE COM_CODE = 'C001' AND IS_OVER = 'N'"
                                   " ORDER BY PO_NO");
    // An exact style sets the PO that the steps below must keep.
    enter(*s, own[0][0], -1);
    ASSERT_EQ(s->TXTPO_NO->Text(), own[0][1]);

    // A key that changes nothing, and F9 or the button cancelled: both stay.
    press(*s->TXTSTYLE_NO, kRight);
    for (const bool byKey : {true, false}) {
        // Answer 0 cancels each dialog.
        const auto seen = qmtest::atCodeDialog(m_scripted, 0);
        if (byKey)
            press(*s->TXTSTYLE_NO, kF9);
        else
            emit s->TXTSTYLE_NO->BtnClick();
        EXPECT_TRUE(seen->opened);
    }
    // Unlike a cancelled Enter, which empties both boxes, a cancel from F9 or the button keeps
    // style and PO.
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), own[0][0]);
    EXPECT_EQ(s->TXTPO_NO->Text(), own[0][1]);

    // An edit drops it.
    s->TXTSTYLE_NO->putText(own[0][0] + "X");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
}

TEST_F(StyleLookupFlows, AnotherCustomersStyleAndHostileTextsFindOnlyWhatABoundQueryFinds)
{
    StyleReportScreen *s = open("FKVQ0309");
    ASSERT_NE(s, nullptr);
    // A style only customer C002 holds must not be found for C001.
    const QString theirs =
        column("SELECT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = 'C002' AND STYLE_NO <> '샘플'", {}).front();
    // Texts with quotes, comment markers and LIKE wildcards. The expected list uses the same bound
    // LIKE, so '_' and '%' act as wildcards on both sides.
    const QString texts[] = {theirs, "x' OR '1'='1", "%' OR 1=1 --", "'; DELETE FROM MK_JSTYLE; --", "_", "HB%"};
    // The row count before and after shows that no typed text changed the table.
    const int ordersBefore = column("SELECT count(*) FROM MK_JSTYLE", {}).front().toInt();
    for (const QString &typed : texts) {
        SCOPED_TRACE(typed.toStdString());
        // An exact match means no dialog may open; any other text gets a dialog that is cancelled.
        const bool exact = !column("SELECT DISTINCT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = 'C001'"
                                   " AND IS_OVER = 'N' AND STYLE_NO = ?", {typed}).empty();
        const auto seen = enter(*s, typed, exact ? -1 : 0);
        if (exact)
            continue;
        ASSERT_TRUE(seen->opened);
        EXPECT_EQ(sorted(seen->names),
                  sorted(column("SELECT DISTINCT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = 'C001' AND IS_OVER = 'N'"
                                " AND STYLE_NO LIKE ?", {u'%' + typed + u'%'})));
        EXPECT_EQ(s->TXTPO_NO->Text(), "");
        EXPECT_EQ(s->TXTSTYLE_NO->Text(), "") << "a cancelled list leaves no style standing";
    }
    EXPECT_EQ(column("SELECT count(*) FROM MK_JSTYLE", {}).front().toInt(), ordersBefore);
}

TEST_F(StyleLookupFlows, CustomerPairAndLeftoversFollowLoadAndReset)
{
    StyleReportScreen *s = open("FKVQ0309");
    ASSERT_NE(s, nullptr);
    // The expected name is TSL15's SNAME for the signed-in gComCode.
    const QString name = column("SELECT SNAME FROM TSL15 WHERE CODE = ?", {frame::gComCode}).front();
    EXPECT_EQ(s->TxtCust_CODE->Text(), frame::gComCode);
    EXPECT_EQ(s->txtCust_NAME->Text(), name);
    EXPECT_FALSE(s->txtCust_NAME->isVisibleTo(s));
    // Form_Load's clearResult has left the grid at one row.
    EXPECT_EQ(s->SS->maxRows(), 1);
    for (QTextEdit *box : s->TXTORDER) {
        EXPECT_FALSE(box->isEnabled());
        // The boxes are filled and the grid grown so that the reset's effects can be seen.
        box->setPlainText("x");
    }
    s->SS->setMaxRows(5);

    // After Data_Insert the grid is back to one row, the boxes are empty and the customer pair is
    // restored.
    s->Data_Insert();
    EXPECT_EQ(s->SS->maxRows(), 1);
    for (QTextEdit *box : s->TXTORDER)
        EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_EQ(s->TxtCust_CODE->Text(), frame::gComCode);
    EXPECT_EQ(s->txtCust_NAME->Text(), name);
}
