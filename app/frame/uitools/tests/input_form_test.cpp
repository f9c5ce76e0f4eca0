// The form-wide entry test and reset over a small condition form.
#include "app/frame/uitools/InputForm.h"
#include "controls/entry/cFloat.h"
#include "controls/entry/cText.h"
#include "controls/entry/dDate.h"
#include "platform/ui/ScriptedServices.h"
#include "testing/support/TestApplication.h"
#include "platform/vb/Error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace frame;

namespace {

// A number box as the late-bound passes meet it: Value to read, Text to write.
class NumberBox : public QMOcx::Control {
public:
    // Setting broken makes both members raise errInvalidCall, so the filled test's read and the
    // clear's write both fail on this box.
    explicit NumberBox(QWidget *parent)
        : Control(QStringLiteral("cFloat"), parent)
    {
        members().property(
            QStringLiteral("Value"), 0,
            [this](com::Args &) {
                if (broken)
                    vb::raise(vb::errInvalidCall);
                return com::Variant(value);
            },
            [this](com::Args &, const com::Variant &v) { value = v.toDouble(); });
        members().property(
            QStringLiteral("Text"), 1, [this](com::Args &) { return com::Variant(QString::number(value)); },
            [this](com::Args &, const com::Variant &v) {
                if (broken)
                    vb::raise(vb::errInvalidCall);
                value = v.toString().toDouble();
            });
    }
    double value = 0;
    bool broken = false;
};

class InputForm : public ::testing::Test {
protected:
    InputForm()
    {
        // The fixed clock is what a cleared date box shows: 2014/08/16.
        ui.setNow(QDateTime(QDate(2014, 8, 16), QTime(10, 0)));
        // The object name set here is what the exception list is matched against.
        auto named = [](QWidget *w, const char *name) {
            w->setObjectName(QString::fromLatin1(name));
            return w;
        };
        named(nowDate, "NOWDate");
        named(name, "txtCUST_NAME");
        named(moveGo, "txtSS_MOVE_GO");
        named(count, "txtCHIM_CNT");
        named(amount, "txtAMOUNT");
        named(list, "cboGUBUN");
        // A blank first item with no selection: choosing index 0 still counts as empty, and index
        // 1 counts as filled.
        list->addItems({QString(), QStringLiteral("원사"), QStringLiteral("원단")});
        list->setCurrentIndex(-1);
        named(spin, "spnOther");
        // Hidden, and named in a different letter case from the others, yet it is still an entry
        // control.
        hiddenCode->setObjectName(QStringLiteral("TxtCust_CODE"));
        hiddenCode->hide();
        label->setText(QStringLiteral("조회조건"));
        check->setChecked(true);
    }

    qmtest::AppInit init;
    ui::ScriptedServices ui;
    ui::ScopedServices scope{ui};
    QWidget form;
    // Most controls sit one level down in panel, so the passes must walk into containers.
    QWidget *panel = new QWidget(&form); // controls sit in containers
    QMOcx::dDate *nowDate = new QMOcx::dDate(panel);
    QMOcx::cText *name = new QMOcx::cText(panel);
    QLineEdit *moveGo = new QLineEdit(&form);
    NumberBox *count = new NumberBox(panel);
    QMOcx::cFloat *amount = new QMOcx::cFloat(panel);
    QComboBox *list = new QComboBox(panel);
    QSpinBox *spin = new QSpinBox(panel); // its own line edit is no control of the form
    QLineEdit *hiddenCode = new QLineEdit(panel);
    QLabel *label = new QLabel(panel);
    QCheckBox *check = new QCheckBox(panel);
};

} // namespace

TEST_F(InputForm, EntryControlsInFormOrder)
{
    QStringList seen;
    for (const EntryControl &c : entryControls(form))
        seen << c.widget->objectName() + u':' + c.className;
    // panel is form's first child, so all its controls come before moveGo, even though moveGo was
    // made before count. The spin box, label and check box are absent, and a plain line edit
    // reports TextBox.
    EXPECT_EQ(seen, (QStringList{"NOWDate:dDate", "txtCUST_NAME:cText", "txtCHIM_CNT:cFloat", "txtAMOUNT:cFloat",
                                 "cboGUBUN:ComboBox",
                                 "TxtCust_CODE:TextBox", "txtSS_MOVE_GO:TextBox"}))
        << seen.join(' ').toStdString();
}

TEST_F(InputForm, FilledWhenAnyControlOutsideTheExceptionsHoldsAValue)
{
    // Names in the list that match no control on the form are harmless.
    const QStringList screenExceptions{"NOWDate", "txtSS_MOVE_GO", "txtSS_MOVE_MAX", "txtSS_MOVE_NOW"};
    nowDate->putText(QStringLiteral("2014/08/16"));
    moveGo->setText(QStringLiteral("12"));
    EXPECT_TRUE(fnIsInputFilled(form));
    EXPECT_FALSE(fnIsInputFilled(form, screenExceptions)) << "only excepted controls are filled";
    EXPECT_FALSE(fnIsInputFilled(form, {"nowdate", "TXTSS_MOVE_GO"})) << "names match in any case";

    struct Case {
        const char *what;
        std::function<void()> fill;
        bool filled;
    };
    const Case cases[] = {
        {"blank text", [&] { name->putText(QStringLiteral("   ")); }, false},
        {"text", [&] { name->putText(QStringLiteral("동일")); }, true},
        {"number 0", [&] { count->value = 0; }, false},
        {"number", [&] { count->value = -2.5; }, true},
        {"number box", [&] { amount->putValue(12.5); }, true},
        {"first item, no text", [&] { list->setCurrentIndex(0); }, false},
        {"second item", [&] { list->setCurrentIndex(1); }, true},
        {"hidden code box", [&] { hiddenCode->setText(QStringLiteral("C001")); }, true},
        {"spin box", [&] { spin->setValue(5); }, false},
        {"label and check box", [&] { label->setText(QStringLiteral("x")); }, false},
    };
    // Every case starts from empty controls, so only its own change can make the form filled. The
    // excepted date box and moveGo keep their values throughout.
    for (const Case &c : cases) {
        name->putText(QString());
        count->value = 0;
        amount->putValue(0);
        list->setCurrentIndex(-1);
        hiddenCode->clear();
        c.fill();
        EXPECT_EQ(fnIsInputFilled(form, screenExceptions), c.filled) << c.what;
    }
}

TEST_F(InputForm, UnreadableControlMakesTheTestFalse)
{
    // The scan stops with false at the first control it cannot read. count comes after name but
    // before list in form order.
    count->broken = true;
    EXPECT_FALSE(fnIsInputFilled(form));
    list->setCurrentIndex(2); // filled, but after the failure
    EXPECT_FALSE(fnIsInputFilled(form));
    name->putText(QStringLiteral("먼저")); // filled before the failing control ends the scan
    EXPECT_TRUE(fnIsInputFilled(form));
    // With name excepted, the failing box is again met before any filled control.
    EXPECT_FALSE(fnIsInputFilled(form, {"txtCUST_NAME"}));
}

TEST_F(InputForm, ClearResetsEntryControlsAndLeavesTheRest)
{
    nowDate->putText(QStringLiteral("2000/01/01"));
    name->putText(QStringLiteral("이름"));
    moveGo->setText(QStringLiteral("7"));
    count->value = 9;
    amount->putValue(3);
    list->setCurrentIndex(2);
    spin->setValue(5);
    // The exception matches moveGo in any letter case. The date box is not excepted here, so it
    // gets today.
    EXPECT_TRUE(sbInputClear(form, {"TXTSS_MOVE_GO"}));
    EXPECT_EQ(nowDate->Text(), QStringLiteral("2014/08/16"));
    EXPECT_EQ(name->Text(), QString());
    EXPECT_EQ(moveGo->text(), QStringLiteral("7")) << "excepted";
    // The clear writes "0" to Text, which NumberBox turns back into the value 0.
    EXPECT_EQ(count->value, 0);
    EXPECT_EQ(amount->Value(), 0);
    EXPECT_EQ(amount->Text(), QStringLiteral("0"));
    EXPECT_EQ(list->currentIndex(), -1);
    // The spin box, label and check box are not entry controls, so the clear leaves them as they
    // were set.
    EXPECT_EQ(spin->value(), 5);
    EXPECT_EQ(label->text(), QStringLiteral("조회조건"));
    EXPECT_TRUE(check->isChecked());
    EXPECT_FALSE(fnIsInputFilled(form, {"NOWDate", "txtSS_MOVE_GO"})) << "only the excepted box and today are left";

    // One control failing does not stop the pass.
    count->broken = true;
    name->putText(QStringLiteral("다시"));
    hiddenCode->setText(QStringLiteral("C001"));
    // The result is false because count's write failed. Yet name before it and hiddenCode after it
    // are still cleared, and so is moveGo, which is not excepted this time.
    EXPECT_FALSE(sbInputClear(form));
    EXPECT_EQ(name->Text(), QString());
    EXPECT_EQ(hiddenCode->text(), QString());
    EXPECT_EQ(moveGo->text(), QString());
}
