// Timing and reporting shared by the benchmarks that measure against a goal.
//
// A benchmark runs its work and the reference pass beside it, alternately, in the same process,
// and reports the medians and their ratio: absolute times on a shared machine drift from run to
// run, ratios much less. Every figure that has a goal is also printed as one line
//   GOAL <name> <value> <= <limit> <unit>
// which tools/bench_guard.sh collects; a value above its limit fails the guard.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zel::bench {

// CPU time of this process so far (user + system), in seconds.
double processCpuSeconds();

// Peak resident memory of this process so far, in MiB.
double peakResidentMiB();

// The CPU seconds one call of `work` takes.
double cpuSecondsOf(const std::function<void()>& work);

double median(std::vector<double> values);

// The median CPU seconds of `runs` calls of `work`.
double medianCpuSeconds(const std::function<void()>& work, int runs);

struct PairedMedians {
    double work = 0;      // median seconds of the measured work
    double reference = 0; // median seconds of the reference
    bool wall = false;    // wall-clock seconds (a reference run as another program), else CPU
    double ratio() const { return reference > 0 ? work / reference : 0; }
};

// Runs `work` and `reference` alternately `runs` times each and returns both medians.
PairedMedians pairedMedians(const std::function<void()>& work, const std::function<void()>& reference,
                            int runs = 5);

// Prints "<label>: <work> s CPU; <referenceLabel>: <reference> s; ratio <r>x (goal <= <goal>x)"
// and the GOAL line for the ratio.
void reportRatio(const std::string& name, const std::string& label, const std::string& referenceLabel,
                 const PairedMedians& m, double goalRatio);

// Prints "<label>: <value> <unit> (goal <= <limit> <unit>)" and its GOAL line.
void reportGoal(const std::string& name, const std::string& label, double value, double limit,
                const std::string& unit);

} // namespace zel::bench
