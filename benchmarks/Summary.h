#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

/// The name of the counter by which a benchmark reports something else than its CPU time.
inline constexpr char kFigure[] = "figure";

/// Reports the medians of the repetitions as one table of figures and their targets. A row whose
/// benchmarks did not run is left out.
class Summary : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  bool metAllTargets() const { return metAllTargets_; }

 private:
  /// In milliseconds or the benchmark's own unit; not a number if it did not run.
  double median(const std::string& name) const;

  std::map<std::string, std::vector<double>> samples_;
  bool metAllTargets_ = true;
};

}  // namespace bench
