/*
 * Tests the built control library as a loaded component: its register and unregister entry points,
 * creating each registered class by ProgId, late-bound property and method calls, the enumeration
 * object, and how a reference and a control widget outlive each other. The fixture gives each test
 * an application object and a temporary home, and calls exports of the library at
 * QM_CONTROLS_COMPONENT by name. The first test depends on DllRegisterServer writing the keys that
 * createObject then resolves. The second test registers the linked classes in-process instead.
 */
#include "controls/component/ComponentClasses.h"
#include "controls/entry/Control.h"
#include "controls/entry/cText.h"
#include "controls/entry/tests/TestSupport.h"

#include "platform/com/Library.h"
#include "testing/support/TemporaryHome.h"
#include "platform/vb/Error.h"
#include "platform/win/Registry.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace QMOcx;

namespace {

class ControlLibrary : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    // Loads the component and looks up an export by name; a missing export gives E_FAIL instead of
    // calling through a null pointer.
    static com::HRESULT callEntry(const char *name)
    {
        void *library = com::loadLibrary(QStringLiteral(QM_CONTROLS_COMPONENT));
        auto entry = reinterpret_cast<com::RegisterEntry>(com::entryPoint(library, name));
        return entry ? entry() : com::E_FAIL;
    }
    tests::AppInit init;
    qmtest::TemporaryHome home;
};

} // namespace

TEST_F(ControlLibrary, RegistersEveryProgIdAndCreatesControlsByName)
{
    // Registration must succeed first, because the loop reads the keys it writes and creates
    // objects through them.
    ASSERT_EQ(callEntry("DllRegisterServer"), com::S_OK);
    const struct {
        const char *progId, *classId, *typeName;
    } classes[] = {
        {"QMOcx.cText", "{01AF4DF0-EE90-4633-B164-87D88426AB97}", "cText"},
        {"QMOcx.dDate", "{734F7B5B-E0F6-4BFD-935D-68A677EAA4C6}", "dDate"},
        {"QMOcx.cFloat", "{8F7435E3-5A5C-4151-BA24-F5F47C5A6EBE}", "cFloat"},
        {"QMOcx.cMask", "{BC17F538-ED32-49F7-9C44-EDB6CCA9C5B7}", "cMask"},
        {"QMOcx.xToolbar", "{8CD0188C-3026-4C07-BA0C-EDB3665B0390}", "xToolbar"},
        {"QMOcx.btnButton", "{6EC24B88-A169-490A-9E84-7552DDCBEBCC}", "btnButton"},
        {"QMOcx.lTitle", "{5EB674ED-1BC7-4458-9D42-1DF8BD352B12}", "lTitle"},
        {"QMOcx.xPanel", "{0832AC3D-AEA9-42B6-AB60-7B54FA37F1F3}", "xPanel"},
        {"QMOcx.sSpread", "{BF33DB7A-B262-43AD-8981-B37199759A2A}", "sSpread"},
    };
    for (const auto &c : classes) {
        EXPECT_EQ(win::regReadString(win::HKEY_CLASSES_ROOT, QString(c.progId) + "\\CLSID", {}), c.classId);
        // The server path is compared in canonical form, so a path reached through a link or
        // relative segments still matches.
        EXPECT_EQ(win::regReadString(win::HKEY_CLASSES_ROOT, QString("CLSID\\") + c.classId + "\\InprocServer32", {}),
                  QFileInfo(QM_CONTROLS_COMPONENT).canonicalFilePath());
        com::ObjectRef object = com::createObject(c.progId);
        ASSERT_TRUE(object) << c.progId;
        EXPECT_EQ(object->typeName(), c.typeName);
    }
    // The test expects ProgId lookup to ignore case: the lower-case name must still give a working
    // cText.
    com::ObjectRef text = com::createObject("qmocx.ctext");
    text->put("MaxLength", int32_t(20));
    text->put("Text", QStringLiteral("거래처"));
    EXPECT_EQ(text->get("Text").toString(), "거래처");
    // hlen counts the three Hangul characters as 6, two per character, and MaxLength 20 leaves
    // room for that text unchanged.
    EXPECT_EQ(text->call("hlen", {com::Variant(QStringLiteral("거래처"))}).toInteger(), 6);
    // Unregistering last removes what the first call wrote.
    ASSERT_EQ(callEntry("DllUnregisterServer"), com::S_OK);
}

TEST_F(ControlLibrary, EnumerationByName)
{
    // No registry is involved here; createObject finds clsEnum among the linked classes.
    com::registerInProcess(componentClasses());
    com::ObjectRef e = com::createObject("QMOcx.clsEnum");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->get("한글").toInteger(), 10);
    EXPECT_EQ(e->get("영문").toInteger(), 8);
    EXPECT_EQ(e->get("현재상태유지").toInteger(), 0);
    EXPECT_EQ(e->get("사용못함").toInteger(), 3);
    EXPECT_EQ(e->get("SS_ACTION_SMARTPRINT").toLong(), 32);
    EXPECT_EQ(e->get("OperationModeSingle").toLong(), 3);
    EXPECT_EQ(e->get("고정단일").toLong(), 1);
    EXPECT_EQ(e->get("DispNumbers").toLong(), 1);
}

TEST_F(ControlLibrary, ReferenceOwnsAControlWithoutHostAndSurvivesOneDeletedByItsHost)
{
    com::ObjectRef owned = Control::owningReference(new cText);
    QPointer<Control> control = Control::fromObject(owned);
    ASSERT_TRUE(control);
    owned.reset();
    // The reference was the only owner, so its deleter destroyed the widget and the guarded
    // pointer is now null.
    EXPECT_FALSE(control) << "the last reference deletes the control";

    QWidget host;
    com::ObjectRef placed = Control::owningReference(new cText);
    Control *c = Control::fromObject(placed);
    c->setParent(&host);
    // Deleting the widget directly is what a closing host window does; the reference still holds
    // the member table.
    delete c; // the host's window closes first
    try {
        placed->get("Text");
        FAIL() << "a call on a deleted control must fail";
    } catch (const vb::Error &e) {
        // The member table stays alive, but every member checks for its control first and raises
        // error 91 once the control is gone.
        EXPECT_EQ(e.number(), 91);
    }
    placed.reset(); // and releasing the reference afterwards is harmless
}
