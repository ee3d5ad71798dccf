#include <cstdlib>
#include <list>
#include <new>
#include <string>

#include "tamo/wrapper/foreign/ForeignCaller.h"

namespace {

/// How many more calls of `operator new` succeed before one fails; negative for none to fail.
int allocationsLeft = -1;

/// Runs the call with its first allocation failing, then its second, and so on until none fails.
void failEachAllocation(const char* name, const auto& call) {
  call();  // Makes the services that it needs.
  int thrown = 0;
  bool failed = true;
  for (int successes = 0; failed; ++successes) {
    allocationsLeft = successes;
    try {
      call();
    } catch (const std::bad_alloc&) {
      ++thrown;
    }
    failed = allocationsLeft < 0;
    allocationsLeft = -1;
  }
  EXPECT_GT(thrown, 0) << name;
}

/// The same for a query, whose list must be fit to release whenever it stops.
template <class List, class Query, class... Arguments>
void failEachAllocation(const char* name, void (*release)(List*), Query* query,
                        const Arguments&... arguments) {
  List list;
  failEachAllocation(name, [&] {
    release(&list);
    query(arguments..., &list);
  });
  EXPECT_FALSE(list.empty()) << name;
  release(&list);
}

using OutOfMemory = ForeignCaller;

// What a twin has handed out and an export fails to release shows in the sanitizer build.
TEST_F(OutOfMemory, AConversionThatThrowsLeavesNothingBehind) {
  store({{"0100001", "X"}, {"0100004", "Finanzamt am Stadtgraben"}});
  const std::string jahr = "2008";

  failEachAllocation("header text", releaseRecordsFromTableEndsV, getRecordsFromTableEndsV);
  failEachAllocation("header text by key", releaseRecordsFromTableEndsV,
                     getEndsVBySteuerSchluesselAndJahr, &key, jahr);
  failEachAllocation("header record", releaseRecordsFromTableEndsV,
                     getRecordsFromTableEndsVForDB2NDS);
  failEachAllocation("data parts", releaseRecordsFromTableEndsD, getRecordsFromTableEndsD, &key,
                     jahr);
  failEachAllocation("key figures", releaseRecordsFromTableKennzahl, getRecordsFromTableKennzahl,
                     jahr, "0100001", "00001");
  failEachAllocation("form copies", releaseRecordsLfdNrVordruckFromEndsD,
                     getRecordsLfdNrVordruckFromEndsD, &key, jahr, "ESt1A");
  failEachAllocation("print fields", releaseDruckRecordsFromTableEndsVEndsDFeldFormularFeldtext,
                     getDruckRecordsAllFromTableEndsVEndsDFeldFormularFeldtext);
  failEachAllocation("value", [&] { wert("0100004"); });
  failEachAllocation("report", [] {
    std::string report;
    getErrorsAsXML(report);
  });
}

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (allocationsLeft >= 0 && allocationsLeft-- == 0) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
