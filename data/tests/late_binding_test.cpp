// The query object as the grid control and the lookup dialogs see it: by
// member name, and as a class of the registered component.
#include "data/Component.h"
#include "data/tests/DemoFixture.h"

#include <dlfcn.h>
#include <map>
#include <set>

using namespace data;
using datatest::QueryFixture;

namespace {

using V = com::Variant;

// Records what reaches its cells and through which member.
class FakeGrid : public com::Dispatch {
public:
    std::map<std::pair<int, int>, std::pair<QString, QString>> cells; // (col, row) → (member, text)
    std::set<int> numberColumns;

    FakeGrid()
    {
        addProperty(QStringLiteral("Col"), 1, [this](com::Args &) { return V(int32_t(m_col)); },
                    [this](com::Args &, const V &v) { m_col = v.toLong(); });
        addProperty(QStringLiteral("Row"), 2, [this](com::Args &) { return V(int32_t(m_row)); },
                    [this](com::Args &, const V &v) { m_row = v.toLong(); });
        int id = 3;
        for (const char *member : {"Text", "Value"})
            addProperty(QString::fromLatin1(member), id++, {}, [this, member](com::Args &, const V &v) {
                cells[{m_col, m_row}] = {QString::fromLatin1(member), v.toString()};
            });
        addProperty(QStringLiteral("CellType"), 5,
                    [this](com::Args &) { return V(int32_t(numberColumns.count(m_col) ? 2 : 1)); });
    }
    QString typeName() const override { return QStringLiteral("Spread"); }

private:
    int m_col = 0, m_row = 0;
};

// A progress bar, number box or panel: keeps what is set, counts repaints,
// and refuses a maximum that is not above the minimum as the real bar does.
class FakeControl : public com::Dispatch {
public:
    std::map<QString, V> values;
    std::vector<V> valueHistory;
    int refreshes = 0;

    FakeControl()
    {
        int id = 1;
        for (const char *name : {"Min", "Max", "Value", "Visible"})
            addProperty(QString::fromLatin1(name), id++, [this, name](com::Args &) { return values[QString::fromLatin1(name)]; },
                        [this, name](com::Args &, const V &v) {
                            const QString key = QString::fromLatin1(name);
                            if (key == QLatin1String("Max") && v.toDouble() <= values[QStringLiteral("Min")].toDouble())
                                vb::raise(vb::errInvalidPropertyValue, vb::standardDescription(vb::errInvalidPropertyValue));
                            if (key == QLatin1String("Value"))
                                valueHistory.push_back(v);
                            values[key] = v;
                        });
        addMethod(QStringLiteral("Refresh"), id, [this](com::Args &) { ++refreshes; return V(); });
    }
    QString typeName() const override { return QStringLiteral("Control"); }
};

class FakeForm : public com::Dispatch {
public:
    std::shared_ptr<FakeControl> bar = std::make_shared<FakeControl>();
    std::shared_ptr<FakeControl> rate = std::make_shared<FakeControl>();
    std::shared_ptr<FakeControl> panel = std::make_shared<FakeControl>();

    FakeForm()
    {
        addProperty(QStringLiteral("ProgressBar1"), 1, [this](com::Args &) { return V(com::ObjectRef(bar)); });
        addProperty(QStringLiteral("FltRate"), 2, [this](com::Args &) { return V(com::ObjectRef(rate)); });
        addProperty(QStringLiteral("PanQry"), 3, [this](com::Args &) { return V(com::ObjectRef(panel)); });
    }
    QString typeName() const override { return QStringLiteral("FrmDic"); }
};

} // namespace

using LateBindingTest = QueryFixture;

// Every step goes through put, get and call with the member named as text, as a late-bound caller
// would; member names match regardless of case, since "EOF" and "Eof", "gdata" and "GData" reach
// the same members.
TEST_F(LateBindingTest, TheGridControlsContractByName)
{
    auto obj = std::make_shared<clsDataModule>();
    com::Args none;
    // Gives the query object the connection read from init's Connect property before anything is
    // opened; the opens below depend on it.
    obj->put(QStringLiteral("setConnect"), init.invoke(QStringLiteral("Connect"), com::InvokeKind::PropertyGet, none));
    com::Args open{V(QStringLiteral("SELECT cust_id, nvl(sale_gu, '') FROM TCFUSER_CUST ORDER BY 1")), V(int16_t(1)),
                   V(int16_t(3))};
    // Returning true is not all the call does: OpenResult rewrites lower-case nvl to isnull and
    // writes the new text back into open[0], the argument the caller passed.
    EXPECT_EQ(obj->call(QStringLiteral("OpenResult"), open), V(true));
    EXPECT_EQ(open[0].toString(), QStringLiteral("SELECT cust_id, isnull(sale_gu, '') FROM TCFUSER_CUST ORDER BY 1"));
    // The demo has two customer logins, so two rows and two selected columns; AbsolutePosition
    // comes back as a 16-bit integer set to 1 on the first row.
    EXPECT_EQ(obj->get(QStringLiteral("RowCount")), V(int32_t(2)));
    EXPECT_EQ(obj->get(QStringLiteral("MaxCols")), V(int32_t(2)));
    EXPECT_EQ(obj->get(QStringLiteral("EOF")), V(false));
    EXPECT_EQ(obj->get(QStringLiteral("AbsolutePosition")), V(int16_t(1)));
    EXPECT_EQ(obj->get(QStringLiteral("Fields"), {V(int16_t(0))}), V(QStringLiteral("demo1")));
    EXPECT_EQ(obj->get(QStringLiteral("gdata"), {V(int16_t(1))}), V(QStringLiteral("1")));
    // From row 1 of 2, two moves step onto row 2 and then past it; both report true, and only
    // after the second does Eof read true.
    EXPECT_EQ(obj->call(QStringLiteral("MoveNext")), V(true));
    EXPECT_EQ(obj->call(QStringLiteral("MoveNext")), V(true));
    EXPECT_EQ(obj->get(QStringLiteral("Eof")), V(true));
    EXPECT_EQ(obj->call(QStringLiteral("MoveFirst")), V(true));
    EXPECT_TRUE(obj->get(QStringLiteral("Fields")).isObject());
    try {
        // RecordCount is not a member of this object, so asking for it raises errNoSuchMember
        // rather than returning an empty value.
        obj->get(QStringLiteral("RecordCount"));
        FAIL();
    } catch (const vb::Error &e) {
        EXPECT_EQ(e.number(), vb::errNoSuchMember);
    }
    // Arguments after the first three bind to the ? placeholders in order, so "a'" reaches the
    // database as a value, quote and all, and the concatenation reads back "a'b".
    com::Args params{V(QStringLiteral("SELECT ? || ?")), V(int16_t(1)), V(int16_t(3)), V("a'"), V("b")};
    // The earlier recordset is closed first; OpenResult on a recordset that is still open fails.
    EXPECT_EQ(obj->call(QStringLiteral("MClose")), V(true));
    EXPECT_EQ(obj->call(QStringLiteral("OpenResult"), params), V(true));
    EXPECT_EQ(obj->get(QStringLiteral("GData"), {V(int16_t(0))}), V(QStringLiteral("a'b")));
}

TEST_F(LateBindingTest, SSDataDicFillsTheGridFromTheCurrentRow)
{
    auto grid = std::make_shared<FakeGrid>();
    // Column 3 reports CellType 2, so its 12.5 should arrive through Value rather than Text.
    grid->numberColumns = {3};
    q.DataSS(grid);
    // Three rows ordered by cust_id (demo1, demo2, demo3); the third row has a 1 and a non-null
    // last column so both column kinds are seen.
    QString sql = QStringLiteral("SELECT cust_id, com_code, 12.5, NULL FROM TCFUSER_CUST UNION ALL "
                                 "SELECT 'demo3', 'C003', 1, 'x' ORDER BY 1");
    ASSERT_TRUE(q.OpenResult(sql, 1, 3));
    q.MoveNext(); // the fill starts where the recordset stands
    auto form = std::make_shared<FakeForm>();
    // Called with a form and no column count, it writes only two columns. It fills from demo2
    // onward into grid rows 1 and 2, sets the bar's Max to the row count 3, and steps Value
    // through 0, 1, 2.
    q.SSDataDic(form);
    using Cell = std::pair<QString, QString>;
    const std::map<std::pair<int, int>, Cell> twoColumns = {
        {{1, 1}, {"Text", "demo2"}}, {{2, 1}, {"Text", "C002"}}, {{1, 2}, {"Text", "demo3"}}, {{2, 2}, {"Text", "C003"}}};
    EXPECT_EQ(grid->cells, twoColumns);
    EXPECT_EQ(form->bar->values["Max"], V(int32_t(3)));
    EXPECT_EQ(form->bar->valueHistory, (std::vector<V>{V(int32_t(0)), V(int32_t(1)), V(int32_t(2))}));
    // Two of three rows were filled, so the rate box shows 2 / 3 × 100, about 66.67.
    EXPECT_DOUBLE_EQ(form->rate->values["Value"].toDouble(), 2.0 / 3.0 * 100.0);
    // At the end the panel is hidden and repainted once.
    EXPECT_EQ(form->panel->values["Visible"], V(false));
    EXPECT_EQ(form->panel->refreshes, 1);

    grid->cells.clear();
    q.MoveFirst();
    // Without a form no progress controls are touched. A column count of 4 from the first row
    // fills 3 rows × 4 columns, which gives the 12 cells checked next.
    q.SSDataDic(nullptr, V(int32_t(4)));
    ASSERT_EQ(grid->cells.size(), 12u);
    EXPECT_EQ(grid->cells[std::make_pair(3, 1)], Cell("Value", "12.5"));
    // The NULL in column 4 becomes an empty Text, not a missing cell.
    EXPECT_EQ(grid->cells[std::make_pair(4, 1)], Cell("Text", ""));
    EXPECT_EQ(grid->cells[std::make_pair(4, 3)], Cell("Text", "x"));
}

TEST_F(LateBindingTest, SSDataDicOnNoRowsShowsAnEmptyListAndCountsPast32767)
{
    auto grid = std::make_shared<FakeGrid>();
    q.DataSS(grid);
    QString none = QStringLiteral("SELECT cust_id, com_code FROM TCFUSER_CUST WHERE 1 = 0");
    ASSERT_TRUE(q.OpenResult(none, 1, 3));
    auto form = std::make_shared<FakeForm>();
    q.SSDataDic(form);
    // No rows means no cell writes at all, yet the panel is still hidden as after a normal fill.
    EXPECT_TRUE(grid->cells.empty());
    EXPECT_EQ(form->panel->values["Visible"], V(false));
    q.MClose();

    // 32770 rows is three more than the largest 16-bit signed value, so the row counter and the
    // bar's Value must both be wider than 16 bits.
    QString many = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32770) "
                                  "SELECT i, 'x' FROM n");
    ASSERT_TRUE(q.OpenResult(many, 1, 3));
    q.SSDataDic(form);
    EXPECT_EQ(grid->cells[std::make_pair(1, 32770)], std::make_pair(QStringLiteral("Text"), QStringLiteral("32770")));
    EXPECT_EQ(form->bar->values["Value"], V(int32_t(32770)));
}

TEST(ComponentTest, ClassesAreCreatedByProgIdInProcessAndThroughTheRegisteredLibrary)
{
    datatest::DemoFixture demoDb;
    // RTLD_NOW resolves every symbol at load, so a library with unresolved references fails here
    // with dlerror's text rather than later.
    void *library = dlopen(QM_DATA_COMPONENT, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(library) << dlerror();
    using Entry = com::HRESULT (*)();
    const auto registerServer = reinterpret_cast<Entry>(dlsym(library, "DllRegisterServer"));
    const auto unregisterServer = reinterpret_cast<Entry>(dlsym(library, "DllUnregisterServer"));
    // All four standard in-process server exports must be present, not only the two called here.
    ASSERT_TRUE(registerServer && unregisterServer && dlsym(library, "DllGetClassObject") && dlsym(library, "DllCanUnloadNow"));
    ASSERT_EQ(registerServer(), com::S_OK);
    EXPECT_EQ(com::createObject(QStringLiteral("QMDll_osta.clsDataInit"))->typeName(), QStringLiteral("clsDataInit"));
    // The ProgId is matched without regard to case; the type name that comes back keeps its own
    // spelling.
    EXPECT_EQ(com::createObject(QStringLiteral("qmdll_osta.CLSDATAMODULE"))->typeName(), QStringLiteral("clsDataModule"));
    ASSERT_EQ(unregisterServer(), com::S_OK);
    // Once unregistered, the ProgId no longer resolves and createObject raises vb::Error instead
    // of returning null.
    EXPECT_THROW(com::createObject(QStringLiteral("QMDll_osta.clsDataModule")), vb::Error);

    // Registering the classes in process makes them creatable without the library, and the object
    // is then of the very clsDataModule type linked into the test.
    com::registerInProcess(componentClasses());
    const auto module = com::createObject(QStringLiteral("QMDll_osta.clsDataModule"));
    EXPECT_TRUE(std::dynamic_pointer_cast<clsDataModule>(module));
}
