// Linked into every test program: the environment its cases expect, set before
// main() and before test discovery lists the cases, without a display.
#include <cstdlib>

namespace {
struct TestEnvironment {
    TestEnvironment()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("QM_SOURCE_DIR", QM_TEST_SOURCE_DIR, 0);
        setenv("QM_BUILD_DIR", QM_TEST_BUILD_DIR, 0);
        setenv("QM_OUTPUT_DIR", QM_TEST_OUTPUT_DIR, 0);
    }
} const environment;
} // namespace
