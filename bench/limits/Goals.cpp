/*
 * Times work by the whole process's CPU clock and reduces repeated runs to medians. pairedMedians
 * alternates the measured work and its reference, so machine drift falls on both medians. The
 * report functions print a readable line, then a GOAL line, and flush stdout so the order holds
 * when output is piped. Peak memory is read from the process's own status file.
 */
#include "bench/limits/Goals.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace zel::bench {

double processCpuSeconds() {
    // clock() is the processor time of the whole process (every thread), user and system.
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Looks for the VmHWM line. substr(6) drops "VmHWM:" and stod skips the leading spaces and stops
// at " kB", so "VmHWM:   32768 kB" gives 32 MiB. The result is 0 when the line is absent or the
// file cannot be read.
double peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0; // the line gives kB
    return 0;
}

// std::clock counts every thread of the process, so CPU time spent by threads the work starts is
// included.
double cpuSecondsOf(const std::function<void()>& work) {
    const double start = processCpuSeconds();
    work();
    return processCpuSeconds() - start;
}

// Takes a copy, so sorting leaves the caller's vector alone. Empty gives 0; {3, 1, 2, 4} sorts to
// {1, 2, 3, 4} and gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double medianCpuSeconds(const std::function<void()>& work, int runs) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i)
        t.push_back(cpuSecondsOf(work));
    return median(t);
}

PairedMedians pairedMedians(const std::function<void()>& work, const std::function<void()>& reference,
                            int runs) {
    std::vector<double> w, r;
    // Each pass runs one work call and then one reference call, so both series see the same
    // conditions.
    for (int i = 0; i < runs; ++i) {
        w.push_back(cpuSecondsOf(work));
        r.push_back(cpuSecondsOf(reference));
    }
    // wall is left false: these are CPU seconds.
    return {median(w), median(r)};
}

void reportRatio(const std::string& name, const std::string& label, const std::string& referenceLabel,
                 const PairedMedians& m, double goalRatio) {
    // The ratio is 0 when the reference median is 0, so such a figure always prints as within the
    // goal.
    std::printf("%s: %.3f s %s; %s: %.3f s; ratio %.2fx (goal <= %.2fx)%s\n", label.c_str(), m.work,
                m.wall ? "wall" : "CPU", referenceLabel.c_str(), m.reference, m.ratio(), goalRatio,
                m.ratio() <= goalRatio ? "" : "  ** over the goal **");
    // The GOAL line repeats the ratio in the fixed "name value <= limit unit" form, after the
    // readable line.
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
