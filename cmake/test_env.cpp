// Linked into every test program: the environment its cases expect, set before
// main() and before test discovery lists the cases, without a display.
#include <cstdlib>
#include <sys/stat.h>

namespace {
struct TestEnvironment {
    TestEnvironment()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("QM_SOURCE_DIR", QM_TEST_SOURCE_DIR, 0);
        setenv("QM_BUILD_DIR", QM_TEST_BUILD_DIR, 0);
        setenv("QM_OUTPUT_DIR", QM_TEST_OUTPUT_DIR, 0);
        // The fixtures write settings, hives and programs with the modes the
        // process gives; under a desktop's umask 002 the file rule would
        // refuse them and the cases would fail for the developer's umask, not
        // for the product. A case about another umask sets it itself.
        umask(022);
    }
} const environment;
} // namespace
