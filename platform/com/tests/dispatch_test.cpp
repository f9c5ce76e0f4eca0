/*
 * Tests the late-bound member table of Dispatch through Counter, which registers each member in
 * its constructor under a name and a dispatch id, as getter, setter or method lambdas over Args.
 * The tests reach the same members by name in any case and by id through invoke. They check that
 * writes into Args come back to the caller and that an indexed property takes its index as the
 * first argument. Unknown or wrong-kind access must raise 438, with typeName as the error's
 * source.
 */
#include "platform/com/Dispatch.h"
#include "platform/vb/Error.h"
#include "testing/support/ErrorNumber.h"

#include <array>
#include <gtest/gtest.h>

using namespace com;

namespace {

// A small late-bound class: a read/write property, a read-only one, an
// indexed one, a method with a by-reference argument.
class Counter : public Dispatch {
public:
    Counter()
    {
        // Text is the DISPID_VALUE member, so invoke with that id and PropertyGet reads it.
        addProperty("Text", DISPID_VALUE, [this](Args &) { return Variant(m_text); },
                    [this](Args &, const Variant &v) { m_text = v.toString(); });
        // Count is registered with a getter only, which is why a put on it raises.
        addProperty("Count", 1, [this](Args &) { return Variant(int32_t(m_count)); });
        // The index is the first argument; std::array::at throws std::out_of_range for an index
        // above 2, not a run-time error.
        addProperty("Cell", 2, [this](Args &a) { return Variant(m_cells.at(a.at(0).toInteger())); },
                    [this](Args &a, const Variant &v) { m_cells.at(a.at(0).toInteger()) = v.toString(); });
        addMethod("AddTo", 3, [this](Args &a) {
            ++m_count;
            // Writing into a.at(0) is what returns the value by reference: 10 becomes 10 + 1 = 11,
            // then 11 + 2 = 13 on the second call.
            a.at(0) = Variant(int32_t(a.at(0).toLong() + m_count)); // by reference
            return Variant(true);
        });
    }
    QString typeName() const override { return "Counter"; }

private:
    QString m_text;
    int m_count = 0;
    std::array<QString, 3> m_cells;
};

} // namespace

TEST(DispatchTest, NamesMatchInAnyCaseAndIdsReachTheSameMember)
{
    Counter c;
    c.put("tEXT", "안녕");
    EXPECT_EQ(c.get("TEXT").toString(), "안녕");
    Args none;
    EXPECT_EQ(c.invoke(DISPID_VALUE, InvokeKind::PropertyGet, none).toString(), "안녕");
    EXPECT_EQ(c.dispIdOf("addto"), 3);
}

TEST(DispatchTest, ByReferenceArgumentsComeBackToTheCaller)
{
    Counter c;
    Args args{Variant(int32_t(10))};
    EXPECT_TRUE(c.call("AddTo", args).toBool());
    EXPECT_EQ(args[0].toLong(), 11);
    c.invoke(3, InvokeKind::Method, args);
    EXPECT_EQ(args[0].toLong(), 13);
    EXPECT_EQ(c.get("count").toLong(), 2);
}

TEST(DispatchTest, IndexedPropertyTakesItsIndexInTheSameCall)
{
    Counter c;
    c.put("Cell", "b", {Variant(int16_t(1))});
    EXPECT_EQ(c.get("cell", {Variant(int16_t(1))}).toString(), "b");
    EXPECT_EQ(c.get("cell", {Variant(int16_t(0))}).toString(), "");
}

TEST(DispatchTest, MissingMembersRaise438)
{
    Counter c;
    const struct { const char *what; std::function<void()> call; } cases[] = {
        {"unknown name", [&] { c.call("Refresh"); }},
        {"unknown dispatch id", [&] { Args a; c.invoke(99, InvokeKind::Method, a); }},
        {"put on a read-only property", [&] { c.put("Count", Variant(int32_t(1))); }},
        {"put on a method", [&] { c.put("AddTo", Variant(int32_t(1))); }},
        {"dispatch id of an unknown name", [&] { c.dispIdOf("Nope"); }},
    };
    for (const auto &tc : cases)
        EXPECT_EQ(errorNumberOf(tc.call), vb::errNoSuchMember) << tc.what;
    // If call does not throw, nothing here is checked; the loop above already expects it to raise.
    try {
        c.call("Refresh");
    } catch (const vb::Error &e) {
        EXPECT_EQ(e.source(), "Counter");
        EXPECT_EQ(e.description(), "개체가 이 속성 또는 메서드를 지원하지 않습니다.");
    }
}

TEST(DispatchTest, MemberDeclaredTwiceIsCaughtWhenTheClassIsBuilt)
{
    struct Twice : Dispatch {
        Twice()
        {
            addMethod("Go", 1, [](Args &) { return Variant(); });
            addMethod("GO", 2, [](Args &) { return Variant(); });
        }
        QString typeName() const override { return "Twice"; }
    };
    // Names clash regardless of case, even with different ids, so building Twice throws from its
    // constructor.
    EXPECT_THROW(Twice{}, std::logic_error);
}
