// Fails each allocation of a logging call in turn: an entry reaches the log whole or not at all.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "memory/FailingHeap.h"
#include "support/TaxReturn.h"
#include "tamo/wrapper/native/EstNdsConverter.h"
#include "tamo/wrapper/native/tamodata.h"
#include "tamoutil/Logger.h"

namespace {

/// Keeps the entries in room of its own, so that taking one needs no allocation that could fail.
/// An entry longer than its room is kept as far as the room reaches.
class FixedLog {
 public:
  explicit FixedLog(log4cxx::Level level) : room_(std::make_unique<Room>()) {
    Logger::setLevel(level);
    Logger::setSink([room = room_.get()](const log4cxx::Entry& entry) {
      if (room->count == kLines) return;
      const std::size_t length = std::min(entry.text.size(), kWidth);
      std::copy_n(entry.text.data(), length, room->lines[room->count]);
      room->lengths[room->count++] = length;
    });
  }
  FixedLog(const FixedLog&) = delete;
  FixedLog& operator=(const FixedLog&) = delete;
  ~FixedLog() { Logger::configure(); }

  std::vector<std::string> lines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < room_->count; ++i) {
      lines.emplace_back(room_->lines[i], room_->lengths[i]);
    }
    return lines;
  }

 private:
  static constexpr std::size_t kLines = 2000;
  static constexpr std::size_t kWidth = 1000;
  struct Room {
    char lines[kLines][kWidth];
    std::size_t lengths[kLines];
    std::size_t count = 0;
  };
  std::unique_ptr<Room> room_;
};

/// The entries that `call` logs, and whether an allocation failed on its way.
struct Logged {
  std::vector<std::string> lines;
  bool failed;
};

/// With `granted`, the heap fails after that many allocations.
Logged logOf(log4cxx::Level level, const std::function<void()>& call,
             std::optional<int> granted = std::nullopt,
             FailingHeap::Duration duration = FailingHeap::Duration::kOnce) {
  const FixedLog log(level);
  bool failed = false;
  {
    std::optional<FailingHeap> heap;
    if (granted) heap.emplace(*granted, duration);
    try {
      call();
    } catch (const std::bad_alloc&) {
    }
    failed = heap && heap->hasFailed();
  }
  return {log.lines(), failed};
}

const TaxReturn kTax{.parts = {{"0100004", "A value too long for a short string"}}};
const std::string kEdsV = kTax.edsV();
const std::string kEdsD = kTax.edsD();

TEST(LogEntries, AreWholeOrAbsentWhenMemoryRunsOut) {
  char shortV[] = "V1";
  char shortD[] = "D1";
  EingangsdatenStruct shortTexts{shortV, shortD};
  const struct {
    const char* what;
    log4cxx::Level level;
    std::function<void()> call;
  } cases[] = {
      {"the warnings of a text reader", log4cxx::Level::kWarn,
       [&] { EstNdsConverter::convEingangsdatenStruct2EstNds(&shortTexts); }},
      {"the trace of an intake", log4cxx::Level::kDebug,
       [] { _WriteFields(kEdsV.c_str(), kEdsD.c_str(), "", "", ""); }},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Tables and services are made on first use, and log it.
    c.call();
    const std::vector<std::string> whole = logOf(c.level, c.call).lines;
    ASSERT_THAT(whole, testing::Not(testing::IsEmpty()));

    for (const auto duration : {FailingHeap::Duration::kOnce, FailingHeap::Duration::kForGood}) {
      for (int granted = 0;; ++granted) {
        const Logged logged = logOf(c.level, c.call, granted, duration);
        for (const std::string& line : logged.lines) {
          ASSERT_THAT(whole, testing::Contains(line)) << "after " << granted << " allocations";
        }
        if (!logged.failed) {
          EXPECT_EQ(logged.lines, whole);
          break;
        }
      }
    }
  }
}

}  // namespace
