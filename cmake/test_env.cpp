// Linked into every test program: the environment its cases expect, set before
// main() and before test discovery lists the cases, without a display.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The variables that lead to the user's own folders past HOME.
const char *const kUsersFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "QM_HOME"};
// Names the home a test runs in, for what the test starts.
const char kTestHome[] = "QM_TEST_HOME";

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
        ownHome();
    }

    ~TestEnvironment()
    {
        // A child forked from the program that ends through exit() leaves the home to it.
        if (home.empty() || getpid() != owner)
            return;
        std::error_code error;
        std::filesystem::remove_all(home, error);
    }

    // Whatever a case, or a program it starts, writes under HOME lands in a
    // folder of the program's own, never in the user's home: settings,
    // caches, the folders of a program started without a QM_HOME. A program a
    // test started keeps that test's home.
    void ownHome()
    {
        const char *given = getenv("HOME");
        const char *test = getenv(kTestHome);
        if (given && test && std::string(given) == test)
            return;
        const char *temporary = getenv("TMPDIR");
        std::string path = std::string(temporary && *temporary ? temporary : "/tmp") + "/qm-test-home.XXXXXX";
        if (!mkdtemp(path.data())) {
            std::perror("test program: no home of its own could be made");
            std::exit(1);
        }
        home = path;
        owner = getpid();
        setenv("HOME", home.c_str(), 1);
        setenv(kTestHome, home.c_str(), 1);
        for (const char *variable : kUsersFolders)
            unsetenv(variable);
    }

    std::string home; // made here, and removed with the program's statics
    pid_t owner = 0;
};

const TestEnvironment environment;

} // namespace
