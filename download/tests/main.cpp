// The progress window is a widget, so the download tests run inside an application.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Listing the cases (test discovery) runs without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
