// Measures the library against its targets. `scripts/bench` runs it with fitting options.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "LibraryStore.h"
#include "SqliteStore.h"
#include "Summary.h"
#include "Workload.h"

namespace bench {
namespace {

// These counts become part of the benchmarks' names, such as intake<LibraryStore>/1000, and
// kTargets in Summary.cpp looks results up by those names. Change both together, or the rows drop
// out of the table.
constexpr int kParts = 1000;

void require(bool condition, const char* complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

/// Times mean nothing unless both sides do the same work, and really do it.
void compareAnswers() {
  LibraryStore library;
  SqliteStore sqlite;
  // The small return comes second, and is asked for parts that only the first one had.
  Workload large(3 * kParts);
  // Field 0202305 lies in the range that kLinesOfVL counts, so this part gives form VL a line in
  // copy 00002. The constructor has already built edsD, which must be built again to contain it.
  large.tax.parts.push_back({.feldkennung = "0202305", .lfdNrVordruck = "00002"});
  large.edsD = large.tax.edsD();
  for (const Workload& work : {large, Workload(kParts)}) {
    library.write(work);
    sqlite.write(work);
    require(library.checkForms(work.tax) == sqlite.checkForms(work.tax), "the form checks differ");
    // Asks for all 3,001 parts in both rounds. In the second only the first 1,000 are stored, so a
    // value left over from the first round would make the two sides differ.
    const std::vector<std::string> values = library.readValues(large.tax);
    require(values == sqlite.readValues(large.tax), "the values differ");
    require(std::ranges::equal(std::span(values).first(work.tax.parts.size()), work.tax.parts, {},
                               {}, &TaxReturn::Part::wert),
            "the values are not those written");
  }
  require(library.fetchPrintFields() > kParts / 2, "too few fields are printable");
}

/// Times `operation(store, work)` on a store that holds the return.
template <class Side, class Operation>
void timeOnStored(benchmark::State& state, std::size_t parts, Operation operation) {
  const Workload work(parts);
  Side store;
  store.write(work);
  for (auto _ : state) operation(store, work);
}

template <class Side>
void intake(benchmark::State& state) {
  // The store already holds the same return, so each pass also pays for replacing it.
  timeOnStored<Side>(state, state.range(), [](Side& store, auto& work) { store.write(work); });
}
BENCHMARK(intake<LibraryStore>)->Arg(kParts)->Arg(100 * kParts);
BENCHMARK(intake<SqliteStore>)->Arg(kParts);

template <class Side>
void formChecks(benchmark::State& state) {
  timeOnStored<Side>(state, kParts, [](Side& store, auto& work) { store.checkForms(work.tax); });
}
BENCHMARK(formChecks<LibraryStore>);
BENCHMARK(formChecks<SqliteStore>);

template <class Side>
void values(benchmark::State& state) {
  timeOnStored<Side>(state, kParts, [](Side& store, auto& work) { store.readValues(work.tax); });
}
BENCHMARK(values<LibraryStore>);
BENCHMARK(values<SqliteStore>);

void printFields(benchmark::State& state) {
  timeOnStored<LibraryStore>(state, kParts, [](auto& store, auto&) { store.fetchPrintFields(); });
}
BENCHMARK(printFields);

void errorReport(benchmark::State& state) {
  const Workload work(state.range());
  LibraryStore store;
  store.write(work);
  store.recordErrors(work.tax);
  // Guards against timing an almost empty report: 1,000 parts must give more than 100,000 bytes.
  require(store.fetchErrorReport() > 100 * work.tax.parts.size(), "the report lacks errors");
  for (auto _ : state) store.fetchErrorReport();
}
BENCHMARK(errorReport)->Arg(1000)->Arg(10'000);

double heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that malloc maps directly are missing from uordblks and are added through hblkhd. As
  // doubles, two readings can be subtracted without wrapping when the level has fallen.
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void memoryOfPart(benchmark::State& state) {
  const Workload work(kParts);
  LibraryStore store;
  const double before = heapInUse();
  for (auto _ : state) store.write(work);
  const double after = heapInUse();
  state.counters[kFigure] = (after - before) / 1000 / kParts;
}
BENCHMARK(memoryOfPart)->Iterations(1);

/// Each return has its own tax number, and is checked, reported on and printed.
void memoryGrowth(benchmark::State& state) {
  Workload work(kParts);
  LibraryStore store;
  long long stNr = std::stoll(work.tax.stNr);
  const auto processNext = [&] {
    work.tax.stNr = std::to_string(++stNr);
    // The header text carries the tax number, so it is rebuilt before each write; the later calls
    // take their key from the same tax data.
    work.edsV = work.tax.edsV();
    store.write(work);
    store.checkForms(work.tax);
    store.recordErrors(work.tax);
    store.fetchErrorReport();
    store.fetchPrintFields();
  };
  // Twenty returns pass before the first reading, so that memory allocated once does not count as
  // growth.
  for (int i = 0; i < 20; ++i) processNext();
  const double before = heapInUse();
  for (auto _ : state) processNext();
  const double after = heapInUse();
  state.counters[kFigure] = (after - before) / static_cast<double>(state.iterations());
}
BENCHMARK(memoryGrowth)->Iterations(1000)->Repetitions(1);

/// Elapsed time, in a fresh process.
void firstAnswer(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) {
    // The child times itself, so starting the shell and the process is not part of the figure. The
    // quotes keep a path with spaces in one piece.
    std::FILE* child = popen("'" TAMODATA_FIRST_ANSWER_PATH "'", "r");
    require(child != nullptr, "no process could be started");
    const bool answered = std::fscanf(child, "%lf", &seconds) == 1;
    // pclose comes first in the condition, so the child is waited for even if it printed no
    // number.
    require(pclose(child) == 0 && answered, "the library gave no first answer");
  }
  state.counters[kFigure] = 1000 * seconds;
}
BENCHMARK(firstAnswer)->Iterations(1);

}  // namespace
}  // namespace bench

// The function try block turns a failed require into a message and a failing exit code, so no
// benchmark runs if the two sides disagree. A missed target fails the run too.
int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  bench::compareAnswers();
  bench::Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  return summary.metAllTargets() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return EXIT_FAILURE;
}
