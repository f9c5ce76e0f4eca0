/*
 * Checks MemberTable, which exposes a control's getters, setters and actions through the
 * com::Dispatch returned by object(). A Probe control registers one member of each value type, and
 * the tests put and get them by name. They check that each value is converted to its VB type and
 * that bad values raise the matching vb::Error. They also check that read-only members refuse
 * puts, that the font comes back as a live object, and that a reference kept past the control's
 * deletion raises errObjectNotSet.
 */
#include "controls/entry/tests/TestSupport.h"

#include "controls/entry/MemberTable.h"

#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using namespace QMOcx;

namespace {

// An enum with an int16_t base, to check that such a property is put and read as an Integer.
enum class Mode : int16_t { Off = 0, On = 2 };

// One member of every type a control declares, each put recorded.
class Probe : public Control {
public:
    explicit Probe(QWidget *parent) : Control(QStringLiteral("Probe"), parent)
    {
        // Each member gets a name and a dispatch id. property pairs a getter with a setter,
        // readOnly gives a getter alone, and action gives a method with no value.
        MemberTable t(this, members());
        t.property(QStringLiteral("Flag"), 1, &Probe::flag, &Probe::putFlag);
        t.property(QStringLiteral("Small"), 2, &Probe::small, &Probe::putSmall);
        t.property(QStringLiteral("Long"), 3, &Probe::longValue, &Probe::putLong);
        t.property(QStringLiteral("Size"), 4, &Probe::size, &Probe::putSize);
        t.property(QStringLiteral("Caption"), 5, &Probe::caption, &Probe::putCaption);
        t.property(QStringLiteral("Color"), 6, &Probe::color, &Probe::putColor);
        t.property(QStringLiteral("Mode"), 7, &Probe::mode, &Probe::putMode);
        t.property(QStringLiteral("Font"), 8, &Probe::Font, &Probe::putFont);
        t.readOnly(QStringLiteral("Fixed"), 9, &Probe::fixed);
        t.action(QStringLiteral("Refresh"), 10, &Probe::refresh);
    }

    bool flag() const { return m_flag; }
    void putFlag(bool v) { keep(m_flag, v, "Flag"); }
    int16_t small() const { return m_small; }
    void putSmall(int16_t v) { keep(m_small, v, "Small"); }
    int32_t longValue() const { return m_long; }
    void putLong(int32_t v) { keep(m_long, v, "Long"); }
    float size() const { return m_size; }
    void putSize(float v) { keep(m_size, v, "Size"); }
    QString caption() const { return m_caption; }
    void putCaption(const QString &v) { keep(m_caption, v, "Caption"); }
    uint32_t color() const { return m_color; }
    void putColor(uint32_t v) { keep(m_color, v, "Color"); }
    Mode mode() const { return m_mode; }
    // putMode casts the raw short to Mode and stores it without keep.
    void putMode(int16_t v) { m_mode = Mode(v); }
    QFont Font() const { return m_font; }
    void putFont(const QFont &f) { keep(m_font, f, "Font"); }
    // Non-const getters exist among the controls too.
    bool fixed() { return true; }
    void refresh() { ++refreshes; }

    int refreshes = 0;

private:
    bool m_flag = false;
    int16_t m_small = 0;
    int32_t m_long = 0;
    float m_size = 0;
    QString m_caption;
    uint32_t m_color = 0;
    Mode m_mode = Mode::Off;
    QFont m_font;
};

// Members are built in order: host, then probe as its child, then d bound to probe's dispatch, so
// d must stay declared after probe.
class MemberTableTest : public ::testing::Test {
protected:
    tests::AppInit init;
    QWidget host;
    // host owns probe and deletes it with itself, unless a test deletes probe first.
    Probe *probe = new Probe(&host);
    com::Dispatch &d = *probe->object();
};

TEST_F(MemberTableTest, EachTypeTravelsWithItsConversion)
{
    // put goes in through the dispatch, and expected and type are what get must hand back. "True"
    // becomes true, "12" and 2.5 become the Integers 12 and 2, and an Integer 9 becomes a Single
    // 9.
    struct Case {
        const char *member;
        com::Variant put;
        com::Variant expected;
        com::VarType type;
    } cases[] = {
        {"Flag", com::Variant(QStringLiteral("True")), com::Variant(true), com::VarType::Boolean},
        {"Flag", com::Variant(int32_t(0)), com::Variant(false), com::VarType::Boolean},
        {"Small", com::Variant(QStringLiteral("12")), com::Variant(int16_t(12)), com::VarType::Integer},
        {"Small", com::Variant(2.5), com::Variant(int16_t(2)), com::VarType::Integer},
        {"Long", com::Variant(70000.0), com::Variant(int32_t(70000)), com::VarType::Long},
        {"Size", com::Variant(int16_t(9)), com::Variant(9.0f), com::VarType::Single},
        {"Caption", com::Variant(int32_t(42)), com::Variant(QStringLiteral("42")), com::VarType::String},
        // System colours are negative 32-bit values and come back as stored.
        {"Color", com::Variant(int32_t(0x80000005)), com::Variant(int32_t(0x80000005)), com::VarType::Long},
        {"Mode", com::Variant(int16_t(2)), com::Variant(int16_t(2)), com::VarType::Integer},
    };
    for (const Case &c : cases) {
        d.put(c.member, c.put);
        const com::Variant got = d.get(c.member);
        EXPECT_EQ(got.type(), c.type) << c.member;
        EXPECT_EQ(got, c.expected) << c.member << " put " << c.put.toString().toStdString();
    }
    // The getters show the stored values: the Long put on Color lands as the same bits in a
    // uint32_t, and Mode's Integer 2 is Mode::On.
    EXPECT_EQ(probe->color(), 0x80000005u);
    EXPECT_EQ(probe->mode(), Mode::On);
}

TEST_F(MemberTableTest, BadValuesRaiseTheRuntimeErrors)
{
    // 40000 is past int16_t's 32767, "maybe" is no boolean, and a null can't go into a Long.
    struct Case {
        const char *member;
        com::Variant put;
        int error;
    } cases[] = {
        {"Small", com::Variant(int32_t(40000)), vb::errOverflow},
        {"Flag", com::Variant(QStringLiteral("maybe")), vb::errTypeMismatch},
        {"Long", com::Variant::null(), vb::errInvalidUseOfNull},
    };
    for (const Case &c : cases) {
        try {
            d.put(c.member, c.put);
            ADD_FAILURE() << c.member << " took a bad value";
        } catch (const vb::Error &e) {
            EXPECT_EQ(e.number(), c.error) << c.member;
        }
    }
}

TEST_F(MemberTableTest, ReadOnlyActionsFontAndChangeNotices)
{
    QStringList changed;
    // PropertyChanged is connected before any put, so changed lists every notice in order.
    QObject::connect(probe, &Control::PropertyChanged, [&](const QString &name) { changed << name; });

    EXPECT_TRUE(d.get("Fixed").toBool());
    EXPECT_THROW(d.put("Fixed", false), vb::Error);
    // The member was registered as "Refresh", so this call shows names are matched without regard
    // to case.
    d.call("refresh");
    EXPECT_EQ(probe->refreshes, 1);

    // The font object is live: a change of its size puts the whole font again.
    d.put("Font", com::Variant(QStringLiteral("굴림")));
    EXPECT_EQ(probe->Font().family(), "굴림");
    d.get("Font").toObject()->put("Size", 14.0);
    EXPECT_DOUBLE_EQ(probe->Font().pointSizeF(), 14.0);
    EXPECT_EQ(probe->Font().family(), "굴림");

    d.put("Caption", "x");
    // Two Font notices come first, one from the family put and one from the size change, then the
    // notice from Caption.
    EXPECT_EQ(changed, QStringList({"Font", "Font", "Caption"}));
}

TEST_F(MemberTableTest, ReferenceThatOutlivesTheControlRaises91)
{
    // kept shares the dispatch. Deleting probe also takes it off host, and the dispatch, still
    // alive through kept, then refuses calls with errObjectNotSet.
    std::shared_ptr<com::Dispatch> kept = probe->object();
    delete probe;
    try {
        kept->get("Caption");
        ADD_FAILURE() << "a call on a deleted control went through";
    } catch (const vb::Error &e) {
        EXPECT_EQ(e.number(), vb::errObjectNotSet);
    }
}

} // namespace
