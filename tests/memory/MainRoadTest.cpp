// Fails each allocation on the road of a return in turn. Leaks are found by the sanitizer build.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "memory/FailingHeap.h"
#include "support/Owned.h"
#include "support/TaxReturn.h"
#include "tamo/wrapper/native/tamodata.h"
#include "tamoutil/Logger.h"
#include "tamoutil/ObjectLifetimeManager.h"

namespace {

using Duration = FailingHeap::Duration;

const TaxReturn kTax{.parts = {{"0100001", "X"},
                               {"0100004", "A value too long for a short string"},
                               {"0100004", "Its doublet"}}};
const std::string kEdsV = kTax.edsV();
const std::string kEdsD = kTax.edsD();
const SteuerFallSchluessel kKey = kTax.key();

/// What an out-parameter holds until an export writes it.
template <class T>
T* unwritten() {
  static T marker;
  return &marker;
}

/// The result and the out-parameters of one call.
struct Answer {
  int code = 0;
  char* text = unwritten<char>();
  EingangsdatenStruct* texts = unwritten<EingangsdatenStruct>();
  TamoWrapperArray* fields = unwritten<TamoWrapperArray>();

  /// Releases what was handed out, and describes it.
  std::string take() const {
    std::string description;
    if (text != unwritten<char>()) description += text ? Owned<char>(text).get() : "null";
    if (texts != unwritten<EingangsdatenStruct>()) {
      description += Owned<EingangsdatenStruct>(texts)->edsD;
    }
    if (fields != unwritten<TamoWrapperArray>()) {
      const Owned<TamoWrapperArray> owner(fields);
      description.append(static_cast<char*>(fields->items),
                         fields->count * sizeof(PrintFeldStruct));
    }
    return std::to_string(code) + ":" + description;
  }
};

struct Step {
  const char* name;
  void (*call)(Answer&);
  /// The answer that takes the place of `std::bad_alloc` when it is the C heap that fails.
  const char* withoutCHeap = nullptr;
};

void intake(Answer& a) { a.code = _WriteFields(kEdsV.c_str(), kEdsD.c_str(), "", "", ""); }
void report(Answer& a) { a.code = _getErrorsAsXML(&a.text); }

const Step kRoad[] = {
    {"first intake", intake},
    {"intake over a stored return", intake},
    {"form check", [](Answer& a) { a.code = _CheckDB_EndsD_ESt1A_Exists(&kKey, "2008"); }},
    {"value",
     [](Answer& a) {
       _getWertFromTableEndsDField(&kKey, "2008", "0100004", "01", "00001", &a.text);
     },
     "0:null"},
    {"report without errors", report, "2:null"},
    {"doublet check", [](Answer& a) { a.code = _dbCheck_EndsD_Dubletten(&kKey, "2008"); }},
    {"error",
     [](Answer& a) { a.code = _FillDB_Errorcode(&kKey, "2008", "0100001", "01", "00001", 9991); }},
    {"report of errors", report, "1:null"},
    {"print fields",
     [](Answer& a) {
       a.code = _getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext(&a.fields);
     }},
    {"texts", [](Answer& a) { a.code = _ReadFields(&kKey, "2008", &a.texts); }},
};
constexpr std::size_t kSteps = std::size(kRoad);

std::vector<std::string> walk(std::size_t from, std::size_t to) {
  std::vector<std::string> answers;
  for (std::size_t i = from; i < to; ++i) {
    Answer answer;
    kRoad[i].call(answer);
    answers.push_back(answer.take());
  }
  return answers;
}

class OutOfMemory : public testing::TestWithParam<Duration> {
 protected:
  OutOfMemory() {
    Logger::setSink([](const log4cxx::Entry&) {});
  }
  ~OutOfMemory() override { Logger::configure(); }

  /// Walks the road with a failure in one step. Gives the heap that failed; none if the step needs
  /// no more than the `granted` allocations.
  std::optional<FailingHeap::Kind> walkFailing(std::size_t index, int granted) {
    // Tables and services are made on first use, which can fail too.
    ObjectLifetimeManager::instance().releaseObjects("tamodata.");
    walk(0, index);

    const Step& step = kRoad[index];
    Answer answer;
    bool threw = false;
    std::optional<FailingHeap::Kind> failed;
    {
      const FailingHeap heap(granted, GetParam());
      try {
        step.call(answer);
      } catch (const std::bad_alloc&) {
        threw = true;
      }
      if (heap.hasFailed()) failed = heap.failedKind();
    }

    const std::string given = answer.take();
    if (failed == FailingHeap::Kind::kC && step.withoutCHeap) {
      EXPECT_EQ(given, step.withoutCHeap);
      EXPECT_FALSE(threw);
    } else if (threw) {
      EXPECT_EQ(given, Answer().take()) << "an out-parameter was written";
      // Whatever is left in the stores can still be asked.
      walk(std::max<std::size_t>(index, 2), kSteps - 1);
    } else {
      // The library did without the block, as a sort can. It must not have dropped anything.
      EXPECT_EQ(given, expected_[index]);
      EXPECT_EQ(walk(index + 1, kSteps),
                std::vector(expected_.begin() + index + 1, expected_.end()));
    }
    EXPECT_EQ(walk(1, kSteps), std::vector(expected_.begin() + 1, expected_.end()))
        << "the next return suffers";
    return failed;
  }

  const std::vector<std::string> expected_ = walk(0, kSteps);
};

TEST_P(OutOfMemory, AFailedAllocationSpoilsNoAnswerAndNotTheNextReturn) {
  for (std::size_t index = 0; index < kSteps; ++index) {
    SCOPED_TRACE(kRoad[index].name);
    int granted = 0;
    bool cHeapFailed = false;
    while (const auto failed = walkFailing(index, granted)) {
      ASSERT_FALSE(HasFailure()) << "after " << granted << " allocations";
      cHeapFailed |= failed == FailingHeap::Kind::kC;
      ++granted;
    }
    // Or the hooks do not reach the library.
    if (kRoad[index].call == intake) {
      EXPECT_GT(granted, 0);
    }
    EXPECT_TRUE(cHeapFailed || !kRoad[index].withoutCHeap);
  }
}

INSTANTIATE_TEST_SUITE_P(, OutOfMemory, testing::Values(Duration::kOnce, Duration::kForGood),
                         [](const auto& info) {
                           return info.param == Duration::kOnce ? "Once" : "ForGood";
                         });

}  // namespace
