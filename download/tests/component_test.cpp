// The shipped QMdown library: it registers itself and a late-bound caller gets
// a working VelDownload from it by ProgID.
#include "platform/com/Component.h"
#include "platform/com/Library.h"
#include "platform/inet/tests/LoopbackHttpServer.h"
#include "testing/support/TemporaryHome.h"
#include "testing/support/TestApplication.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(QMdownComponent, RegistersAndMakesAWorkingVelDownload)
{
    qmtest::app(); // the download's progress window is a widget
    const qmtest::TemporaryHome home;
    inet::testing::LoopbackHttpServer server;
    // The fresh home has no T.RPT, so Download must fetch; the route sends a Last-Modified because
    // checkForUpdate raises when there is none.
    server.setRoute("/download/T.RPT", {.body = "template", .lastModified = QDateTime::currentDateTimeUtc()});

    QString error;
    void *library = com::loadLibrary(QStringLiteral(QM_DOWNLOAD_COMPONENT), &error);
    ASSERT_TRUE(library) << error.toStdString();
    const auto registerServer = reinterpret_cast<com::RegisterEntry>(com::entryPoint(library, "DllRegisterServer"));
    ASSERT_TRUE(registerServer);
    // The ProgID lookup further down depends on this registration having succeeded.
    ASSERT_EQ(registerServer(), com::S_OK);
    // The other three standard in-process server entry points must at least be exported.
    for (const char *name : {"DllUnregisterServer", "DllGetClassObject", "DllCanUnloadNow"})
        EXPECT_TRUE(com::entryPoint(library, name)) << name;

    const com::ObjectRef object = com::createObject(QStringLiteral("QMdown.VelDownload"));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->typeName(), "VelDownload");
    // Arguments go by position as Url, SaveLoc and FileName, the order the Download dispatch
    // method reads them in.
    com::Args args{com::Variant(server.url("download")), com::Variant(home.path()), com::Variant("T.RPT")};
    EXPECT_TRUE(object->call("Download", args).toBool());
    EXPECT_TRUE(object->get("IsDowned").toBool());
    QFile file(home.filePath("T.RPT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "template");
}
