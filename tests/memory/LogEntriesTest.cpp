// Fails each allocation of a call that warns in turn: each entry reaches the log whole or not at
// all.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "memory/FailingHeap.h"
#include "tamo/wrapper/native/EstNdsConverter.h"
#include "tamoutil/Logger.h"

namespace {

/// Keeps the entries in room of its own, so that taking one needs no allocation that could fail.
class FixedLog {
 public:
  FixedLog() {
    Logger::setLevel(log4cxx::Level::kWarn);
    Logger::setSink([this](const log4cxx::Entry& entry) {
      if (count_ == kLines) return;
      const std::size_t length = std::min(entry.text.size(), kWidth);
      std::copy_n(entry.text.data(), length, lines_[count_]);
      lengths_[count_++] = length;
    });
  }
  FixedLog(const FixedLog&) = delete;
  FixedLog& operator=(const FixedLog&) = delete;
  ~FixedLog() { Logger::configure(); }

  std::vector<std::string> lines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count_; ++i) lines.emplace_back(lines_[i], lengths_[i]);
    return lines;
  }

 private:
  static constexpr std::size_t kLines = 8;
  static constexpr std::size_t kWidth = 200;
  char lines_[kLines][kWidth] = {};
  std::size_t lengths_[kLines] = {};
  std::size_t count_ = 0;
};

TEST(LogEntries, AreWholeOrAbsentWhenMemoryRunsOut) {
  const std::string reader = "EstNdsConverter::convEingangsdatenStruct2EstNds: the ";
  const std::vector<std::string> whole = {
      reader + "header text ends at position 2, before position 2715",
      reader + "data text ends at position 2, before the CR after its parts"};
  char edsV[] = "V1";
  char edsD[] = "D1";
  EingangsdatenStruct texts{edsV, edsD};

  for (const auto duration : {FailingHeap::Duration::kOnce, FailingHeap::Duration::kForGood}) {
    for (int granted = 0;; ++granted) {
      const FixedLog log;
      bool failed = false;
      {
        const FailingHeap heap(granted, duration);
        try {
          EstNdsConverter::convEingangsdatenStruct2EstNds(&texts);
        } catch (const std::bad_alloc&) {
        }
        failed = heap.hasFailed();
      }
      for (const std::string& line : log.lines()) {
        EXPECT_THAT(whole, testing::Contains(line)) << "after " << granted << " allocations";
      }
      if (!failed) {
        EXPECT_EQ(log.lines(), whole);
        break;
      }
    }
  }
}

}  // namespace
