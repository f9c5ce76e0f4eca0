#pragma once
// What every benchmark shares: its command line and the peak memory it reports.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <utility>

namespace bench {

struct Options {
    bool quick = false;    // the small smoke run CTest does
    int64_t lines = 0;     // rows of the data set, 0 for the benchmark's own default
    int rounds = 3;        // best of, since these machines are noisy
};

inline Options parseOptions(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            o.quick = true;
        else if (std::strcmp(argv[i], "--lines") == 0 && i + 1 < argc)
            o.lines = std::atoll(argv[++i]);
    }
    if (o.quick)
        o.rounds = 1;
    return o;
}

// Runs both sides of a comparison rounds times, in turn, and keeps the
// fastest pass of each (a pass has a `seconds` member).
template <class Pass, class A, class B>
std::pair<Pass, Pass> fastestOf(int rounds, A &&sideA, B &&sideB)
{
    std::pair<Pass, Pass> best;
    best.first.seconds = best.second.seconds = 1e9;
    for (int r = 0; r < rounds; ++r) {
        const Pass a = sideA();
        const Pass b = sideB();
        if (a.seconds < best.first.seconds)
            best.first = a;
        if (b.seconds < best.second.seconds)
            best.second = b;
    }
    return best;
}

inline long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace bench
