#pragma once
// What every benchmark shares: its command line, the rounds in which its sides
// run interleaved, the medians their ratio is taken of, and the peak memory.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <vector>

namespace bench {

struct Options {
    bool quick = false;    // the small smoke run CTest does
    int64_t lines = 0;     // rows of the data set, 0 for the benchmark's own default
    // Rounds in which every side runs once, one side after the other, so that a
    // busy spell of the machine touches all sides alike; medians are compared.
    int rounds = 5;
};

inline Options parseOptions(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            o.quick = true;
        else if (std::strcmp(argv[i], "--lines") == 0 && i + 1 < argc)
            o.lines = std::atoll(argv[++i]);
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            o.rounds = std::max(5, std::atoi(argv[++i]));
    }
    if (o.quick)
        o.rounds = 1;
    return o;
}

// The times of one side, one per round.
class Samples {
public:
    void add(double seconds) { m_seconds.push_back(seconds); }
    double median() const
    {
        if (m_seconds.empty())
            return 0;
        std::vector<double> sorted = m_seconds;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }

private:
    std::vector<double> m_seconds;
};

// The ratio the benchmarks print last: our side's median over the reference's.
inline double medianRatio(const Samples &ours, const Samples &reference)
{
    return ours.median() / reference.median();
}

inline long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace bench
