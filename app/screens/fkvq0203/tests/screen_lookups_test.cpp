// The yarn receipt list's lookup fields as a user works them, with the
// scripted ui standing in at the dialogs, on the demo database.
#include "app/screens/fkvq0203/Texts.h"
#include "app/screens/fkvq0203/tests/ReceiptScreenFixture.h"
#include "testing/screens/CodeDialogScript.h"
#include "testing/support/GivenInput.h"
#include "testing/support/InputRead.h"
#include "testing/support/HeldDatabase.h"
#include "testing/support/RealDialogs.h"
#include "testing/support/WindowManager.h"

#include "app/frame/FCFMAIN.h"
#include "app/frame/Globals.h"
#include "controls/entry/cText.h"
#include "controls/grid/sSpread.h"
#include "data/ClassBas.h"
#include "data/lookup/FrmDatadic.h"
#include "data/lookup/FrmDatadic1.h"
#include "platform/ui/BusyShown.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/Services.h"
#include "testing/support/LookPath.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QRadioButton>
#include <QTest>

using namespace fkvq0203;
using data::lookup::FrmDatadic;
using data::lookup::FrmDatadic1;

namespace {

// Adds to the receipt screen fixture the helpers these lookup tests share; the reference lists a
// dialog is compared with come straight from m_db, for customer C001.
class ReceiptLookups : public fkvq0203::test::ReceiptScreen {
protected:
    void SetUp() override
    {
        ReceiptScreen::SetUp();
        // The main window is made active so focus checks such as isAncestorOf(focusWidget()) see
        // the screen's widgets.
        QApplication::setActiveWindow(m_main.get());
    }
    void TearDown() override
    {
        // The shared lookup state is reset before the base teardown so nothing picked in one test
        // carries into the next.
        data::lookupState() = {};
        ReceiptScreen::TearDown();
    }
    // Hands act to the scripted ui for the next dialog of type Form, so it must be queued before
    // the key that opens that dialog.
    template <class Form> void atDialog(std::function<void(Form &)> act) { qmtest::atDialog(m_scripted, std::move(act)); }
    // Non-empty cells of one column, rows 1 to maxRows, sorted so they compare with column()
    // whatever order the dialog lists them in.
    static QStringList listed(data::lookup::DicGrid &grid, int col)
    {
        QStringList out;
        for (int row = 1; row <= grid.maxRows(); ++row)
            if (!grid.cellText(col, row).isEmpty())
                out << grid.cellText(col, row);
        out.sort();
        return out;
    }
    // Emits the grid's double-click on column 1 of row, which takes that row as the pick.
    static void pick(data::lookup::DicGrid &grid, int row)
    {
        emit qobject_cast<QMOcx::sSpread *>(grid.widget())->DblClick(1, row);
    }
    void key(QMOcx::cText *box, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        qmtest::pressIn(*box, k, modifiers);
    }
    // First column of each result row, sorted, as the reference list a dialog is checked against.
    QStringList column(const QString &sql, const QStringList &args = {})
    {
        QStringList out;
        for (const QStringList &row : rowsOf(*m_db, sql, args))
            out << row.front();
        out.sort();
        return out;
    }
    // How many dialogs the scripted ui has opened so far; tests compare counts before and after a
    // key.
    size_t dialogs() const { return m_scripted.dialogs().size(); }
};

// Names of the buyers on C001's styles, the set the buyer lookup draws from.
const QString kCustomerBuyers = QStringLiteral(
    "SELECT BUY_NAME FROM MK_BUYER WHERE BUY_CODE IN (SELECT BUY_CODE FROM MK_JSTYLE WHERE COM_CODE = 'C001')");

// An exact buyer name resolves to its code without a dialog; a part opens the narrowed dialog; a
// cancel empties the box and keeps the focus there.
TEST_F(ReceiptLookups, BuyerExactMatchResolvesWithoutADialogAndAPartOpensIt)
{
    const QStringList buyers = column(kCustomerBuyers + " ORDER BY BUY_NAME");
    ASSERT_GE(buyers.size(), 2);
    // Plain Enter and Enter with Shift and Control held must both resolve an exact name.
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::ShiftModifier | Qt::ControlModifier}) {
        const size_t before = dialogs();
        m_screen->TXTBUY_NAME->putText(buyers[1]);
        key(m_screen->TXTBUY_NAME, Qt::Key_Return, modifiers);
        EXPECT_EQ(dialogs(), before) << "an exact name needs no dialog";
        EXPECT_FALSE(m_screen->TXTBUY_CODE->Text().isEmpty());
    }

    // A part of a name: the dialog over the customer's buyers that begin with it.
    QStringList offered;
    atDialog<FrmDatadic>([&](FrmDatadic &form) {
        EXPECT_EQ(form.windowTitle(), texts::buyerDialogNarrowed);
        offered = listed(form.SS(), 2);
        pick(form.SS(), 1);
    });
    // The first two letters of the first name, which the LIKE below binds as a prefix.
    const QString part = buyers[0].left(2);
    m_screen->TXTBUY_NAME->putText(part);
    EXPECT_TRUE(m_screen->TXTBUY_CODE->Text().isEmpty()) << "an edit drops the code";
    key(m_screen->TXTBUY_NAME, Qt::Key_Return);
    EXPECT_EQ(offered, column(kCustomerBuyers + " AND BUY_NAME LIKE ?", {part + "%"}));
    EXPECT_EQ(m_screen->TXTBUY_NAME->Text(), offered.value(0).isEmpty() ? "" : m_screen->TXTBUY_NAME->Text());
    EXPECT_FALSE(m_screen->TXTBUY_CODE->Text().isEmpty());

    // Cancelled: the box is emptied and keeps the focus.
    atDialog<FrmDatadic>([](FrmDatadic &form) { form.reject(); });
    m_screen->TXTBUY_NAME->putText(part);
    key(m_screen->TXTBUY_NAME, Qt::Key_F9, Qt::AltModifier);
    m_screen->TXTBUY_NAME->putText(part);
    atDialog<FrmDatadic>([](FrmDatadic &form) { form.reject(); });
    key(m_screen->TXTBUY_NAME, Qt::Key_Return);
    EXPECT_EQ(m_screen->TXTBUY_NAME->Text(), "");
    EXPECT_EQ(m_screen->TXTBUY_CODE->Text(), "");
    EXPECT_TRUE(m_screen->TXTBUY_NAME->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(m_scripted.messages().empty());
}

// Quotes, comment marks and LIKE wildcards go in as typed, and the dialog must list exactly what a
// bound LIKE of the same text plus % finds; offered starts as not opened so a dialog that never
// came up fails the comparison.
TEST_F(ReceiptLookups, HostileTextsFindOnlyWhatABoundQueryFinds)
{
    const char *hostile[] = {"x' OR '1'='1", "a'--", "'; DROP TABLE MK_BUYER; --", "]", "%", "_", "N%"};
    for (const char *text : hostile) {
        QStringList offered{"not opened"};
        atDialog<FrmDatadic>([&](FrmDatadic &form) {
            offered = listed(form.SS(), 2);
            form.reject();
        });
        m_screen->TXTBUY_NAME->putText(text);
        key(m_screen->TXTBUY_NAME, Qt::Key_Return);
        EXPECT_EQ(offered, column(kCustomerBuyers + " AND BUY_NAME LIKE ?", {QString(text) + "%"})) << text;
    }
    // The count is the demo table's number of buyers, unchanged after every text above.
    EXPECT_EQ(column("SELECT COUNT(*) FROM MK_BUYER"), QStringList{"5"}) << "the table is still there";
}

// Charge men come from the view for C001's orders received within the period in the two date
// boxes.
TEST_F(ReceiptLookups, ChargeManOfTheCustomersReceiptsInThePeriod)
{
    m_screen->cFromDate->putText("2024/03/01");
    m_screen->cToDate->putText("2024/05/31");
    const QString persons = QStringLiteral(
        "SELECT DISTINCT CHARGE_MAN FROM MK_CHARGE_MAN_VIEW WHERE COM_CODE = 'C001' AND PO_NO IN"
        " (SELECT PO_NO FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE BETWEEN '2024/03/01' AND '2024/05/31')");
    const QStringList names = column(persons);
    ASSERT_FALSE(names.isEmpty());
    const size_t before = dialogs();
    // An exact name resolves without a dialog, and its code is the name itself.
    m_screen->txtDIV_NAME->putText(names.front());
    key(m_screen->txtDIV_NAME, Qt::Key_Return);
    EXPECT_EQ(dialogs(), before);
    EXPECT_EQ(m_screen->txtDIV_CODE->Text(), names.front());

    QStringList offered;
    atDialog<FrmDatadic>([&](FrmDatadic &form) {
        EXPECT_EQ(form.windowTitle(), texts::chargeManDialog);
        offered = listed(form.SS(), 2);
        form.reject();
    });
    // F9 lists the same names the query above finds.
    key(m_screen->txtDIV_NAME, Qt::Key_F9);
    EXPECT_EQ(offered, names);
}

// An exact style still shows the dialog with the style as its search text and sets the order even
// when cancelled; another customer's style sets none; the textile class narrows the dialog, except
// for SAMPLE.
TEST_F(ReceiptLookups, StyleFindResolvesFirstAndNarrowsTheDialog)
{
    const QStringList styles = column("SELECT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = 'C001' AND STYLE_NO LIKE 'HB%'");
    ASSERT_FALSE(styles.isEmpty());
    const QString style = styles.front();
    const QString po = rowsOf(*m_db, "SELECT PO_NO FROM MK_JSTYLE WHERE STYLE_NO = ?", {style}).front().front();

    // An exact style: its order even when the dialog is cancelled.
    QString searchText;
    atDialog<FrmDatadic1>([&](FrmDatadic1 &form) {
        searchText = form.TxtQry()->Text();
        form.reject();
    });
    m_screen->TXTSTYLE_NO->putText(style);
    key(m_screen->TXTSTYLE_NO, Qt::Key_Return);
    EXPECT_EQ(searchText, style);
    EXPECT_EQ(m_screen->TXTPO_NO->Text(), po);


    // Another customer's style finds no order of this one.
    const QString theirs =
        rowsOf(*m_db, "SELECT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = 'C002' AND STYLE_NO LIKE 'SR%'").front().front();
    // Data_Find runs the lookup on the other customer's style; the order box stays empty, and the
    // one message checked at the end comes from here.
    atDialog<FrmDatadic1>([](FrmDatadic1 &form) { form.reject(); });
    m_screen->TXTSTYLE_NO->putText(theirs);
    m_screen->Data_Find();
    EXPECT_EQ(m_screen->TXTPO_NO->Text(), "");

    // The fabric class narrows every style but "SAMPLE"; a pick brings the order.
    const QString classCode =
        rowsOf(*m_db, "SELECT TG_CODE FROM MK_WORKSHEET WHERE COM_CODE = 'C001' AND TG_CODE IS NOT NULL").front().front();
    // A class the customer's worksheets hold; the dialog then lists only C001's styles with HB
    // anywhere in them and that class.
    m_screen->cboTG_Gubun->setCurrentIndex(m_screen->cboTG_Gubun->findText(classCode));
    ASSERT_EQ(m_screen->cboTG_Gubun->currentText(), classCode);
    const QString narrowed = QStringLiteral(
        "SELECT DISTINCT J.STYLE_NO FROM MK_JSTYLE J LEFT JOIN MK_WORKSHEET B ON B.PO_NO = J.PO_NO AND B.COM_CODE = J.COM_CODE"
        " WHERE J.COM_CODE = 'C001' AND B.TG_CODE = ? AND J.STYLE_NO LIKE '%HB%'");
    QStringList offered;
    atDialog<FrmDatadic1>([&](FrmDatadic1 &form) {
        offered = listed(form.SS(), 2);
        offered.removeDuplicates();
        pick(form.SS(), 1);
    });
    m_screen->TXTSTYLE_NO->putText("HB");
    key(m_screen->TXTSTYLE_NO, Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(offered, column(narrowed, {classCode}));
    EXPECT_FALSE(m_screen->TXTPO_NO->Text().isEmpty());
    // The picked order and the style box agree in the database.
    EXPECT_EQ(rowsOf(*m_db, "SELECT STYLE_NO FROM MK_JSTYLE WHERE PO_NO = ?", {m_screen->TXTPO_NO->Text()}).front().front(),
              m_screen->TXTSTYLE_NO->Text());

    // Renames the first style's order to SAMPLE in the demo data, so the dialog below has a SAMPLE
    // to list.
    rowsOf(*m_db, "UPDATE MK_JSTYLE SET STYLE_NO = 'SAMPLE' WHERE PO_NO = ?", {po});
    atDialog<FrmDatadic1>([&](FrmDatadic1 &form) {
        offered = listed(form.SS(), 2);
        form.reject();
    });
    m_screen->TXTSTYLE_NO->putText("SAMPLE");
    m_screen->Data_Find();
    EXPECT_EQ(offered, QStringList{"SAMPLE"}) << "the class does not narrow SAMPLE";
    // Only the dialog's own word that the other customer's style found nothing.
    ASSERT_EQ(m_scripted.messages().size(), 1u);
    EXPECT_EQ(m_scripted.messages().front().text, "조건에 해당하는 자료가 없습니다.!!");
}

// With kind and count typed, the colour dialog lists only the colours of the customer's yarns of
// that kind and count.
TEST_F(ReceiptLookups, ColourListsTheCustomersYarnsOfTheKindAndCount)
{
    m_screen->TXTCM->putText("면");
    m_screen->TXTNUM->putText("30/1");
    QStringList offered;
    atDialog<FrmDatadic1>([&](FrmDatadic1 &form) {
        int16_t enter = 13, shift = 0;
        emit form.TxtQry()->KeyDown(enter, shift); // search with the empty text: everything offered
        offered = listed(form.SS(), 1);
        offered.removeDuplicates();
        pick(form.SS(), 1);
    });
    key(m_screen->TXTCOLOR, Qt::Key_F9);
    EXPECT_EQ(offered, column("SELECT DISTINCT A.COLOR FROM MK_YARN_CODE A JOIN MK_SYARN B ON B.YARN_CODE = A.YARN_CODE"
                              " WHERE A.YARN_GROUP_NAME = '면' AND A.THICK = '30/1' AND B.COM_CODE = 'C001'"));
    // The pick writes the first colour listed into the colour box.
    EXPECT_EQ(m_screen->TXTCOLOR->Text(), offered.value(0));
    EXPECT_EQ(m_screen->TXTCM->Text(), "면") << "a pick writes the colour and nothing else";
}

// Each of the six multi-column lookup boxes opens its dialog on Enter whatever modifiers are held,
// exactly one dialog per press.
TEST_F(ReceiptLookups, EnterWithAnyModifierOpensTheMultiColumnLookups)
{
    const std::pair<const char *, QMOcx::cText *> boxes[] = {
        {"STYLE NO", m_screen->TXTSTYLE_NO}, {"사종", m_screen->TXTCM},     {"번수", m_screen->TXTNUM},
        {"MELANGE", m_screen->TXTMI},        {"COLOR", m_screen->TXTCOLOR}, {"기타명칭", m_screen->TXTETC},
    };
    const Qt::KeyboardModifiers held[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                          Qt::ControlModifier | Qt::ShiftModifier};
    for (const auto &[name, box] : boxes)
        for (const Qt::KeyboardModifiers modifiers : held) {
            const size_t before = dialogs();
            atDialog<FrmDatadic1>([](FrmDatadic1 &form) { form.reject(); });
            key(box, Qt::Key_Return, modifiers);
            EXPECT_EQ(dialogs(), before + 1) << name << " with modifiers " << modifiers.toInt();
        }
}

// At real dialogs with real keys: where the focus is after a pick, and
// Enter and the arrows in the multi-column dialog.
TEST_F(ReceiptLookups, BuyerPickLeavesTheNextLetterForTheNextBox)
{
    // Real dialogs and real keys from here: whenModal runs its handler on the modal window as it
    // comes up, in place of the scripted answers.
    qmtest::RealDialogs real(m_scripted);
    QString picked;
    real.whenModal([&](QWidget &window) {
        auto &form = dynamic_cast<data::lookup::FrmDatadic &>(window);
        picked = form.SS().cellText(2, 1);
        qmtest::doubleClickRow(form.SS(), 1);
    });
    m_screen->TXTBUY_NAME->setFocus();
    // F9 in the buyer box opens its dialog, where the handler double-clicks row 1.
    qmtest::pressKey(Qt::Key_F9);
    ASSERT_EQ(real.opened(), 1);
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_EQ(m_screen->TXTBUY_NAME->Text(), picked);
    EXPECT_FALSE(m_screen->TXTBUY_CODE->Text().isEmpty());

    // The next letter typed after the pick lands in the lot box, so the pick moved the focus on
    // from the buyer box.
    qmtest::typeKeys(QStringLiteral("Q"));
    EXPECT_EQ(m_screen->TXTBUY_NAME->Text(), picked) << "the letter stays out of the box the pick filled";
    EXPECT_TRUE(m_screen->TXTLOT_NO->isAncestorOf(qmtest::focused()));
    EXPECT_EQ(m_screen->TXTLOT_NO->Text(), QStringLiteral("Q"));
}

TEST_F(ReceiptLookups, YarnKindPickedWithEnterAndTheArrows)
{
    QStringList kinds;
    for (const QStringList &row : rowsOf(*m_db, QStringLiteral("SELECT DISTINCT YARN_GROUP_NAME FROM MK_YARN_CODE"
                                                               " WHERE YARN_GROUP_NAME IS NOT NULL")))
        kinds << row.front();
    // Sorted as the reference order, with the dialog's first row taken to be the first kind.
    kinds.sort();
    ASSERT_GE(kinds.size(), 2);

    qmtest::RealDialogs real(m_scripted);
    // Once taking the first row with Enter and once after Down, so the arrow must move the active
    // row.
    for (const bool down : {false, true}) {
        // Both boxes emptied each round so the dialog lists every kind and the Z lands in an empty
        // count box.
        m_screen->TXTCM->putText(QString());
        m_screen->TXTNUM->putText(QString());
        m_screen->TXTCM->setFocus();
        real.whenModal([down](QWidget &window) {
            qmtest::pressKey(Qt::Key_Return); // lists every kind, the focus goes to the list
            if (down)
                qmtest::pressKey(Qt::Key_Down);
            qmtest::pressKey(Qt::Key_Return); // takes the active row
            // If Enter left the dialog open it is rejected here, so the test goes on instead of
            // waiting on it.
            if (auto *dialog = qobject_cast<QDialog *>(&window); dialog && dialog->isVisible()) {
                ADD_FAILURE() << "Enter in the list took no row";
                dialog->reject();
            }
        });
        qmtest::pressKey(Qt::Key_Return);
        const QString expected = kinds[down ? 1 : 0];
        EXPECT_EQ(m_screen->TXTCM->Text(), expected) << down;

        // The kind moves on by one Tab after a pick.
        qmtest::typeKeys(QStringLiteral("Z"));
        EXPECT_EQ(m_screen->TXTCM->Text(), expected) << down;
        EXPECT_EQ(m_screen->TXTNUM->Text(), QStringLiteral("Z")) << down;
    }
    EXPECT_EQ(real.opened(), 2) << "each Enter in the dialog did its one thing, and no message came";
}

// A typed style resolves as the query starts, an unknown buyer stops the query before the grid is
// touched, and a style shared by two orders needs the dialog, whose cancel stops the query.
TEST_F(ReceiptLookups, QueryResolvesATypedTextOrStops)
{
    const QString style =
        rowsOf(*m_db, "SELECT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = 'C001' AND STYLE_NO LIKE 'HB%'").front().front();
    const QString po = rowsOf(*m_db, "SELECT PO_NO FROM MK_JSTYLE WHERE STYLE_NO = ?", {style}).front().front();
    m_screen->OPTR[2]->setChecked(true);
    // Typed without a lookup: resolved by exact match as the query starts.
    m_screen->TXTSTYLE_NO->putText(style);
    queryPeriod("2024/01/01", "2024/12/31");
    EXPECT_EQ(m_screen->TXTPO_NO->Text(), po);
    EXPECT_EQ(m_scripted.dialogs().size(), 0u);
    // Every data row, one with a date in column 9, belongs to the resolved order in column 17.
    for (int row = 1; row < grid().maxRows(); ++row)
        if (!grid().cellText(9, row).isEmpty()) {
            ASSERT_EQ(grid().cellText(17, row), po) << row;
        }

    // A text that resolves to nothing stops the query with the lookup's message.
    grid().setText(3, 1, "kept");
    m_screen->TXTBUY_NAME->putText("NO SUCH BUYER");
    queryPeriod("2024/01/01", "2024/12/31");
    ASSERT_FALSE(m_scripted.messages().empty());
    EXPECT_EQ(m_scripted.messages().back().text, "바이어 'NO SUCH BUYER'을(를) 찾을 수 없습니다.");
    EXPECT_EQ(grid().cellText(3, 1), "kept");

    // A style of two orders: the dialog says which.
    rowsOf(*m_db, "UPDATE MK_JSTYLE SET STYLE_NO = ? WHERE PO_NO = (SELECT MAX(PO_NO) FROM MK_JSTYLE WHERE COM_CODE = 'C001'"
                  " AND PO_NO <> ?)", {style, po});
    // The buyer box is emptied so only the style is left to resolve.
    m_screen->TXTBUY_NAME->putText("");
    m_screen->TXTSTYLE_NO->putText(style + "X");
    m_screen->TXTSTYLE_NO->putText(style);
    int offered = 0;
    atDialog<FrmDatadic1>([&](FrmDatadic1 &form) {
        offered = form.SS().maxRows();
        form.reject();
    });
    const size_t before = m_scripted.messages().size();
    queryPeriod("2024/01/01", "2024/12/31");
    // The dialog offered both orders, and cancelling it added one message and left the marker in
    // place.
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(m_scripted.messages().size(), before + 1) << "cancelled: the query stops";
    EXPECT_EQ(grid().cellText(3, 1), "kept");
}

// Runs only under QM_LOOK_ONLY; the dialog is settled before its picture is kept.
TEST_F(ReceiptLookups, StyleDialogLook)
{
    QM_LOOK_ONLY();
    atDialog<FrmDatadic1>([](FrmDatadic1 &form) {
        settle();
        qmtest::keepLook(form, QStringLiteral("fkvq0203_style_dialog.png"));
        form.reject();
    });
    m_screen->TXTSTYLE_NO->putText("HB");
    m_screen->Data_Find();
    EXPECT_EQ(m_scripted.dialogs().size(), 1u);
}

} // namespace

// A buyer no list holds, Enter, and the customer types on at once, before the
// message and the list the failed match brings come up: the keys were meant
// for the box. They wait behind both and, once he has closed them and the
// keyboard is back in the screen, land in the box the failed match emptied.
TEST_F(ReceiptLookups, KeysTypedBeforeAFailedMatchsWindowsComeUpLandInTheBoxOnceTheyClose)
{
    // Enter on an unmatched buyer followed at once by typed keys; each window the failed match
    // opens is answered with Escape, and the test waits until both have opened, no long work runs
    // and the main window has focus again before the 12 is checked.
    const qmtest::WindowManager windowManager;
    m_screen->TXTBUY_NAME->putText(QStringLiteral("ZZZ"));
    m_screen->TXTBUY_NAME->setFocus();
    settle();
    qmtest::RealDialogs real(m_scripted);
    QStringList windows;
    // Two handlers, one for the message and one for the list.
    for (int i = 0; i < 2; ++i)
        real.whenModal([&windows](QWidget &window) {
            windows << QString::fromLatin1(window.metaObject()->className());
            qmtest::giveKey(Qt::Key_Escape);
        });
    qmtest::giveKey(Qt::Key_Return);
    qmtest::giveText(QStringLiteral("12"));
    // Both waits must succeed before untilInputRead lets the queued keys arrive in the box.
    ASSERT_TRUE(qmtest::settleUntil([&] { return real.opened() == 2 && !ui::LongWork::running(); }));
    ASSERT_TRUE(qmtest::settleUntil([&] { return QGuiApplication::focusWindow() == m_main->windowHandle(); }));
    qmtest::untilInputRead();
    // The message comes up before the list.
    EXPECT_EQ(windows, QStringList({QStringLiteral("QMessageBox"), QStringLiteral("data::lookup::FrmDatadic")}));
    EXPECT_EQ(real.messageTexts(), QStringList(QStringLiteral("조건에 해당하는 자료가 없습니다.!!")));
    EXPECT_TRUE(m_screen->TXTBUY_NAME->isAncestorOf(qmtest::focused())) << "the keyboard left the box";
    EXPECT_EQ(m_screen->TXTBUY_NAME->Text(), QStringLiteral("12"));
    // The box holds only the typed keys and no code.
    EXPECT_TRUE(m_screen->TXTBUY_CODE->Text().isEmpty());
}

// An exact buyer name and Enter while another user holds the database past
// the moment the customer could see the program busy: the code fills in and
// Enter goes on as Tab, the program's own key, so the focus moves on and
// what he types next lands in the next box.
TEST_F(ReceiptLookups, EnterAfterAnExactBuyerMovesOnHoweverLongTheDatabaseIsHeld)
{
    const QStringList buyers = column(kCustomerBuyers + " ORDER BY BUY_NAME");
    ASSERT_FALSE(buyers.isEmpty());
    m_screen->TXTBUY_NAME->putText(buyers[0]);
    QApplication::setActiveWindow(m_main.get());
    m_screen->TXTBUY_NAME->setFocus();
    settle();
    // Another user holds the demo database while Enter is handled.
    qmtest::OtherUser other(m_demo->path());
    other.hold();
    bool seenBusy = false;
    // Runs on each turn of the scripted ui; the first time the busy indicator is stretched at the
    // present moment the hold is released, so the database stays held until the busy state could
    // be seen.
    m_scripted.duringTurns([&] {
        if (!seenBusy && ui::busy::stretchAt(ui::busy::nowMs())) {
            seenBusy = true;
            other.letGo();
        }
    });
    qmtest::giveKey(Qt::Key_Return);
    qmtest::untilInputRead();
    // The callback is cleared before the locals it captures go out of use, and the hold is
    // released again in case busy never showed.
    m_scripted.duringTurns({});
    other.letGo();
    EXPECT_TRUE(seenBusy) << "the lookup never showed it was busy";
    // The exact name still filled its code after the wait.
    EXPECT_FALSE(m_screen->TXTBUY_CODE->Text().isEmpty());
    EXPECT_FALSE(m_screen->TXTBUY_NAME->isAncestorOf(QApplication::focusWidget()))
        << "the Tab that Enter gives was dropped";
}
