#include "bench/limits/Goals.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace zel::bench {

double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

double peakResidentMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
}

double cpuSecondsOf(const std::function<void()>& work) {
    const double start = processCpuSeconds();
    work();
    return processCpuSeconds() - start;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

PairedMedians pairedMedians(const std::function<void()>& work, const std::function<void()>& reference,
                            int runs) {
    std::vector<double> w, r;
    for (int i = 0; i < runs; ++i) {
        w.push_back(cpuSecondsOf(work));
        r.push_back(cpuSecondsOf(reference));
    }
    return {median(w), median(r)};
}

void reportRatio(const std::string& name, const std::string& label, const std::string& referenceLabel,
                 const PairedMedians& m, double goalRatio) {
    std::printf("%s: %.3f s CPU; %s: %.3f s; ratio %.2fx (goal <= %.2fx)%s\n", label.c_str(), m.work,
                referenceLabel.c_str(), m.reference, m.ratio(), goalRatio,
                m.ratio() <= goalRatio ? "" : "  ** over the goal **");
    std::printf("GOAL %s %.3f <= %.3f x\n", name.c_str(), m.ratio(), goalRatio);
    std::fflush(stdout);
}

void reportGoal(const std::string& name, const std::string& label, double value, double limit,
                const std::string& unit) {
    std::printf("%s: %.3f %s (goal <= %.3f %s)%s\n", label.c_str(), value, unit.c_str(), limit, unit.c_str(),
                value <= limit ? "" : "  ** over the goal **");
    std::printf("GOAL %s %.3f <= %.3f %s\n", name.c_str(), value, limit, unit.c_str());
    std::fflush(stdout);
}

} // namespace zel::bench
