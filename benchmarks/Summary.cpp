/*
 * Collects the result of each run under its benchmark's name, then sets the medians against a
 * fixed table of targets. ReportRuns may be called many times before Finalize, which prints the
 * table and settles metAllTargets. A benchmark that did not run has no samples; its median is not
 * a number, which carries through the division and leaves the row out.
 */
#include "Summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {
namespace {

enum Bound { kAtLeast, kAtMost };

struct Target {
  const char* work;
  const char* measured;  ///< The name of a benchmark.
  const char* baseline;  ///< Likewise; null if the figure stands for itself.
  Bound bound;
  double limit;
  const char* unit;
  double scale = 1;  ///< How many times the baseline's work the measured benchmark does.
};

constexpr char kFaster[] = "x as fast as SQLite";

constexpr Target kTargets[] = {
    {"_WriteFields, 1,000 parts", "intake<LibraryStore>/1000", "intake<SqliteStore>/1000", kAtLeast,
     3, kFaster},
    {"form checks and counts", "formChecks<LibraryStore>", "formChecks<SqliteStore>", kAtLeast, 5,
     kFaster},
    {"value of every part", "values<LibraryStore>", "values<SqliteStore>", kAtLeast, 2, kFaster},
    {"printable fields", "printFields", "intake<SqliteStore>/1000", kAtLeast, 1.5,
     "x as fast as SQLite's intake"},
    {"_WriteFields, 100,000 parts", "intake<LibraryStore>/100000", "intake<LibraryStore>/1000",
     kAtMost, 5, "x the cost a part at 1,000", 100},
    {"XML report, 10,000 errors", "errorReport/10000", "errorReport/1000", kAtMost, 2,
     "x the cost an error at 1,000", 10},
    {"memory of a return", "memoryOfPart", nullptr, kAtMost, 2.5, "KB a part"},
    // The heap's caches make its level waver; the smallest leak would be 32 bytes a return.
    {"growth over 1,000 returns", "memoryGrowth", nullptr, kAtMost, 1, "bytes a return"},
    {"load to first answer", "firstAnswer", nullptr, kAtMost, 10, "ms"},
};

}  // namespace

void Summary::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Leaves out the aggregates, such as means, that are reported for repetitions.
    if (run.run_type != Run::RT_Iteration) continue;
    const benchmark::BenchmarkName& name = run.run_name;
    const auto figure = run.counters.find(kFigure);
    // Suffixes such as /iterations:1 are not part of the key, so the table can say just
    // memoryOfPart. The CPU time is a total in seconds: 0.5 over 100 iterations gives 5 ms.
    samples_[name.function_name + (name.args.empty() ? "" : "/") + name.args].push_back(
        figure != run.counters.end()
            ? figure->second.value
            : 1000 * run.cpu_accumulated_time / static_cast<double>(run.iterations));
  }
}

void Summary::Finalize() {
  std::printf("%-28s %9s %9s  %7s %9s\n", "work", "CPU ms", "baseline", "target", "measured");
  for (const Target& target : kTargets) {
    const double measured = median(target.measured);
    const double baseline = target.baseline ? median(target.baseline) : 1;
    // With 6 ms for SQLite and 2 ms for the library, the speed-up is 3. With 300 ms for 100,000
    // parts and 1 ms for 1,000, the growth is 300 / 1 / 100 = 3.
    const double figure =
        target.bound == kAtLeast ? baseline / measured : measured / baseline / target.scale;
    if (std::isnan(figure)) continue;
    const bool isMet = target.bound == kAtLeast ? figure >= target.limit : figure <= target.limit;
    metAllTargets_ = metAllTargets_ && isMet;

    if (target.baseline) {
      std::printf("%-28s %9.3f %9.3f", target.work, measured, baseline);
    } else {
      std::printf("%-48s", target.work);
    }
    std::printf("  %s %4.1f %9.1f %s%s\n", target.bound == kAtLeast ? ">=" : "<=", target.limit,
                figure, target.unit, isMet ? "" : "  MISSED");
  }
}

double Summary::median(const std::string& name) const {
  const auto found = samples_.find(name);
  if (found == samples_.end()) return NAN;
  std::vector<double> samples = found->second;
  std::ranges::sort(samples);
  // With an even number of samples this is the upper of the middle two, such as the third of four.
  return samples[samples.size() / 2];
}

}  // namespace bench
