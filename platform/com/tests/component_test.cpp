/*
 * Tests how components are registered, created and refused, using a test library. Registration
 * writes ProgID and CLSID keys into HKEY_CLASSES_ROOT, createObject follows those keys to a
 * library and builds the object, and unregistration removes the keys again. Each test gets its own
 * TemporaryHome, which SetUp checks is valid. Further tests check that every broken link between
 * ProgID, CLSID and library raises the same cannot-create error. Others check that a library
 * someone other than the user could have changed is refused, that classes linked into the program
 * need no registry, and how DllGetClassObject answers lookups.
 */
#include "platform/com/Component.h"
#include "platform/com/Library.h"
#include "platform/vb/Error.h"
#include "platform/win/Registry.h"
#include "platform/win/tests/HostileFiles.h"
#include "testing/support/ErrorNumber.h"
#include "testing/support/TemporaryHome.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace com;

namespace {

const QString kGreeterId = QStringLiteral("{6B1D2C1E-0A4F-4C2B-9D7E-3F5A8B9C0D11}");

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_home.isValid()); }

    // A missing entry point yields E_FAIL, so the test fails on the compared value instead of
    // calling through a null pointer.
    static HRESULT callEntry(const char *name)
    {
        void *library = loadLibrary(QStringLiteral(QM_TEST_COMPONENT));
        auto entry = reinterpret_cast<RegisterEntry>(entryPoint(library, name));
        return entry ? entry() : E_FAIL;
    }

    qmtest::TemporaryHome m_home;
};

} // namespace

TEST_F(ComponentTest, RegisterCreateCallByNameUnregister)
{
    ASSERT_EQ(callEntry("DllRegisterServer"), S_OK);
    // Registration maps the ProgID to the CLSID, and the CLSID's InprocServer32 default value to
    // the library's canonical path.
    EXPECT_EQ(win::regReadString(win::HKEY_CLASSES_ROOT, "QmTest.Greeter\\CLSID", {}), kGreeterId);
    EXPECT_EQ(win::regReadString(win::HKEY_CLASSES_ROOT, "CLSID\\" + kGreeterId + "\\InprocServer32", {}),
              QFileInfo(QM_TEST_COMPONENT).canonicalFilePath());

    // The ProgID is matched in any case, as the odd casing here shows.
    ObjectRef greeter = createObject("qmtest.GREETER");
    ASSERT_TRUE(greeter);
    EXPECT_EQ(greeter->typeName(), "Greeter");
    greeter->put("greeting", "반갑습니다");
    Args args{Variant("홍길동")};
    // The call returns 9 and also rewrites its argument in place with the stored greeting, so
    // by-reference arguments reach back through createObject's objects.
    EXPECT_EQ(greeter->call("GREET", args).toLong(), 9);
    EXPECT_EQ(args[0].toString(), "반갑습니다 홍길동");

    ASSERT_EQ(callEntry("DllUnregisterServer"), S_OK);
    EXPECT_FALSE(win::regReadString(win::HKEY_CLASSES_ROOT, "QmTest.Greeter\\CLSID", {}).has_value());
    EXPECT_FALSE(win::regReadString(win::HKEY_CLASSES_ROOT, "CLSID\\" + kGreeterId + "\\InprocServer32", {}).has_value());
    EXPECT_EQ(errorNumberOf([] { createObject("QmTest.Greeter"); }), vb::errCannotCreateObject);
    // the object made before lives on
    EXPECT_EQ(greeter->get("Greeting").toString(), "반갑습니다");
    // unregistering again is no failure
    EXPECT_EQ(callEntry("DllUnregisterServer"), S_OK);
}

TEST_F(ComponentTest, EveryBrokenLinkGivesError429)
{
    ASSERT_EQ(callEntry("DllRegisterServer"), S_OK);
    const QString missingId = "{00000000-0000-0000-0000-0000000000AA}";
    const QString plainId = "{00000000-0000-0000-0000-0000000000BB}";
    const QString strangerId = "{00000000-0000-0000-0000-0000000000CC}";
    const auto link = [](const QString &progId, const QString &classId, const QString &path) {
        win::regWriteString(win::HKEY_CLASSES_ROOT, progId + "\\CLSID", {}, classId);
        if (!path.isEmpty())
            win::regWriteString(win::HKEY_CLASSES_ROOT, "CLSID\\" + classId + "\\InprocServer32", {}, path);
    };
    // Broken links set up here are a CLSID whose path names no file, a library with no component
    // entry points, the real component under a CLSID it does not serve, and a CLSID with no
    // InprocServer32 path. "QmTest.Unknown" has no key at all.
    link("QmTest.NoFile", missingId, m_home.filePath("gone.so"));
    link("QmTest.NoEntry", plainId, QM_TEST_PLAIN);
    link("QmTest.Stranger", strangerId, QM_TEST_COMPONENT);
    link("QmTest.NoPath", "{00000000-0000-0000-0000-0000000000DD}", {});

    const char *cases[] = {"QmTest.Unknown", "QmTest.NoFile", "QmTest.NoEntry", "QmTest.Stranger",
                           "QmTest.NoPath", "QmTest.Broken"};
    for (const char *progId : cases)
        EXPECT_EQ(errorNumberOf([&] { createObject(progId); }), vb::errCannotCreateObject) << progId;
}

// A hive names the library an object is made from: one another user could have
// put in place or changed is not loaded, whatever the hive says, and the
// object is not made. The user's own library, and the user's own link to it,
// keep working.
TEST_F(ComponentTest, ALibraryThatIsNotTheUsersAloneIsNotLoaded)
{
    // Cases that hand a file to another user need that right; without it they are passed over, the
    // rest still run, and the test ends as skipped.
    const bool canActAsOther = wintest::canGiveAway();
    struct Case {
        const char *name;
        bool needsOther;
        // Turns the user's copy of the library at path into the case; link is a free name beside it.
        std::function<bool(const QString &path, const QString &link)> make;
        bool loads;
    } cases[] = {
        {"a library others can write", false,
         [](const QString &path, const QString &) { return wintest::setMode(path, 0757); }, false},
        {"a library its group can write", false,
         [](const QString &path, const QString &) { return wintest::setMode(path, 0775); }, false},
        {"another user's library", true, [](const QString &path, const QString &) { return wintest::giveAway(path); },
         false},
        {"another user's link to the user's library", true,
         [](const QString &path, const QString &link) { return QFile::link(path, link) && wintest::giveAway(link); },
         false},
        {"the user's own library", false, [](const QString &, const QString &) { return true; }, true},
        {"the user's link to the user's own library", false,
         [](const QString &path, const QString &link) { return QFile::link(path, link); }, true},
    };
    // n grows only for cases that run, so file names stay unique within the loop.
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsOther && !canActAsOther)
            continue;
        // A copy of its own for each case: a library once loaded stays loaded.
        const QString path = m_home.filePath(QStringLiteral("component%1.so").arg(++n));
        const QString link = m_home.filePath(QStringLiteral("link%1.so").arg(n));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QM_TEST_COMPONENT), path));
        // Each copy starts at 0755, writable by its owner alone, so only the case's make step
        // decides whether it is refused.
        ASSERT_TRUE(wintest::setMode(path, 0755));
        ASSERT_TRUE(c.make(path, link));
        // The registry names the link whenever make created one, even a dangling one, which is why
        // isSymLink is tested besides exists; otherwise it names the copy itself.
        const QString named = QFileInfo::exists(link) || QFileInfo(link).isSymLink() ? link : path;
        ASSERT_EQ(win::regWriteString(win::HKEY_CLASSES_ROOT, "QmTest.Greeter\\CLSID", {}, kGreeterId),
                  win::ERROR_SUCCESS);
        ASSERT_EQ(win::regWriteString(win::HKEY_CLASSES_ROOT, "CLSID\\" + kGreeterId + "\\InprocServer32", {}, named),
                  win::ERROR_SUCCESS);

        // errorNumberOf gives 0 when nothing is raised, so cases that load expect 0.
        EXPECT_EQ(errorNumberOf([] { createObject("QmTest.Greeter"); }), c.loads ? 0 : vb::errCannotCreateObject);
    }
    if (!canActAsOther)
        GTEST_SKIP() << "another user's libraries need the rights to give a file away";
}

TEST_F(ComponentTest, ClassesLinkedIntoTheProgramNeedNoRegistration)
{
    struct Local : Dispatch {
        QString typeName() const override { return "Local"; }
    };
    // The table is static, so it stays alive after the test body returns; construct<Local> is what
    // builds each object.
    static const ComponentInfo classes[] = {{"QmTest.Local", "{00000000-0000-0000-0000-0000000000EE}", &construct<Local>}};
    registerInProcess(classes);
    ObjectRef local = createObject("QMTEST.LOCAL");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->typeName(), "Local");
}

TEST_F(ComponentTest, ClassObjectsAreFoundByClassIdInAnyCase)
{
    void *library = loadLibrary(QM_TEST_COMPONENT);
    auto getClass = reinterpret_cast<ClassObjectEntry>(entryPoint(library, "DllGetClassObject"));
    ASSERT_NE(getClass, nullptr);
    const ComponentInfo *info = nullptr;
    // The class id is passed in lower case and still found.
    EXPECT_EQ(getClass(kGreeterId.toLower().toUtf8().constData(), &info), S_OK);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->progId, "QmTest.Greeter");
    // An unknown id returns CLASS_E_CLASSNOTAVAILABLE and also resets info to null; a null out
    // pointer gives E_POINTER.
    EXPECT_EQ(getClass("{00000000-0000-0000-0000-000000000000}", &info), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(getClass(kGreeterId.toUtf8().constData(), nullptr), E_POINTER);
    auto canUnload = reinterpret_cast<RegisterEntry>(entryPoint(library, "DllCanUnloadNow"));
    ASSERT_NE(canUnload, nullptr);
    // DllCanUnloadNow answers S_FALSE here, with the library loaded in this process.
    EXPECT_EQ(canUnload(), S_FALSE);
}
